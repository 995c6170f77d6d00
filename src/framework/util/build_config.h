#pragma once

#include <string_view>

#include "framework/fwd.h"

namespace vorqa::framework::BuildConfig {

/// What comparing two version texts found.
enum class VersionCheck { Same = 0, LocalIsNewer = 1, FetchRemote = 2 };

/// Compares the first three numbers of a local and a remote version such as "1.0.7". Different
/// texts with fewer parts, or with the same three numbers, are fetched; a part that is no number is
/// logged and counts as the same version.
VersionCheck CheckIsNewVersion(std::string_view versionA, std::string_view versionB);

}  // namespace vorqa::framework::BuildConfig
