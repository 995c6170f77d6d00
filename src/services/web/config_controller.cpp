/*
 * Answers three events by fetching the version reply, single configuration files and the ad
 * strategy. A version reply updates the general fields in ConfigModel, then sends one
 * WebGetConfigEvent for each outdated file, which this class handles as well. A download is
 * checked and saved, a level file is also passed to the spider command, and only then is its
 * version recorded. A download that fails or is refused leaves the recorded version as it was.
 */
#include "services/web/config_controller.h"

#include "engine/storage/files.h"
#include "services/ads/legacy_ads_sdk.h"
#include "services/web/web_manager.h"
#include "services/web/web_result.h"
#include "shell/models/config_model.h"
#include "shell/storage/config_utillity.h"
#include "shell/tables/app_config.h"
#include "spider/commands/level_commands.h"
#include "spider/model/level_files.h"

namespace vorqa::services {

using namespace shell;

namespace {

constexpr char kVersionPath[] = "/appcfg";
constexpr char kAdsPath[] = "/adstrategy";
constexpr char kDefaultLevelBaseUrl[] = "/static/level/spider";
/// Reading an object takes time with the square of its members, and a file is read within a frame.
constexpr int kMaxMembers = 5000;

/// Whether a word from the server means nothing special in a file's path or in an address.
bool IsPlainWord(const std::string& word) {
  // A word that escaping would change is refused instead of escaped, because the same name also
  // serves as a file name and as a key in the version map.
  return IsPlainFileName(word) && EscapeUrl(word) == word;
}

std::string DownloadUrl(const WebGetConfigEvent& e) {
  // For the name "levels" and version "7", with no host or base address in the event, this gives
  // the server host followed by "/static/level/spider/spider/levels_7.json".
  return fmt::format("{}{}/spider/{}_{}.json", e.Host.empty() ? ServerDef::GetServerHost() : e.Host,
                     e.BaseUrl.empty() ? kDefaultLevelBaseUrl : e.BaseUrl, e.ConfigName, e.Version);
}

bool IsValidDownload(const std::string& text, bool isLevelFile) {
  // Every member of a JSON object needs a colon, so counting them limits the members before the
  // costly parse. Colons inside strings count too, so a text with fewer members may be refused,
  // but one with more cannot pass: 5000 colons are accepted, 5001 are not.
  if (std::ranges::count(text, ':') > kMaxMembers) return false;
  if (LevelConfig levels; isLevelFile) {
    // A level file must also pass the game's own check, while any other file only has to parse.
    return JsonUtils::FormJson(text, levels) && spider::IsValidLevelFile(levels);
  }
  RawJson anything;
  return JsonUtils::FormJson(text, anything);
}

}  // namespace

void ConfigController::OnInit() {
  RegisterEvent<&ConfigController::OnGetVersionConfig>(this);
  RegisterEvent<&ConfigController::OnGetConfigText>(this);
  RegisterEvent<&ConfigController::OnGetAdsConfig>(this);
}

void ConfigController::OnGetVersionConfig(const WebGetVersionConfigEvent&) {
  WebManager::Instance().Get(
      {kVersionPath, [this](const std::string& reply) { OnGetVersionConfigComplete(reply); }});
}

void ConfigController::OnGetVersionConfigComplete(const std::string& reply) {
  const auto offered = DataOf<VersionConfig>(kVersionPath, reply);
  if (!offered) return;

  // The versions of the files stay: each changes only when its download has been stored.
  VersionConfig& held = GetModel<ConfigModel>()->Version;
  held.version = offered->version;
  held.host = offered->host;
  held.levelBaseUrl = offered->levelBaseUrl;
  held.timestamp = offered->timestamp;
  // Kept beyond this reply because IsLevelFile needs the names when the downloads complete.
  offeredLevels_ = offered->spiderLevels;

  const VersionMap outdated = GetUtility<ConfigUtillity>()->GetNeedUpdateList(held, *offered);
  if (outdated.empty()) return;
  SaveVersion();
  for (const auto& [name, version] : outdated) {
    SendEvent(WebGetConfigEvent{name, version, offered->host, offered->levelBaseUrl});
  }
}

void ConfigController::OnGetConfigText(const WebGetConfigEvent& e) {
  // Name and version become part of the address, and the name is also used for saving. The version
  // record's own name is refused because a download stored under it would overwrite what
  // SaveVersion writes.
  if (!IsPlainWord(e.ConfigName) || !IsPlainWord(e.Version) ||
      e.ConfigName == VersionConfig::kName) {
    return LogWarning("The configuration {:?} of version {:?} is refused", e.ConfigName, e.Version);
  }
  // The event is captured by copy, as the reply may come after the handler has returned.
  WebManager::Instance().GetText(DownloadUrl(e), [this, e](bool succeed, const std::string& text) {
    if (succeed) OnGetConfigTextComplete(e.ConfigName, e.Version, text);
  });
}

void ConfigController::OnGetConfigTextComplete(const std::string& fileName,
                                               const std::string& levelVersion,
                                               const std::string& text) {
  const bool isLevelFile = IsLevelFile(fileName);
  if (!IsValidDownload(text, isLevelFile)) {
    return LogWarning("The download of {} {} is not valid", fileName, levelVersion);
  }
  // Saving comes first: a version recorded without its file would claim an update that was never
  // stored.
  if (!GetUtility<ConfigUtillity>()->SaveConfig(fileName, text)) return;
  if (isLevelFile) SendCommand<spider::UpdateLevelCommands>(fileName, text);
  GetModel<ConfigModel>()->Version.spiderLevels[fileName] = levelVersion;
  SaveVersion();
}

bool ConfigController::IsLevelFile(const std::string& fileName) const {
  // The fixed names count even before any version reply has come, so those files always get the
  // stricter check.
  return offeredLevels_.contains(fileName) ||
         std::ranges::count(spider::kLevelFileNames, fileName) > 0;
}

void ConfigController::SaveVersion() const {
  GetUtility<ConfigUtillity>()->SaveConfig(VersionConfig::kName,
                                           JsonUtils::ToJson(GetModel<ConfigModel>()->Version));
}

void ConfigController::OnGetAdsConfig(const WebGetAdsConfigEvent&) {
  WebManager::Instance().Get(
      {kAdsPath, [this](const std::string& reply) { OnGetAdsConfigComplete(reply); }});
}

void ConfigController::OnGetAdsConfigComplete(const std::string& reply) {
  const auto strategy = DataOf<AdsConfig>(kAdsPath, reply);
  if (!strategy) return;
  ConfigModel& config = *GetModel<ConfigModel>();
  config.AdsConfig = *strategy;
  config.SaveAdsConfig();
  // The ads object holds its own interval, so it has to be set along with the stored strategy.
  LegacyAdsSDK::Instance().InterstitialAdTimeInterval = strategy->cooldown;
}

}  // namespace vorqa::services
