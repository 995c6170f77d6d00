/*
 * Arranges cards in figures and turns them by spinning a parent node, so the containers need no
 * tweens of their own. The group figures turn ContainerParent itself; the circles, the cross and
 * the eight turn centres below it. Some Play methods await the fly-in and others start it
 * alongside, which decides whether the rotation delay counts from its end or its start. The eight
 * also swaps containers between its rings as they turn.
 */
#include "celebration/anims/spinning_anims.h"

#include "celebration/anims/motion.h"

namespace vorqa::celebration {
namespace {

constexpr Vec2 kCircleCentres[] = {{0, 2.5f}, {-1.5f, 0}, {1.5f, 0}, {0, -2.5f}};
constexpr float kCircleRadius = 1;

constexpr int kCrossArms = 4;
constexpr float kCrossReach = 3, kCrossSpacing = 0.22f;

constexpr float kEightRadius = 1.8f;

/// Two containers that meet where the rings touch take each other's place. They face opposite ways
/// there, so a half turn keeps each card as it was.
void ChangeRings(Node* a, Node* b) {
  const auto moverTo = [](const Node* place) {
    return [ring = place->Parent(), position = place->LocalPosition(),
            angle = place->LocalEuler().z](Node* container) {
      container->SetParent(ring, Keep::Local);
      container->SetLocalPosition(position);
      container->SetLocalEuler(AboutZ(angle - 180));
    };
  };
  // Both places are read before either container moves; otherwise b would be sent to the place it
  // already has.
  const auto toA = moverTo(a), toB = moverTo(b);
  toB(a);
  toA(b);
}

}  // namespace

void GroupAnim::InitContainers() {
  for (int i = 0; i < CardCount(); ++i) {
    Node* container = AddContainer(ContainerParent);
    // Positions and rotations need an entry for each card.
    container->SetPosition(Data.positions[i].ToVec3());
    container->SetRotation(FromEuler(Data.rotations[i].ToVec3()));
  }
}

Routine GroupAnim::Play() {
  Start(MoveCardToContainerAnim({.needRotate = true}));
  co_await Seconds(Data.axisRotationAnimDelay);
  MoveFigure();
}

void GroupLoopAnim::MoveFigure() {
  SpinForever(ContainerParent, Spin::Anticlockwise, Data.axisRotationDuration);
}

void GroupSwingAnim::MoveFigure() {
  const Sequence swing(ContainerParent);
  // With a duration of 4 and an angle of 30 it stands at -30, 0, 30 and 0 after 1, 2, 3 and 4
  // seconds, so the loop closes.
  for (const int side : {-1, 0, 1, 0}) {
    swing.Append(tween::LocalRotate(ContainerParent, AboutZ(side * Data.axisRotationAngle),
                                    Data.axisRotationDuration / 4)
                     .SetEase(Ease::Linear));
  }
  swing.SetLoops(Tween::kForever);
}

void FourCircleAnim::InitContainers() {
  // Rounded down: 54 cards give 13 a ring, and the last two get no container and are left out of
  // the fly-in.
  const int perRing = CardCount() / std::ssize(kCircleCentres);
  for (const Vec2 position : kCircleCentres) {
    _circlePoint.push_back(AddCentre(position));
    AddRing(_circlePoint.back(), perRing, kCircleRadius, 360.f / perRing);
  }
}

Routine FourCircleAnim::Play() {
  co_await MoveCardToContainerAnim({.needRotate = true});
  co_await Seconds(Data.axisRotationAnimDelay);
  for (Node* centre : _circlePoint)
    SpinForever(centre, Spin::Anticlockwise, Data.axisRotationDuration);
}

void RotateCrossAnim::InitContainers() {
  _circlePoint = AddCentre();
  for (int j = 0; j < CardCount() / kCrossArms; ++j) {
    for (const float angle : {0, 90, 180, -90})
      AddContainer(_circlePoint, OnCircle(kCrossReach - kCrossSpacing * j, angle + 90), angle);
  }
}

Routine RotateCrossAnim::Play() {
  Start(MoveCardToContainerAnim({.needRotate = true, .isOrderIncrease = true}));
  co_await Seconds(Data.axisRotationAnimDelay);
  SpinForever(_circlePoint, Spin::Anticlockwise, Data.axisRotationDuration);
}

void RotateEightAnim::InitContainers() {
  const int perRing = CardCount() / 2;
  _circlePoint[0] = AddCentre({0, kEightRadius});
  _circlePoint[1] = AddCentre({0, -kEightRadius});
  // The steps have opposite signs to match the opposite spins, so container j of each ring reaches
  // the touching point at the same moment.
  AddRing(_circlePoint[0], perRing, kEightRadius, -360.f / perRing);
  AddRing(_circlePoint[1], perRing, kEightRadius, 360.f / perRing);
  // Both rings begin at the point where they touch.
  _circlePoint[0]->SetLocalEuler(AboutZ(-90));
  _circlePoint[1]->SetLocalEuler(AboutZ(90));
}

Routine RotateEightAnim::Play() {
  co_await MoveCardToContainerAnim({.needRotate = true, .isOrderIncrease = true});
  co_await Seconds(Data.axisRotationAnimDelay);
  SpinForever(_circlePoint[0], Spin::Clockwise, Data.axisRotationDuration);
  SpinForever(_circlePoint[1], Spin::Anticlockwise, Data.axisRotationDuration);
  const int perRing = ContainerCount() / 2;
  Beat beat(Data.axisRotationDuration / perRing);
  // One beat is one slot of the turn. With 25 a ring, slot 24 arrives first, so 24 changes with
  // 49, then 23 with 48, until after a full turn all have changed rings.
  for (int i = perRing - 1; i >= 0; --i) {
    co_await beat.Next();
    ChangeRings(Containers[i], Containers[i + perRing]);
  }
}

}  // namespace vorqa::celebration
