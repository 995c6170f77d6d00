/*
 * Plays the base class's heart path, then drives an arrow of extra pool cards through it.
 * InitContainers leaves the arrow waiting at the lower left, and Play runs the steps in turn, each
 * starting tweens and returning at once. A step that moves the same nodes as the one before
 * therefore relies on the pause between them. SlowDown works on _tweens, which the path routine
 * fills and whose tweens Shrink ends.
 */
#include "celebration/anims/arrow_heart_anim.h"

#include <iterator>
#include <utility>

#include "celebration/anims/motion.h"
#include "engine/runtime/random.h"
#include "table/cards/card_utillity.h"
#include "table/cards/common_card.h"

namespace vorqa::celebration {
namespace {

using table::CommonCard;

constexpr int kAceOfHearts =
    spider::GetCardIdBySuitAndValue(spider::CardSuit::Heart, spider::CardValue::Ace);

constexpr int kHalfShaftCards = 20;
constexpr Vec2 kHalfShaft{3, 1.7f};
constexpr float kShaftAngle = -60;
constexpr struct {
  Vec2 position;
  float angle;
} kHeadAndFletching[] = {{{2.95f, 1.83f}, -100},   {{3.12f, 1.6f}, -10},
                         {{-2.4f, -1.06f}, -120},  {{-2.12f, -1.51f}, -180},
                         {{-2.87f, -1.91f}, -180}, {{-3.13f, -1.48f}, -120}};
static_assert(ArrowHeartAnim::kArrowCards == 2 * kHalfShaftCards + std::size(kHeadAndFletching));
/// It flies here from the opposite point.
constexpr Vec3 kArrowGoal{7.8f, 4.5f, 0};
// The heart's cards get sorting orders from their count down to 1, so 0 lies under all of them and
// 55 lies over up to 54 cards.
constexpr int kBehindHeart = 0, kBeforeHeart = 55;

constexpr float kPauseBeforeArrow = 0.8f, kArrowTime = 0.2f;
constexpr float kSlowDownTime = 1;
constexpr float kPauseBeforeShrink = 0.5f, kShrinkTime = 1, kShrinkFactor = 0.85f;
constexpr float kShrinkToBurstTime = 1.2f, kBurstFactor = 10;

}  // namespace

void ArrowHeartAnim::InitContainers() {
  AddPathContainers(AddCentre());
  arrow_ = AddCentre(-kArrowGoal);
  // The first half stops just short of the middle and the second starts on it, so no place is used
  // twice: k = 19 gives -(0.15, 0.085), then k = 0 gives (0, 0).
  for (int k = 0; k < kHalfShaftCards; ++k)
    CreateCard(-kHalfShaft * (1 - float(k) / kHalfShaftCards), kShaftAngle);
  for (int k = 0; k < kHalfShaftCards; ++k)
    CreateCard(kHalfShaft * (float(k) / kHalfShaftCards), kShaftAngle);
  for (const auto& [position, angle] : kHeadAndFletching) CreateCard(position, angle);
}

void ArrowHeartAnim::CreateCard(Vec2 position, float angle) {
  CommonCard* card = table::CardUtillity::CreateDealCard(kAceOfHearts, /*faceUp=*/true);
  card->SetSortingOrder(kBehindHeart);
  card->node()->SetParent(arrow_, Keep::Local);
  card->node()->SetLocalPosition({position, 0});
  card->node()->SetLocalEuler(AboutZ(angle));
  card->node()->SetLocalScale(CardScale());
  _commonCards.push_back(card);
}

Routine ArrowHeartAnim::Play() {
  co_await PathAnim::Play();
  co_await Seconds(kPauseBeforeArrow);
  ShootArrow();
  co_await Seconds(kArrowTime);
  SlowDown();
  co_await Seconds(kSlowDownTime + kPauseBeforeShrink);
  Shrink();
  co_await Seconds(kShrinkToBurstTime);
  Burst();
}

void ArrowHeartAnim::Stop() {
  // Emptying the list first means a second Stop recycles nothing twice.
  for (CommonCard* card : std::exchange(_commonCards, {})) {
    card->CanTouch = true;
    SafeObjectPool<CommonCard>::Instance().Recycle(card);
  }
}

void ArrowHeartAnim::ShootArrow() {
  // It goes in behind the heart and comes out before it.
  tween::Move(arrow_, kArrowGoal, kArrowTime).OnUpdate([this] {
    // Each card switches by its own world x, so the leading end is already in front while the rest
    // is still behind.
    for (CommonCard* card : _commonCards)
      card->SetSortingOrder(card->node()->Position().x > 0 ? kBeforeHeart : kBehindHeart);
  });
}

void ArrowHeartAnim::SlowDown() {
  tween::Value(ContainerParent, 1, 0, kSlowDownTime, [this](float speed) {
    for (const Tween& lap : _tweens) lap.SetTimeScale(speed);
  });
}

void ArrowHeartAnim::Shrink() {
  const std::vector<Vec3> midpoints = Midpoints();
  for (int i = 0; i < ContainerCount(); ++i) {
    // The path tweens have only been slowed to a standstill; they must go before another tween
    // moves the container.
    KillTweens(Containers[i]);
    tween::LocalMove(Containers[i], midpoints[i] * kShrinkFactor, kShrinkTime)
        .SetEase(Ease::OutCubic);
  }
}

void ArrowHeartAnim::Burst() {
  // Taken afresh from the shrunken heart: the 1.2 s wait outlasts the 1 s shrink, so the positions
  // have settled.
  const std::vector<Vec3> midpoints = Midpoints();
  for (int i = 0; i < ContainerCount(); ++i) {
    const float flightTime = GetRandom().Float(2, 4);
    const Spin direction = TossCoin() ? Spin::Clockwise : Spin::Anticlockwise;
    const float spinTime = GetRandom().Float(0.25f, 2);
    tween::LocalMove(Containers[i], midpoints[i] * kBurstFactor, flightTime);
    SpinForever(Containers[i], direction, spinTime);
  }
}

std::vector<Vec3> ArrowHeartAnim::Midpoints() const {
  const int count = ContainerCount();
  const auto place = [&](int i) { return Containers[(i + count) % count]->LocalPosition(); };
  std::vector<Vec3> midpoints;
  // With 50 containers, i = 0 averages numbers 49 and 1, since (-1 + 50) % 50 is 49. With none the
  // loop is skipped, so there is no remainder by zero.
  for (int i = 0; i < count; ++i) midpoints.push_back((place(i - 1) + place(i + 1)) / 2.f);
  return midpoints;
}

}  // namespace vorqa::celebration
