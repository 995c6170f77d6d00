#pragma once

#include <filesystem>

#include "engine/storage/descriptor.h"

namespace vorqa::engine {

/// Keeps a second game out of a data folder. The system lets go of it however the process ends.
class FolderLock {
 public:
  /// Makes the folder when it is missing. Throws, with a message for the player, when it is taken
  /// or cannot be written.
  explicit FolderLock(const std::filesystem::path& folder);

 private:
  Descriptor folder_;
};

}  // namespace vorqa::engine
