#pragma once

#include "framework/core/roles.h"

namespace vorqa::shell {

// A row of the settings sends the same command on every tap; a switch's command flips it.

/// Switches ads on or off.
class SetAdsCommand final : public AbstractCommand {
  void HandleModelData() override;
  void HandleEvent() override;
};

/// Switches the sound on or off.
class SetSoundCommand final : public AbstractCommand {
  void HandleModelData() override;
};

/// Shows or hides the move counter.
class SetMovesCommand final : public AbstractCommand {
  void HandleModelData() override;
};

/// Lays the table out for the other hand.
class SetRightHandCommand final : public AbstractCommand {
  void HandleModelData() override;
  void HandleEvent() override;
};

/// Opens the privacy page in the browser: the deployment's, or else the one that ships.
class SetPrivacyCommand final : public AbstractCommand {
  void HandleModelData() override;
};

/// Chooses the suit count of the deals to come.
class ChangeSpiderSuitCommand final : public AbstractCommand {
 public:
  explicit ChangeSpiderSuitCommand(int suitNum) : SuitNum(suitNum) {}

  int SuitNum;  ///< 0, 1 or 2 for one, two or four suits.

 private:
  void HandleModelData() override;
};

}  // namespace vorqa::shell
