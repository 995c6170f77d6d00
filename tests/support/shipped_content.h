#pragma once

#include "engine/assets/bundle.h"
#include "engine/assets/content_layout.h"
#include "engine/runtime/runtime.h"

namespace vorqa::test {

/// One of the game's own bundles, such as "common.ab". FindAsset looks into it while it is held.
inline std::shared_ptr<Bundle> OpenShippedBundle(std::string_view name) {
  SetBundleKey(BuildBundleKey());
  return Bundle::FromFile(DefaultContentDir() / content_layout::kBundleFolder / name);
}

}  // namespace vorqa::test
