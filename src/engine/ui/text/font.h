#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/math.h"

namespace vorqa::engine {

/// The coverage of one rasterised glyph, with an empty pixel on every side.
struct GlyphBitmap {
  IVec2 size{};
  IVec2 origin{};                      ///< Its bottom left corner, in pixels from the pen.
  std::vector<std::uint8_t> coverage;  ///< Row by row from the top.
};

/// A scalable typeface. Measures are in ems: fractions of the font size.
class Font final : public Asset {
 public:
  /// A glyph's number in its font; 0 is the box that stands for a missing one.
  using Glyph = unsigned;

  /// From the bytes of a TrueType or OpenType file, which are parsed on first use. A font that
  /// cannot be parsed says so in the log and has no glyphs.
  Font(std::string path, std::string bytes);
  ~Font() override;

  /// A glyph of a shaped text.
  struct ShapedGlyph {
    Glyph glyph = 0;
    std::size_t character = 0;  ///< The first of the characters it shows, by index in the text.
    float advance = 0;          ///< Its own, as if it stood alone.
    float adjustment = 0;       ///< Added to the advance by the font's rules, such as its kerning.
    Vec2 offset{};              ///< From the pen, up positive, as for a mark above a letter.
  };

  Glyph GlyphOf(char32_t character) const;
  bool Has(char32_t character) const { return GlyphOf(character) != 0; }
  /// The glyphs that show `text` by the font's own rules of substitution and positioning, in the
  /// order of the text. Without `ligatures`, each letter keeps a glyph of its own.
  std::vector<ShapedGlyph> Shape(std::u32string_view text, bool ligatures) const;
  /// The height of capital letters.
  float CapHeight() const;

  /// The glyph at `pixels` to the em, grown on all sides by `outline` pixels.
  GlyphBitmap Rasterise(Glyph glyph, int pixels, float outline) const;

 private:
  struct Face;

  Face& Open() const;

  std::string bytes_;
  mutable std::unique_ptr<Face> face_;
};

}  // namespace vorqa::engine
