#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "table/piles/card_board.h"

namespace vorqa::table {

/// The run that the finger holds. It stays in its pile's list until a drop is accepted.
class CardDrag final : public Behaviour {
 public:
  /// Picks up a face-up card and those on it; `touch` is where the finger pressed it, in the world,
  /// and stays the point of the card under the finger.
  void SetDragCard(CommonCard* card, Vec2 touch);
  /// The run, from the card under the finger on; empty without a drag.
  const std::vector<CommonCard*>& dragGroup() const { return dragGroup_; }
  /// The pile that the run is held over, or kNoPile.
  SpiderPilesType DragCollisionResult() const;

  /// Ends a drag, if there is one, and flies the run back.
  void RecoverDragCard();
  /// Ends a drag whose cards the caller takes over.
  void ClearPlayOpts() { dragGroup_.clear(); }

  void Describe(Fields& fields) override;

 private:
  void Update() override;

  Ref<CardBoard> Board;

  std::vector<CommonCard*> dragGroup_;
  Vec2 offset_{};  // from the first card's centre to where the finger pressed it
};

}  // namespace vorqa::table
