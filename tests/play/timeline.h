#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "drive/lib/driver.h"
#include "engine/core/log.h"
#include "framework/core/architecture.h"

namespace vorqa::test {

/// What the game did and when, in seconds of game time: the sounds it played, the events and log
/// lines it was told to note, and what its watchers saw after each frame. It ends with a restart.
class Timeline : private Object {
 public:
  struct Moment {
    std::string what;
    double at;
    bool isSound = false;
  };

  /// Notes every sound as its package path.
  Timeline();
  Timeline(const Timeline&) = delete;
  ~Timeline() override;

  /// Runs the watchers after each of the driver's frames.
  void Follow(drive::Driver& game);

  void Note(std::string what, bool isSound = false);
  /// Notes each event of the type that `when` accepts.
  template <class Event>
  void Listen(std::string what, std::function<bool(const Event&)> when = nullptr) {
    ListenOn<Event>(Architecture::Interface().events(), std::move(what), std::move(when));
  }
  /// The same on an architecture that is still being made.
  template <class Event>
  void ListenOn(framework::TypeEventSystem& events, std::string what,
                std::function<bool(const Event&)> when = nullptr) {
    events.HandlersOf<Event>().template Add<Event>(
        this, [this, what = std::move(what), when = std::move(when)](const Event& e) {
          if (!when || when(e)) Note(what);
        });
  }
  /// Runs `act` on each event of the type, for as long as the timeline lives.
  template <class Event>
  void On(std::function<void(const Event&)> act) {
    Architecture::Interface().events().HandlersOf<Event>().template Add<Event>(this,
                                                                               std::move(act));
  }
  /// Notes each line of the log, from the game's thread, that begins with `start`.
  void ListenToLog(std::string start, std::string what);
  /// Notes `what` once, when `holds` first does. It is asked after every frame and before any
  /// other moment is noted, so that what it notes comes in order.
  void WatchFor(std::string what, std::function<bool()> holds);

  const std::vector<Moment>& moments() const { return moments_; }
  /// The time of the nth moment of that name.
  std::optional<double> At(std::string_view what, int nth = 0) const;

 private:
  void Look();

  std::vector<Moment> moments_;
  std::vector<std::function<void()>> watchers_;
  std::vector<std::pair<std::string, std::string>> logLines_;
  LogSink previousLog_;
  std::thread::id gameThread_ = std::this_thread::get_id();
  drive::Driver* followed_ = nullptr;
  bool looking_ = false;
};

/// One moment that a test expects: `at` seconds after the start, give or take `within`, or at any
/// time when `at` is empty. Of moments that share a name, `nth` picks one, counting from the frame
/// of the start for one with a time and from the first otherwise.
struct Expected {
  std::string what;
  std::optional<double> at;
  double within = 0;
  int nth = 0;
};

/// Whether each moment of `expected` came at its time and, when `inOrder`, in the order listed, and
/// no other sound played up to the last one expected. Times count from the first moment named
/// `start`; an expectation without a tolerance takes `within`.
::testing::AssertionResult Follows(const Timeline& timeline, std::string_view start,
                                   const std::vector<Expected>& expected, double within,
                                   bool inOrder = false);

}  // namespace vorqa::test
