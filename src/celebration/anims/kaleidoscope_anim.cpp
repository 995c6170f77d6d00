/*
 * Gathers the cards in two stacked rings at the centre and then plays the figure from tweens that
 * are planned in one go. GatherCards runs beside Play, whose shrinking containers take the cards
 * with them. After the pause, TurnFigure turns the shared centre while Wave moves the containers
 * below it, so the two motions add up. The first PerRing containers form the outer ring and the
 * rest the inner.
 */
#include "celebration/anims/kaleidoscope_anim.h"

#include "celebration/anims/motion.h"
#include "table/cards/common_card.h"

namespace vorqa::celebration {
namespace {

constexpr float kOuterRadius = 3, kInnerRadius = 1.9f;

constexpr float kVanishTime = 0.7f, kPauseBeforeOpening = 0.8f;
constexpr float kTurnTime = 1.5f, kShrinkTime = 0.67f, kShrunkScale = 0.8f;

// Seconds from the opening.
constexpr float kPulseInAt = 2, kPulseOutAt = 2.5f, kCloseAt = 3;
constexpr float kWaveInterval = 0.03f, kWaveTime = 0.58f, kPulseTime = 0.5f;
constexpr Vec3 kOuterPulseScale{0.5f, 1, 1}, kInnerPulseScale{0.3f, 1, 1};

/// Where a container is, and how it is turned and sized.
struct Pose {
  Vec3 position{0};
  float angle = 0;
  Vec3 scale{1};
};

constexpr Pose kClosed{.scale = Vec3(0)};

void TakePose(Node* container, const Pose& pose, float delay, float seconds, Ease ease) {
  for (const Tween& change : {tween::LocalMove(container, pose.position, seconds),
                              tween::LocalRotate(container, AboutZ(pose.angle), seconds),
                              tween::Scale(container, pose.scale, seconds)}) {
    change.SetDelay(delay).SetEase(ease);
  }
}

}  // namespace

void KaleidoscopeAnim::InitContainers() {
  _circlePoint = AddCentre();
  // Radius 0 puts all containers on the centre; within a ring only their angles differ.
  for (int ring = 0; ring < 2; ++ring) AddRing(_circlePoint, PerRing(), 0, 360.f / PerRing());
}

Routine KaleidoscopeAnim::Play() {
  Start(GatherCards());
  for (Node* container : Containers) tween::Scale(container, Vec3(0), kVanishTime);
  // Longer than kVanishTime, so the shrinking has ended before Wave scales the same containers.
  co_await Seconds(kPauseBeforeOpening);
  TurnFigure();
  for (int k = 0; k < PerRing(); ++k) Wave(k);
}

Routine KaleidoscopeAnim::GatherCards() {
  co_await Seconds(Data.moveCardToContainerDelay);
  for (int i = 0; i < ContainerCount(); ++i) {
    SendToContainer(i, CardCount() - i).OnComplete([card = TargetObjs[i]->node()] {
      // The card kept its world rotation when it changed parents, so until this it can be askew in
      // its turned container.
      card->SetLocalRotation(kNoRotation);
    });
  }
}

void KaleidoscopeAnim::TurnFigure() {
  // From 90 the figure goes to 180, to 0 and back to 90, in 4.5 seconds.
  _circlePoint->SetLocalEuler(AboutZ(90));
  const Sequence turns(_circlePoint);
  for (const float angle : {90, -180, 90}) turns.Append(TurnBy(_circlePoint, angle, kTurnTime));
  turns.Insert(kTurnTime, tween::Scale(_circlePoint, Vec3(kShrunkScale), kShrinkTime));
}

void KaleidoscopeAnim::Wave(int k) {
  const float angle = 360.f / PerRing() * k;
  // With 25 per ring, k = 2 has early 0.06 and late 0.81. The outer ring opens early and closes
  // late, the inner the other way round.
  const float early = k * kWaveInterval, late = (PerRing() + k) * kWaveInterval;

  Node* outer = Containers[k];
  const Pose open{OnCircle(kOuterRadius, angle), angle - 90};
  TakePose(outer, open, early, kWaveTime, Ease::OutQuad);
  TakePose(outer, {Vec3(0), angle, kOuterPulseScale}, kPulseInAt, kPulseTime, Ease::Linear);
  TakePose(outer, open, kPulseOutAt, kPulseTime, Ease::Linear);
  TakePose(outer, kClosed, kCloseAt + late, kWaveTime, Ease::OutQuad);

  Node* inner = Containers[PerRing() + k];
  TakePose(inner, {OnCircle(kInnerRadius, angle + 180), angle + 90}, late, kWaveTime,
           Ease::OutQuad);
  tween::Scale(inner, kInnerPulseScale, kPulseTime).SetDelay(kPulseInAt).SetEase(Ease::Linear);
  tween::Scale(inner, Vec3(1), kPulseTime).SetDelay(kPulseOutAt).SetEase(Ease::Linear);
  TakePose(inner, kClosed, kCloseAt + early, kWaveTime, Ease::OutQuad);
}

}  // namespace vorqa::celebration
