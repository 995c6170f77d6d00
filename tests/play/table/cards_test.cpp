/*
 * Plays written boards and the game's own deals through taps, drags, keys and events, then
 * compares the model's piles with the expected ones and with the screen. Resume puts a written
 * board on the table, while StartAndSettle begins with a deal. Touches start from points read off
 * the cards, so the tests hold no card positions of their own.
 */
#include "play/table/table_test.h"
#include "shell/commands/setting_commands.h"
#include "shell/events/theme_events.h"
#include "shell/models/hall_model.h"
#include "shell/models/user_model.h"
#include "shell/tables/panel_res.h"
#include "table/layer/spider_game_layer.h"

namespace vorqa::test {
namespace {

using namespace table;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::EndsWith;

class CardsOnTable : public TableTest {
 protected:
  static const CommonCardView& View(PileType pile) {
    return *Table().board().Pile(pile).Cards().back()->CardView;
  }
};

TEST_F(CardsOnTable, SpritesComeFromACardsOwnEntryOrThePatternAndBacksFollowTheTheme) {
  Resume(EndGame({"Kd", "Qd-7d", "6d-Ad"}));
  // View shows a pile's last card. Kd has a picture of its own; 7d takes the pattern of its suit,
  // and its value sprite carries 6, one below the rank.
  EXPECT_THAT(View(Table0).BigSuit->sprite->path(), EndsWith("king_3.png"));
  EXPECT_THAT(View(Table1).BigSuit->sprite->path(), EndsWith("big_3.png"));
  EXPECT_THAT(View(Table1).Value->sprite->path(), EndsWith("num_1_6.png"));

  const SpriteRenderer& back = *View(Table0).Back;
  // Sprites may differ in size, so the width compared is the sprite's size times the node's scale,
  // which must stay near 0.98.
  const auto width = [&] { return back.Size().x * back.node()->LocalScale().x; };
  SendEvent(CardBackFaceUpdate{.cbId = 3});
  // An unknown id must leave the back from the previous update in place.
  SendEvent(CardBackFaceUpdate{.cbId = 9999});
  EXPECT_THAT(back.sprite->path(), EndsWith("cardBack3.png"));
  EXPECT_NEAR(width(), 0.98f, 0.01f);
  GetModel<UserModel>()->PlayerTempPushMapCardBack.SetValue("2");
  SendEvent<ChangePushMapPhotoCardBackEvent>();
  EXPECT_THAT(back.sprite->path(), EndsWith("photo_back_2.png"));
  EXPECT_NEAR(width(), 0.98f, 0.01f);
}

TEST_F(CardsOnTable, AShakyTapIsATapAndOnlyBrightCardsAndFittingDropsCount) {
  Resume(EndGame({"9h Qs Js", "Ks", "Kh-Th", "8h-Ah", "Ts-As"}));
  const PileMap before = Game().GameCards;
  // Cards count from the end of the pile, so 3 is 9h. It would fit on Th, but Qs and Js above it
  // do not continue its run.
  game->Drag(CardPoint(Table0, 3), CardPoint(Table2));  // dimmed
  DragCards(Table0, Table2, 2);                         // the wrong rank
  game->Drag(CardPoint(Table0, 2), {600, 900});         // onto nothing
  ExpectScreenIsModel();
  EXPECT_EQ(Game().GameCards, before);

  const Vec2 queen = CardPoint(Table0, 2);
  // Nine units each way, about 12.7 in all, still make a tap, so queen and jack go to the king by
  // themselves.
  game->Drag(queen, queen + Vec2(9, -9));
  ExpectScreenIsModel();
  EXPECT_EQ(Game().GameCards[Table1], Pile("Ks-Js"));
}

TEST_F(CardsOnTable, AQuickDragWhoseFirstReportIsFarFromThePressLandsWhereItIsLetGo) {
  // Each step is a report of the mouse, 36 pixels from the last; the first is already a drag.
  Resume(EndGame(
      {"Ks-4s Kh", "As Ah 2h Qh", "Jh", "Th", "9h 2s", "8h", "7h", "6h", "5h 4h", "3h 3s"}));
  const Vec2 from = CardPoint(Table4), to = CardPoint(Table9);
  game->FingerDown(from);
  for (int step = 1; step <= 10; ++step) {
    game->FingerMove(glm::mix(from, to, step / 10.f));
    game->Wait(0.03);
  }
  game->FingerUp();
  ExpectScreenIsModel();
  EXPECT_EQ(Game().GameCards[Table9].up, Cards("3h 3s 2s"));
}

TEST_F(CardsOnTable, StartingAnotherDealRecordsTheGameUnlessItIsAReplayOrTheDealIsStillFlying) {
  const auto played = [] { return GetModel<HallModel>()->GetPlayerTotalPlayedCount(); };
  StartAndSettle();
  const std::string deal = Levels().GetCurLevelArry();
  TapCard(Stock);
  game->Settle();
  SendEvent<RestartGameEvent>();
  // Sent while the replayed deal is still flying, so it must be ignored: the board is the opening
  // of the same deal and the count stays 0. The next one finds the cards at rest and counts.
  SendEvent<RandomGameEvent>();
  ExpectScreenIsModel();
  EXPECT_EQ(Game().GameCards, Opening(deal));
  EXPECT_EQ(played(), 0);

  SendEvent<RandomGameEvent>();
  EXPECT_NE(Levels().GetCurLevelArry(), deal);
  EXPECT_EQ(played(), 1);
}

TEST_F(CardsOnTable, TheUndoKeyIsIgnoredUnderADialogAndUndoesOnTheBareTable) {
  namespace PanelRes = shell::PanelRes;
  const PileMap board = EndGame({"Ks-5s", "4s", "Kh-5h", "4h"}, "3s-As 3h-Ah");
  Resume(board);
  DragCards(Table1, Table0);
  const PileMap moved = Game().GameCards;
  // If nothing had moved, the last comparison with `board` would hold even without an undo.
  ASSERT_NE(moved, board);

  struct Dialog {
    const char* panel;
    std::vector<std::string_view> open, close;  // buttons; an empty name is the Back key
  };
  const auto press = [&](const std::vector<std::string_view>& buttons) {
    for (const std::string_view button : buttons) {
      button.empty() ? game->PressKey(Key::Back) : game->Press(button);
      game->Wait(0.4);  // for the panel to open or close
    }
  };
  for (const auto& [panel, open, close] : {
           Dialog{PanelRes::QUIT_TIP, {""}, {"btn_cancel"}},
           Dialog{PanelRes::QUIT_MENU, {"btn_game"}, {"btn_close"}},
           Dialog{PanelRes::GAME_SETTING, {"btn_settings"}, {"btn_close"}},
           Dialog{PanelRes::GAME_STATISTICS,
                  {"btn_settings", "btn_statistics"},
                  {"btn_close", "btn_close"}},
       }) {
    press(open);
    ASSERT_THAT(game->State().panels, Contains(panel));
    game->PressKey(Key::Z);
    game->Wait(1);
    EXPECT_EQ(Game().GameCards, moved) << panel;
    EXPECT_THAT(game->State().panels, Contains(panel));
    press(close);
  }
  ExpectScreenIsModel();
  game->PressKey(Key::Z);
  ExpectScreenIsModel();
  EXPECT_EQ(Game().GameCards, board);
}

TEST_F(CardsOnTable, TheStockKeepsItsGroupsAroundEmptySlotsAlsoThroughAnUndo) {
  const auto groups = [] {
    // Groups lie 34.2 apart, so a card 68.4 from the pile's point counts in slot 2. An offset that
    // rounds outside 0 to 4 makes at() throw.
    std::vector<int> sizes(5);
    for (const auto piles = drive::ReadPiles(); const auto& card : piles[Stock].cards)
      ++sizes.at(std::lround((card.point.x - piles[Stock].point.x) / 34.2f));
    return sizes;
  };
  // The stock is written in groups of ten slots, with an underscore for an empty one: 7s-As and
  // three gaps, 7h-3h and five, then 2h and Ah among eight. That gives 7, 5 and 2, and the deal
  // takes the last group.
  Resume(EndGame({"Ks-8s", "Kh-8h"}, "7s-As _ _ _ 7h-3h _ _ _ _ _ _ _ 2h _ Ah _ _ _ _ _"));
  EXPECT_THAT(groups(), ElementsAre(7, 5, 2, 0, 0));
  Play({});
  EXPECT_THAT(groups(), ElementsAre(7, 5, 0, 0, 0));
  game->Press("btn_undo");
  ExpectScreenIsModel();
  EXPECT_THAT(groups(), ElementsAre(7, 5, 2, 0, 0));
}

TEST_F(CardsOnTable, ALongAbsenceBringsAnInterstitialUnlessAnAdWasItsCause) {
  StartAndSettle();
  for (int deals = 0; deals < 4; ++deals) {
    SendEvent<NewDealGameEvent>();
    game->Settle();
  }
  SendCommand<SetAdsCommand>();
  const auto showsAdAfter = [&](double secondsAway) {
    game->Wait(2);
    game->Pause(secondsAway);
    game->Wait(1);
    return game->runtime().IsCovered();
  };
  EXPECT_FALSE(showsAdAfter(5));
  ASSERT_TRUE(showsAdAfter(600));
  // This absence passes under the open ad, so closing it must not bring another. The two-second
  // wait has to run out for the check to pass.
  game->Pause(600);
  game->Press("btn_close");
  EXPECT_FALSE(game->WaitUntil([&] { return game->runtime().IsCovered(); }, 2));
  EXPECT_TRUE(showsAdAfter(600));
}

TEST_F(CardsOnTable, AFingerThatAnAdTookAwayDoesNotCostTheNextTouch) {
  Resume(EndGame({"Ks-5s", "4s", "Kh-5h", "4h"}, "3s-As 3h-Ah"));
  Node* ad = Node::Create("ad");
  game->FingerDown(CardPoint(Table3));
  game->runtime().Cover(ad);
  // The press began on the table, but the release comes under the cover. The later tap on 4s must
  // count as a fresh touch and move it onto Ks-5s.
  game->FingerUp();
  ad->Destroy();
  game->Wait(1);
  TapCard(Table1);
  EXPECT_EQ(Game().GameCards[Table0].up, Cards("Ks-4s"));
}

}  // namespace
}  // namespace vorqa::test
