/*
 * Paints a sprite or plain rectangle as one quad around the node's origin, after telling the
 * sprite how large it will show.
 */
#include "engine/draw/sprite_renderer.h"

#include "engine/template/fields.h"

namespace vorqa::engine {

REGISTER_COMPONENT(SpriteRenderer);
REGISTER_COMPONENT(SortingGroup);

Vec2 SpriteRenderer::Size() const {
  // A set size wins; otherwise a sprite 200 nominal pixels wide spans 2 units.
  return size == Vec2(0) && sprite ? sprite->Size() / kPixelsPerUnit : size;
}

void SpriteRenderer::Paint(Painter& painter) {
  if (!sprite && size == Vec2(0)) return;
  if (sprite) sprite->ShowAt(painter.OnScreen(Size()));
  painter.Quad(sprite.get(), Rect::Around({}, Size()), color);
}

void SpriteRenderer::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("sprite", sprite);
  fields("size", size);
}

void SortingGroup::Describe(Fields& fields) { fields("sortingOrder", sortingOrder); }

}  // namespace vorqa::engine
