#pragma once

#include <filesystem>
#include <string_view>

#include "engine/runtime/runtime.h"
#include "framework/core/roles.h"
#include "framework/json/json_utils.h"
#include "framework/util/file_utils.h"

namespace vorqa::shell {

/// Files below the data folder.
class FileUtillity final : public IUtility {
 public:
  std::filesystem::path GetPersistentPath(std::string_view assetPath = {}) const {
    const std::filesystem::path& folder = Runtime::Current().options().dataDir;
    return assetPath.empty() ? folder : folder / assetPath;
  }

  bool CheckFileExsits(const std::filesystem::path& filePath) const {
    return FileUtils::FileExists(filePath);
  }

  /// Tells whether the file could be read as the JSON of a T.
  template <class T>
  bool LoadData(const std::filesystem::path& filePath, T& data) const {
    return JsonUtils::FormJson(FileUtils::SafeReadAllText(filePath).value_or(""), data);
  }
};

}  // namespace vorqa::shell
