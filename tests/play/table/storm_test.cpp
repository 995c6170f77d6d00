/*
 * Plays random actions on the table without waiting for animations, then checks that the screen
 * and the model agree. Each seed fixes one sequence of taps, drags, deals, undos, hints and other
 * commands, drawn from a single dice. Interrupt() is used both as an action of its own and inside
 * Fling(), while the finger is still down. Dialogs are dismissed before each action, because a
 * lost or won game would otherwise stay covered.
 */
#include "framework/ui/ui_kit.h"
#include "play/table/table_test.h"
#include "shell/commands/setting_commands.h"
#include "shell/events/game_events.h"
#include "shell/tables/panel_res.h"
#include "spider/rules/spider_rule_utility.h"

namespace vorqa::test {
namespace {

using namespace shell;
using namespace spider;

/// A player who does anything at any moment, and never waits for an animation.
class Storm : public TableTest, public ::testing::WithParamInterface<int> {
 protected:
  /// Runs in a few long pieces, so that collects, long piles and wins are all near.
  PileMap NearlySortedBoard() {
    PileMap board = Board({});
    const int suits = dice.Int(1, 3);
    for (int run = 0; run < 8; ++run) {
      const int ace = (2 - run % suits) * RankSize;
      // One run in three keeps its lowest 1 to 7 cards for the stock. With 3, the Ace, Two and
      // Three go there, and the King down to the Four go to the table.
      const int dealtLater = OneIn(3) ? dice.Int(1, 8) : 0;
      for (int rank = 0; rank < dealtLater; ++rank) board[Stock].AddToDownList(ace + rank);
      PileType pile = AnyTable();
      for (int rank = RankSize - 1; rank >= dealtLater; --rank) {
        if (OneIn(6)) pile = AnyTable();
        // A card may go face down just while its pile shows no face-up card, so hidden cards stay
        // beneath open ones.
        const bool hidden = board[pile].up.empty() && OneIn(2);
        hidden ? board[pile].AddToDownList(ace + rank) : board[pile].AddToUpList(ace + rank);
      }
    }
    return board;
  }

  void DoAnything() {
    const int roll = dice.Int(0, 100);
    const auto hints = SpiderRuleUtility::MultiStepHint(Game().GameCards);
    // When the first hint is not a move, these rolls fall through to the random tap below, which
    // then gets 64 rolls in 100 instead of 9.
    if (roll < 55 && !hints.empty() && hints.front().Type == SpiderHintType::Move) {
      const SpiderHintData& hint = hints[OneIn(2) ? 0 : dice.Int(0, hints.size())];
      if (roll < 30) return TapCard(hint.From, hint.Count);
      return Fling(hint.From, hint.Count, CardPoint(hint.To));
    }
    if (roll < 64) return TapCard(AnyTable(), dice.Int(1, 4));
    if (roll < 74) return Fling(AnyTable(), dice.Int(1, 4), CardPoint(AnyTable()));
    if (roll < 80) return TapCard(Stock);
    Interrupt();
  }

  /// What the bars and dialogs can ask for, also with another finger during a drag.
  void Interrupt() {
    const int roll = dice.Int(0, 100);
    if (roll < 55) return SendEvent<GameUndoEvent>();
    if (roll < 85) return SendEvent<GameHintEvent>();
    if (roll < 91) return SendCommand<SetRightHandCommand>();
    if (roll < 93) return SendEvent<UseMagicWandEvent>();
    if (roll < 95) return SendEvent<NewDealGameEvent>();
    if (SpiderRuleUtility::CanAutoCollect(Game().GameCards)) SendEvent<AutoCollectionEvent>();
  }

  void Fling(PileType from, int count, Vec2 to) {
    Hold(from, count, to);
    for (int frames = dice.Int(0, 12); frames > 0; --frames) game->Step();
    if (OneIn(6)) Interrupt();
    game->FingerUp();
  }

  void DismissDialogs() {
    UIKit::ClosePanel(UIKit::GetPanel(PanelRes::GAME_LOSE_PANEL));
    if (UIPanel* result = UIKit::GetPanel(PanelRes::GAME_RESULT)) {
      SendEvent<NewDealGameEvent>();
      UIKit::ClosePanel(result);
    }
  }

  PileType AnyTable() { return kTables[dice.Int(0, kTablePiles)]; }
  bool OneIn(int cases) { return dice.Int(0, cases) == 0; }

  // Seeded from the test parameter, so a failing seed repeats the same choices.
  Random dice{static_cast<std::uint64_t>(GetParam())};
};

TEST_P(Storm, EndsWithTheScreenEqualToTheModel) {
  options.seed = GetParam();
  for (int burst = 0; burst < 6 && !HasFailure(); ++burst) {
    SCOPED_TRACE(burst);
    // Even bursts start from a fresh board; odd ones play on from the state the previous burst
    // left.
    if (burst % 2 == 0) StartWith(NearlySortedBoard());
    for (int action = 0; action < 60; ++action) {
      DismissDialogs();
      DoAnything();
      for (int frames = dice.Int(0, OneIn(4) ? 60 : 8); frames > 0; --frames) game->Step();
    }
    ExpectScreenIsModel();
  }

  // Input is back for the finger too.
  DismissDialogs();
  game->Settle();
  SendEvent<RestartGameEvent>();
  ExpectScreenIsModel();
  TapCard(Stock);
  EXPECT_EQ(Game().Moves, 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Storm, ::testing::Range(1, 13));

}  // namespace
}  // namespace vorqa::test
