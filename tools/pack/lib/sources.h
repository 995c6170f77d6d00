#pragma once

#include <string>
#include <string_view>

#include "engine/core/json_fwd.h"
#include "pack/lib/system.h"

namespace vorqa::pack {

/// The content folder. Its files are named by their path below it.
class Sources {
 public:
  explicit Sources(fs::path root) : root_(std::move(root)), files_(FilesBelow(root_)) {}

  /// The file that `reference` means when the file `from` says it.
  static std::string Resolve(std::string_view from, std::string_view reference);

  std::string Read(std::string_view path) const;
  /// The file's JSON object. Comments are allowed.
  Json ReadObject(std::string_view path) const;

  const std::vector<std::string>& files() const { return files_; }

 private:
  fs::path root_;
  std::vector<std::string> files_;
};

/// Results of slow conversions, each in a file named by the digest of all that went into it.
class Cache {
 public:
  explicit Cache(fs::path folder) : folder_(std::move(folder)) {}

  std::string Get(std::string_view input, const std::function<std::string()>& convert) const;

 private:
  fs::path folder_;
};

}  // namespace vorqa::pack
