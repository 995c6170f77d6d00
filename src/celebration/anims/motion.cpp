/*
 * Supplies the angle, spin, shuffle and pacing helpers that the animations build on, with 0
 * degrees to the right and positive turns anticlockwise.
 */
#include "celebration/anims/motion.h"

#include <cmath>
#include <utility>

#include "engine/draw/camera.h"
#include "engine/runtime/runtime.h"

namespace vorqa::celebration {

Vec3 OnCircle(float radius, float angle) {
  return radius * Vec3(std::cos(glm::radians(angle)), std::sin(glm::radians(angle)), 0);
}

Vec3 Up(const Node* node) { return node->LocalRotation() * Vec3(0, 1, 0); }

float ScreenBottom() { return Camera::Main()->ScreenToWorld({ScreenSize().x / 2, 0}).y; }

Tween TurnBy(Node* node, float angle, float seconds) {
  // The angle is added to the rotation rather than being a goal, so 360 makes a full turn and the
  // sign picks the direction.
  return tween::LocalRotate(node, AboutZ(angle), seconds, tween::Turn::WorldAdd)
      .SetEase(Ease::Linear);
}

void SpinForever(Node* node, Spin direction, float secondsPerTurn) {
  TurnBy(node, 360.f * static_cast<int>(direction), secondsPerTurn).SetLoops(Tween::kForever);
}

bool TossCoin() { return GetRandom().Int(0, 2) == 0; }

std::vector<Ref<Node>> Shuffled(std::vector<Ref<Node>> nodes) {
  const int count = static_cast<int>(nodes.size());
  // Int excludes its upper bound, so the partner is i itself or a later node.
  for (int i = 0; i < count; ++i) std::swap(nodes[i], nodes[GetRandom().Int(i, count)]);
  return nodes;
}

Beat::Beat(float interval) : interval_(interval), due_(GetClock().Time()) {}

Until Beat::Next() {
  // Counting from the last due time rather than from now keeps lateness from adding up: at 0.04 s,
  // a frame of 0.1 s lets two ticks through.
  due_ += interval_;
  return Until([due = due_] { return GetClock().Time() >= due - kTimeTolerance; });
}

}  // namespace vorqa::celebration
