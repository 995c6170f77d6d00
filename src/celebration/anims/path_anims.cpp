/*
 * Moves containers along the configured path with looping tweens, each starting at a different
 * point of the lap. PathAnim::Play runs that routine beside the fly-in, so cards may chase
 * containers that are already moving. DropDownAnim uses the same tweens unplayed, just to space
 * the containers, then sways their parent and drops them.
 */
#include "celebration/anims/path_anims.h"

#include "celebration/anims/motion.h"

namespace vorqa::celebration {
namespace {

constexpr float kPauseBeforeDrop = 0.5f;
constexpr float kSwayReach = 2;
constexpr float kSwayStepTime = 0.7f;
constexpr Vec3 kDrop{0, -20, 0};
constexpr float kDropTime = 2;
constexpr float kDropInterval = 0.1f;

}  // namespace

Routine PathAnim::Play() {
  Start(ContainerPathAnim());
  co_await MoveCardToContainerAnim({});
}

void PathAnim::AddPathContainers(Node* parent) {
  // front() needs at least one configured position.
  for (int i = 0; i < CardCount(); ++i)
    AddContainer(parent)->SetPosition(Data.positions.front().ToVec3());
}

Routine PathAnim::ContainerPathAnim() {
  co_await Seconds(Data.pathAnimDelay);
  const std::vector<Vec3> path = SerializableVector3::TransToVec3(Data.positions);
  for (int i = 0; i < ContainerCount(); ++i) {
    Containers[i]->SetPosition(path.front());
    // With a lap of 10 s and 50 containers, container 3 starts 0.6 s into the lap.
    _tweens.push_back(
        tween::Path(Containers[i], path, Data.pathAnimDuration)
            .SetEase(Ease::Linear)
            .SetLoops(Tween::kForever)
            .Goto(Data.pathAnimDuration / ContainerCount() * i, Data.needPathAnimPlay));
  }
}

Routine DropDownAnim::Play() {
  Data.needPathAnimPlay = false;
  Start(ContainerPathAnim());
  co_await MoveCardToContainerAnim({.needRotate = true});
  co_await Seconds(kPauseBeforeDrop);
  Sway();
  Beat beat(kDropInterval);
  for (Node* container : Shuffled(Containers)) {
    // The goal is in world space and is taken as the card leaves, from wherever the sway has
    // carried it.
    tween::Move(container, container->Position() + kDrop, kDropTime).SetEase(Ease::Linear);
    co_await beat.Next();
  }
}

void DropDownAnim::Sway() {
  const Sequence sway(ContainerParent);
  // Ending at 0, where it began, lets the 2.8 s cycle repeat without a jump.
  for (const int side : {1, 0, -1, 0}) {
    sway.Append(
        tween::LocalMoveX(ContainerParent, side * kSwayReach, kSwayStepTime).SetEase(Ease::Linear));
  }
  sway.SetLoops(Tween::kForever);
}

}  // namespace vorqa::celebration
