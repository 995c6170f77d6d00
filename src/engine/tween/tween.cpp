/*
 * Keeps the tweens in one shared list, oldest first, and moves them through time. AdvanceTweens
 * adds the frame to each playing tween outside a sequence and hands the time after its delay to
 * Play, which calls Seek and discards the tween once it has ended. Seek does the same for a
 * sequence's parts, each at its own time on the line. Handles are weak, so the list and the
 * sequences own the states. Killing only sets a flag, and entries leave the list at the end of
 * AdvanceTweens, which keeps indexes valid while callbacks run.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/guard.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/service.h"

namespace vorqa::engine {

/// One tween or sequence. A sequence has parts and no step.
struct detail::TweenState {
  struct Part {
    double startTime;
    std::shared_ptr<TweenState> tween;
  };

  // Being gone is final, whereas a finished part can be rewound and played again in its sequence's
  // next loop.
  bool IsGone() const { return killed || !target; }
  bool IsLive() const { return !IsGone() && !finished; }
  // Without the delay. A tween that loops for ever counts as one loop here, so it lengthens a
  // sequence by one duration.
  double TotalTime() const { return duration * std::max(loops, 1); }

  Ref<Object> target;
  std::uint64_t serial = 0;  // higher is younger
  std::function<Tween::Step()> begin;
  Tween::Step step;
  Tween::Callback onStart, onUpdate, onComplete;
  const void* property = nullptr;
  unsigned axes = 0;

  double duration = 0;
  double delay = 0;
  int loops = 1;
  Ease ease = Ease::OutQuad;
  float timeScale = 1;

  std::vector<Part> parts;  // by start time
  // Where Join places its tween: the sequence's end as it was before the last append.
  double lastAppendTime = 0;

  double elapsed = 0;  // the delay included
  // The loop being played, from 0; Seek compares it to notice that a new one has begun.
  std::int64_t loop = 0;
  bool started = false;
  bool finished = false;
  bool killed = false;
  bool paused = false;
  bool overtaken = false;  // a younger tween has its property
  bool inSequence = false;
};

namespace {

using State = detail::TweenState;

/// Every tween, those inside sequences too, oldest first.
struct TweenList {
  std::vector<std::shared_ptr<State>> all;
  std::uint64_t made = 0;
  // While a tween completes: how far the frame went past its end. A tween made then begins that far
  // in, so that a chain of them keeps time.
  double overshoot = 0;
};

void Call(const Tween::Callback& callback) {
  // A copy, since the callback may replace itself.
  if (callback) Guard("a tween's callback", Tween::Callback(callback));
}

// An older tween gives way only if the young one covers all its axes. A move on 0b111 overtakes
// one on 0b001, since 1 & ~7 is 0. The other way round 7 & ~1 leaves 6, so both run, and the
// younger writes its axis last because it comes later in the list.
void TakeOverProperty(const State& young) {
  if (!young.property) return;
  for (const auto& old : Service<TweenList>().all) {
    if (old->serial >= young.serial) break;
    const bool covered = old->property == young.property && (old->axes & ~young.axes) == 0;
    if (covered && old->started && old->target == young.target) old->overtaken = true;
  }
}

void Seek(State& tween, double time);

void SeekParts(State& sequence, double time) {
  for (std::size_t i = 0; i < sequence.parts.size() && sequence.IsLive(); ++i) {
    // A copy, since a callback may insert into this sequence and so move the vector's elements.
    const auto [startTime, part] = sequence.parts[i];
    // Parts are sorted by start, so those after this one are not due either. The tolerance keeps
    // rounding from delaying a part by a frame.
    if (startTime > time + kTimeTolerance) break;
    if (part->IsLive()) Seek(*part, std::max(time - startTime, 0.0));
  }
}

// Goes backwards so that the earliest part writes last. For moves from 0 to 5 and then 5 to 10, it
// sets 5 first and then 0. `started` stays true, so start values are not read again and OnStart
// does not repeat.
void RewindParts(State& sequence) {
  for (auto at = sequence.parts.rbegin(); at != sequence.parts.rend(); ++at) {
    State& part = *at->tween;
    part.finished = part.overtaken = false;
    part.loop = 0;
    if (part.step && !part.IsGone()) part.step(0);
    RewindParts(part);
  }
}

/// Puts a tween at a time after its delay, with every callback that is due on the way.
void Seek(State& tween, double time) {
  // The order matters: OnStart may still move or kill the target, and only then does `begin` read
  // the start value.
  if (!std::exchange(tween.started, true)) {
    Call(tween.onStart);
    if (!tween.IsLive()) return;
    TakeOverProperty(tween);
    if (tween.begin) tween.step = tween.begin();
  }

  const bool complete =
      tween.loops != Tween::kForever && time >= tween.TotalTime() - kTimeTolerance;
  // A tween without duration has nothing to divide by; it goes straight to progress 1.
  const bool timed = tween.duration > 0;
  // With duration 0.5 and 3 loops, time 1.2 is 0.2 into loop 2. Time 1.5 is complete and stays at
  // the end of loop 2 instead of the start of a loop 3.
  const std::int64_t loop = complete ? tween.loops - 1 : timed ? time / tween.duration : 0;
  const double inLoop = complete ? tween.duration : time - loop * tween.duration;
  // On a new loop the parts first play to the end of the old one, so that callbacks still due
  // there run before the rewind. A plain tween has no parts, so this does nothing for it.
  if (std::exchange(tween.loop, loop) != loop) {
    SeekParts(tween, tween.duration);
    if (tween.IsLive()) RewindParts(tween);
  }
  SeekParts(tween, inLoop);
  if (tween.step && !tween.overtaken) {
    tween.step(Evaluate(tween.ease, timed ? inLoop / tween.duration : 1));
  }
  // The step or a part's callback may have killed the tween, hence the check here and after
  // OnUpdate.
  if (tween.IsLive()) Call(tween.onUpdate);
  if (!complete || !tween.IsLive()) return;

  // Set before OnComplete runs, so that a callback which kills this tween with `complete` does not
  // complete it twice.
  tween.finished = true;
  double& overshoot = Service<TweenList>().overshoot;
  // A 0.5 second tween sought to 0.52 leaves 0.02. The outer value is put back afterwards because
  // the callback may itself complete another tween.
  const double outer = std::exchange(overshoot, std::max(time - tween.TotalTime(), 0.0));
  Call(tween.onComplete);
  overshoot = outer;
}

// Marks the parts as well: they have entries of their own in the list, which would otherwise stay
// there.
void Discard(State& tween) {
  tween.killed = true;
  for (const State::Part& part : tween.parts) Discard(*part.tween);
}

/// Seeks a tween that is in no sequence. One whose step throws is reported and ends.
void Play(State& tween, double time) {
  try {
    Seek(tween, time);
    if (tween.IsLive()) return;
  } catch (...) {
    ReportFailure("a tween");
  }
  Discard(tween);
}

void KillState(State& tween, bool complete) {
  // A part is never completed by itself, since its sequence decides its time; it is just
  // discarded, and the sequence plays on without it.
  const bool canComplete = tween.IsLive() && !tween.inSequence && tween.loops != Tween::kForever;
  if (complete && canComplete) Play(tween, tween.TotalTime());
  Discard(tween);
}

template <class Member, class Value>
void Set(const std::weak_ptr<State>& handle, Member State::*member, Value value) {
  if (const auto state = handle.lock()) (*state).*member = std::move(value);
}

}  // namespace

Tween::Tween(Object* target, float seconds, std::function<Step()> begin) {
  // The handle stays empty, so later calls on it do nothing.
  if (!target || target->IsDestroyed()) return;
  TweenList& list = Service<TweenList>();
  const auto& state = list.all.emplace_back(std::make_shared<State>());
  state->target = target;
  state->serial = list.made++;
  state->duration = std::max(seconds, 0.f);
  state->begin = std::move(begin);
  state->elapsed = list.overshoot;
  state_ = state;
}

Tween Tween::SetEase(Ease ease) const {
  Set(state_, &State::ease, ease);
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  Set(state_, &State::delay, std::max(seconds, 0.f));
  return *this;
}

Tween Tween::SetLoops(int count) const {
  // Zero becomes one loop, and any negative count means for ever.
  Set(state_, &State::loops, count < 0 ? kForever : std::max(count, 1));
  return *this;
}

Tween Tween::SetTimeScale(float scale) const {
  Set(state_, &State::timeScale, std::max(scale, 0.f));
  return *this;
}

Tween Tween::OnStart(Callback callback) const {
  Set(state_, &State::onStart, std::move(callback));
  return *this;
}

Tween Tween::OnUpdate(Callback callback) const {
  Set(state_, &State::onUpdate, std::move(callback));
  return *this;
}

Tween Tween::OnComplete(Callback callback) const {
  Set(state_, &State::onComplete, std::move(callback));
  return *this;
}

Tween Tween::Drives(const void* property, unsigned axes) const {
  Set(state_, &State::property, property);
  Set(state_, &State::axes, axes);
  return *this;
}

bool Tween::IsActive() const {
  const auto state = state_.lock();
  return state && state->IsLive();
}

Tween Tween::Goto(float seconds, bool andPlay) const {
  const auto state = state_.lock();
  if (!state || !state->IsLive() || state->inSequence) return *this;
  seconds = std::max(seconds, 0.f);
  // Going back needs the parts unfinished and at their start values, so that they can play again;
  // going forward does not.
  if (state->delay + seconds < state->elapsed) RewindParts(*state);
  // With a delay of 1, Goto(0.5) sets 1.5, so later frames continue from there and what was left
  // of the delay is skipped.
  state->elapsed = state->delay + seconds;
  state->paused = !andPlay;
  Play(*state, seconds);
  return *this;
}

void Tween::Kill(bool complete) const {
  if (const auto state = state_.lock()) KillState(*state, complete);
}

// Has no `begin`, so it never gets a step; its duration grows from 0 as parts are added.
Sequence::Sequence(Object* owner) : Tween(owner, 0, nullptr) {}

Sequence Sequence::Insert(float atSeconds, Tween tween) const {
  const auto sequence = state_.lock();
  const auto part = tween.state_.lock();
  if (!part) return *this;
  if (!sequence || !sequence->IsLive()) {
    // A tween given to an ended sequence is dropped rather than left to play alone.
    Discard(*part);
    return *this;
  }
  part->inSequence = true;
  // The delay becomes part of the position: a tween with delay 0.5 inserted at 1 starts at 1.5.
  // Delay and loops are read now, so they must be set before this call.
  const double startTime = atSeconds + part->delay;
  // Goes after the parts that start at the same time, so that these run in the order they were
  // added.
  const auto place = std::ranges::upper_bound(sequence->parts, startTime + kTimeTolerance, {},
                                              &State::Part::startTime);
  sequence->parts.insert(place, {startTime, part});
  sequence->duration = std::max(sequence->duration, startTime + part->TotalTime());
  return *this;
}

Sequence Sequence::Append(Tween tween) const {
  // Must precede Join, which lengthens the sequence. At duration 2, a 1 second tween starts at 2
  // and ends at 3; a Join after it starts at 2 too.
  if (const auto sequence = state_.lock()) sequence->lastAppendTime = sequence->duration;
  return Join(std::move(tween));
}

Sequence Sequence::Join(Tween tween) const {
  const auto sequence = state_.lock();
  return Insert(sequence ? sequence->lastAppendTime : 0, std::move(tween));
}

Sequence Sequence::AppendInterval(float seconds) const {
  if (const auto sequence = state_.lock()) {
    // A Join after this starts together with the pause, not after it.
    sequence->lastAppendTime = sequence->duration;
    sequence->duration += std::max(seconds, 0.f);
  }
  return *this;
}

Sequence Sequence::AppendCallback(Callback callback) const {
  const auto sequence = state_.lock();
  if (!sequence) return *this;
  // A tween of no length completes as soon as the line reaches it, which runs the callback.
  return Append(Tween(sequence->target, 0, nullptr).OnComplete(std::move(callback)));
}

// These loops go by index and stop at the count they began with: callbacks add tweens.

void KillTweens(const Object* target, bool complete) {
  const auto& all = Service<TweenList>().all;
  for (std::size_t i = 0, count = all.size(); i < count; ++i) {
    // A null target kills nothing; without the first test it would match entries whose target is
    // gone.
    if (target && all[i]->target.get() == target) KillState(*all[i], complete);
  }
}

int TweenCount(const Object* target) {
  return static_cast<int>(std::ranges::count_if(Service<TweenList>().all, [&](const auto& tween) {
    return tween->IsLive() && !tween->inSequence && (!target || tween->target.get() == target);
  }));
}

void AdvanceTweens(float seconds) {
  auto& all = Service<TweenList>().all;
  for (std::size_t i = 0, count = all.size(); i < count; ++i) {
    // Refers to the state, not to the list's slot, which may move when a callback adds a tween.
    State& tween = *all[i];
    // This is where tweens whose target has gone are marked for removal, parts included.
    if (tween.IsGone()) Discard(tween);
    if (tween.inSequence || tween.paused || !tween.IsLive()) continue;
    tween.elapsed += seconds * tween.timeScale;
    const double time = tween.elapsed - tween.delay;
    // Below zero the delay is still running, and the tween is not started.
    if (time >= -kTimeTolerance) Play(tween, std::max(time, 0.0));
  }

  // Freeing a callback's captures may start or kill tweens, so it waits until the list is whole.
  std::vector<std::shared_ptr<State>> ended;
  // Only killed entries go. A finished part stays until its sequence is discarded, as another loop
  // may need it.
  std::erase_if(all, [&](const auto& tween) {
    if (tween->killed) ended.push_back(tween);
    return tween->killed;
  });
}

}  // namespace vorqa::engine
