#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace vorqa::drive {

/// A button or switch, and a point at which a tap reaches it.
struct ButtonState {
  std::string name;
  Vec2 point{};
};

/// A card object, and a point in the strip of it that the next card leaves visible.
struct CardState {
  int id = 0;
  bool up = false;
  Vec2 point{};
};

/// A pile's centre, and its cards from the bottom one on.
struct PileState {
  std::string name;
  Vec2 point{};
  std::vector<CardState> cards;
};

/// What the player can see and press.
struct ScreenState {
  /// The template paths of the panels that are showing, oldest first.
  std::vector<std::string> panels;
  std::vector<ButtonState> buttons;
  std::vector<std::string> texts;
  std::vector<PileState> piles;
};

ScreenState ReadScreenState();

/// By pile number, read from the card objects; empty until start-up has made the table.
std::vector<PileState> ReadPiles();
/// Whether a game is on the table, with its deal, move, collect or wand finished.
bool IsTableSettled();

/// In tree order, so the topmost is last. Leaves out those that are switched off, faded out,
/// clipped away or covered.
std::vector<ButtonState> ReachableButtons();
bool CanPress(std::string_view button);

/// Between the engine's screen points, from the bottom left, and the driver's, from the top left.
Vec2 FlipY(Vec2 point);

}  // namespace vorqa::drive
