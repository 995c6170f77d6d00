#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/archive.h"

namespace vorqa::pack {

/// What one content build reads and writes.
struct PackOptions {
  std::filesystem::path source;  ///< Laid out as docs/content.md says.
  std::filesystem::path output;  ///< A game's RuntimeOptions::contentDir.
  std::filesystem::path cache;   ///< Several builds may share one, also at the same time.
  std::string key;
};

/// Brings the output up to date with the sources. Throws with a line for each source that is wrong,
/// and then leaves the output as it was.
void Pack(const PackOptions& options);

/// Writes a built bundle anew, with each of its files as `change` leaves it, as tests and the
/// benchmark do to give the game other content.
void RewriteBundle(const std::filesystem::path& bundle, std::string_view key,
                   const std::function<void(engine::ArchiveFile&)>& change);

}  // namespace vorqa::pack
