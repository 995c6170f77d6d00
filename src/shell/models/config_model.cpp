/*
 * Loads the ad settings at start-up, with a built-in default, and writes them back only when
 * SaveAdsConfig is called; Version is not touched here.
 */
#include "shell/models/config_model.h"

#include "shell/storage/storage_utillity.h"
#include "shell/tables/app_config.h"
#include "shell/tables/storage_keys.h"

namespace vorqa::shell {

void ConfigModel::OnInit() {
  AdsConfig =
      GetUtility<StorageUtillity>()->LoadJson(StorageKeys::AdsConfig, AppConfig::AdsConfigDefault);
}

void ConfigModel::SaveAdsConfig() const {
  GetUtility<StorageUtillity>()->SaveJson(StorageKeys::AdsConfig, AdsConfig);
}

}  // namespace vorqa::shell
