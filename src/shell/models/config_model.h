#pragma once

#include "framework/core/roles.h"
#include "shell/records/config_records.h"

namespace vorqa::shell {

/// What the back end has configured.
class ConfigModel final : public AbstractModel {
 public:
  void SaveAdsConfig() const;

  /// Set by LoadVersionConfigCommand at start-up.
  VersionConfig Version;
  shell::AdsConfig AdsConfig;

 private:
  void OnInit() override;
};

}  // namespace vorqa::shell
