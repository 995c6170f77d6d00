/*
 * Decides from two version texts whether the local one is ahead or the remote should be fetched.
 * Equal texts and texts with too few dots are settled first, and only the rest are parsed.
 */
#include "framework/util/build_config.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/parse.h"

namespace vorqa::framework::BuildConfig {
namespace {

using Numbers = std::array<int, 3>;

bool HasThreeParts(std::string_view version) { return std::ranges::count(version, '.') >= 2; }

std::optional<Numbers> ParseNumbers(std::string_view version) {
  Numbers numbers{};
  for (int& number : numbers) {
    const std::string_view part = version.substr(0, version.find('.'));
    const std::optional<int> parsed = ParseNumber<int>(part);
    if (!parsed) return std::nullopt;
    number = *parsed;
    // The last part may have no dot after it, so the cut is limited to what is left: "1.0.7",
    // "0.7", "7", then empty.
    version.remove_prefix(std::min(version.size(), part.size() + 1));
  }
  return numbers;
}

}  // namespace

VersionCheck CheckIsNewVersion(std::string_view versionA, std::string_view versionB) {
  if (versionA == versionB) return VersionCheck::Same;
  if (!HasThreeParts(versionA) || !HasThreeParts(versionB)) return VersionCheck::FetchRemote;
  const auto local = ParseNumbers(versionA);
  const auto remote = ParseNumbers(versionB);
  if (!local || !remote) {
    LogError("parse version error. clientversion: {} serverversion: {}", versionA, versionB);
    return VersionCheck::Same;
  }
  // Arrays compare number by number from the left, so 1.0.10 is above 1.0.9, which a text
  // comparison would reverse.
  return *local > *remote ? VersionCheck::LocalIsNewer : VersionCheck::FetchRemote;
}

}  // namespace vorqa::framework::BuildConfig
