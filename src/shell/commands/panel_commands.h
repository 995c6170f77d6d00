#pragma once

#include "framework/core/roles.h"

namespace vorqa::shell {

/// Opens the statistics panel on the chosen suit count.
class OpenStatisticsCommand final : public AbstractCommand {
  void HandleEvent() override;
};

/// Goes from the settings to the rules.
class SetHowToPlayCommand final : public AbstractCommand {
  void HandleEvent() override;
};

/// Goes from the settings to the rate-us dialog.
class SetRateUsCommand final : public AbstractCommand {
  void HandleEvent() override;
};

}  // namespace vorqa::shell
