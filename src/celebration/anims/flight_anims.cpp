/*
 * Aims containers by their rotation and sends them off along it, or throws them in arcs. FlyAhead
 * reads the container's top once, so the angle must be set before the call and a spin started only
 * after it. The spiral and the explosion fly the cards in visibly, while the meteor and the
 * fountain place their containers far out or below the screen and let the cards fade over to them.
 */
#include "celebration/anims/flight_anims.h"

#include <cmath>

#include "celebration/anims/motion.h"
#include "engine/runtime/runtime.h"

namespace vorqa::celebration {
namespace {

constexpr float kFuseTime = 1;
constexpr float kExplosionRadius = 1, kExplosionAngleStep = 15;
constexpr float kExplosionReach = 20, kExplosionTime = 1.5f, kExplosionInterval = 0.01f;

constexpr float kPauseOffScreen = 0.5f;
constexpr float kMeteorDistance = 15, kMeteorScatter = 5;

constexpr float kFountainDepth = 0.6f;  // below the screen
constexpr float kFountainInterval = 0.03f, kFountainTime = 2, kFountainSpinTime = 0.25f;

/// Moves a container the way its top points.
void FlyAhead(Node* container, Vec3 from, float distance, float seconds) {
  tween::LocalMove(container, from + Up(container) * distance, seconds).SetEase(Ease::Linear);
}

void Throw(Node* container) {
  const float sideways = GetRandom().Float(0, 7);
  const float down = GetRandom().Float(-5, 0);
  const float height = GetRandom().Float(8, 11);
  const bool toTheLeft = TossCoin();
  // The goal is level with the start or below it, and the start is already under the screen, so
  // the arc ends out of sight.
  const Vec3 goal = container->LocalPosition() + Vec3(toTheLeft ? -sideways : sideways, down, 0);
  tween::LocalJump(container, goal, height, 1, kFountainTime).SetEase(Ease::OutQuad);
  SpinForever(container, toTheLeft ? Spin::Anticlockwise : Spin::Clockwise, kFountainSpinTime);
}

}  // namespace

void SpiralAnim::InitContainers() {
  for (int i = 0; i < CardCount(); ++i) AddContainer(ContainerParent);
}

Routine SpiralAnim::Play() {
  // Not awaited, so containers can set off while later cards are still flying in; the cards' local
  // goals follow them.
  Start(MoveCardToContainerAnim({.needRotate = true}));
  co_await Seconds(Data.pathAnimDelay);
  Beat beat(Data.moveCardsToContainersInterval);
  for (int i = 0; i < ContainerCount(); ++i) {
    co_await beat.Next();
    Containers[i]->SetLocalEuler(AboutZ(Data.spiralIntervalAngle * i));
    FlyAhead(Containers[i], {}, Data.spiralCardMoveLength, Data.pathAnimDuration);
  }
}

void ExplosionAnim::InitContainers() {
  for (int i = 0; i < CardCount(); ++i) {
    // 24 cards fill the circle, so card 24 gets 360 degrees and lies where card 0 does.
    const float angle = kExplosionAngleStep * i;
    AddContainer(ContainerParent, OnCircle(kExplosionRadius, angle + 90), angle);
  }
}

Routine ExplosionAnim::Play() {
  co_await MoveCardToContainerAnim({.needRotate = true});
  co_await Seconds(kFuseTime);
  Beat beat(kExplosionInterval);
  for (Node* container : Shuffled(Containers)) {
    // The goal is counted from the centre, not from the container: one at (0, 1) with angle 0
    // flies to (0, 20).
    FlyAhead(container, {}, kExplosionReach, kExplosionTime);
    co_await beat.Next();
  }
}

void MeteorAnim::InitContainers() {
  const float slope = glm::degrees(std::atan(ScreenSize().x / ScreenSize().y));
  const Vec2 along = OnCircle(1, slope);
  for (int i = 0; i < CardCount(); ++i) {
    const float side = i < CardCount() / 2 ? 1 : -1;
    const float scatter = GetRandom().Float(-kMeteorScatter, kMeteorScatter);
    // The tops point back to the centre: on side 1, slope + 90 turns the top to the direction
    // slope + 180. The scatter enters x and y with opposite signs, which spreads the tracks
    // sideways.
    AddContainer(ContainerParent, along * (side * kMeteorDistance + Vec2(scatter, -scatter)),
                 slope + side * 90);
  }
}

Routine MeteorAnim::Play() {
  co_await MeteorMoveCardsAnim();
  co_await Seconds(kPauseOffScreen);
  for (Node* container : Containers) {
    const float flightTime = GetRandom().Float(2, 8);
    const float spinTime = GetRandom().Float(0.1f, 0.3f);
    // Twice the distance carries it about as far beyond the centre as it began before it.
    FlyAhead(container, container->LocalPosition(), 2 * kMeteorDistance, flightTime);
    SpinForever(container, Spin::Anticlockwise, spinTime);
  }
}

void FountainAnim::InitContainers() {
  const Vec2 spring{0, ScreenBottom() - kFountainDepth};
  for (int i = 0; i < CardCount(); ++i) AddContainer(ContainerParent, spring);
}

Routine FountainAnim::Play() {
  co_await MeteorMoveCardsAnim();
  co_await Seconds(kPauseOffScreen);
  Beat beat(kFountainInterval);
  for (Node* container : Containers) {
    co_await beat.Next();
    Throw(container);
  }
}

}  // namespace vorqa::celebration
