/*
 * Finds, stores and compares the JSON configuration files, which exist as a shipped asset and
 * perhaps as a downloaded copy in the data folder. Both use the same relative path, so a name
 * leads to either one. The templates in the header try the downloaded copy through DownloadedPath
 * and fall back to ShippedText. LoadVersionConfig decides by timestamp whether the downloads still
 * count, and GetNeedUpdateList tells which files to fetch.
 */
#include "shell/storage/config_utillity.h"

#include <stdexcept>

#include "engine/assets/asset.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "framework/util/build_config.h"

namespace vorqa::shell {

namespace {

constexpr char ConfigPath[] = "config/";
constexpr char ConfigSuffix[] = ".json";

std::string RelativePath(std::string_view fileName) {
  return fmt::format("{}{}{}", ConfigPath, fileName, ConfigSuffix);
}

// Walks the offered names only, so a name that is merely stored is never listed. An offered name
// that is not stored counts as outdated without any version check.
void AddOutdated(const VersionMap& stored, const VersionMap& offered, VersionMap& outdated) {
  for (const auto& [name, version] : offered) {
    const auto known = stored.find(name);
    if (known == stored.end() || BuildConfig::CheckIsNewVersion(known->second, version) ==
                                     BuildConfig::VersionCheck::FetchRemote) {
      outdated[name] = version;
    }
  }
}

}  // namespace

bool ConfigUtillity::SaveConfig(std::string_view fileName, std::string_view json) const {
  const auto path = DownloadedPath(fileName);
  return path && FileUtils::SafeWriteAllText(*path, json);
}

VersionConfig ConfigUtillity::LoadVersionConfig() const {
  const auto shipped = GetLocalFile<VersionConfig>(VersionConfig::kName);
  const auto stored = LoadDownloaded<VersionConfig>(VersionConfig::kName, nullptr);
  if (!stored) return shipped;
  // Equal timestamps favour the stored record. With 200 stored and 300 shipped, the shipped one
  // wins and the folder goes.
  if (stored->timestamp >= shipped.timestamp) return *stored;
  // The whole folder has to go, not just the version record, since LoadConfig would otherwise keep
  // preferring the older downloads to the newer shipped files.
  FileUtils::SafeDeleteDir(GetUtility<FileUtillity>()->GetPersistentPath(ConfigPath));
  return shipped;
}

VersionMap ConfigUtillity::GetNeedUpdateList(const VersionConfig& oldConfig,
                                             const VersionConfig& newConfig) const {
  VersionMap outdated;
  AddOutdated(oldConfig.spiderLevels, newConfig.spiderLevels, outdated);
  // Both groups share one result, so a name outdated in both ends up with the version from common.
  AddOutdated(oldConfig.common, newConfig.common, outdated);
  return outdated;
}

std::optional<std::filesystem::path> ConfigUtillity::DownloadedPath(std::string_view fileName) {
  // The name is checked before it becomes part of a path. On a refusal SaveConfig returns false
  // without writing, and loading goes on to the shipped copy.
  if (!IsPlainFileName(fileName)) {
    LogError("\"{}\" is not the name of a configuration", fileName);
    return std::nullopt;
  }
  return GetUtility<FileUtillity>()->GetPersistentPath(RelativePath(fileName));
}

std::string ConfigUtillity::ShippedText(std::string_view fileName) {
  const std::string path = RelativePath(fileName);
  const auto asset = std::dynamic_pointer_cast<TextAsset>(FindAsset(path));
  // An asset of another kind fails the cast and throws just as an absent one does.
  if (!asset) throw std::runtime_error("The game's content lacks " + path);
  return asset->text();
}

void ConfigUtillity::LogUnusable(const std::filesystem::path& path) {
  LogWarning("{} cannot be used; the shipped copy stands in", path.string());
}

}  // namespace vorqa::shell
