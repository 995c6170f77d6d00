/*
 * Lays the cards out in a column half a screen high and moves the containers sideways from there.
 * Both animations wait for the fly-in and a pause before they set the containers going. The zipper
 * sends each container off once, while the helix recomputes every x from a single phase that a
 * tween drives.
 */
#include "celebration/anims/column_anims.h"

#include <cmath>

#include "celebration/anims/motion.h"

namespace vorqa::celebration {
namespace {

constexpr float kPauseInColumn = 1;

constexpr float kZipperReach = 10, kZipperTime = 8;
constexpr float kZipperSpinTime = 1.5f, kZipperInterval = 0.04f;

constexpr float kHelixRadius = 1.5f, kHelixTurns = 4, kHelixTime = 6;

/// A place in a column that is half as high as the screen, from its top (0) to its bottom (1).
Vec2 InColumn(const Node* parent, float fraction) {
  // With the screen's bottom at y = -5 and the parent at 0, top is 2.5 and the column spans 2.5 to
  // -2.5.
  const float top = std::abs(ScreenBottom() - parent->Position().y) / 2;
  return {0, glm::mix(top, -top, fraction)};
}

}  // namespace

void VerticalZipperAnim::InitContainers() {
  for (int i = 0; i < CardCount(); ++i)
    AddContainer(ContainerParent, InColumn(ContainerParent, float(i) / CardCount()));
}

Routine VerticalZipperAnim::Play() {
  co_await MoveCardToContainerAnim({.isOrderIncrease = true});
  co_await Seconds(kPauseInColumn);
  Beat beat(kZipperInterval);
  for (int i = 0; i < ContainerCount(); ++i) {
    const bool toTheLeft = i % 2 == 0;
    tween::LocalMoveX(Containers[i], toTheLeft ? -kZipperReach : kZipperReach, kZipperTime);
    SpinForever(Containers[i], toTheLeft ? Spin::Anticlockwise : Spin::Clockwise, kZipperSpinTime);
    co_await beat.Next();
  }
}

void HelixAnim::InitContainers() {
  const int perStrand = CardCount() / 2;
  for (int i = 0; i < 2 * perStrand; ++i)
    AddContainer(ContainerParent, InColumn(ContainerParent, float(i % perStrand) / perStrand));
  // Without this the cards would fly into a straight column and jump apart when the tween starts.
  Wind(0);
}

Routine HelixAnim::Play() {
  co_await MoveCardToContainerAnim({.isOrderIncrease = true});
  co_await Seconds(kPauseInColumn);
  tween::Value(ContainerParent, 0, 360 * kHelixTurns, kHelixTime, [this](float phase) {
    Wind(phase);
  }).SetEase(Ease::Linear);
}

void HelixAnim::Wind(float phase) {
  const int perStrand = ContainerCount() / 2;
  for (int i = 0; i < ContainerCount(); ++i) {
    // Both strands use the same heights, and the 180 keeps them on opposite sides: with 25 per
    // strand, containers 0 and 25 stand at x = 1.5 and -1.5 in phase 0.
    const float angle = phase + 360.f * i / perStrand + (i < perStrand ? 0 : 180);
    Vec3 position = Containers[i]->LocalPosition();
    position.x = OnCircle(kHelixRadius, angle).x;
    Containers[i]->SetLocalPosition(position);
  }
}

}  // namespace vorqa::celebration
