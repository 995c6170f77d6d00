#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace vorqa::engine {

/// A built-in resource, which needs no bundle and no key; null when there is none. The path has its
/// extension, as "loading/prefab_loading.prefab" or "config/configVersion.json".
std::shared_ptr<Asset> LoadResource(std::string_view path);

/// Null also when the resource is of another kind.
template <class T>
std::shared_ptr<T> LoadResource(std::string_view path) {
  return std::dynamic_pointer_cast<T>(LoadResource(path));
}

std::vector<std::string> ResourcePaths();

}  // namespace vorqa::engine
