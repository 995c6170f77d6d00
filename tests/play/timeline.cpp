/*
 * Keeps a list of what happened in a running game and when, and compares it with a schedule.
 * Sounds and chosen log lines are noted as they come, while conditions are polled after each frame
 * and before each note. Follows takes one moment as zero, looks for the expected ones, and builds
 * a table that explains a failure.
 */
#include "play/timeline.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/runtime/clock.h"

namespace vorqa::test {

Timeline::Timeline() {
  GetAudio().onPlay.Add(this, [this](const AudioClip& clip) { Note(clip.path(), true); });
  // The earlier sink still receives every line and is put back at the end, so nested timelines
  // have to go in reverse order.
  previousLog_ = SetLogSink([this](Severity severity, std::string_view line) {
    if (previousLog_) previousLog_(severity, line);
    // The moments have no lock, so lines from other threads are passed on but not noted.
    if (std::this_thread::get_id() != gameThread_) return;
    for (const auto& [start, what] : logLines_) {
      if (line.starts_with(start)) Note(what);
    }
  });
}

Timeline::~Timeline() {
  SetLogSink(previousLog_);
  // The hook refers to this timeline and must not outlive it. The driver in turn has to be alive
  // here.
  if (followed_) followed_->runFrame = nullptr;
}

void Timeline::Follow(drive::Driver& game) {
  followed_ = &game;
  game.runFrame = [this, &game] {
    // The frame runs first, so that conditions are tested on its finished state.
    game.runtime().Frame(drive::Driver::kFrame);
    Look();
  };
}

void Timeline::Note(std::string what, bool isSound) {
  // A condition that already holds is listed before the event that is being noted.
  Look();
  moments_.push_back({std::move(what), GetClock().Time(), isSound});
}

void Timeline::ListenToLog(std::string start, std::string what) {
  logLines_.emplace_back(std::move(start), std::move(what));
}

void Timeline::WatchFor(std::string what, std::function<bool()> holds) {
  watchers_.push_back(
      [this, what = std::move(what), holds = std::move(holds), seen = false]() mutable {
        // Noted the first time it holds, and not again if it lapses and returns.
        if (!seen && holds()) {
          seen = true;
          Note(what);
        }
      });
}

std::optional<double> Timeline::At(std::string_view what, int nth) const {
  // Counting starts at 0, so nth = 1 gives the second moment of that name.
  for (const Moment& moment : moments_) {
    if (moment.what == what && nth-- == 0) return moment.at;
  }
  return std::nullopt;
}

void Timeline::Look() {
  // A watcher that notes something comes back here through Note; the flag keeps it from starting
  // another round inside the first.
  if (looking_) return;
  looking_ = true;
  for (std::size_t i = 0; i < watchers_.size(); ++i) watchers_[i]();
  looking_ = false;
}

::testing::AssertionResult Follows(const Timeline& timeline, std::string_view start,
                                   const std::vector<Expected>& expected, double within,
                                   bool inOrder) {
  const std::optional<double> zero = timeline.At(start);
  if (!zero) return ::testing::AssertionFailure() << "nothing was noted as " << start;

  // The index of each expected moment among all that were noted; one with a time counts from the
  // start's frame.
  const auto& moments = timeline.moments();
  const std::size_t first =
      std::ranges::find_if(moments, [&](auto& moment) { return moment.at >= *zero; }) -
      moments.begin();
  const auto indexOf = [&](const Expected& e) -> std::optional<std::size_t> {
    int nth = e.nth;
    // An expectation without a time may also be met by something from before the start.
    for (std::size_t i = e.at ? first : 0; i < moments.size(); ++i) {
      if (moments[i].what == e.what && nth-- == 0) return i;
    }
    return std::nullopt;
  };

  bool good = true;
  std::string table;
  std::optional<std::size_t> previous;
  std::vector<bool> matched(timeline.moments().size());
  // Below zero, so that without an expected sound no later sound is reported as unexpected.
  double soundsEnd = -1;  // of the expected sounds
  for (const Expected& e : expected) {
    const std::optional<std::size_t> index = indexOf(e);
    const std::string name = e.nth ? fmt::format("{} #{}", e.what, e.nth + 1) : e.what;
    const std::string wanted = e.at ? fmt::format("{:7.3f}", *e.at) : "    any";
    if (!index) {
      // Goes on after a fault, so that the table shows the whole schedule.
      good = false;
      table += fmt::format("  {:<44} expected at {}, never came\n", name, wanted);
      continue;
    }
    const Timeline::Moment& moment = timeline.moments()[*index];
    const double at = moment.at - *zero;
    const double tolerance = e.within > 0 ? e.within : within;
    matched[*index] = true;
    if (moment.isSound) soundsEnd = std::max(soundsEnd, at);
    std::string fault;
    if (e.at && std::abs(at - *e.at) > tolerance) {
      fault = fmt::format(", not within {:.3f}", tolerance);
    }
    // Compares places in the list and not times, which also orders moments of the same frame.
    if (inOrder && previous && *index < *previous) fault += ", out of order";
    if (!fault.empty()) good = false;
    table += fmt::format("  {:<44} expected at {}, came at {:7.3f}{}\n", name, wanted, at, fault);
    previous = index;
  }
  for (std::size_t i = 0; i < matched.size(); ++i) {
    const Timeline::Moment& moment = timeline.moments()[i];
    const double at = moment.at - *zero;
    // Reports extra sounds up to the last expected one. If that came at 3.2, an unmatched sound at
    // 2.5 is a fault and one at 3.3 is not. Other moments may be extra.
    if (!moment.isSound || matched[i] || at < -within || at > soundsEnd) continue;
    good = false;
    table += fmt::format("  {:<44} unexpected at {:7.3f}\n", moment.what, at);
  }
  if (good) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "seconds after " << start << ":\n" << table;
}

}  // namespace vorqa::test
