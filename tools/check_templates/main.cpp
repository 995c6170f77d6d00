// Builds every packed template once with the game's components, so that a wrong one fails the
// build.

#include <fmt/format.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/assets/bundle.h"
#include "engine/assets/content_layout.h"
#include "engine/assets/resources.h"
#include "engine/runtime/runtime.h"
#include "engine/template/template.h"

namespace {

using namespace vorqa;

// An asset that is not a template counts as sound. A failed check is printed and turned into
// false, so that the run goes on to the next asset.
bool IsSound(const std::shared_ptr<Asset>& asset) {
  try {
    if (const auto* prefab = dynamic_cast<const Template*>(asset.get())) prefab->Check();
    return true;
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return false;
  }
}

bool CheckTemplates(const std::filesystem::path& contentDir) {
  // The &= below calls IsSound even when sound is already false, which && would not do, so one run
  // can report several faults.
  bool sound = true;
  // Before any bundle is open, as the game meets them.
  for (const std::string& path : ResourcePaths()) sound &= IsSound(LoadResource(path));

  SetBundleKey(BuildBundleKey());
  // Holds the bundles open together until the end, and the checks start only when the last one is
  // open.
  std::vector<std::shared_ptr<Bundle>> bundles;
  for (const auto& file :
       std::filesystem::directory_iterator(contentDir / content_layout::kBundleFolder)) {
    if (file.path().extension() != content_layout::kBundleSuffix) continue;
    // A bundle that does not open fails the whole check at once.
    if (!bundles.emplace_back(Bundle::FromFile(file))) return false;
  }
  for (const auto& bundle : bundles) {
    for (const std::string& path : bundle->AssetPaths()) sound &= IsSound(bundle->Load(path));
  }
  return sound;
}

}  // namespace

int main() try {
  const auto contentDir = DefaultContentDir();
  // Stays alive until the check is over, though nothing refers to it by name.
  const Runtime runtime({.dataDir = contentDir.parent_path() / "check_templates_data"});
  return CheckTemplates(contentDir) ? 0 : 1;
} catch (const std::exception& error) {
  // Loading happens outside the try in IsSound, so an exception from it arrives here and ends the
  // run.
  fmt::print(stderr, "error: {}\n", error.what());
  return 1;
}
