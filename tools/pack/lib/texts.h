#pragma once

#include <set>
#include <span>
#include <string>

#include "engine/assets/archive.h"
#include "pack/lib/system.h"

namespace vorqa::pack {

/// The font file of that name in the system's font folders.
fs::path FindInstalledFont(const std::string& fileName);

/// Fails unless the language tables have the same keys and every font, helped by the fallback, has
/// their glyphs. Returns the keys.
std::set<std::string> CheckTables(std::span<const engine::ArchiveFile* const> tables,
                                  std::span<const engine::ArchiveFile* const> fonts);

}  // namespace vorqa::pack
