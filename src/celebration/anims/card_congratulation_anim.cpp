/*
 * Runs the life of a celebration: DoAnim keeps the inputs, lets the subclass lay out its
 * containers and only then starts Play, and StopAnim takes it all down. Containers and TargetObjs
 * are matched by index, so a layout may make fewer containers than there are cards but never more.
 * Both entry routines rely on that pairing: one flies the cards in on a beat, the other fades them
 * out and shows them again in place.
 */
#include "celebration/anims/card_congratulation_anim.h"

#include <utility>

#include "celebration/anims/motion.h"
#include "framework/audio/audio_kit.h"
#include "shell/tables/audio_res.h"
#include "table/cards/common_card.h"

namespace vorqa::celebration {
namespace {

using table::CommonCard;

constexpr float kAlphaInFlight = 0.7f;
constexpr float kFadeTime = 1;

/// Ends whatever the table still does with a card.
void TakeOver(CommonCard* card) {
  KillTweens(card->node(), /*complete=*/true);
  card->node()->SetActive(true);
}

}  // namespace

void AbstractCardCongratulationAnim::DoAnim(const CardsCongratulationAnimData& data,
                                            Behaviour* behaviour, Node* containerParent,
                                            Cards targetObjs) {
  Data = data;
  behaviour_ = behaviour;
  ContainerParent = containerParent;
  TargetObjs = std::move(targetObjs);
  InitContainers();
  Start(Play());
}

// Stop comes first, while the containers still exist, so a subclass can take out what it put
// there. Routines end before Containers is cleared, because they index it. ContainerParent itself
// survives, so its tweens are killed before its position and rotation are reset.
void AbstractCardCongratulationAnim::StopAnim() {
  Stop();
  AudioKit::StopMusic();
  for (const RoutineHandle& routine : std::exchange(Routines, {})) routine.Stop();
  Containers.clear();
  KillTweens(ContainerParent);
  ContainerParent->DestroyChildren();
  ContainerParent->SetPosition({0, 0, 0});
  ContainerParent->SetRotation(kNoRotation);
}

void AbstractCardCongratulationAnim::Start(Routine routine) {
  Routines.push_back(behaviour_->StartRoutine(std::move(routine)));
}

Node* AbstractCardCongratulationAnim::AddCentre(Vec2 position) {
  Node* centre = Node::Create("Centre", ContainerParent);
  centre->SetLocalPosition({position, 0});
  return centre;
}

Node* AbstractCardCongratulationAnim::AddContainer(Node* parent, Vec2 position, float angle) {
  Node* container = Node::Create("Container", parent);
  container->SetLocalPosition({position, 0});
  container->SetLocalEuler(AboutZ(angle));
  Containers.push_back(container);
  return container;
}

void AbstractCardCongratulationAnim::AddRing(Node* centre, int count, float radius,
                                             float angleStep) {
  // An unturned top points up, hence the -90: the container at 0 degrees is turned to point right,
  // and the one at 90 degrees keeps angle 0.
  for (int j = 0; j < count; ++j)
    AddContainer(centre, OnCircle(radius, angleStep * j), angleStep * j - 90);
}

Routine AbstractCardCongratulationAnim::MoveCardToContainerAnim(Entry entry) {
  co_await Seconds(Data.moveCardToContainerDelay);
  AudioKit::PlaySound(shell::AudioRes::CARDS_CONGRATULATION);
  Beat beat(Data.moveCardsToContainersInterval);
  for (int i = 0; i < ContainerCount(); ++i) {
    co_await beat.Next();
    CommonCard* card = TargetObjs[i];
    // With 3 containers the orders are 0, 1, 2 when increasing and 3, 2, 1 otherwise.
    SendToContainer(i, entry.isOrderIncrease ? i : ContainerCount() - i).OnComplete([card, i] {
      if (i % 2 == 0) AudioKit::PlaySound(shell::AudioRes::GAME_UNDO);
      card->SetAlpha(1);
    });
    card->SetAlpha(kAlphaInFlight);
    if (entry.needRotate)
      tween::LocalRotate(card->node(), AboutZ(0), Data.moveCardToContainerDuration);
  }
  AudioKit::StopMusic();
}

Tween AbstractCardCongratulationAnim::SendToContainer(int i, int sortingOrder) {
  CommonCard* card = TargetObjs[i];
  TakeOver(card);
  card->SetSortingOrder(sortingOrder);
  // Keeping the world pose avoids a jump; the local goal of zero then follows the container even
  // if it is already moving.
  card->node()->SetParent(Containers[i], Keep::World);
  tween::Scale(card->node(), CardScale(), Data.moveCardToContainerDuration);
  return tween::LocalMove(card->node(), {0, 0, 0}, Data.moveCardToContainerDuration);
}

Routine AbstractCardCongratulationAnim::MeteorMoveCardsAnim() {
  co_await Seconds(Data.moveCardToContainerDelay);
  for (CommonCard* card : TargetObjs) {
    TakeOver(card);
    tween::Value(card->node(), card->CardView->Face->color.a, 0, kFadeTime,
                 [card](float alpha) { card->SetAlpha(alpha); });
  }
  co_await Seconds(kFadeTime);
  for (int i = 0; i < ContainerCount(); ++i) {
    // This ends the fade as well, so it can't overwrite the alpha of 1 set next.
    TakeOver(TargetObjs[i]);
    TargetObjs[i]->SetAlpha(1);
    Node* card = TargetObjs[i]->node();
    card->SetParent(Containers[i], Keep::Local);
    card->SetLocalPosition({0, 0, 0});
    card->SetLocalRotation(kNoRotation);
    card->SetLocalScale(CardScale());
  }
}

}  // namespace vorqa::celebration
