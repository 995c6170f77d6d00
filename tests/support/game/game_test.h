#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "framework/core/roles.h"
#include "support/engine_test.h"
#include "support/game/game_access.h"

namespace vorqa::test {

/// Keeps the events of one type that are sent while it lives. A restart ends its listening.
template <class Event>
class EventRecorder : public std::vector<Event>, private Object {
 public:
  EventRecorder() {
    ICanRegisterEvent::RegisterEvent<Event>(this, [this](const Event& e) { this->push_back(e); });
  }
};

/// A test of the game without its screens: the real content and GameArchitecture.
class GameTest : public EngineTest, public GameAccess {
 protected:
  GameTest();

  /// Ends the game and launches it again over the same data folder.
  void Restart();
  /// Restarts with these members, a JSON object, laid over the shipped deployment settings.
  void RestartWithDeployment(std::string_view json);
  /// Puts shipped bundles such as "common.ab" into the asset cache, which takes some frames.
  void LoadBundles(std::initializer_list<std::string> names);

 private:
  void Launch();

  bool bundlesReady_ = false;
};

}  // namespace vorqa::test
