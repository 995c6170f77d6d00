#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/fwd.h"

namespace vorqa::engine {

/// Something loaded from a bundle or the built-in resources. Assets are shared, cheap to make (they
/// decode on first use) and outlive their bundle.
class Asset {
 public:
  explicit Asset(std::string path) : path_(std::move(path)) {}
  Asset(const Asset&) = delete;
  Asset& operator=(const Asset&) = delete;
  virtual ~Asset() = default;

  /// The package path, or whatever else tells a reader of the log where it came from.
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

/// A text file, such as a configuration or a language table.
class TextAsset final : public Asset {
 public:
  TextAsset(std::string path, std::string text) : Asset(std::move(path)), text_(std::move(text)) {}

  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

/// The asset at a package path in any open bundle, else among the built-in resources, else null.
std::shared_ptr<Asset> FindAsset(std::string_view path);

}  // namespace vorqa::engine
