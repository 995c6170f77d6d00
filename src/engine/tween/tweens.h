#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

// The kinds of tween: `tween::LocalMove(node, to, 0.3f).SetEase(Ease::Linear).OnComplete(...)`.
namespace vorqa::engine::tween {

enum class Turn {
  Shortest,   ///< To the angles, the shortest way.
  Beyond360,  ///< To the angles counted from the present ones in [0, 360), whole turns included.
  WorldAdd,   ///< By the angles, about the world's axes.
};

Tween Move(Node* node, Vec3 to, float seconds);
Tween LocalMove(Node* node, Vec3 to, float seconds);
Tween LocalMoveX(Node* node, float to, float seconds);
Tween LocalMoveY(Node* node, float to, float seconds);
/// Moves to a local position in `jumps` arcs that are `power` high; its ease is linear.
Tween LocalJump(Node* node, Vec3 to, float power, int jumps, float seconds);

/// From where it is through the world points along straight lines, at an even speed.
Tween Path(Node* node, std::vector<Vec3> points, float seconds);
/// From where it is along a cubic Bezier curve of world points, at an even speed.
Tween Bezier(Node* node, Vec3 control1, Vec3 control2, Vec3 to, float seconds);

Tween Scale(Node* node, Vec3 to, float seconds);
Tween ScaleX(Node* node, float to, float seconds);
Tween SizeDelta(Node* node, Vec2 to, float seconds);

Tween Rotate(Node* node, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
Tween LocalRotate(Node* node, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
/// Swings out by `degrees` and dies away to the rotation it had, `vibrato` swings a second.
/// `elasticity` is how far the swings reach to the other side, from 0 to 1.
Tween PunchRotation(Node* node, Vec3 degrees, float seconds, int vibrato = 10,
                    float elasticity = 1);

/// Hands `apply` a number on every step, while the owner lives.
Tween Value(Object* owner, float from, float to, float seconds, std::function<void(float)> apply);
/// Changes a field of the owner, such as a canvas group's alpha.
Tween Field(Object* owner, float& field, float to, float seconds);
Tween Field(Object* owner, Color& field, Color to, float seconds);
/// Runs the callback after a while, unless the owner is destroyed first.
Tween After(Object* owner, float seconds, Tween::Callback callback);

/// Changes a graphic's colour.
template <class Pointer>
Tween Tint(const Pointer& graphic, Color to, float seconds) {
  return graphic ? Field(graphic, graphic->color, to, seconds) : Tween();
}

/// Changes the alpha of a canvas group or of a graphic's colour.
template <class Pointer>
Tween Fade(const Pointer& target, float to, float seconds) {
  if (!target) return {};
  if constexpr (requires { target->alpha; }) {
    return Field(target, target->alpha, to, seconds);
  } else {
    return Field(target, target->color.a, to, seconds);
  }
}

}  // namespace vorqa::engine::tween
