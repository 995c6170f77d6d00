#pragma once

#include "engine/core/math.h"

namespace vorqa::table {
class CommonCard;
}

namespace vorqa::shell {

/// A finger came down on the table.
struct GameTouchEvent {};

/// A card was tapped.
struct CommonCardClickEvent {
  table::CommonCard* Card = nullptr;
};

/// The finger on a card has moved far enough to drag it.
struct CommonCardDragEvent {
  table::CommonCard* Card = nullptr;
  Vec2 Pos{};  // in the world, where the finger came down on the card
};

/// The dragging finger has lifted.
struct CommonCardDragEndEvent {};

}  // namespace vorqa::shell
