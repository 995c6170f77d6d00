#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/roles.h"
#include "shell/records/config_records.h"
#include "shell/storage/file_utillity.h"

namespace vorqa::shell {

/// The JSON configuration files. Each ships with the game, and a downloaded copy overrides it. A
/// name is a plain file name without its suffix.
class ConfigUtillity final : public IUtility, private ICanGetUtility {
 public:
  template <class T>
  using Validator = std::function<bool(const T&)>;

  /// The downloaded copy when it can be read and passes `isValid`, else the shipped one.
  template <class T>
  T LoadConfig(std::string_view fileName, const Validator<T>& isValid = nullptr) const {
    std::optional<T> downloaded = LoadDownloaded<T>(fileName, isValid);
    return downloaded ? std::move(*downloaded) : GetLocalFile<T>(fileName);
  }

  /// The shipped copy. Throws when the build lacks it.
  template <class T>
  T GetLocalFile(std::string_view fileName) const {
    return JsonUtils::FormJson<T>(ShippedText(fileName));
  }

  /// Replaces the downloaded copy, and tells whether that worked.
  bool SaveConfig(std::string_view fileName, std::string_view json) const;

  /// The version record in use. When the shipped one is newer, every downloaded file is deleted.
  VersionConfig LoadVersionConfig() const;

  /// The files of `newConfig` that have to be fetched, with their new versions.
  VersionMap GetNeedUpdateList(const VersionConfig& oldConfig,
                               const VersionConfig& newConfig) const;

 private:
  template <class T>
  std::optional<T> LoadDownloaded(std::string_view fileName, const Validator<T>& isValid) const {
    const FileUtillity* files = GetUtility<FileUtillity>();
    const auto path = DownloadedPath(fileName);
    if (!path || !files->CheckFileExsits(*path)) return std::nullopt;
    if (T data; files->LoadData(*path, data) && (!isValid || isValid(data))) return data;
    LogUnusable(*path);
    return std::nullopt;
  }

  static std::optional<std::filesystem::path> DownloadedPath(std::string_view fileName);
  static std::string ShippedText(std::string_view fileName);
  static void LogUnusable(const std::filesystem::path& path);
};

}  // namespace vorqa::shell
