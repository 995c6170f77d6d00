#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/storage/preferences.h"

namespace vorqa::test {

/// What a data folder holds on disk, also while a game runs on it.
struct DataFolder {
  explicit DataFolder(const std::filesystem::path& folder);

  /// The keys and files that are not the same in the other, or are missing from one of the two.
  std::vector<std::string> Differences(const DataFolder& other) const;

  PreferenceValues values;
  /// The bytes of everything but the preferences, by the path below the folder.
  std::map<std::string, std::string> files;
};

/// Makes `to` a copy of `from`, whatever it held before.
void CopyFolder(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace vorqa::test
