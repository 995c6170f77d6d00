#pragma once

#include <map>
#include <string>

#include "pack/lib/sources.h"

namespace vorqa::pack {

using Placeholders = std::map<std::string, std::string, std::less<>>;

/// A PNG or JPEG file with `density` of its pixels to a nominal pixel.
struct Picture {
  std::string bytes;
  float density = 1;
};

/// The text of an SVG file with its placeholders filled in and its includes in place.
std::string ExpandSvg(const Sources& sources, const std::string& path, const Placeholders& values);

Picture Rasterise(const std::string& svg, const Cache& cache);

}  // namespace vorqa::pack
