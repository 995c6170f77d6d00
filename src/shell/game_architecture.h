#pragma once

#include "framework/core/architecture.h"

namespace vorqa::shell {

/// The game's models, utilities and controllers, and the order in which they start.
class GameArchitecture final : public Architecture {
 public:
  /// Hands the framework what it needs of the game, this architecture included. It comes before
  /// anything uses the architecture; calling it again does nothing.
  static void Install();

 private:
  void Init() override;
};

}  // namespace vorqa::shell
