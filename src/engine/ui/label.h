#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/draw/graphic.h"
#include "engine/ui/alignment.h"

namespace vorqa::engine {

class Font;

/// A UTF-8 text in its node's rectangle. A side of the rectangle that is 0 sets no limit.
class Label final : public Graphic {
 public:
  /// Which side of the node follows the text at the end of every frame.
  enum class Grow { None, Width, Height };

  Label();
  ~Label() override;

  std::string text;
  /// "font/regular.ttf" when null. Characters that it lacks come from "font/fallback.ttf".
  std::shared_ptr<Font> font;
  /// Pixels to the em.
  float fontSize = 32;
  Alignment align;
  /// Breaks lines at spaces and between Japanese characters; "\n" always breaks.
  bool wrap = true;
  /// Goes below `fontSize` as far as it takes for the text to fit.
  bool shrink = true;
  Grow grow = Grow::None;
  /// From one baseline to the next, in ems.
  float lineHeight = 1.25f;
  /// Added between characters, in pixels at `fontSize`.
  float letterSpacing = 0;
  /// The outline's width in pixels at `fontSize`.
  float outline = 0;
  Color outlineColor{0, 0, 0};
  /// Where a copy of the text lies behind it; none at (0, 0).
  Vec2 shadow{};
  Color shadowColor{0, 0, 0, 0.35f};

  /// May move the text's vertices, four to a glyph, before each drawing.
  std::function<void(std::span<Vertex>)> onVertices;

  /// The space that the text takes as it is drawn, after wrapping and shrinking.
  Vec2 TextSize();
  /// The font size after shrinking.
  float FittedSize();
  int LineCount();
  /// Sizes the node by `grow` now.
  void ApplyGrow();
  /// Rasterises the glyphs that `text` would be drawn with as the label is now, and has another
  /// thread get them into video memory, so that the frame that first shows it finds them ready.
  /// What is drawn is the same without it. False when it stopped after `mostNew` new glyphs, so
  /// that a later call goes on.
  bool Prepare(std::string_view text, int mostNew = std::numeric_limits<int>::max());

  void Paint(Painter& painter) override;
  void Describe(Fields& fields) override;

 private:
  struct Cache;

  void OnEnable() override;
  void OnDisable() override;
  Cache& Refresh();

  std::unique_ptr<Cache> cache_;
};

}  // namespace vorqa::engine
