/*
 * Carries a run of cards under the finger and finds the pile it is held over. SetDragCard fills
 * dragGroup_, which doubles as the sign that a drag is on: while it holds cards, Update moves them
 * each frame, and DragCollisionResult, which reads the first card, may be called only then. The
 * drag ends when RecoverDragCard flies the run home or ClearPlayOpts leaves the cards to the
 * caller; until then another SetDragCard is ignored.
 */
#include "table/touch/card_drag.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/runtime/clock.h"
#include "engine/template/fields.h"
#include "framework/util/screen_fit.h"

namespace vorqa::table {
namespace {

// The share of the remaining way that is covered in a second.
constexpr float kFollowRate = 30;
constexpr float kTiltRate = 10;

constexpr float kTiltLag = 0.2f;  // world units behind the finger, from which the run leans
constexpr float kTilt = 15;       // degrees
constexpr float kTiltSnap = 0.1f;
constexpr float kReturnTime = 0.2f;

// The cap at 1 makes a long frame land on the goal instead of passing it. At 1/60 s the rate of 30
// gives 0.5.
float Share(float rate) { return std::min(GetClock().DeltaTime() * rate, 1.f); }

/// The angle that follows `angle` for a card that is `lag` to the left of the finger.
float CardMoveXInertia(float angle, float lag) {
  const float target = lag > kTiltLag ? -kTilt : lag < -kTiltLag ? kTilt : 0;
  const float remaining = DeltaAngle(angle, target) * (1 - Share(kTiltRate));
  // From 0 degrees with a lag of 0.5, the target is -15; at 1/60 s a sixth of the turn is made,
  // 12.5 degrees remain and the result is -2.5.
  return std::abs(remaining) < kTiltSnap ? target : target - remaining;
}

}  // namespace

REGISTER_COMPONENT(CardDrag);

void CardDrag::Describe(Fields& fields) { fields("Board", Board); }

void CardDrag::SetDragCard(CommonCard* card, Vec2 touch) {
  const SpiderCardsContainer& pile = Board->Pile(card->Extra);
  const int index = pile.UpIndexOf(card);
  if (index < 0 || !dragGroup_.empty()) return;
  offset_ = touch - Vec2(card->node()->Position());
  // With 5 face-up cards and the pressed one at index 3, the last 2 are taken. The group must
  // start with the pressed card, as Update and DragCollisionResult measure from its front.
  dragGroup_ = pile.LastUpCards(pile.GetUpCount() - index);
  for (CommonCard* held : dragGroup_) {
    Board->Lift(held);
    held->SetColliderEnable(held == card);
  }
}

void CardDrag::Update() {
  if (dragGroup_.empty()) return;
  const Vec2 goal = TouchWorldPosition() - offset_;
  Node* first = dragGroup_.front()->node();
  Vec2 position = glm::mix(Vec2(first->Position()), goal, Share(kFollowRate));
  const float angle = CardMoveXInertia(first->LocalEuler().z, goal.x - position.x);
  for (CommonCard* card : dragGroup_) {
    Node* node = card->node();
    if (node != first) {
      const float below =
          position.y - SpiderLayoutConfig::CardVSpaceFaceUp / GameConfig::PixelsPerUnit;
      // position.y already holds the new height of the card above, so each card chases the one
      // before it and the run trails like a chain.
      position.y = glm::mix(node->Position().y, below, Share(kFollowRate));
    }
    node->SetPosition({position, 0});
    node->SetLocalEuler({0, 0, angle});
  }
}

SpiderPilesType CardDrag::DragCollisionResult() const {
  const CommonCard* held = dragGroup_.front();
  const std::vector<BoxCollider*> overlaps = OverlapAll(*held->GetCollider2D());
  SpiderPilesType nearest = kNoPile;
  float nearestDistance = std::numeric_limits<float>::max();
  for (const BoxCollider* overlap : overlaps) {
    const Node* node = overlap->node();
    const auto* owner = node->Get<IGetExtra>();
    if (!owner || !IsTable(owner->Extra) || owner->Extra == held->Extra) continue;
    // Among several, only a pile's outline or its last card counts.
    const auto* card = node->Get<CommonCard>();
    if (overlaps.size() > 1 && card && card != Board->Pile(owner->Extra).GetLow()) continue;
    const float distance = glm::distance(node->Position(), held->node()->Position());
    if (distance >= nearestDistance) continue;
    nearest = owner->Extra;
    nearestDistance = distance;
  }
  return nearest;
}

void CardDrag::RecoverDragCard() {
  // The group is emptied before the flights start, so Update no longer pulls at these cards.
  for (CommonCard* card : std::exchange(dragGroup_, {})) {
    card->SetColliderEnable(true);
    Board->FlyHome(card, kReturnTime);
  }
}

}  // namespace vorqa::table
