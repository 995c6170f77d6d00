/*
 * Checks that a game survives a restart and that a damaged save is turned down. The tests bring
 * about a state by play, by laying a board or by writing preferences, then call RestartAndResume,
 * which answers whether a game was taken up again. What is stored falls into two kinds: the cards
 * must form a whole deck or the game is refused, while values that follow from the cards are
 * rebuilt.
 */
#include "engine/storage/preferences.h"
#include "framework/json/json_utils.h"
#include "spider_test.h"

namespace vorqa::spider {
namespace {

using namespace test;
using ::testing::EndsWith;
using ::testing::StartsWith;

using Resume = SpiderTest;

TEST_F(Resume, ARestartGoesOnWithTheSameGameItsClockAndItsUndoList) {
  ChooseSuits(2);
  Deal(DealType::NEW);
  const Line line = CurrentLine();
  const auto middle = line.begin() + line.size() / 2;
  // Splits the line so that the last step before the restart stands alone; undoing it afterwards
  // must give the board saved as earlier.
  Play({line.begin(), middle - 1});
  const PileMap earlier = Piles();
  Play({middle[-1]});
  RunSeconds(5.5);
  const auto before = std::tuple(Piles(), Game().Score.Value(), Game().Moves.Value());

  ASSERT_TRUE(RestartAndResume());
  EXPECT_EQ(std::tuple(Piles(), Game().Score.Value(), Game().Moves.Value()), before);
  RunSeconds(2.5);
  // 5.5 seconds give 5 and 2.5 give 2. The half second before the restart is not carried over, or
  // this would be 8.
  EXPECT_EQ(Game().TimeCount, 7);
  Undo();
  EXPECT_EQ(Piles(), earlier);
  Play({middle - 1, line.end()});
  EXPECT_EQ(victories, 1);
  // A won game leaves nothing to resume.
  EXPECT_FALSE(RestartAndResume());
}

TEST_F(Resume, AnUntouchedGameWaitsWithItsClock) {
  Deal(DealType::NEW);
  ASSERT_TRUE(RestartAndResume());
  RunSeconds(2);
  // No move has been made, so the resumed clock has yet to start.
  EXPECT_EQ(Game().TimeCount, 0);
}

TEST_F(Resume, WithoutASavedGameOnlyTheFirstLaunchIsTheFirstRound) {
  const EventRecorder<shell::NewDealGameEvent> asked;
  SendCommand<CheckRecoverCardsCommand>();
  Deal(DealType::FIEXD);
  // Removes the saved game but not the fact that a deal was once played, which is what separates
  // the two answers.
  SendCommand<ClearGameModelCommand>();
  SendCommand<CheckRecoverCardsCommand>();
  EXPECT_EQ(asked.at(0).newDealType, EntryType::FIRST_ROUND);
  EXPECT_EQ(asked.at(1).newDealType, EntryType::NEW_DEAL);
}

TEST_F(Resume, TheStoredFormsAreFixed) {
  Deal(DealType::DAILY, DateUtils::MakeDate(2024, 3, 1));
  Lay(Board({"Ac | 5c 3c", "4c"}, "_ Kd"));
  Drag(Table0, Table1, 1);
  const auto stored = [](const char* key) { return GetPreferences().GetString(key); };
  // A card is stored as its number: Ac is 0, 5c is 4 and Kd is 51, with -2 for an empty slot.
  // Renumbering the cards or renaming a key would make games already stored unreadable.
  EXPECT_THAT(
      stored("SpiderGameCards"),
      StartsWith(R"({"Table0":{"down":[0],"up":[4],"upShade":[],"upLight":[4]},"Table1":)"));
  EXPECT_THAT(stored("SpiderGameCards"),
              EndsWith(R"("Stock":{"down":[-2,51],"up":[],"upShade":[],"upLight":[]},)"
                       R"("Foundation":{"down":[],"up":[],"upShade":[],"upLight":[]}})"));
  EXPECT_EQ(stored("SpiderOpList"),
            R"([{"from":0,"to":1,"count":1,"op":2,"openCard":false,"topCardId":0}])");
  EXPECT_EQ(stored("SpiderChallengeTime"), R"("2024-03-01T00:00:00")");
}

TEST_F(Resume, ATableThatIsNotAWholeDeckIsNotResumed) {
  const auto sound = EndGame({"Ks | Qs-5s", "4s-2s"}, "As");
  // The first damages lose, double or invent a card or misplace it in the stock. The swap with the
  // foundation keeps all the cards but breaks a collected run, and the last two remove a known
  // pile and, by indexing, create an unknown one.
  const std::function<void(PileMap&)> damages[] = {
      [](PileMap& board) { board[Stock].down = {kEmptySlot}; },
      [](PileMap& board) { board[Stock].down = Cards("2s"); },
      [](PileMap& board) { board[Stock].down = {DeckSize}; },
      [](PileMap& board) { board[Stock].down.push_back(kNoCard); },
      [](PileMap& board) { board[Stock] = Pile("As"); },
      [](PileMap& board) { board[Stock].down.resize(60, kEmptySlot); },
      [](PileMap& board) { std::swap(board[Stock].down[0], board[Foundation].up[0]); },
      [](PileMap& board) {
        board[Foundation].up.push_back(std::exchange(board[Stock].down[0], kEmptySlot));
      },
      [](PileMap& board) { board.erase(Table9); },
      [](PileMap& board) { board[SpiderPilesType(12)]; }};
  for (const auto& damage : damages) {
    PileMap board = sound;
    damage(board);
    Lay(board);
    EXPECT_FALSE(RestartAndResume()) << &damage - damages;
  }
  for (const char* text : {"{", "null", "[1]", R"({"Table0":{"down":"x"}})"}) {
    // Broken JSON and valid JSON of the wrong shape must both be turned down without an exception.
    for (const char* key : {"SpiderGameCards", "SpiderOpList", "SpiderChallengeTime"})
      GetPreferences().SetString(key, text);
    EXPECT_FALSE(RestartAndResume()) << text;
  }
}

TEST_F(Resume, WhatFollowsFromTheCardsIsWorkedOutAgain) {
  const auto sound = EndGame({"Ks | As Qs-6s", "5s | 4s"}, "_ 3s 2s");
  PileMap board = sound;
  // The split into shade and light is stored, but it can be derived from the face-up cards, so a
  // wrong one is corrected.
  board[Table0].upLight = Cards("Kd");
  board[Table0].upShade.clear();
  // Has a gap and no face-up card. Resuming closes the gap and turns up the 4s.
  board[Table1] = Pile("5s _ 4s |");
  board[Foundation].upLight.clear();
  Lay(board);
  ASSERT_TRUE(RestartAndResume());
  EXPECT_EQ(Piles(), sound);
}

}  // namespace
}  // namespace vorqa::spider
