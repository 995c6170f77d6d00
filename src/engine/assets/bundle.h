#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace vorqa::engine {

/// The key that this build's bundles were sealed with: the build setting SPIDER_BUNDLE_KEY.
std::string_view BuildBundleKey();

/// Sets the key that opens bundles. It comes before the first of them.
void SetBundleKey(std::string_view key);

/// The assets of one `*.ab` file. It is open, and FindAsset looks into it, for as long as somebody
/// holds it; the assets that it has handed out live on.
class Bundle {
 public:
  /// Null, with the reason in the log, when the file is missing, cut, altered or under another key.
  static std::shared_ptr<Bundle> FromFile(const std::filesystem::path& file);
  /// As FromFile. `name` is for the log.
  static std::shared_ptr<Bundle> FromBytes(std::string_view name, std::string sealed);

  /// A bundle's files, unsealed, listed and read, which the Runtime does not know of yet.
  struct Opened;
  /// The key that opens bundles in the running Runtime, for Open.
  static std::string Key();
  // The part of FromFile and FromBytes that any thread may do, since it touches nothing of the
  // Runtime's. Null, with the reason in the log, as there.
  static std::shared_ptr<Opened> Open(const std::filesystem::path& file, std::string_view key);
  static std::shared_ptr<Opened> Open(std::string_view name, std::string sealed,
                                      std::string_view key);
  /// The rest, on the main thread: makes it a bundle that FindAsset looks into. It takes the
  /// files, so each is adopted once.
  static std::shared_ptr<Bundle> Adopt(Opened& opened);

  Bundle();
  Bundle(const Bundle&) = delete;
  ~Bundle();

  /// The asset at a path, the same one each time; null when the bundle has none.
  std::shared_ptr<Asset> Load(std::string_view path);
  /// Null also when the asset is of another kind.
  template <class T>
  std::shared_ptr<T> Load(std::string_view path) {
    return std::dynamic_pointer_cast<T>(Load(path));
  }

  std::vector<std::string> AssetPaths() const;

 private:
  friend class AssetLibrary;
  struct Contents;

  std::unique_ptr<Contents> contents_;
};

}  // namespace vorqa::engine
