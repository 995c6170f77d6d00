#pragma once

#include <string>
#include <string_view>

#include "spider/commands/spider_command.h"

namespace vorqa::spider {

/// Loads one of kLevelFileNames: its downloaded copy if that is valid, else the shipped one.
class SpiderInitLevelCommands final : public SpiderCommand {
 public:
  explicit SpiderInitLevelCommands(std::string_view fileName) : fileName_(fileName) {}

 private:
  void HandleModelData() override;

  std::string fileName_;
};

/// Replaces a loaded level file with a text that has just been downloaded, if that is valid.
class UpdateLevelCommands final : public SpiderCommand {
 public:
  UpdateLevelCommands(std::string_view fileName, std::string_view json)
      : fileName_(fileName), json_(json) {}

 private:
  void HandleModelData() override;

  std::string fileName_;
  std::string json_;
};

/// Picks the deal of a new game for the chosen suit count, records and reports it, and has the
/// table lay it out.
class GetNormalLevelCommands final : public SpiderCommand {
 public:
  /// Only a DAILY deal uses `dateTime`, and works out its entry type itself.
  GetNormalLevelCommands(SPIDER_DELA_CFG_TYPE dealType, shell::SOLITAIRE_ENTRY_TYPE enterType,
                         DateTime dateTime = SpiderGameModel::startDateTime)
      : dealType_(dealType),
        enterType_(enterType),
        dateTime_(std::chrono::floor<std::chrono::days>(dateTime)) {}

  /// Set by the sender for a journey deal.
  bool isPushMap = false;

 private:
  void HandleModelData() override;
  void HandleEvent() override;
  void PickDeal();
  /// Moves the player on through the fixed, guide or daily deals.
  int TakeIndex(const std::vector<std::string>& deals);
  void SwitchJourney() const;

  SPIDER_DELA_CFG_TYPE dealType_;
  shell::SOLITAIRE_ENTRY_TYPE enterType_;
  DateTime dateTime_;
  std::string fileName_;
  int index_ = 0;
  std::string level_;
};

}  // namespace vorqa::spider
