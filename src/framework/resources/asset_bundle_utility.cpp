/*
 * Builds the paths of bundle files from the Runtime's options. The same bundle folder lies below
 * the content directory for shipped files and below the data directory for downloaded ones, so one
 * name leads to a place in each.
 */
#include "framework/resources/asset_bundle_utility.h"

#include "engine/assets/content_layout.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/files.h"
#include "framework/util/file_utils.h"

namespace vorqa::framework::AssetBundleUtility {
namespace {

std::filesystem::path InBundleFolder(const std::filesystem::path& root, std::string_view name) {
  const std::filesystem::path folder = root / content_layout::kBundleFolder;
  // Joining an empty name would put a separator at the end of the path.
  return name.empty() ? folder : folder / name;
}

}  // namespace

std::filesystem::path GetStreamingAssetsFilePath(std::string_view name) {
  return InBundleFolder(Runtime::Current().options().contentDir, name);
}

std::filesystem::path GetPersistentDataPath(std::string_view name) {
  return InBundleFolder(Runtime::Current().options().dataDir, name);
}

bool CheckPersistentFileExsits(std::string_view name) {
  return IsPlainFileName(name) && FileUtils::FileExists(GetPersistentDataPath(name));
}

}  // namespace vorqa::framework::AssetBundleUtility
