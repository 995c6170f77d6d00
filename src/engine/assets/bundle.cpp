/*
 * Opens sealed bundles and makes their files into assets on first use. Open unseals an archive and
 * reads every file into an Opened without using the AssetLibrary; Adopt then turns that into a
 * Bundle that the library can search. Loading goes through Contents::Load, which makes an asset
 * once and keeps it in its slot. Templates bring in the assets they name, from their own bundle or
 * through FindAsset. The built-in resources are a bundle too, but their bytes are read from disk
 * only when needed.
 */
#include "engine/assets/bundle.h"

#include <map>
#include <optional>
#include <sstream>

#include "engine/assets/archive.h"
#include "engine/assets/content_layout.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "engine/draw/texture.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/files.h"
#include "engine/template/template.h"
#include "engine/ui/text/font.h"
#include "generated/bundle_key.h"

namespace vorqa::engine {
namespace {

/// Any asset but a template, by its extension.
std::shared_ptr<Asset> MakeAsset(const ArchiveReader::Entry& entry, std::string bytes) {
  const std::string& path = entry.path;
  if (path.ends_with(".png")) {
    // A picture's note is its density: "2" gives 2, and a note that is no number gives 1.
    const float density = ParseNumber<float>(entry.note).value_or(1);
    return std::make_shared<Texture>(path, std::move(bytes), density);
  }
  if (path.ends_with(".mp3")) return std::make_shared<AudioClip>(path, std::move(bytes));
  if (path.ends_with(".ttf")) return std::make_shared<Font>(path, std::move(bytes));
  return std::make_shared<TextAsset>(path, std::move(bytes));
}

}  // namespace

struct Bundle::Opened {
  std::vector<std::pair<ArchiveReader::Entry, std::string>> files;  // with their bytes
};

/// The files of a bundle, or of the built-in resources.
struct Bundle::Contents {
  /// A file of the archive, which becomes an asset when it is first asked for.
  struct Slot {
    ArchiveReader::Entry entry;
    std::string bytes;
    std::shared_ptr<Asset> asset;
    bool isBuiltIn = false;  ///< The built-in resources hold the same file, and make the asset.
    bool isBeingMade = false;
  };

  std::shared_ptr<Asset> Load(std::string_view path);
  std::shared_ptr<Asset> Make(Slot& slot);
  Template::Assets NamedAssets(const std::string& note);

  // Sorted by path, which is also the order of AssetPaths; std::less<> allows a search by
  // string_view without building a string.
  std::map<std::string, Slot, std::less<>> slots;
  /// Only the built-in resources stay on disk until they are needed.
  std::optional<ArchiveReader> file;
};

/// The key, the open bundles and the built-in resources of one Runtime.
class AssetLibrary {
 public:
  AssetLibrary();

  std::shared_ptr<Bundle> Adopt(Bundle::Opened& opened);
  std::shared_ptr<Asset> Find(std::string_view path);

  std::string key;
  Bundle builtIn;

 private:
  bool IsBuiltIn(const ArchiveReader::Entry& entry) const;

  // Weak, so the library does not keep a bundle open; a bundle goes when its last owner lets go of
  // it.
  std::vector<std::weak_ptr<Bundle>> open_;  // oldest first
};

AssetLibrary::AssetLibrary() {
  const auto path = Runtime::Current().options().contentDir / content_layout::kBuiltInArchive;
  // A missing archive is no error and leaves the built-in resources empty.
  if (!std::filesystem::exists(path)) return;
  try {
    Bundle::Contents& contents = *builtIn.contents_;
    // Reads only the directory; Make fetches a file's bytes later through `file`.
    for (const auto& entry : contents.file.emplace(path).Entries()) {
      contents.slots[entry.path].entry = entry;
    }
  } catch (const std::runtime_error& error) {
    LogError("Cannot open {}: {}", path.string(), error.what());
  }
}

// The bytes of a file that the built-in resources hold too are let go of.
std::shared_ptr<Bundle> AssetLibrary::Adopt(Bundle::Opened& opened) {
  auto bundle = std::make_shared<Bundle>();
  // The exchange empties `opened`, so adopting it a second time would give a bundle without files.
  for (auto& [entry, bytes] : std::exchange(opened.files, {})) {
    auto& slot = bundle->contents_->slots[entry.path];
    slot.isBuiltIn = IsBuiltIn(entry);
    if (!slot.isBuiltIn) slot.bytes = std::move(bytes);
    // Moved last, because the slot's path and IsBuiltIn are read from the entry above.
    slot.entry = std::move(entry);
  }
  // Closed bundles are dropped from the list only here; until then Find skips them when lock
  // returns null.
  std::erase_if(open_, [](const auto& other) { return other.expired(); });
  open_.push_back(bundle);
  return bundle;
}

std::shared_ptr<Asset> AssetLibrary::Find(std::string_view path) {
  // The newest bundle wins when several hold the same path. One that has no asset to give passes
  // the search on to the next older one.
  for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
    const auto bundle = it->lock();
    if (auto asset = bundle ? bundle->Load(path) : nullptr) return asset;
  }
  return builtIn.Load(path);
}

bool AssetLibrary::IsBuiltIn(const ArchiveReader::Entry& entry) const {
  const auto& slots = builtIn.contents_->slots;
  const auto found = slots.find(entry.path);
  if (found == slots.end()) return false;
  const ArchiveReader::Entry& twin = found->second.entry;
  // The note counts as well, since the same picture with another density has to be an asset of its
  // own.
  return twin.size == entry.size && twin.checksum == entry.checksum && twin.note == entry.note;
}

std::shared_ptr<Asset> Bundle::Contents::Load(std::string_view path) {
  const auto found = slots.find(path);
  if (found == slots.end()) return nullptr;
  Slot& slot = found->second;
  // Templates that name each other must not own each other: the later one looks the first up.
  if (!slot.asset && !slot.isBeingMade) {
    // If A names B and B names A, loading A starts B, whose request for A gets null here. So A
    // owns B, but B does not own A.
    slot.isBeingMade = true;
    // A failed Make leaves the asset null, and the next Load tries again.
    slot.asset = Make(slot);
    slot.isBeingMade = false;
  }
  return slot.asset;
}

std::shared_ptr<Asset> Bundle::Contents::Make(Slot& slot) {
  const ArchiveReader::Entry& entry = slot.entry;
  // The asset comes from the built-in slot, so all bundles with this file share one object.
  if (slot.isBuiltIn) return LoadResource(entry.path);
  try {
    // Only the built-in resources have `file`; the slots of other bundles got their bytes in
    // Adopt.
    if (file) slot.bytes = file->Read(entry);
  } catch (const std::runtime_error& error) {
    LogError("Cannot read a built-in resource: {}", error.what());
    return nullptr;
  }
  // A template's named assets are loaded before it is constructed, which can lead back into Load
  // for this bundle.
  if (!entry.path.ends_with(".prefab")) return MakeAsset(entry, std::move(slot.bytes));
  return std::make_shared<Template>(entry.path, std::move(slot.bytes), NamedAssets(entry.note));
}

Template::Assets Bundle::Contents::NamedAssets(const std::string& note) {
  Template::Assets assets;
  std::istringstream lines(note);
  for (std::string path; std::getline(lines, path);) {
    // A path in this bundle is looked up here, even if a newer bundle has it too. An asset that
    // cannot be had is left out of the map.
    if (auto asset = slots.contains(path) ? Load(path) : FindAsset(path)) assets[path] = asset;
  }
  return assets;
}

Bundle::Bundle() : contents_(std::make_unique<Contents>()) {}

// Defined here because destroying contents_ needs the complete Contents.
Bundle::~Bundle() = default;

std::shared_ptr<Bundle> Bundle::FromFile(const std::filesystem::path& file) {
  const auto opened = Open(file, Key());
  return opened ? Adopt(*opened) : nullptr;
}

std::shared_ptr<Bundle> Bundle::FromBytes(std::string_view name, std::string sealed) {
  const auto opened = Open(name, std::move(sealed), Key());
  return opened ? Adopt(*opened) : nullptr;
}

std::string Bundle::Key() { return Service<AssetLibrary>().key; }

std::shared_ptr<Bundle::Opened> Bundle::Open(const std::filesystem::path& file,
                                             std::string_view key) {
  try {
    // The other Open catches its own runtime errors and returns null, so the catch below is for
    // ReadFile.
    return Open(file.string(), ReadFile(file), key);
  } catch (const std::system_error& error) {
    LogError("Cannot open a bundle: {}", error.what());
    return nullptr;
  }
}

std::shared_ptr<Bundle::Opened> Bundle::Open(std::string_view name, std::string sealed,
                                             std::string_view key) {
  try {
    // The archive reads from the memory of `sealed`, which is this function's own copy and
    // outlives it.
    const ArchiveReader archive(Unseal(sealed, key));
    auto opened = std::make_shared<Opened>();
    for (auto& entry : archive.Entries()) {
      // Read needs the entry, so this comes before the move. One damaged file makes the whole
      // bundle fail, before any of it can be searched.
      std::string bytes = archive.Read(entry);
      opened->files.emplace_back(std::move(entry), std::move(bytes));
    }
    return opened;
  } catch (const std::runtime_error& error) {
    LogError("Cannot open the bundle {}: {}", name, error.what());
    return nullptr;
  }
}

std::shared_ptr<Bundle> Bundle::Adopt(Opened& opened) {
  return Service<AssetLibrary>().Adopt(opened);
}

std::shared_ptr<Asset> Bundle::Load(std::string_view path) { return contents_->Load(path); }

std::vector<std::string> Bundle::AssetPaths() const {
  std::vector<std::string> paths;
  for (const auto& [path, slot] : contents_->slots) paths.push_back(path);
  return paths;
}

std::string_view BuildBundleKey() { return kBuildBundleKey; }

// Applies to bundles opened from now on; those already open have been decrypted.
void SetBundleKey(std::string_view key) { Service<AssetLibrary>().key = key; }

std::shared_ptr<Asset> FindAsset(std::string_view path) {
  return Service<AssetLibrary>().Find(path);
}

std::shared_ptr<Asset> LoadResource(std::string_view path) {
  // Looks at the built-in resources alone, while FindAsset prefers open bundles.
  return Service<AssetLibrary>().builtIn.Load(path);
}

std::vector<std::string> ResourcePaths() { return Service<AssetLibrary>().builtIn.AssetPaths(); }

}  // namespace vorqa::engine
