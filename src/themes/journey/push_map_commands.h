#pragma once

#include <string>
#include <utility>

#include "engine/scene/routine.h"
#include "framework/core/roles.h"

namespace vorqa::themes {

// Start-up and level groups

/// Loads the journey's configuration; once, at start-up.
class InitPushMapCommand final : public AbstractCommand {
  void HandleModelData() override;
};

/// Start-up's second step: loads the level groups that are on disk, one bundle after the other, and
/// then starts to download the missing ones.
Routine LoadDownloadedLevelGroups();

/// Starts the download of the first missing bundle that is not on its way. Its arrival starts the
/// next; a failure or a damaged file waits for this command to be sent again.
class CheckDownloadNextLevelGroupAssetCommand final : public AbstractCommand {
  void HandleModelData() override;
};

// Progress

/// Counts a won deal of any kind towards the journey's unlock.
class ReduceUnlockPushMapNeedLevelCommand final : public AbstractCommand {
  void HandleModelData() override;
  void HandleEvent() override;

  bool unlockPushMap_ = false;
};

/// Opens the tip that announces the journey, if that is still to be shown.
class CheckOpenPushMapUnlockTipCommand final : public AbstractCommand {
  void HandleModelData() override;
  void HandleEvent() override;

  bool openPushMapTip_ = false;
};

/// A journey deal was won.
class CurPushMapLevelCompleteCommand final : public AbstractCommand {
  void HandleModelData() override;
};

/// Counts an opening of the map.
class AddEnterPushMapTimeCommand final : public AbstractCommand {
  void HandleModelData() override;
};

// Photos on the table

/// During a journey deal, shows the journey's photo as the table's background.
class CheckSetPushMapCommand final : public AbstractCommand {
  void HandleModelData() override;
};

/// Makes a photo the background and the card back of classic deals.
class SetPushMapAsClassicBgCommand final : public AbstractCommand {
 public:
  explicit SetPushMapAsClassicBgCommand(std::string imgId) : imgId_(std::move(imgId)) {}

 private:
  void HandleModelData() override;
  void HandleEvent() override;

  std::string imgId_;
};

// Reports

/// The steps of the journey that are reported, by number.
enum class ENUM_JOURNEY_EVENT_TYPE { unlock = 1, show, enter, deal, result, cut, reward, clear };

/// How a journey deal ended; the extra of a `result` report.
enum class JourneyResult { Won = 1, Restarted, LeftForAnotherDeal, LeftJourney };

/// Reports a step of the journey to the back end, with the player's progress.
class ReportPushMapEventCommand final : public AbstractCommand {
 public:
  explicit ReportPushMapEventCommand(ENUM_JOURNEY_EVENT_TYPE type, int extra = 0)
      : type_(type), extra_(extra) {}
  explicit ReportPushMapEventCommand(JourneyResult result)
      : ReportPushMapEventCommand(ENUM_JOURNEY_EVENT_TYPE::result, static_cast<int>(result)) {}

 private:
  void HandleEvent() override;

  ENUM_JOURNEY_EVENT_TYPE type_;
  int extra_;
};

}  // namespace vorqa::themes
