#pragma once

#include <string>

#include "framework/core/roles.h"
#include "shell/events/web_events.h"
#include "shell/records/config_records.h"

namespace vorqa::services {

/// Fetches the configuration version, the files that it announces, and the ad strategy.
class ConfigController final : public AbstractController {
  void OnInit() override;

  void OnGetVersionConfig(const shell::WebGetVersionConfigEvent&);
  void OnGetVersionConfigComplete(const std::string& reply);

  void OnGetConfigText(const shell::WebGetConfigEvent& e);
  void OnGetConfigTextComplete(const std::string& fileName, const std::string& levelVersion,
                               const std::string& text);
  bool IsLevelFile(const std::string& fileName) const;
  void SaveVersion() const;

  void OnGetAdsConfig(const shell::WebGetAdsConfigEvent&);
  void OnGetAdsConfigComplete(const std::string& reply);

  shell::VersionMap offeredLevels_;  // what the last reply listed as level files
};

}  // namespace vorqa::services
