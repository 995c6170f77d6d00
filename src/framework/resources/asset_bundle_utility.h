#pragma once

#include <filesystem>
#include <string_view>

#include "framework/fwd.h"

/// Where bundle files lie. Without a name, each answers the folder itself.
namespace vorqa::framework::AssetBundleUtility {

/// A file that ships with the game.
std::filesystem::path GetStreamingAssetsFilePath(std::string_view name = {});

/// A downloaded file, which is used in place of a shipped one of the same name.
std::filesystem::path GetPersistentDataPath(std::string_view name = {});

bool CheckPersistentFileExsits(std::string_view name);

}  // namespace vorqa::framework::AssetBundleUtility
