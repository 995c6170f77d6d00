#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "engine/draw/texture.h"
#include "engine/ui/text/font.h"

namespace vorqa::engine {

/// A rasterised glyph.
struct GlyphPicture {
  std::shared_ptr<Texture> texture;  ///< Null for a glyph without ink.
  Rect rect;                         ///< In ems from the pen.
};

/// Rasterises each glyph once for each of a few sizes; a service.
class GlyphCache {
 public:
  /// `size` is in design pixels to the em, `outline` in ems. The answer lives as long as the cache.
  const GlyphPicture& Get(const std::shared_ptr<Font>& font, Font::Glyph glyph, float size,
                          float outline);
  /// Whether Get with these would find the glyph already rasterised.
  bool Has(const std::shared_ptr<Font>& font, Font::Glyph glyph, float size, float outline) const;

 private:
  using Key = std::tuple<std::shared_ptr<Font>, Font::Glyph, int, int>;

  static Key KeyOf(const std::shared_ptr<Font>& font, Font::Glyph glyph, float size, float outline);

  // Font, glyph, pixels to the em, and the outline in quarters of a pixel.
  std::map<Key, GlyphPicture> pictures_;
};

}  // namespace vorqa::engine
