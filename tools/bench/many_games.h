#pragma once

#include <cstdint>
#include <filesystem>

namespace vorqa::bench {

/// How many more bytes the process holds.
struct Growth {
  std::int64_t heap = 0;  ///< Allocated and not freed.
  std::int64_t resident = 0;
};

/// Plays game after game, every other one to its celebration, and compares the memory after two.
Growth PlayManyGames(const std::filesystem::path& dataDir, int firstGame, int lastGame);

}  // namespace vorqa::bench
