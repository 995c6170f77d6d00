#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/ui/text/font.h"

namespace vorqa::engine {

/// Everything apart from the text itself that decides where its glyphs go.
struct TextFormat {
  std::shared_ptr<Font> font, fallback;
  float size = 0;           ///< Pixels to the em, before shrinking.
  Vec2 space{};             ///< In pixels; a side of 0 sets no limit.
  float lineHeight = 0;     ///< In ems.
  float letterSpacing = 0;  ///< In ems.
  bool wrap = false;
  bool shrink = false;

  bool operator==(const TextFormat&) const = default;
};

/// A visible glyph, `x` ems from the start of its line and `y` up from its baseline.
struct PlacedGlyph {
  Font::Glyph glyph = 0;
  bool fromFallback = false;
  float x = 0, y = 0;
};

/// One line of a text, in ems.
struct TextLine {
  std::vector<PlacedGlyph> glyphs;
  float width = 0;
  float baseline = 0;  ///< Down from the top of the text.
};

/// A text broken into lines at the size at which it fits.
struct TextBlock {
  std::vector<TextLine> lines;
  float size = 0;  ///< Pixels to the em.
  Vec2 extent{};   ///< In pixels.
};

/// Without a font there are no lines.
TextBlock Typeset(std::string_view text, const TextFormat& format);

}  // namespace vorqa::engine
