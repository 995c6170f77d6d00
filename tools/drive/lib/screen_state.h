#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace vorqa::drive {

/// A button or switch, and a point at which a tap reaches it.
struct ButtonState {
  std::string name;
  Vec2 point{};
};

/// What the player can see and press.
struct ScreenState {
  /// The template paths of the panels that are showing, oldest first.
  std::vector<std::string> panels;
  std::vector<ButtonState> buttons;
  std::vector<std::string> texts;
};

ScreenState ReadScreenState();

/// In tree order, so the topmost is last. Leaves out those that are switched off, faded out,
/// clipped away or covered.
std::vector<ButtonState> ReachableButtons();

/// Between the engine's screen points, from the bottom left, and the driver's, from the top left.
Vec2 FlipY(Vec2 point);

}  // namespace vorqa::drive
