/*
 * Carries out a deal in steps: clear the old game, add the missing piles, fill the stock, then
 * deal from it. Card steps change the piles, save the table and only then send their event, so the
 * saved game does not wait for the animation.
 */
#include "spider/commands/deal_commands.h"

namespace vorqa::spider {

void ClearGameModelCommand::HandleModelData() {
  Piles().clear();
  Game().IsDaily = false;
  Game().SaveDailyData();
  Game().Reset();
  Game().SaveGameCardsData();
}

void CreateDealCardForOtherCommand::HandleModelData() {
  // Piles already there keep their cards, since try_emplace leaves existing keys alone.
  for (const auto type : kAllPiles) Piles().try_emplace(type);
}

void SpiderCreateDealCardCommand::HandleModelData() {
  Rules::CreateDealCardOperation(Piles(), to_, card_.id);
  Game().SaveGameCardsData();
}

void SpiderCreateDealCardCommand::HandleEvent() { SendEvent(SpiderCreateDealCardEvent{card_}); }

void SpiderDealCardCommand::HandleModelData() {
  Rules::DealCardOperation(Piles(), event_.To, event_.Card.id);
  Game().SaveGameCardsData();
}

void SpiderDealCardCommand::HandleEvent() { SendEvent(event_); }

void SpiderClickDealCardsCommand::HandleModelData() {
  Rules::ClickDealCardsOperation(Piles(), event_.To);
  Game().SaveGameCardsData();
}

void SpiderClickDealCardsCommand::HandleEvent() { SendEvent(event_); }

void SpiderTryClearStockEndEmpty::HandleModelData() {
  Rules::TryClearStockEndEmpty(Piles());
  Game().SaveGameCardsData();
}

}  // namespace vorqa::spider
