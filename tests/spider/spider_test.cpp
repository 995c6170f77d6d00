/*
 * Plays the game by sending commands, and answers the events they raise with the next commands. A
 * start event lays out the cards, a move turns up what it uncovered and looks for a finished run,
 * and a collected run goes on to the score and the victory check. The handlers last for one
 * launch, so a restart has to load the level files and register them again before anything is
 * dealt.
 */
#include "spider_test.h"

#include "shell/commands/setting_commands.h"

namespace vorqa::test {

using namespace spider;

namespace {

CardHandle Head(const SpiderCardIdsData& pile, int count) {
  return {pile.GetCardOfTotal(pile.GetTotalCount() - count)};
}

}  // namespace

SpiderTest::SpiderTest() { Launch(); }

void SpiderTest::Launch() {
  for (const auto name : kLevelFileNames) SendCommand<SpiderInitLevelCommands>(name);
  RegisterEvent<&SpiderTest::OnStartDeal>(this);
  RegisterEvent<&SpiderTest::OnClickDeal>(this);
  RegisterEvent<&SpiderTest::OnMove>(this);
  RegisterEvent<&SpiderTest::OnFlip>(this);
  RegisterEvent<&SpiderTest::OnWand>(this);
  RegisterEvent<&SpiderTest::OnVictory>(this);
}

// Hides the base method, which is not virtual: a restart made inside GameTest does not come
// through here and so does not register these handlers.
void SpiderTest::Restart() {
  GameTest::Restart();
  Launch();
}

bool SpiderTest::RestartAndResume() {
  Restart();
  // Both recorders must be made after the restart, which would end their listening, and before the
  // command whose event they wait for.
  const EventRecorder<RecoverCardsEvent> resumed;
  const EventRecorder<shell::NewDealGameEvent> asked;
  SendCommand<CheckRecoverCardsCommand>();
  EXPECT_EQ(resumed.size() + asked.size(), 1);
  isDaily_ = !resumed.empty() && resumed[0].IsDaily;
  return !resumed.empty();
}

void SpiderTest::ChooseSuits(int suitCount) {
  // Integer division turns 1, 2 and 4 suits into the indices 0, 1 and 2.
  SendCommand<shell::ChangeSpiderSuitCommand>(suitCount / 2);
}

void SpiderTest::Deal(DealType type, DateTime day) {
  SendCommand<GetNormalLevelCommands>(type, EntryType::NEW_DEAL, day);
}

void SpiderTest::Lay(PileMap board) {
  ClearTable();
  Piles() = std::move(board);
  Game().SaveGameCardsData();
}

void SpiderTest::Drag(PileType from, PileType to, int count) {
  SendCommand<MoveCardsCommand>(from, to, Head(Piles()[from], count), count, MOVE_CARDS_TYPE_DRAG);
}

void SpiderTest::Tap(PileType from, int count) {
  const auto& pile = Piles()[from];
  // The second argument counts among the face-up cards only, the card itself is looked up in the
  // whole pile: with 6 cards down, 4 up and a count of 1, these are 3 and 9.
  SendCommand<ClickCardCommand>(from, pile.GetUpCount() - count, Head(pile, count), count);
}

void SpiderTest::Undo() {
  SendCommand<ChangeMoveStepCommand>();
  SendCommand<SpiderUndoCommand>();
}

void SpiderTest::Play(const Line& line) {
  for (const LineStep& step : line)
    step.IsStockDeal() ? Tap(Stock) : Drag(step.from, step.to, step.count);
}

Line SpiderTest::CurrentLine() {
  // Reads the file again on each call. `at` throws if the level has no line.
  return WinningLines(Levels().curLevelCfgName).at(Levels().curLevelIndex);
}

void SpiderTest::ClearTable() {
  SendCommand<ClearGameModelCommand>();
  SendCommand<StopCorePlayTimerCommand>();
  SendCommand<UnRegisterCorePlayTimerCommand>();
}

void SpiderTest::OnStartDeal(const shell::StartDealEvent& event) {
  const auto card = [&](int k) { return CardHandle{GetCardIdByChar(event.level.at(k))}; };
  ClearTable();
  isDaily_ = event.IsDaily;
  SendCommand<CreateDealCardForOtherCommand>();
  // The stock is filled from the end of the string, so that the opening cards, which the next loop
  // deals from the front, are added last.
  for (int k = SpiderDeckSize - 1; k >= 0; --k)
    SendCommand<SpiderCreateDealCardCommand>(Stock, card(k));
  for (int k = 0; k < kOpeningCards; ++k)
    SendCommand<SpiderDealCardCommand>(kTables[k % kTablePiles], card(k), 0);
  for (const auto type : kTables) SendCommand<SpiderCheckOpenTableCardCommand>(type, true);
}

void SpiderTest::OnClickDeal(const ClickDealCardsEvent&) {
  // Taken once before dealing, so that the loop and the saved operation use the same number.
  const int count = Rules::GetDealCardsCount(Piles());
  for (int i = 0; i < count; ++i)
    SendCommand<SpiderClickDealCardsCommand>(kTables[i], CardHandle(), 0);
  SendCommand<SpiderTryClearStockEndEmpty>();
  SendCommand<SaveOperationCommand>(Table0, Table0, count, OPERATION_TYPE_CLICK_DEAL_CARD);
  SendCommand<StartCorePlayTimerCommand>();
  for (const auto type : kTables) {
    // Stops at the first pile with a finished run, and leaves the rest to the events that follow.
    if (Rules::CanCollectThisPile(Piles(), type))
      return SendCommand<CheckCollectCardsCommand>(type);
  }
}

void SpiderTest::OnMove(const MoveCardsEvent& move) {
  SendCommand<StartCorePlayTimerCommand>();
  SendCommand<SpiderCheckOpenTableCardCommand>(move.Form);
  if (move.type == MOVE_CARDS_TYPE_COLLECT) return OnCollected();
  // An undo does not look for a run, so putting cards back cannot set off a collection.
  if (move.type != MOVE_CARDS_TYPE_UNDO) SendCommand<CheckCollectCardsCommand>(move.To);
  SendCommand<CheckIsLoseCommand>();
  SendCommand<CheckCanAutoCollect>();
}

void SpiderTest::OnFlip(const FlipTableLowestCardEvent& flip) {
  if (!flip.IsStack) SendCommand<ChangeScoreCommand>(false, !flip.down2Up);
}

void SpiderTest::OnWand(const MagicWandEvent&) {
  // The event is not asked for a pile, so every table is checked. After that a wand counts like a
  // collected run.
  for (const auto type : kTables) SendCommand<SpiderCheckOpenTableCardCommand>(type);
  OnCollected();
}

void SpiderTest::OnCollected() {
  SendCommand<ChangeScoreCommand>(true, false);
  SendCommand<CheckIsVictoryCommand>(0);
}

void SpiderTest::OnVictory(const shell::GameVictoryEvent&) {
  ++victories;
  SendCommand<StopCorePlayTimerCommand>();
  // The flag comes from the last deal or resume, and decides which kind of game the win is saved
  // for.
  SendCommand<SavePlayerDataCommand>(isDaily_, true);
}

}  // namespace vorqa::test
