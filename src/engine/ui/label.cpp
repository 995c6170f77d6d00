/*
 * Turns text into textured quads in two cached steps. Refresh typesets again when the text or its
 * format differs from the last time, and Paint rebuilds the mesh when the block is new or the look
 * has changed. Fields are public and set freely, so changes are found by comparing with the cached
 * inputs and not by notification. Measuring goes through the same Refresh as drawing, so sizes
 * agree with what is painted. Prepare fills the shared glyph cache ahead of time and leaves the
 * label's own cache alone.
 */
#include "engine/ui/label.h"

#include <algorithm>

#include "engine/runtime/service.h"
#include "engine/scene/running_list.h"
#include "engine/template/fields.h"
#include "engine/ui/text/glyph_cache.h"
#include "engine/ui/text/typesetting.h"

namespace vorqa::engine {
namespace {

constexpr std::size_t kCorners = 4;

/// The fonts that labels use unless told otherwise, found once their bundle is open; a service.
class StandardFonts {
 public:
  const std::shared_ptr<Font>& Regular() { return Find(regular_, "font/regular.ttf"); }
  const std::shared_ptr<Font>& Fallback() { return Find(fallback_, "font/fallback.ttf"); }

 private:
  static const std::shared_ptr<Font>& Find(std::shared_ptr<Font>& font, std::string_view path) {
    // A font that isn't found leaves the pointer null, so the next call looks again. Once found it
    // is kept.
    if (!font) font = std::dynamic_pointer_cast<Font>(FindAsset(path));
    return font;
  }

  std::shared_ptr<Font> regular_, fallback_;
};

/// What decides a label's quads once its text is typeset.
struct Look {
  Rect rect;
  Alignment align;
  Color color;
  float outline = 0;  // in ems
  Color outlineColor;
  Vec2 shadow{};
  Color shadowColor;

  bool operator==(const Look&) const = default;
};

/// Glyph quads in drawing order, with a texture for each.
struct Mesh {
  std::vector<const Texture*> textures;
  std::vector<Vertex> vertices;

  void Add(const Texture* texture, Rect rect, Color color) {
    textures.push_back(texture);
    // Corners go round from the bottom left by way of the bottom right. Paint relies on there
    // being kCorners vertices for each texture.
    for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
      vertices.push_back({{rect.min + uv * rect.Size(), 0}, uv, color});
    }
  }
};

float InEms(const Label& label, float pixels) {
  // A width of 4 pixels at font size 32 is 0.125 em, and so shrinks along with the text. A font
  // size of 0 gives 0 and not a division by zero.
  return label.fontSize > 0 ? pixels / label.fontSize : 0;
}

/// What the label's text would be typeset with now.
TextFormat FormatOf(Label& label) {
  StandardFonts& standard = Service<StandardFonts>();
  // The side that grows is passed as 0, meaning no limit. Otherwise the size left by the previous
  // text would wrap or shrink the new one.
  const Vec2 space = label.node()->Size();
  return {.font = label.font ? label.font : standard.Regular(),
          .fallback = standard.Fallback(),
          .size = label.fontSize,
          .space = {label.grow == Label::Grow::Width ? 0 : space.x,
                    label.grow == Label::Grow::Height ? 0 : space.y},
          .lineHeight = label.lineHeight,
          .letterSpacing = InEms(label, label.letterSpacing),
          .wrap = label.wrap,
          .shrink = label.shrink};
}

Look LookOf(Label& label) {
  return {label.node()->LocalRect(), label.align,  label.color,      InEms(label, label.outline),
          label.outlineColor,        label.shadow, label.shadowColor};
}

Mesh BuildMesh(const TextBlock& block, const TextFormat& format, const Look& look) {
  Mesh mesh;
  GlyphCache& glyphs = Service<GlyphCache>();
  const Rect place = look.align.Place(block.extent, look.rect);
  const auto addLayer = [&](float outline, Vec2 offset, Color color) {
    for (const TextLine& line : block.lines) {
      // Lines are aligned within the block as the block is within the node: a line of 120 in a
      // block of 200 is indented by 40 when centred.
      const float indent = (block.extent.x - line.width * block.size) * look.align.x;
      const Vec2 start = Vec2(place.min.x + indent, place.max.y) + offset;
      for (const auto& [glyph, fromFallback, x, y] : line.glyphs) {
        const auto& [texture, rect] =
            glyphs.Get(fromFallback ? format.fallback : format.font, glyph, block.size, outline);
        // The other glyphs keep their places, as each position comes from the typesetting and not
        // from the quad before it.
        if (!texture) continue;
        // Lines hang from the top of the block, so the baseline is subtracted. Positions are in
        // ems until they are multiplied by the block's size, which is the one after shrinking.
        const Vec2 pen = start + Vec2(x, y - line.baseline) * block.size;
        mesh.Add(texture.get(), {pen + rect.min * block.size, pen + rect.max * block.size}, color);
      }
    }
  };
  // The shadow and the outline fade with the text when its colour is made transparent.
  const auto faded = [&](Color color) { return color.WithAlpha(color.a * look.color.a); };
  // Each layer covers the whole text before the next begins, from back to front. Glyph by glyph,
  // the outline of one letter would cover the face of the letter before it.
  if (look.shadow != Vec2(0)) addLayer(look.outline, look.shadow, faded(look.shadowColor));
  if (look.outline > 0) addLayer(look.outline, {}, faded(look.outlineColor));
  addLayer(0, {}, look.color);
  return mesh;
}

}  // namespace

/// The last results, each beside the inputs it was made from.
struct Label::Cache {
  std::string text;
  TextFormat format;
  TextBlock block;

  // Empty until the block has been drawn once, which makes Paint build the mesh.
  std::optional<Look> look;
  Mesh mesh;
};

Label::Label() : cache_(std::make_unique<Cache>()) {}
// Defined here because the unique_ptr needs the complete Cache to delete it.
Label::~Label() = default;

void Label::OnEnable() { RunningList<Label>::Add(this); }
void Label::OnDisable() { RunningList<Label>::Remove(this); }

Label::Cache& Label::Refresh() {
  TextFormat format = FormatOf(*this);
  // Replacing the whole cache also clears the look, so the mesh of the old text can't outlive its
  // block.
  if (text != cache_->text || format != cache_->format) {
    *cache_ = {text, format, Typeset(text, format)};
  }
  return *cache_;
}

Vec2 Label::TextSize() { return Refresh().block.extent; }
float Label::FittedSize() { return Refresh().block.size; }
int Label::LineCount() { return std::ssize(Refresh().block.lines); }

void Label::ApplyGrow() {
  if (grow == Grow::None) return;
  const int axis = grow == Grow::Width ? 0 : 1;
  Vec2 size = node()->Size();
  size[axis] = TextSize()[axis];
  // Setting the size only on a change leaves the node untouched while the text stays the same.
  if (size != node()->Size()) node()->SetSize(size);
}

// The parameter hides the label's own text, which stays as it is.
bool Label::Prepare(std::string_view text, int mostNew) {
  const TextFormat format = FormatOf(*this);
  const TextBlock block = Typeset(text, format);
  GlyphCache& glyphs = Service<GlyphCache>();
  // The layers of BuildMesh: a shadow takes the outline's glyphs, or the plain ones.
  const float outlined = InEms(*this, outline);
  std::vector<float> layers{0};
  if (outlined > 0) layers.push_back(outlined);
  for (const float layer : layers) {
    for (const TextLine& line : block.lines) {
      for (const PlacedGlyph& placed : line.glyphs) {
        const auto& font = placed.fromFallback ? format.fallback : format.font;
        // The count goes down only for glyphs that are missing. With `mostNew` at 2, the third
        // missing glyph ends the call before it is rasterised, and the next call passes the first
        // two and goes on from there.
        if (!glyphs.Has(font, placed.glyph, block.size, layer) && mostNew-- == 0) return false;
        if (const auto& texture = glyphs.Get(font, placed.glyph, block.size, layer).texture)
          texture->Preload();
      }
    }
  }
  return true;
}

void Label::Paint(Painter& painter) {
  Cache& cache = Refresh();
  const Look look = LookOf(*this);
  // A change of place or colour gets here without typesetting the text again.
  if (cache.look != look) {
    cache.look = look;
    cache.mesh = BuildMesh(cache.block, cache.format, look);
  }

  std::span<const Vertex> vertices = cache.mesh.vertices;
  std::vector<Vertex> moved;
  if (onVertices && !vertices.empty()) {
    // The callback works on a copy, so each drawing starts from the resting positions and
    // movements don't add up. It gets a span and can't change the number of vertices.
    moved = cache.mesh.vertices;
    onVertices(moved);
    vertices = moved;
  }
  for (std::size_t i = 0; i < cache.mesh.textures.size(); ++i) {
    // Texture i belongs to the four vertices from i * 4, so the third glyph uses 8 to 11.
    painter.Quads(cache.mesh.textures[i], vertices.subspan(i * kCorners, kCorners));
  }
}

void Label::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("text", text);
  fields("font", font);
  fields("fontSize", fontSize);
  fields("align", align);
  fields("wrap", wrap);
  fields("shrink", shrink);
  fields("grow", grow, {"none", "width", "height"});
  fields("lineHeight", lineHeight);
  fields("letterSpacing", letterSpacing);
  fields("outline", outline);
  fields("outlineColor", outlineColor);
  fields("shadow", shadow);
  fields("shadowColor", shadowColor);
}

REGISTER_COMPONENT(Label);

}  // namespace vorqa::engine
