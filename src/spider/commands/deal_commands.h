#pragma once

#include "spider/commands/spider_command.h"
#include "spider/events.h"

// The table deals card by card; each command answers with the event that it animates.

namespace vorqa::spider {

/// Removes the piles and resets the counters, before a new deal.
class ClearGameModelCommand final : public SpiderCommand {
  void HandleModelData() override;
};

/// Adds whichever of the twelve piles are missing.
class CreateDealCardForOtherCommand final : public SpiderCommand {
  void HandleModelData() override;
};

/// Adds a card of a new deal to the stock.
class SpiderCreateDealCardCommand final : public SpiderCommand {
 public:
  SpiderCreateDealCardCommand(SpiderPilesType to, CardHandle card) : to_(to), card_(card) {}

 private:
  void HandleModelData() override;
  void HandleEvent() override;

  SpiderPilesType to_;
  CardHandle card_;
};

/// Deals one card of the opening, face down.
class SpiderDealCardCommand final : public SpiderCommand {
 public:
  SpiderDealCardCommand(SpiderPilesType to, CardHandle card, float delay)
      : event_{to, card, delay} {}

 private:
  void HandleModelData() override;
  void HandleEvent() override;

  SpiderDealCardEvent event_;
};

/// Deals the stock's next card face up onto a pile.
class SpiderClickDealCardsCommand final : public SpiderCommand {
 public:
  SpiderClickDealCardsCommand(SpiderPilesType to, CardHandle card, float delay)
      : event_{to, card, delay} {}

 private:
  void HandleModelData() override;
  void HandleEvent() override;

  SpiderClickDealCardEvent event_;
};

/// Ends a deal from the stock by dropping the empty slots left of its group.
class SpiderTryClearStockEndEmpty final : public SpiderCommand {
  void HandleModelData() override;
};

}  // namespace vorqa::spider
