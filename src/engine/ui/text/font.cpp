#include "engine/ui/text/font.h"

#include <ft2build.h>

#include <algorithm>
#include <cmath>

#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include "engine/core/log.h"

namespace vorqa::engine {
namespace {

constexpr float kUsualCapHeight = 0.71f;

void Grow(FT_Glyph& glyph, float pixels) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(glyph->library, &stroker)) return;
  FT_Stroker_Set(stroker, std::lround(pixels * 64), FT_STROKER_LINECAP_ROUND,
                 FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
  FT_Stroker_Done(stroker);
}

GlyphBitmap CopyOf(const FT_BitmapGlyphRec& glyph) {
  const IVec2 ink(glyph.bitmap.width, glyph.bitmap.rows);
  if (ink.x == 0 || ink.y == 0) return {};
  GlyphBitmap copy{ink + 2, IVec2(glyph.left, glyph.top - ink.y) - 1};
  copy.coverage.resize(copy.size.x * copy.size.y);
  for (int y = 0; y < ink.y; ++y) {
    std::copy_n(glyph.bitmap.buffer + y * glyph.bitmap.pitch, ink.x,
                &copy.coverage[(y + 1) * copy.size.x + 1]);
  }
  return copy;
}

}  // namespace

/// The parsed font. It has a library of its own, since a font may outlive the Runtime.
struct Font::Face {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  float capHeight = kUsualCapHeight;

  ~Face() { FT_Done_FreeType(library); }

  float Ems(FT_Pos units) const { return static_cast<float>(units) / face->units_per_EM; }
};

Font::Font(std::string path, std::string bytes)
    : Asset(std::move(path)), bytes_(std::move(bytes)) {}

Font::~Font() = default;

Font::Face& Font::Open() const {
  if (face_) return *face_;
  face_ = std::make_unique<Face>();
  FT_Face face = nullptr;
  if (FT_Init_FreeType(&face_->library) ||
      FT_New_Memory_Face(face_->library, reinterpret_cast<const FT_Byte*>(bytes_.data()),
                         std::ssize(bytes_), 0, &face) ||
      !FT_IS_SCALABLE(face)) {
    LogError("{} is not a usable font", path());
    return *face_;
  }
  face_->face = face;
  if (FT_Get_Char_Index(face, 'H') && !FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE)) {
    face_->capHeight = face_->Ems(face->glyph->metrics.horiBearingY);
  }
  return *face_;
}

Font::Glyph Font::GlyphOf(char32_t character) const {
  return FT_Get_Char_Index(Open().face, character);
}

float Font::Advance(Glyph glyph) const {
  FT_Fixed units = 0;
  return FT_Get_Advance(Open().face, glyph, FT_LOAD_NO_SCALE, &units) ? 0 : face_->Ems(units);
}

float Font::Kerning(Glyph left, Glyph right) const {
  FT_Vector units{};
  if (FT_Get_Kerning(Open().face, left, right, FT_KERNING_UNSCALED, &units)) return 0;
  return face_->Ems(units.x);
}

float Font::CapHeight() const { return Open().capHeight; }

GlyphBitmap Font::Rasterise(Glyph glyph, int pixels, float outline) const {
  const FT_Face face = Open().face;
  FT_Glyph shape = nullptr;
  // Hinting would fit the outline to pixels that are not the screen's.
  if (!face || FT_Set_Pixel_Sizes(face, 0, pixels) ||
      FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
      FT_Get_Glyph(face->glyph, &shape)) {
    return {};
  }
  if (outline > 0) Grow(shape, outline);
  GlyphBitmap bitmap;
  if (!FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true)) {
    bitmap = CopyOf(*reinterpret_cast<FT_BitmapGlyph>(shape));
  }
  FT_Done_Glyph(shape);
  return bitmap;
}

}  // namespace vorqa::engine
