/*
 * Flies a complete run to the foundation in one of several choreographies. FlyToFoundation pulses
 * the run, lifts its cards, records where they start and where they belong, and gives each card
 * its own time line. The cards share no clock: they stay in step only because their delays and
 * durations add up, and the times in kChoreographies are sums of the same numbers. When a card's
 * line completes, Land clears its inFlight flag, and the routine ends once no card of the run has
 * it set.
 */
#include "table/piles/collect_flights.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/random.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_kit.h"
#include "framework/util/screen_fit.h"
#include "shell/tables/audio_res.h"
#include "spider/spider_const.h"
#include "table/effects/table_effects.h"
#include "table/piles/card_board.h"

namespace vorqa::table {
namespace {

constexpr int kKing = 0, kMiddle = 6, kAce = 12;  // indices in the run
constexpr float ROTATE_DISTANCE = 2;              // the radius of `boom` and `gun`
constexpr Vec3 kCentre{0, 0, 0};
constexpr Vec3 kCardScale{SpiderConst::CARD_SCALE_RATIO};

/// One card's flight, with short names for its tweens. The numbers in the choreographies below are
/// seconds, world units and degrees.
struct Flight {
  Tween Move(Vec3 to, float time) const { return tween::LocalMove(card->node(), to, time); }
  Tween MoveX(float x, float time) const { return tween::LocalMoveX(card->node(), x, time); }
  Tween MoveY(float y, float time) const { return tween::LocalMoveY(card->node(), y, time); }
  Tween Scale(float by, float time) const {
    return tween::Scale(card->node(), kCardScale * by, time);
  }
  Tween TurnTo(float z, float time) const {
    return tween::LocalRotate(card->node(), {0, 0, z}, time);
  }
  // Adds to the current angle, whereas TurnTo ends at a given one.
  Tween TurnBy(float z, float time) const {
    return tween::LocalRotate(card->node(), {0, 0, z}, time, tween::Turn::WorldAdd);
  }
  /// A time line that starts after `delay`, and is killed with the card's other tweens.
  Sequence After(float delay) const { return Sequence(card->node()).AppendInterval(delay); }
  /// The Ace leaves first and the King last, `step` apart.
  float Queue(float step) const { return (RankSize - i) * step; }

  CardBoard* board;
  CommonCard* card;
  int i;
  Vec3 cardPos, targetPos;
  Vec3 exPos;          ///< Where the run gathers.
  CommonCard* exCard;  ///< The card that the others turn about.
};

/// A point of the circle round the centre, by the hour.
Vec3 ClockPoint(int hour) {
  const float angle = glm::radians(30.f * hour);
  return ROTATE_DISTANCE * Vec3(std::sin(angle), std::cos(angle), 0);
}

// The whole turn leaves the card as upright as it was. Sequence acts as a handle, so what is
// appended here extends the caller's time line.
Sequence SpinHome(const Flight& f, Sequence line, float time) {
  return line.Append(f.Move(f.targetPos, time)).Join(f.TurnBy(360, time));
}

// The Ace lands after 0.0667 + 0.3 = 0.3667 s and the King after 13 * 0.0667 + 0.3 = 1.1671 s,
// which are the two times in the table.
Sequence Rotate(const Flight& f) { return SpinHome(f, f.After(f.Queue(0.0667f)), 0.3f); }

Sequence Twist(const Flight& f) {
  // The swing is widest in the middle of the run, 6 * 0.2 = 1.2 units, and zero for the King and
  // the Ace.
  const float swing = (kMiddle - std::abs(f.i - kMiddle)) * 0.2f;
  const Sequence line = f.After(0)
                            .Append(f.MoveX(f.cardPos.x + swing, 0.25f))
                            .Append(f.MoveX(f.cardPos.x - swing, 0.25f))
                            .Append(f.Move(f.exPos, 0.3f));
  return SpinHome(f, line, 0.45f);
}

Sequence Scatter(const Flight& f) {
  const float x = GetRandom().Float(-1.5f, 1.5f);
  const float y = GetRandom().Float(-1.5f, 1.5f);
  const float pulse = f.Queue(0.02f) + 0.1f;
  return f.After(0.1f)
      .Append(f.Move({x, y, 0}, 0.35f))
      .Append(f.Scale(1.2f, 0.15f).SetDelay(pulse))
      .Join(f.Scale(1, 0.15f).SetDelay(pulse + 0.15f))
      .Join(f.Move(f.targetPos, 0.4f).SetDelay(0.86f));
}

Sequence Dance(const Flight& f) {
  const Vec3 way = f.targetPos - f.exPos;
  const float base = f.exPos.y + (kAce - f.i) * 0.15f;
  return f.After(f.Queue(0.033f))
      .Append(f.MoveY(base + way.y * 3 / 5, 0.2f).SetEase(Ease::OutQuart))
      .Join(f.MoveX(f.exPos.x + way.x / 3, 0.2f).SetEase(Ease::Linear))
      .Append(f.MoveY(base + (f.targetPos.y - f.cardPos.y) * 2 / 5, 0.25f).SetEase(Ease::InOutQuad))
      .Join(f.MoveX(f.exPos.x + way.x * 2 / 3, 0.25f).SetEase(Ease::Linear))
      .Append(f.MoveY(f.targetPos.y, 0.3f).SetEase(Ease::InQuad))
      .Join(f.MoveX(f.targetPos.x, 0.3f).SetEase(Ease::Linear));
}

// Steady sideways motion with accelerating vertical motion bends the path. The King lands last,
// after 13 * 0.05 + 0.6 = 1.25 s.
Sequence Curve(const Flight& f) {
  return f.After(f.Queue(0.05f))
      .Append(f.MoveX(f.targetPos.x, 0.6f).SetEase(Ease::Linear))
      .Join(f.MoveY(f.targetPos.y, 0.6f).SetEase(Ease::InQuad));
}

/// The run drops onto its Ace, and each card waits there for its turn.
Sequence Stack(const Flight& f) {
  return f.After(0)
      .Append(f.MoveY(f.exPos.y, 0.5f).SetEase(Ease::OutExpo))
      .AppendInterval(f.Queue(0.033f));
}

Sequence Shoot(const Flight& f) {
  // The card reaches half a unit above its place in 0.4 s and drops onto it in the last 0.1 s,
  // just as the sideways motion ends.
  return Stack(f)
      .Append(f.MoveX(f.targetPos.x, 0.5f).SetEase(Ease::Linear))
      .Join(f.MoveY(f.targetPos.y + 0.5f, 0.4f))
      .Join(f.MoveY(f.targetPos.y, 0.1f).SetEase(Ease::InQuad).SetDelay(0.4f));
}

// While the height changes steadily, x goes to 2/3 of the way, back to 1/3 and then to the end.
// The delays 0.2 and 0.45 chain these joined tweens, which fill the 0.75 s exactly.
Sequence VerticalDance(const Flight& f) {
  const float way = f.targetPos.x - f.exPos.x;
  return Stack(f)
      .Append(f.MoveY(f.targetPos.y, 0.75f).SetEase(Ease::Linear))
      .Join(f.MoveX(f.exPos.x + way * 2 / 3, 0.2f))
      .Join(f.MoveX(f.exPos.x + way / 3, 0.25f).SetEase(Ease::InOutQuad).SetDelay(0.2f))
      .Join(f.MoveX(f.targetPos.x, 0.3f).SetEase(Ease::InQuad).SetDelay(0.45f));
}

Sequence Trick(const Flight& f) {
  // Lays the run out in a row one card width apart: the middle card stays, the King goes six
  // widths to the left and the Ace six to the right.
  const float spread = SpiderLayoutConfig::CardSize.x * (f.i - kMiddle) / GameConfig::PixelsPerUnit;
  const Sequence line = f.After(0)
                            .Append(f.MoveY(f.exPos.y, 0.2f))
                            .Append(f.MoveX(f.cardPos.x + spread, 0.2f))
                            .Append(f.MoveX(f.cardPos.x, 0.2f))
                            .Append(f.MoveY(f.cardPos.y, 0.2f))
                            .Append(f.MoveY(f.exPos.y, 0.2f));
  return SpinHome(f, line, 0.45f);
}

Sequence GatherAtCentre(const Flight& f) {
  return f.After(0).Append(f.Move(f.exPos, 0.2f)).Append(f.Move(kCentre, 0.2f));
}

/// Makes the card turn with exCard, the King on top.
void RideOnExCard(const Flight& f) {
  // From here on local positions and angles are relative to exCard, so kCentre then means the
  // middle of that card.
  constexpr int kAboveItsSprites = 10;
  f.card->node()->SetParent(f.exCard->node());
  f.card->SetSortingOrder(kAboveItsSprites + kAce - f.i);
}

Sequence LeaveExCard(const Flight& f, Sequence line) {
  return line
      .AppendCallback([f] {
        // Raise and not Lift, because Lift would kill the card's tweens and with them this very
        // time line.
        f.board->Raise(f.card);
        f.card->node()->SetLocalRotation(kNoRotation);
        f.card->SetSortingOrder(kAce - f.i);
      })
      .Append(f.Move(f.targetPos, 0.2f));
}

// The Ace is the hub, and the other twelve cards stand on hours 0 to 11 around it. They ride on it
// from 0.6 s to 1.7 s, exactly while it turns there and back: 4 * 0.25 + 0.1 = 1.1 s. It changes
// its show state at 1.89 s, just before they leave it at 1.9 s.
Sequence Boom(const Flight& f) {
  const Sequence line = GatherAtCentre(f);
  if (f.card == f.exCard) {
    return line.AppendInterval(0.2f)
        .Append(f.TurnBy(-180, 0.25f).SetEase(Ease::InQuart))
        .Append(f.TurnBy(-180, 0.25f).SetEase(Ease::OutQuart))
        .Append(f.TurnBy(180, 0.25f).SetEase(Ease::InQuart).SetDelay(0.1f))
        .Append(f.TurnBy(180, 0.25f).SetEase(Ease::OutQuart))
        .AppendInterval(0.19f)
        .AppendCallback([f] { f.card->ChangeShowState(false); })
        .Append(f.Move(f.targetPos, 0.2f).SetEase(Ease::Linear));
  }
  line.Append(f.Move(ClockPoint(f.i), 0.2f))
      .Join(f.TurnTo(-30.f * f.i, 0.05f))
      .AppendCallback([f] { RideOnExCard(f); })
      .AppendInterval(1.1f)
      // In exCard's scale the same point lies further in, so the circle tightens at once.
      .AppendCallback([f] { f.card->node()->SetLocalPosition(ClockPoint(f.i)); })
      .Append(f.Move(kCentre, 0.2f))
      .Join(f.TurnTo(0, 0.2f));
  return LeaveExCard(f, line);
}

// The Ace turns three times in 2.4 s while the others turn at about its speed, 30 degrees per
// 0.066 s, and shoot out one after another. Each comes back after 1.6 s and rides until the spin
// ends, so all leave together at 2.8 s and land at 3 s.
Sequence Gun(const Flight& f) {
  constexpr float kSpinTime = 2.4f, kStepTime = 0.066f, kShotTime = 0.8f;
  const Sequence line = GatherAtCentre(f);
  if (f.card == f.exCard) {
    return line.Append(f.TurnBy(-3 * 360, kSpinTime).SetEase(Ease::Linear))
        .Append(f.Move(f.targetPos, 0.2f));
  }
  const int hour = kAce - 1 - f.i;
  line.Append(f.TurnBy(-30.f * hour, hour * kStepTime).SetEase(Ease::Linear))
      .Append(f.Move(ClockPoint(hour), kShotTime).SetEase(Ease::OutQuart))
      .Append(f.Move(kCentre, kShotTime).SetEase(Ease::InQuad))
      .AppendCallback([f] {
        RideOnExCard(f);
        f.card->node()->SetLocalRotation(kNoRotation);
        f.exCard->ChangeShowState(false);
      })
      .AppendInterval(kSpinTime - hour * kStepTime - 2 * kShotTime);
  return LeaveExCard(f, line);
}

/// One way for a run to fly, with the times that the table goes by.
struct Choreography {
  Sequence (*fly)(const Flight&);
  float collectTime, aceTime;
  int exPosIndex, exCardIndex;
  bool clicksOnEvenCards;  ///< All click when the Ace lands.
};

// Rows are in the order of CARD_COLLECT_ANI_TYPE, whose value is the index. Changing a duration or
// step in a choreography means working out its times here again.
constexpr Choreography kChoreographies[kCollectTypeCount] = {
    {Rotate, 1.1671f, 0.3667f, kKing, kKing, true},
    {Twist, 1.25f, 1.25f, kMiddle, kMiddle, false},
    {Scatter, 1.71f, 1.71f, kKing, kKing, false},
    {Dance, 1.179f, 0.783f, kAce, kAce, true},
    {Curve, 1.25f, 1.25f, kKing, kKing, true},
    {Shoot, 1.429f, 1.429f, kAce, kAce, true},
    {VerticalDance, 1.679f, 1.283f, kAce, kAce, true},
    {Boom, 1.75f, 1.55f, kMiddle, kAce, false},
    {Trick, 1.45f, 1.45f, kMiddle, kMiddle, false},
    {Gun, 3, 3, kMiddle, kAce, false},
};

const Choreography& Of(CARD_COLLECT_ANI_TYPE type) {
  return kChoreographies[static_cast<int>(type)];
}

/// A wave that runs down the cards.
void CollectionScaleAni(CardBoard* board, const std::vector<CommonCard*>& run) {
  // The last card starts at 0.05 + 12 * 0.016 = 0.242 s and is back to size 0.416 s later, at
  // 0.658 s. That must stay within SCALE_ANI_TIME, after which Lift ends these tweens.
  constexpr float scaleDelay = 0.05f, kStep = 0.016f, kHalf = 0.2f, kSize = 1.5f;
  for (int k = 0; k < std::ssize(run); ++k) {
    Node* node = run[k]->node();
    const float start = scaleDelay + k * kStep;
    const Tween grow = tween::Scale(node, kCardScale * kSize, kHalf).SetDelay(start + 0.1f);
    tween::Scale(node, kCardScale, kHalf).SetDelay(start + kStep + kHalf);
    if (k != kKing) continue;
    // The whole run rises as the King begins to grow. Raise leaves the scale tweens running.
    grow.OnStart([board, run] {
      for (CommonCard* card : run) board->Raise(card);
      AudioKit::PlaySound(AudioRes::GAME_COLLECT_SCALE);
    });
  }
}

void CheckPlaySound(int i, const Choreography& dance) {
  if (i == kAce || (dance.clicksOnEvenCards && i % 2 == 0))
    AudioKit::PlaySound(AudioRes::GAME_UNDO);
}

void CheckShowSpiderWeb(const Flight& f) {
  if (f.i == kKing) ShowSpiderWepAni(f.card->node()->Position());
}

void CollectCardAni(const Flight& f, const Choreography& dance) {
  // The table row is static, so the callback may hold a reference to it, while the flight is
  // copied.
  dance.fly(f).OnComplete([f, &dance] {
    CheckPlaySound(f.i, dance);
    // Undoes the change that Boom and Gun make to exCard on the way.
    f.card->ChangeShowState(true);
    f.board->Land(f.card);
    // Runs after Land, because the web appears at the King's position.
    CheckShowSpiderWeb(f);
  });
}

}  // namespace

CARD_COLLECT_ANI_TYPE RandomCollectType() {
  return static_cast<CARD_COLLECT_ANI_TYPE>(GetRandom().Int(0, kCollectTypeCount));
}

float CollectTime(CARD_COLLECT_ANI_TYPE type) { return Of(type).collectTime; }

float AceFlightTime(CARD_COLLECT_ANI_TYPE type) { return Of(type).aceTime; }

// The run is taken by value, so the coroutine owns the list across its waits. It must hold all
// thirteen cards, as the choreographies look up the middle card and the Ace by index.
Routine FlyToFoundation(CardBoard* board, std::vector<CommonCard*> run, CARD_COLLECT_ANI_TYPE type,
                        float delay) {
  co_await Seconds(delay);
  CollectionScaleAni(board, run);
  co_await Seconds(SCALE_ANI_TIME);

  const Choreography& dance = Of(type);
  // All cards are lifted before any position is read, so that the starting points are measured in
  // the same parent and no flight has begun.
  for (CommonCard* card : run) board->Lift(card);
  const Vec3 exPos = run.at(dance.exPosIndex)->node()->LocalPosition();
  for (int i = 0; CommonCard * card : run) {
    card->SetMaskEnable(false);
    card->SetColliderEnable(false);
    CollectCardAni({board, card, i++, card->node()->LocalPosition(), board->PlaceOf(card), exPos,
                    run.at(dance.exCardIndex)},
                   dance);
  }
  co_await Until([&run] { return std::ranges::none_of(run, &CommonCard::inFlight); });
}

}  // namespace vorqa::table
