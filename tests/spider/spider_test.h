#pragma once

#include <gmock/gmock.h>

#include <memory>

#include "shell/events/game_events.h"
#include "spider/commands/check_commands.h"
#include "spider/commands/counter_commands.h"
#include "spider/commands/deal_commands.h"
#include "spider/commands/end_commands.h"
#include "spider/commands/level_commands.h"
#include "spider/commands/move_commands.h"
#include "spider/commands/undo_commands.h"
#include "support/game/boards.h"
#include "support/game/game_test.h"
#include "support/game/proven_deals.h"

namespace vorqa::test {

/// A game played through the commands alone. It answers their events with the follow-up commands
/// that the table sends, and animates nothing.
class SpiderTest : public GameTest {
 protected:
  using Rules = spider::SpiderRuleUtility;
  using DealType = spider::SPIDER_DELA_CFG_TYPE;
  using EntryType = shell::SOLITAIRE_ENTRY_TYPE;
  using PileType = spider::SpiderPilesType;

  SpiderTest();

  static spider::PileMap& Piles() { return Game().GameCards; }

  void Restart();
  /// Restarts, enters the game and tells whether the saved one was resumed.
  bool RestartAndResume();

  void ChooseSuits(int suitCount);
  void Deal(DealType type, DateTime day = {});
  /// Puts a board on the table and saves it.
  void Lay(spider::PileMap board);

  void Drag(PileType from, PileType to, int count);
  /// Taps the first of a pile's last `count` cards.
  void Tap(PileType from, int count = 1);
  void Undo();
  void Play(const Line& line);
  /// The winning line of the current deal.
  Line CurrentLine();

  /// How many times the game has been announced as won.
  int victories = 0;

 private:
  void Launch();
  void ClearTable();
  void OnStartDeal(const shell::StartDealEvent& event);
  void OnClickDeal(const spider::ClickDealCardsEvent&);
  void OnMove(const spider::MoveCardsEvent& move);
  void OnFlip(const spider::FlipTableLowestCardEvent& flip);
  void OnWand(const spider::MagicWandEvent&);
  void OnVictory(const shell::GameVictoryEvent&);
  void OnCollected();

  bool isDaily_ = false;
};

}  // namespace vorqa::test
