#pragma once

#include "framework/core/roles.h"

namespace vorqa::shell {

/// Puts the configuration version in use into ConfigModel.
class LoadVersionConfigCommand final : public AbstractCommand {
  void HandleModelData() override;
};

/// Stores the player's consent to the privacy terms.
class AgreePrivacyCommand final : public AbstractCommand {
  void HandleModelData() override;
};

/// Uses up the free magic wand.
class ChangeFreeMagicCommand final : public AbstractCommand {
  void HandleModelData() override;
};

}  // namespace vorqa::shell
