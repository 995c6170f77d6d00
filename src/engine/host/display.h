#pragma once

#include "engine/runtime/service.h"

namespace vorqa::engine {

/// What the game and the window tell each other about the screen.
struct Display {
  /// In Hz; set by the window.
  int refreshRate = 60;
  /// The most frames a second that the window runs.
  int targetFrameRate = 60;
  /// Holds off the screen saver.
  bool neverSleep = false;
};

inline Display& GetDisplay() { return Service<Display>(); }

}  // namespace vorqa::engine
