#include "engine/ui/text/glyph_cache.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace vorqa::engine {
namespace {

/// Glyphs are as dense as the UI's pictures, so that both stay sharp in a large window.
constexpr float kDensity = 2;
constexpr float kFewestPixels = 16;
constexpr float kMostPixels = 384;

/// Four sizes to a doubling, so that texts of nearly one size share their glyphs. It rounds down
/// because a denser glyph would be drawn from its first mipmap, which is softer.
int RasterSize(float size) {
  const unsigned wanted = std::clamp(size * kDensity, kFewestPixels, kMostPixels);
  const unsigned step = std::bit_floor(wanted) / 4;
  return wanted / step * step;
}

GlyphPicture Rasterise(const Font& font, Font::Glyph glyph, int pixels, float outline) {
  const GlyphBitmap bitmap = font.Rasterise(glyph, pixels, outline);
  if (bitmap.coverage.empty()) return {};
  Bitmap picture = Bitmap::FromCoverage(bitmap.size, bitmap.coverage.data(), bitmap.size.x);
  const float em = pixels;
  return {std::make_shared<Texture>(font.path(), std::move(picture)),
          {Vec2(bitmap.origin) / em, Vec2(bitmap.origin + bitmap.size) / em}};
}

}  // namespace

GlyphCache::Key GlyphCache::KeyOf(const std::shared_ptr<Font>& font, Font::Glyph glyph, float size,
                                  float outline) {
  const int pixels = RasterSize(size);
  return {font, glyph, pixels, std::lround(outline * pixels * 4)};
}

const GlyphPicture& GlyphCache::Get(const std::shared_ptr<Font>& font, Font::Glyph glyph,
                                    float size, float outline) {
  const auto [entry, isNew] = pictures_.try_emplace(KeyOf(font, glyph, size, outline));
  if (isNew) {
    const auto& [_, __, pixels, quarters] = entry->first;
    entry->second = Rasterise(*font, glyph, pixels, quarters / 4.f);
  }
  return entry->second;
}

bool GlyphCache::Has(const std::shared_ptr<Font>& font, Font::Glyph glyph, float size,
                     float outline) const {
  return pictures_.contains(KeyOf(font, glyph, size, outline));
}

}  // namespace vorqa::engine
