#pragma once

#include <filesystem>
#include <string_view>

#include "drive/lib/driver.h"
#include "framework/core/roles.h"
#include "spider/board/pile.h"

namespace vorqa::bench {

/// Somebody who has just installed the game, ads and all, and plays it the same way every time.
class Player : public drive::Driver, public IController {
 public:
  explicit Player(const std::filesystem::path& dataDir,
                  const std::filesystem::path& contentDir = DefaultContentDir());

  void GiveConsent();
  /// Gives the consent and waits for the end of the first deal.
  void SitDown();
  /// Presses a button and waits for what it opens or closes.
  void Use(std::string_view button, double seconds = 0.6);
  void TapPile(spider::SpiderPilesType pile);
  /// Closes dialogs and ads until the table is free and has settled.
  void ReturnToTable();
  /// Puts these cards on the table, as if they had been saved.
  void Lay(const spider::PileMap& board);
  /// Waits for a celebration to begin.
  void AwaitCelebration();
  static bool IsCelebrating();

  /// Throws when an exception has escaped from a callback, since the figures are then worthless.
  void CheckForFailures();
};

}  // namespace vorqa::bench
