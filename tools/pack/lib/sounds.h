#pragma once

#include <string>

#include "pack/lib/sources.h"

namespace vorqa::pack {

/// The MP3 file that the text of a `*.sox` recipe makes.
std::string Synthesise(const std::string& recipe, const Cache& cache);

}  // namespace vorqa::pack
