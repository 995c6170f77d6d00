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
  const auto toA = moverTo(a), toB = moverTo(b);
  toB(a);
  toA(b);
}

}  // namespace

void GroupAnim::InitContainers() {
  for (int i = 0; i < CardCount(); ++i) {
    Node* container = AddContainer(ContainerParent);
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
  for (const int side : {-1, 0, 1, 0}) {
    swing.Append(tween::LocalRotate(ContainerParent, AboutZ(side * Data.axisRotationAngle),
                                    Data.axisRotationDuration / 4)
                     .SetEase(Ease::Linear));
  }
  swing.SetLoops(Tween::kForever);
}

void FourCircleAnim::InitContainers() {
  const int perRing = CardCount() / std::ssize(kCircleCentres);
  for (const Vec2 position : kCircleCentres) {
    centres_.push_back(AddCentre(position));
    AddRing(centres_.back(), perRing, kCircleRadius, 360.f / perRing);
  }
}

Routine FourCircleAnim::Play() {
  co_await MoveCardToContainerAnim({.needRotate = true});
  co_await Seconds(Data.axisRotationAnimDelay);
  for (Node* centre : centres_) SpinForever(centre, Spin::Anticlockwise, Data.axisRotationDuration);
}

void RotateCrossAnim::InitContainers() {
  centre_ = AddCentre();
  for (int j = 0; j < CardCount() / kCrossArms; ++j) {
    for (const float angle : {0, 90, 180, -90})
      AddContainer(centre_, OnCircle(kCrossReach - kCrossSpacing * j, angle + 90), angle);
  }
}

Routine RotateCrossAnim::Play() {
  Start(MoveCardToContainerAnim({.needRotate = true, .isOrderIncrease = true}));
  co_await Seconds(Data.axisRotationAnimDelay);
  SpinForever(centre_, Spin::Anticlockwise, Data.axisRotationDuration);
}

void RotateEightAnim::InitContainers() {
  const int perRing = CardCount() / 2;
  upper_ = AddCentre({0, kEightRadius});
  lower_ = AddCentre({0, -kEightRadius});
  AddRing(upper_, perRing, kEightRadius, -360.f / perRing);
  AddRing(lower_, perRing, kEightRadius, 360.f / perRing);
  // Both rings begin at the point where they touch.
  upper_->SetLocalEuler(AboutZ(-90));
  lower_->SetLocalEuler(AboutZ(90));
}

Routine RotateEightAnim::Play() {
  co_await MoveCardToContainerAnim({.needRotate = true, .isOrderIncrease = true});
  co_await Seconds(Data.axisRotationAnimDelay);
  SpinForever(upper_, Spin::Clockwise, Data.axisRotationDuration);
  SpinForever(lower_, Spin::Anticlockwise, Data.axisRotationDuration);
  const int perRing = ContainerCount() / 2;
  Beat beat(Data.axisRotationDuration / perRing);
  for (int i = perRing - 1; i >= 0; --i) {
    co_await beat.Next();
    ChangeRings(Containers[i], Containers[i + perRing]);
  }
}

}  // namespace vorqa::celebration
