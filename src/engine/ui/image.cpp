/*
 * Works out where a picture lies in its node's rectangle and paints it as one quad or as nine.
 * Fitted places the whole picture, Filled narrows what may show, and the brush cuts each piece to
 * that part along with its texture coordinates. A RawImage also tells its texture the size and
 * part that the layout shows, before it is preloaded or painted.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/draw/canvas.h"
#include "engine/template/fields.h"

namespace vorqa::engine {
namespace {

constexpr Rect kWholePicture{{0, 0}, {1, 1}};

/// Paints pieces of one picture, cut to the part that shows.
struct Brush {
  Painter& painter;
  const Texture* texture;
  Color color;
  Rect visible;

  void Paint(Rect rect, Rect uv) const {
    const Rect cut{glm::max(rect.min, visible.min), glm::min(rect.max, visible.max)};
    // Also drops pieces without width or height, such as a border of 0, so that uvAt doesn't
    // divide by zero.
    if (cut.min.x >= cut.max.x || cut.min.y >= cut.max.y) return;
    const auto uvAt = [&](Vec2 point) {
      // The coordinates are cut in proportion: when the left half of a piece shows, u ends halfway
      // too, and the picture is cropped and not squeezed.
      return uv.min + (point - rect.min) / rect.Size() * uv.Size();
    };
    painter.Quad(texture, cut, color, {uvAt(cut.min), uvAt(cut.max)});
  }
};

Rect Fitted(const Texture& texture, Rect space, Fit fit) {
  if (fit == Fit::Stretch) return space;
  const Vec2 size = glm::max(texture.Size(), 1.f);
  const Vec2 ratio = space.Size() / size;
  // For a 200 by 100 picture in a 100 by 100 space the ratios are 0.5 and 1. Contain takes 0.5 and
  // gives 100 by 50; Cover takes 1 and gives 200 by 100, centred, with 50 hanging over on either
  // side.
  const float scale = fit == Fit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
  return Rect::Around(space.Center(), size * scale);
}

Rect Filled(Rect rect, float fill, Image::Edge from) {
  const Vec2 hidden = rect.Size() * (1 - std::clamp(fill, 0.f, 1.f));
  if (from == Image::Edge::Left) rect.max.x -= hidden.x;
  if (from == Image::Edge::Right) rect.min.x += hidden.x;
  if (from == Image::Edge::Bottom) rect.max.y -= hidden.y;
  if (from == Image::Edge::Top) rect.min.y += hidden.y;
  return rect;
}

void PaintSliced(const Brush& brush, Rect rect, Vec4 slice) {
  // The slice is ordered left, top, right, bottom, so the low corner takes items 0 and 3, and the
  // high corner 2 and 1.
  const Vec2 low{slice[0], slice[3]}, high{slice[2], slice[1]};
  // Both axes shrink alike, which keeps round corners round.
  const Vec2 room = rect.Size() / glm::max(low + high, 1e-3f);
  // Borders of 30 and 30 across a width of 40 give 2/3, so each is drawn 20 wide. The upper limit
  // of 1 keeps borders from growing in a large rectangle.
  const float scale = std::clamp(std::min(room.x, room.y), 0.f, 1.f);
  const Vec2 size = glm::max(brush.texture->Size(), 1.f);
  const Vec2 at[] = {rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
  // The borders are not scaled here: shrunken ones still show all of their part of the sprite.
  const Vec2 uv[] = {{0, 0}, low / size, 1.f - high / size, {1, 1}};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      brush.Paint({{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}},
                  {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}});
    }
  }
}

/// Tells a picture that its whole is drawn at `rect` of the node, of which `space` shows. The sizes
/// are the layout's, in design pixels, and not what an animation makes of them.
void ShowIn(const Texture& texture, const Node& node, Rect rect, Rect space) {
  // An empty rectangle has no size to report, and the fractions below would divide by zero.
  const Vec2 size = rect.Size();
  if (size.x <= 0 || size.y <= 0) return;
  const Canvas* canvas = node.GetAbove<Canvas>();
  const Rect cut{glm::max(rect.min, space.min), glm::min(rect.max, space.max)};
  texture.ShowAt(size * (canvas ? canvas->ScaleFactor() : 1.f),
                 {(cut.min - rect.min) / size, (cut.max - rect.min) / size});
}

void DescribeFit(Fields& fields, Fit& fit) { fields("fit", fit, {"stretch", "contain", "cover"}); }

}  // namespace

void Image::Paint(Painter& painter) {
  const Rect space = node()->LocalRect();
  const bool sliced = sprite && slice != Vec4(0);
  const Rect rect = sprite && !sliced ? Fitted(*sprite, space, fit) : space;
  const Brush brush{painter, sprite.get(), color,
                    Filled(fit == Fit::Contain ? rect : space, fill, fillFrom)};
  if (sliced) {
    PaintSliced(brush, rect, slice);
  } else {
    brush.Paint(rect, kWholePicture);
  }
}

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("sprite", sprite);
  fields("slice", slice);
  fields("fill", fill);
  fields("fillFrom", fillFrom, {"left", "right", "bottom", "top"});
  DescribeFit(fields, fit);
}

void RawImage::Preload(const Texture& picture) const {
  const Rect space = node()->LocalRect();
  // Has to come before Preload, which decodes for the size and part given here.
  ShowIn(picture, *node(), Fitted(picture, space, fit), space);
  picture.Preload();
}

void RawImage::Paint(Painter& painter) {
  if (!texture) return;
  const Rect space = node()->LocalRect();
  const Rect rect = Fitted(*texture, space, fit);
  // Repeated at each painting, so that the texture learns of a changed layout.
  ShowIn(*texture, *node(), rect, space);
  Brush{painter, texture.get(), color, space}.Paint(rect, kWholePicture);
}

void RawImage::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("texture", texture);
  DescribeFit(fields, fit);
}

REGISTER_COMPONENT(Image);
REGISTER_COMPONENT(RawImage);

}  // namespace vorqa::engine
