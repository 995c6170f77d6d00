#pragma once

#include <vector>

#include "table/cards/common_card.h"
#include "table/piles/activity.h"
#include "table/piles/table_layout.h"

namespace vorqa::table {

/// The card objects of one pile, in the model's order. The lists change in the same call as the
/// model, wherever the cards are on screen by then.
class SpiderCardsContainer final : public Component {
 public:
  explicit SpiderCardsContainer(SpiderPilesType type) : PilesType(type) {}

  void AddUpCard(CommonCard* card);
  void AddDownCard(CommonCard* card);
  void RemoveCard(CommonCard* card);
  /// The last face-down card becomes the first face-up one, or the reverse. Null without one.
  CommonCard* TurnCard(bool down2Up);

  int GetUpCount() const { return std::ssize(UpCards); }
  int GetDownCount() const { return std::ssize(DownCards); }
  int GetTotalSize() const { return GetDownCount() + GetUpCount(); }
  /// The face-down cards, then the face-up ones.
  std::vector<CommonCard*> Cards() const;
  std::vector<CommonCard*> LastUpCards(int count) const;
  /// The card that a run would land on, or null.
  CommonCard* GetLow() const { return UpCards.empty() ? nullptr : UpCards.back(); }

  // Both are -1 for a card that is not there.
  int UpIndexOf(const CommonCard* card) const;
  int TotalIndexOf(const CommonCard* card) const;

  const SpiderPilesType PilesType;
  // The table gives its cards back to their pool only after it has emptied these lists.
  std::vector<CommonCard*> DownCards, UpCards;
  /// The spacing on screen, which follows the model's after a short while.
  PileSpacing spacing;
  /// A run of this pile is on its way to the foundation.
  Activity isCollecting;
};

}  // namespace vorqa::table
