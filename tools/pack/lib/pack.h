#pragma once

#include <filesystem>
#include <string>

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

}  // namespace vorqa::pack
