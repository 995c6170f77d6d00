/*
 * Measures when cards, sounds and input blocks happen on the table, and what the player may do
 * while something is still running. A Timeline notes named moments from events and from conditions
 * on the running game, and Follows() compares them with expected seconds counted from one starting
 * moment. Watches therefore have to be set before the action that they measure. The other tests
 * act at chosen points within a collect, a deal, a drag or a hint, then let the table settle and
 * compare it with the model.
 */
#include "engine/scene/scene.h"
#include "engine/ui/hit_test.h"
#include "framework/ui/ui_kit.h"
#include "play/sound_recorder.h"
#include "play/table/table_test.h"
#include "play/timeline.h"
#include "shell/commands/setting_commands.h"
#include "shell/events/effect_events.h"
#include "shell/events/game_events.h"
#include "shell/models/hall_model.h"
#include "shell/tables/audio_res.h"
#include "shell/tables/panel_res.h"
#include "support/game/game_test.h"
#include "table/layer/spider_game_layer.h"

namespace vorqa::test {
namespace {

using namespace table;
using ::testing::Contains;
using ::testing::ElementsAre;
using Flight = CARD_COLLECT_ANI_TYPE;

/// Seconds: a moment is seen in the first frame after it or, when a tween brings it, in the frame
/// before.
constexpr double kTolerance = drive::Driver::kFrame * 1.1;
constexpr char kOpenCard[] = "common/sound/game_open_card.mp3";
constexpr char kClickDeal[] = "common/sound/click_deal.mp3";
constexpr char kUndo[] = "common/sound/game_undo.mp3";

/// What the player does while the table is still busy with something else.
class Timing : public TableTest {
 protected:
  /// A tap on pile 1 completes the run on pile 0, which then turns up a Nine.
  static PileMap OneTapFromACollect() {
    // The two open suits hold 26 cards, so six runs are already collected. The Ace leaves pile 1
    // for the Two on pile 0, which also uncovers the King of hearts.
    return EndGame({"5h 9h | Ks-2s", "Kh | As", "8h", "Th", "Qh Jh", "7h 6h"}, "4h 3h 2h Ah");
  }
  /// No useful move is left once the stock, its last card first, has been dealt.
  static PileMap OneDealFromADeadEnd() {
    // Dealt from the end, the stock puts 5 5 7 7 9 9 J J K K on piles 0 to 9. All are odd ranks,
    // so no top card is one below another and nothing can be joined.
    return EndGame(
        {"Qs | 4s", "Qs | 4s", "Ts | 3s", "Ts | 3s", "8s | 2s", "8s | 2s", "6s", "6s", "As", "As"},
        "Ks Ks Js Js 9s 9s 7s 7s 5s 5s");
  }
  static int Collected() { return Game().GameCards[Foundation].GetUpCount() / RankSize; }
  bool ShowsHint() const { return IsShowing(PanelRes::GAME_HINT_MENU); }

  /// Notes when the card first moves ("<name> leaves"), when it rests in its place again
  /// ("lands") and when it begins to turn over ("turns").
  static void Track(Timeline& timeline, const std::string& name, const CommonCard* card) {
    // The starting position is taken now, so the card must be at rest when it is tracked. The
    // timeline is captured by reference and has to outlive its watches.
    const Node* node = card->node();
    timeline.WatchFor(name + " leaves",
                      [node, from = node->Position()] { return node->Position() != from; });
    // A card that has not left yet is also in its place, so a landing counts after the departure
    // has been noted.
    timeline.WatchFor(name + " lands", [&timeline, name, card, node] {
      const CardBoard& board = Table().board();
      return timeline.At(name + " leaves") && !card->inFlight &&
             node->Parent() == board.Pile(card->Extra).node() &&
             glm::distance(node->LocalPosition(), board.PlaceOf(card)) < 1e-5f;
    });
    // The view narrows as it turns over, so a width below 1 marks the beginning of the turn.
    timeline.WatchFor(name + " turns",
                      [card] { return card->CardView->node()->LocalScale().x < 1; });
  }
};

TEST_F(Timing, TheOpeningDealFliesFansAndTurnsUpOnItsMomentsAndThenLetsGo) {
  StartAndSettle();
  Timeline timeline;
  timeline.Follow(*game);
  timeline.Listen<DealStatChangeEvent>("deal begins", [](auto& e) { return e.isDealing; });
  timeline.Listen<DealStatChangeEvent>("deal ends", [](auto& e) { return !e.isDealing; });
  // The watches wait for this event because the new deal's cards have to be in their piles first.
  // Card k is then the k / 10th face-down card of pile k % 10: card 53 is card 5 of pile 3.
  timeline.On<StartDealCardEvent>([&](auto&) {
    const CardBoard& board = Table().board();
    for (int k = 0; k < 54; ++k) {
      Track(timeline, fmt::format("card {}", k), board.Pile(kTables[k % 10]).DownCards[k / 10]);
    }
    // The stock's groups from the outermost in; the innermost stays.
    for (int group = 4; group > 0; --group) {
      Track(timeline, fmt::format("group {}", group), board.Pile(Stock).DownCards[group * 10]);
    }
  });
  // Input is also free before the deal, so the start of the deal has to be noted first.
  timeline.WatchFor("input returns",
                    [&] { return timeline.At("deal begins") && Table().CheckCanTouch(); });
  SendEvent<NewDealGameEvent>();
  game->Settle();

  std::vector<Expected> expected;
  for (int k = 0, sounds = 0; k < 54; ++k) {
    const double leaves = k * 0.03;
    expected.push_back({fmt::format("card {} leaves", k), leaves});
    expected.push_back({fmt::format("card {} lands", k), leaves + 0.15});
    // The open sound comes with the first and seventh card of each row: cards 0, 6, 10, 16 and so
    // on up to 50, eleven times in all. The last field numbers the repeats of one sound from zero.
    if (k % 10 == 0 || k % 10 == 6) expected.push_back({kOpenCard, leaves, 0, sounds++});
  }
  for (int group = 4; group > 0; --group) {
    // The groups start when a 55th card would have: 54 * 0.03 = 1.62.
    expected.push_back({fmt::format("group {} leaves", group), 1.62});
    expected.push_back({fmt::format("group {} lands", group), 2.02});
  }
  for (int pile = 0; pile < 10; ++pile) {
    // Piles 0 to 3 end with the sixth row, cards 50 to 53; piles 4 to 9 end with the fifth, cards
    // 44 to 49.
    const int lastCard = pile < 4 ? 50 + pile : 40 + pile;
    expected.push_back({fmt::format("card {} turns", lastCard), 1.97 + 0.032 * pile});
  }
  expected.push_back({kClickDeal, 1.97});
  expected.push_back({"input returns", 2.47});
  expected.push_back({"deal ends", 2.47});
  EXPECT_TRUE(Follows(timeline, "deal begins", expected, kTolerance));
}

TEST_F(Timing, ADealFromTheStockFliesAndTurnsItsCardsInTurnAndBlocksForItsTime) {
  Resume(EndGame(
      {"6s | Kh", "5s | Qh", "4s | Jh", "3s | Th", "2s | 9h", "As | 8h", "7h", "6h", "5h", "4h"},
      "3h 2h Ah Ks Qs Js Ts 9s 8s 7s"));
  Timeline timeline;
  timeline.Follow(*game);
  const std::vector<CommonCard*>& stock = Table().board().Pile(Stock).DownCards;
  for (int pile = 0; pile < 10; ++pile) {
    // The last card of the stock goes to pile 0, the one before it to pile 1, and so on.
    Track(timeline, fmt::format("card {}", pile), stock.end()[-1 - pile]);
  }
  timeline.Listen<ClickDealCardsEvent>("tap");
  timeline.WatchFor("input returns", [&] { return timeline.At("tap") && Table().CheckCanTouch(); });
  timeline.Listen<SpiderReSetHintEvent>("deal over");
  TapCard(Stock);
  game->Settle();

  // A card begins so slowly that its first step cannot be seen.
  std::vector<Expected> expected = {{kOpenCard, 0}};
  for (int pile = 0; pile < 10; ++pile) {
    const double leaves = pile * 0.02;
    // The last card, on pile 9, leaves at 0.18, lands at 0.58 and turns at 0.68.
    expected.push_back({fmt::format("card {} lands", pile), leaves + 0.4});
    expected.push_back({fmt::format("card {} turns", pile), leaves + 0.5});
  }
  expected.push_back({kClickDeal, 0.4});
  // Input is back when the first card lands, while later ones are still in the air; the deal
  // itself is over at 1.
  expected.push_back({"input returns", 0.4});
  expected.push_back({"deal over", 1});
  EXPECT_TRUE(Follows(timeline, "tap", expected, kTolerance));
}

TEST_F(Timing, AMoveAndItsUndoFlyForTheirTimeAndEachHasItsSound) {
  // A tap sends the Seven onto the Eight and uncovers the Five.
  Resume(EndGame({"5h | 7h", "8h", "Kh Qh Jh Th 9h 6h 4h 3h 2h Ah"}));
  Timeline timeline;
  timeline.Follow(*game);
  const CommonCard* seven = Table().board().Pile(Table0).UpCards.back();
  const CommonCard* five = Table().board().Pile(Table0).DownCards.back();
  Track(timeline, "seven", seven);
  Track(timeline, "five", five);
  timeline.Listen<MoveCardsEvent>("move");
  TapCard(Table0);
  game->Settle();
  ASSERT_EQ(Game().GameCards[Table1].GetUpCount(), 2);

  // The same cards are tracked again under new names, since their starting positions are now those
  // after the move.
  Track(timeline, "seven back", seven);
  Track(timeline, "five back", five);
  timeline.Listen<GameUndoEvent>("undo");
  game->Press("btn_undo");
  game->Settle();

  EXPECT_TRUE(
      Follows(timeline, "move",
              {{kOpenCard, 0}, {"seven leaves", 0}, {"five turns", 0}, {"seven lands", 2.0 / 7}},
              kTolerance));
  EXPECT_TRUE(Follows(
      timeline, "undo",
      {{kUndo, 0}, {"seven back leaves", 0}, {"five back turns", 0}, {"seven back lands", 2.0 / 7}},
      kTolerance));
}

TEST_F(Timing, AHintAndTheWandSoundOnTheirMoments) {
  // The wand takes the hearts and leaves two piles without a face-up card.
  Resume(EndGame({"Ks | Kh-8h", "Qs | 7h-Ah", "Js-As"}));
  // Its one click is its last card's landing, 1.25 s after the pulse.
  ChooseFlight(Flight::twist);
  Timeline timeline;
  timeline.Follow(*game);
  timeline.Listen<GameHintEvent>("hint");
  timeline.Listen<MagicWandEvent>("wand");
  game->Press("btn_hint");
  // Three seconds outlast the hint, so it is gone before the wand begins.
  game->Wait(3);
  SendEvent<UseMagicWandEvent>();
  game->Settle();

  EXPECT_TRUE(Follows(timeline, "hint", {{"common/sound/game_hint.mp3", 0}}, kTolerance));
  std::vector<Expected> wand = {{"common/sound/magic_wand.mp3", 0}};
  // The wand opens its thirteen cards 0.1 s apart and every second one sounds: seven sounds, from
  // 1.4 to 2.6 s.
  for (int k = 0; k < RankSize; k += 2) wand.push_back({kOpenCard, 1.4 + 0.1 * k, 0, k / 2});
  const double pulse = 3.2 + 0.15, landed = 3.2 + 0.674 + 1.25;
  wand.push_back({"common/sound/collect_scale.mp3", pulse});
  wand.push_back({kUndo, landed});
  // Repeat 7 is the eighth open sound, after the seven of the wand's own cards.
  wand.push_back({kOpenCard, landed, 0, 7});
  EXPECT_TRUE(Follows(timeline, "wand", wand, kTolerance));
}

TEST_F(Timing, EveryFlightLandsItsRunWhilePlayGoesOn) {
  for (int type = 0; type < kCollectTypeCount; ++type) {
    SCOPED_TRACE(type);
    Resume(OneTapFromACollect());
    ChooseFlight(Flight(type));
    TapCard(Table1);
    game->Wait(0.5);
    EXPECT_FALSE(drive::ReadPiles()[Table0].cards.back().up) << "it turns when the run has left";
    // The Ten goes onto the Jack while the run is still flying, so the collect may not block play
    // on other piles.
    DragCards(Table3, Table4);
    TapCard(Stock);  // also onto the Nine
    EXPECT_EQ(Game().Moves, 3);
    EXPECT_TRUE(game->WaitUntil([&] { return IsShowing(PanelRes::GAME_SPIDER_WEB); }, 4));
    ExpectScreenIsModel();

    // Three undos take back the deal, the drag and the tap together with its collect, which brings
    // back the starting pile and a score of zero.
    for (int undos = 0; undos < 3; ++undos) {
      game->Press("btn_undo");
      ExpectScreenIsModel();
    }
    EXPECT_EQ(Game().GameCards[Table0], OneTapFromACollect()[Table0]);
    EXPECT_EQ(Game().Score, 0);
  }
}

TEST_F(Timing, EveryFlightTakesItsOwnTimeAndClicksAsItsCardsLand) {
  const struct {
    Flight type;
    double kingLands;  // seconds after the pulse
    int clicks;
  } cases[] = {
      {Flight::rotate, 1.167, 7},        {Flight::twist, 1.25, 1},
      {Flight::random, 1.71, 1},         {Flight::dance, 1.179, 7},
      {Flight::curve, 1.25, 7},          {Flight::shoot, 1.429, 7},
      {Flight::verticalDance, 1.679, 7}, {Flight::boom, 2.1, 1},
      {Flight::trick, 1.45, 1},          {Flight::gun, 3, 1},
  };
  for (const auto& [type, kingLands, clicks] : cases) {
    SCOPED_TRACE(static_cast<int>(type));
    Resume(OneTapFromACollect());
    ChooseFlight(type);
    // The recorder is made after the board has settled, so it hears nothing from before the tap.
    const SoundRecorder sounds;
    TapCard(Table1);
    const double start = GetClock().Time();
    ASSERT_TRUE(game->WaitUntil([&] { return IsShowing(PanelRes::GAME_SPIDER_WEB); }, 5));
    // The web appears when the King lands: 0.2 s of waiting, the pulse, then the flight. Even the
    // slowest flight, at 3 s, fits into the 5 s allowed above.
    EXPECT_NEAR(GetClock().Time() - start, 0.2 + SCALE_ANI_TIME + kingLands, 0.05);
    game->Settle();
    EXPECT_THAT(sounds, Contains(AudioRes::GAME_COLLECT_SCALE).Times(1));
    EXPECT_THAT(sounds, Contains(AudioRes::GAME_UNDO).Times(clicks));
  }
}

TEST_F(Timing, TheWebHangsHalfTheNotchBelowWhereTheKingLands) {
  const struct {
    int notch;
    float lower;  // what the notch takes beyond 30 pixels, halved
  } cases[] = {{0, 0}, {20, 0}, {80, 25}};
  for (const auto& [notch, lower] : cases) {
    SCOPED_TRACE(notch);
    // The inset is set before Resume(), which launches the game anew for each case.
    options.topInset = notch;
    Resume(OneTapFromACollect());
    TapCard(Table1);
    ASSERT_TRUE(game->WaitUntil([&] { return IsShowing(PanelRes::GAME_SPIDER_WEB); }, 5));
    // It lands level with the pile's anchor, beside the runs that are already there.
    const drive::PileState foundation = drive::ReadPiles()[Foundation];
    // The King is the first card of the last run, hence thirteen from the end.
    const Vec2 king{foundation.cards.end()[-RankSize].point.x, foundation.point.y};
    const Node* web = UIKit::GetPanel(PanelRes::GAME_SPIDER_WEB)->node();
    // The web's point is flipped into the coordinates of the pile, where y grows downwards. A
    // notch of 80 gives (80 - 30) / 2 = 25 further down.
    EXPECT_LT(glm::distance(drive::FlipY(*ScreenCenter(web)), king + Vec2(0, lower)), 0.5f);
  }
}

TEST_F(Timing, ACollectRefusesDropsOnItsPileAndUndoAndReleasesNobodysBlock) {
  Resume(OneTapFromACollect());
  ChooseFlight(Flight::twist);  // over after 2.12 s
  TapCard(Table1);
  // The Eight would fit onto the Nine beneath the run, so it is the running collect that has to
  // refuse it.
  DragCards(Table2, Table0);
  game->PressKey(Key::Z);
  EXPECT_EQ(Game().Moves, 1);

  ASSERT_TRUE(game->WaitUntil([] { return Game().Score > 10; }));  // 0.2 s before that
  TapCard(Stock);
  // The collect ends 0.2 s into the deal, which blocks input for 0.4 s. At 0.25 s the deal's block
  // must still hold, so the end of the collect may not release it.
  game->Wait(0.25);
  EXPECT_FALSE(Table().CheckCanTouch());
  ExpectScreenIsModel();
}

TEST_F(Timing, TheShownScoreNeverFallsBackToAnOlderOne) {
  Resume(OneTapFromACollect());
  std::vector<int> shown;
  Game().Score.Register(Game().curGameLayer, [&](int score) { shown.push_back(score); });
  TapCard(Table1);
  game->Settle();
  game->Wait(1);
  // The tap shows 10 and the collect 120; a late update from the tap would add another 10 at the
  // end.
  EXPECT_THAT(shown, ElementsAre(10, 120));
  // The observer writes into a local vector, so the game is stopped before that vector goes away.
  Stop();
}

TEST_F(Timing, ANewDealStartsCleanDuringACollectADragAHintOrAWinningWand) {
  const std::function<void()> beginnings[] = {
      [&] { TapCard(Table1); },
      [&] { game->FingerDown(CardPoint(Table4)); },
      [&] {
        Hold(Table4, 2, {360, 800});
      },
      [&] { game->Press("btn_hint"); },
      [&] {
        // This board replaces the one from the loop: the wand fetches the hidden Ace and completes
        // the last run.
        Resume(EndGame({"As | Ks-2s"}));
        SendEvent<UseMagicWandEvent>();
      },
  };
  for (const auto& begin : beginnings) {
    Resume(OneTapFromACollect());
    ChooseFlight(Flight::boom);
    begin();
    // At 1.7 s the slow collect is still flying, the hint is still shown and the wand has not yet
    // finished.
    game->Wait(1.7);
    SendEvent<NewDealGameEvent>();
    EXPECT_FALSE(ShowsHint());
    // A new deal blocks input for 2.47 s. Lifting the finger after 2.6 s shows whether an old
    // touch still turns into a click once input is back.
    game->Wait(2.6);
    const EventRecorder<CommonCardClickEvent> clicks;
    game->FingerUp();
    EXPECT_TRUE(clicks.empty());
    // Ten seconds leave room for a late result panel or a late collect from the abandoned game.
    game->Wait(10);
    ExpectScreenIsModel();
    EXPECT_EQ(Game().GameCards, Opening(Levels().GetCurLevelArry()));
    EXPECT_EQ(Game().Score, 0);
    EXPECT_FALSE(IsShowing(PanelRes::GAME_RESULT));
  }
}

TEST_F(Timing, ADealThatIsDeclaredWonCountsOnceAndTakesNoWand) {
  Resume(OneTapFromACollect());
  SendEvent<GameVictoryEvent>();
  SendEvent<GameVictoryEvent>();
  SendEvent<UseMagicWandEvent>();
  // The wand would have raised this to seven, but a game that is already won ignores it.
  EXPECT_EQ(Collected(), 6);
  SendEvent<NewDealGameEvent>();
  ExpectScreenIsModel();
  EXPECT_EQ(Collected(), 0);
  EXPECT_EQ(GetModel<HallModel>()->GetPlayerTotalWinCount(), 1);
  EXPECT_EQ(GetModel<HallModel>()->GetPlayerTotalPlayedCount(), 1);
}

TEST_F(Timing, ADragEndsWhenTheCardIsStillTurningAndWhenAnUndoComes) {
  Resume(OneTapFromACollect());
  DragCards(Table1, Table6);
  Hold(Table1, 1, {360, 800});  // the King, which has only begun to turn
  game->FingerUp();
  ExpectScreenIsModel();

  Hold(Table4, 2, CardPoint(Table7));
  // The drag hangs over an empty pile when the undo comes, so lifting the finger would drop the
  // cards there if the drag were still alive.
  game->Wait(0.3);
  game->PressKey(Key::Z);
  game->FingerUp();
  ExpectScreenIsModel();
  EXPECT_EQ(Game().GameCards[Table1], OneTapFromACollect()[Table1]);
}

TEST_F(Timing, ADealFromTheStockAllowsNoDragHintOrUndoAndThenFindsTheDeadEnd) {
  Resume(OneDealFromADeadEnd());
  TapCard(Stock);
  // At 0.65 s the last card has landed, at 0.58, and input is free, but the deal is over at 1.
  // Drags, hints and undos must be refused in that gap.
  game->Wait(0.65);
  ASSERT_TRUE(Table().CheckCanTouch());
  Hold(Table0, 1, {360, 800});
  SendEvent<SpiderNextHintEvent>();
  SendEvent<GameHintEvent>();
  SendEvent<GameUndoEvent>();
  EXPECT_FALSE(Table().board().HasFlights());
  EXPECT_FALSE(ShowsHint());
  EXPECT_FALSE(IsShowing(PanelRes::GAME_LOSE_PANEL));
  game->FingerUp();
  ExpectScreenIsModel();
  EXPECT_TRUE(IsShowing(PanelRes::GAME_LOSE_PANEL));
}

TEST_F(Timing, ADealThatCompletesRunsCollectsThemAndThenOffersAutomaticCollection) {
  // The stock's last card, the Ace of spades, goes to pile 0 and the Ace of hearts to pile 1, so
  // one deal completes two runs: from five to seven collected.
  Resume(EndGame({"Ks-2s", "Kh-2h", "Kc-8c", "7c-Ac"}, "Ah As"));
  TapCard(Stock);
  game->Wait(2);
  EXPECT_FALSE(CanPress("btn_auto"));
  ExpectScreenIsModel();
  EXPECT_EQ(Collected(), 7);
  EXPECT_TRUE(CanPress("btn_auto"));

  SendEvent<NewDealGameEvent>();
  EXPECT_TRUE(CanPress("btn_game"));
}

TEST_F(Timing, UndoingACollectFindsNoDeadEndBetweenItsHalves) {
  // With the run whole and back on its pile, no pile is empty and nothing can be joined.
  Resume(EndGame({"Kh-2h", "Qs 4s | Ks Ah", "Qs 4s | Ks", "Ts 3s | Js", "Ts 3s | Js", "8s 2s | 9s",
                  "8s 2s | 9s", "6s As 5s | 7s", "6s As | 7s", "5s"}));
  TapCard(Table1);
  game->Settle();
  const EventRecorder<OpenNoSolutionPanelEvent> deadEnds;
  game->Press("btn_undo");
  ExpectScreenIsModel();
  // One undo takes back both the collect and the tap, which leaves the King to the Two without the
  // Ace.
  EXPECT_EQ(Game().GameCards[Table0].GetUpCount(), 12);
  EXPECT_TRUE(deadEnds.empty());
}

TEST_F(Timing, AWholeRunLeftByAResumedGameOrByTheWandIsCollected) {
  Resume(EndGame({"Ks-As"}));
  EXPECT_EQ(Collected(), 8);
  EXPECT_TRUE(game->WaitUntil([&] { return IsShowing(PanelRes::GAME_RESULT); }));
  // The win came without any move by the player, so the clock has not started.
  EXPECT_EQ(Game().TimeCount, 0);

  // Taking the Ace of hearts out completes the hearts and closes the gap in the spades, so one
  // wand yields two runs. The clubs beneath stay face down.
  Resume(EndGame({"Ks-7s Ah 6s-As", "Kc-Ac | Kh-2h"}));
  SendEvent<UseMagicWandEvent>();
  ExpectScreenIsModel();
  EXPECT_EQ(Collected(), 7);
  EXPECT_TRUE(Game().opList.empty());
}

TEST_F(Timing, AWandOrTheOtherHandAskedForWhileInputIsBlockedWaitsForIt) {
  Resume(OneDealFromADeadEnd());
  const EventRecorder<OpenNoSolutionPanelEvent> deadEnds;
  TapCard(Stock);
  SendCommand<SetRightHandCommand>();
  SendEvent<UseMagicWandEvent>();
  // Still six: the wand has been asked for but waits for the deal's block to end.
  EXPECT_EQ(Collected(), 6);
  ExpectScreenIsModel();
  EXPECT_EQ(Collected(), 7);
  // The deal alone would leave a dead end, but the waiting wand goes first and no such panel may
  // be asked for.
  EXPECT_TRUE(deadEnds.empty());
  const auto piles = drive::ReadPiles();
  // The layout is mirrored: the stock now lies left of x = 360 and the foundation right of it.
  EXPECT_NEAR(piles[Table0].point.x, 684, 0.5);
  EXPECT_LT(piles[Stock].point.x, 360);
  EXPECT_GT(piles[Foundation].point.x, 360);
}

TEST_F(Timing, HintsComeInTurnOrAfterFifteenIdleSecondsAndGoAfterTwo) {
  Resume(EndGame({"Ks | Qs", "Js", "Ts 8s 7s 6s 5s 4s 3s 2s | As"}, "9s"));
  const auto hints = SpiderRuleUtility::MultiStepHint(Game().GameCards);
  // The last hint is the deal from the stock, so the numbered moves run to one less than the size
  // of the list.
  for (std::size_t i = 1; i < hints.size(); ++i) {
    game->Press("btn_hint");
    game->Wait(0.5);
    EXPECT_THAT(Texts(), Contains(fmt::format("Move: {}/{}", i, hints.size() - 1)));
    // The hint shows one extra card on top of the deck.
    EXPECT_EQ(GetScene().FindAll<CommonCard>().size(), SpiderDeckSize + 1);
  }
  game->Press("btn_hint");
  game->Wait(0.5);
  EXPECT_THAT(Texts(), Contains("Deal a new row of cards"));
  EXPECT_TRUE(GetScene().Find("prefab_draw_hint"));
  game->Wait(2);
  EXPECT_FALSE(ShowsHint() || GetScene().Find("prefab_draw_hint"));

  game->Wait(12);
  // The tap restarts the idle time. Nothing may come for 13.9 s, and the hint must follow within
  // 1.2 s more, around the 15 s mark.
  game->Tap({360, 900});
  EXPECT_FALSE(game->WaitUntil([&] { return ShowsHint(); }, 13.9));
  EXPECT_TRUE(game->WaitUntil([&] { return ShowsHint(); }, 1.2));
}

TEST_F(Timing, TheClockRunsAgainHoweverTheGameMenuIsLeft) {
  Resume(OneTapFromACollect());
  TapCard(Table3);
  game->Press("btn_game");
  game->Wait(0.5);
  TapCard(Table1);  // under the dialog
  game->Press("btn_daily");
  game->Wait(3);
  EXPECT_EQ(Game().TimeCount, 0);
  game->Press("btn_close");
  game->Wait(2.8);
  // The clock counts whole seconds, so 2.8 s after closing the menu it reads 2; the three seconds
  // in the dialogs are not counted.
  EXPECT_EQ(Game().TimeCount, 2);
  EXPECT_EQ(Game().Moves, 1);
}

TEST_F(Timing, AJourneyDealBlursItsPhotoOnceAtTheFirstMove) {
  StartAndSettle();
  const EventRecorder<SetBlurEvent> snapshots;
  // A move on an ordinary deal comes first and must take no snapshot; the two moves on the journey
  // deal then take one between them.
  Play({});
  EXPECT_TRUE(snapshots.empty());
  SendEvent(NewDealGameEvent{SOLITAIRE_ENTRY_TYPE::PUSH_MAP_PLAY, ENUM_GAME_MODE::pushMap});
  game->Settle();
  Play({});
  Play({});
  EXPECT_EQ(snapshots.size(), 1u);
}

}  // namespace
}  // namespace vorqa::test
