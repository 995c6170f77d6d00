#include "spider/commands/check_commands.h"

#include <algorithm>

#include "shell/events/game_events.h"
#include "spider/board/deck.h"
#include "spider/commands/counter_commands.h"
#include "spider/events.h"
#include "themes/journey/push_map_commands.h"

namespace vorqa::spider {
namespace {

bool IsWholeRuns(const std::vector<int>& cards) {
  for (int i = 0; i < std::ssize(cards); ++i) {
    if (i % RankSize != 0 && !ContinuesRun(cards[i - 1], cards[i])) return false;
  }
  return cards.size() % RankSize == 0;
}

/// Whether a saved table is the twelve piles with a whole deck, every card where play can have
/// put it.
bool IsPlayable(const PileMap& piles) {
  if (!std::ranges::equal(piles, kAllPiles, {}, &PileMap::value_type::first)) return false;
  const auto& stock = piles.at(Stock);
  const auto& foundation = piles.at(Foundation);
  return stock.up.empty() && stock.GetDownCount() <= kFullStock && foundation.down.empty() &&
         IsWholeRuns(foundation.up) && IsWholeDeck(CardsOf(piles));
}

/// Mends what follows from the cards themselves; a sound table stays as it is.
void Tidy(PileMap& piles) {
  for (auto& [type, pile] : piles) {
    if (type != Stock) pile.RemoveEmptySlots();
    if (IsTable(type) && pile.up.empty()) pile.FlipDownLastCardToUp();
    pile.TryRefreshShadeAndLight();
  }
}

}  // namespace

void CheckRecoverCardsCommand::HandleModelData() {
  if (!IsPlayable(Piles())) return;
  Tidy(Piles());
  Game().SaveGameCardsData();
  canRecover_ = !Rules::IsGameVictory(Piles());
}

void CheckRecoverCardsCommand::HandleEvent() {
  if (Game().HaveCutPushMapLevel)
    SendCommand<themes::ReportPushMapEventCommand>(themes::ENUM_JOURNEY_EVENT_TYPE::cut);
  if (!canRecover_) {
    using enum shell::SOLITAIRE_ENTRY_TYPE;
    return SendEvent(
        shell::NewDealGameEvent{Levels().SpiderCurFixedLevel == 0 ? FIRST_ROUND : NEW_DEAL});
  }
  // Clearing the table for a deal resets the saved daily flag, so the level's file has the say.
  SendEvent(RecoverCardsEvent{Piles(), IsLevelDaily(Levels().curLevelCfgName)});
  if (Game().Moves > 0) SendCommand<StartCorePlayTimerCommand>();
  SendEvent(shell::DebugShowLevelEvent{Levels().CurLevel});
}

void CheckIsVictoryCommand::HandleModelData() {
  isVictory_ = Rules::IsGameVictory(Piles());
  if (isVictory_) SendCommand<themes::ReduceUnlockPushMapNeedLevelCommand>();
}

void CheckIsVictoryCommand::HandleEvent() {
  if (isVictory_) SendEvent(shell::GameVictoryEvent{showResultDelay_});
}

void CheckIsLoseCommand::HandleEvent() {
  if (Rules::IsGameLose(Piles())) {
    SendEvent<shell::OpenNoSolutionPanelEvent>();
  } else {
    SendEvent(SpiderUpdateNoSolutionEvent{.NoSolution = false});
  }
}

void CheckCanAutoCollect::HandleEvent() {
  if (Rules::CanAutoCollect(Piles())) SendEvent<shell::ShowAutoCollectEvent>();
}

}  // namespace vorqa::spider
