#pragma once

#include <optional>

#include "engine/core/math.h"

// Between the screen (logical pixels from the bottom left) and the nodes under a canvas.
namespace vorqa::engine {

/// The topmost node that stops the pointer at a screen point, or null: one with a running widget or
/// a graphic that catches the pointer, within its clips and not in a group that lets it through.
Node* HitTest(Vec2 screenPoint);

/// The point of the node's own plane that is seen at a screen point. Empty when the plane is not in
/// view there or the node is under no canvas.
std::optional<Vec2> ScreenToLocal(const Node* node, Vec2 screenPoint);

/// The same point in fractions of the node's rectangle, from its bottom left.
std::optional<Vec2> ScreenToFraction(const Node* node, Vec2 screenPoint);

/// The same point in the world.
std::optional<Vec3> ScreenToWorld(const Node* node, Vec2 screenPoint);

/// Where the middle of the node's rectangle is seen. Empty when the node is under no canvas.
std::optional<Vec2> ScreenCenter(const Node* node);

/// The bounds of where the node's rectangle is seen. Empty when the node is under no canvas.
std::optional<Rect> ScreenRect(const Node* node);

}  // namespace vorqa::engine
