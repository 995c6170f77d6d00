#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/runtime/clock.h"
#include "framework/core/roles.h"

namespace vorqa::shell {

/// Opens the settings with their present values.
class OpenSettingsCommand final : public AbstractCommand {
  void HandleEvent() override;
};

/// Opens the daily calendar on today, or on a day that has just been won in order to crown it.
class OpenDailyCommand final : public AbstractCommand {
 public:
  explicit OpenDailyCommand(std::optional<DateTime> wonDay = {}) : wonDay_(wonDay) {}

 private:
  void HandleEvent() override;

  std::optional<DateTime> wonDay_;
};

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

/// Shows the text of a language key for a moment, over everything else.
class ShowCommonTipCommand final : public AbstractCommand {
 public:
  explicit ShowCommonTipCommand(std::string textId) : textId_(std::move(textId)) {}

 private:
  void HandleEvent() override;

  std::string textId_;
};

}  // namespace vorqa::shell
