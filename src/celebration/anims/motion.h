#pragma once

#include <vector>

#include "engine/scene/routine.h"
#include "engine/tween/tweens.h"
#include "framework/fwd.h"

// The small pieces of geometry and timing that the celebrations share. Angles are degrees.
namespace vorqa::celebration {

enum class Spin { Clockwise = -1, Anticlockwise = 1 };

inline Vec3 AboutZ(float angle) { return {0, 0, angle}; }
Vec3 OnCircle(float radius, float angle);
/// Where the node's top points, in its parent's space.
Vec3 Up(const Node* node);
/// The world y of the screen's bottom edge under the table's camera.
float ScreenBottom();

/// Turns a node by an angle at an even speed.
Tween TurnBy(Node* node, float angle, float seconds);
void SpinForever(Node* node, Spin direction, float secondsPerTurn);

bool TossCoin();
std::vector<Ref<Node>> Shuffled(std::vector<Ref<Node>> nodes);

/// Ticks evenly from the moment it is made. Unlike a row of Seconds it ticks several times in one
/// frame when it has to, so a figure comes out the same at any frame rate.
class Beat {
 public:
  explicit Beat(float interval);
  Until Next();

 private:
  float interval_;
  double due_;
};

}  // namespace vorqa::celebration
