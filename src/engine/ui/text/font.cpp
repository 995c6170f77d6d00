#include "engine/ui/text/font.h"

#include <ft2build.h>
#include <hb.h>

#include <algorithm>
#include <cmath>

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

bool IsJapaneseScript(hb_script_t script) {
  return script == HB_SCRIPT_HAN || script == HB_SCRIPT_HIRAGANA || script == HB_SCRIPT_KATAKANA;
}

/// A stretch of a text in one script.
struct ScriptRun {
  std::size_t begin = 0, end = 0;
  hb_script_t script = HB_SCRIPT_COMMON;
};

/// The text cut where its script changes. Digits, punctuation and spaces belong to no script, so
/// they join the run they stand in, or the next one at the start.
std::vector<ScriptRun> ScriptRuns(std::u32string_view text) {
  hb_unicode_funcs_t* const unicode = hb_unicode_funcs_get_default();
  std::vector<ScriptRun> runs{{0, text.size()}};
  for (std::size_t i = 0; i < text.size(); ++i) {
    const hb_script_t script = hb_unicode_script(unicode, text[i]);
    if (script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED ||
        script == HB_SCRIPT_UNKNOWN || script == runs.back().script) {
      continue;
    }
    if (runs.back().script == HB_SCRIPT_COMMON) {
      runs.back().script = script;
    } else {
      runs.back().end = i;
      runs.push_back({i, text.size(), script});
    }
  }
  return runs;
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
  FT_Face face = nullptr;                    // null when the bytes are no font
  hb_font_t* shaper = nullptr;               // measures in font units, and knows no glyph then
  hb_buffer_t* buffer = hb_buffer_create();  // reused by every call to Shape
  unsigned unitsPerEm = 0;
  float capHeight = kUsualCapHeight;

  ~Face() {
    hb_buffer_destroy(buffer);
    hb_font_destroy(shaper);
    FT_Done_FreeType(library);
  }

  float Ems(long units) const { return static_cast<float>(units) / unitsPerEm; }
};

Font::Font(std::string path, std::string bytes)
    : Asset(std::move(path)), bytes_(std::move(bytes)) {}

Font::~Font() = default;

Font::Face& Font::Open() const {
  if (face_) return *face_;
  face_ = std::make_unique<Face>();
  // Both libraries read the same bytes, which live as long as the font, so glyph numbers agree.
  hb_blob_t* blob =
      hb_blob_create(bytes_.data(), bytes_.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  hb_face_t* shapes = hb_face_create(blob, 0);
  face_->unitsPerEm = hb_face_get_upem(shapes);
  face_->shaper = hb_font_create(shapes);
  hb_font_set_scale(face_->shaper, face_->unitsPerEm, face_->unitsPerEm);
  hb_face_destroy(shapes);
  hb_blob_destroy(blob);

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

std::vector<Font::ShapedGlyph> Font::Shape(std::u32string_view text, bool ligatures) const {
  static constexpr hb_feature_t kNoLigatures[] = {
      {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
      {HB_TAG('c', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}};
  const Face& face = Open();
  std::vector<ShapedGlyph> glyphs;
  hb_buffer_t* const buffer = face.buffer;
  for (const auto [begin, end, script] : ScriptRuns(text)) {
    hb_buffer_clear_contents(buffer);
    // The rest of the text is context, as a rule that looks beyond the run needs.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()),
                        std::ssize(text), begin, end - begin);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);  // as every language the game ships
    hb_buffer_set_script(buffer, script);
    // Not the system's language, which would make the forms differ from one machine to another.
    hb_buffer_set_language(
        buffer, IsJapaneseScript(script) ? hb_language_from_string("ja", -1) : HB_LANGUAGE_INVALID);
    hb_shape(face.shaper, buffer, ligatures ? nullptr : kNoLigatures,
             ligatures ? 0 : std::size(kNoLigatures));
    unsigned count = 0;
    const hb_glyph_info_t* const infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* const positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    for (unsigned i = 0; i < count; ++i) {
      const float advance = face.Ems(hb_font_get_glyph_h_advance(face.shaper, infos[i].codepoint));
      glyphs.push_back({infos[i].codepoint, infos[i].cluster, advance,
                        face.Ems(positions[i].x_advance) - advance,
                        Vec2(face.Ems(positions[i].x_offset), face.Ems(positions[i].y_offset))});
    }
  }
  return glyphs;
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
