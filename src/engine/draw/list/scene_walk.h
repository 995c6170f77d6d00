#pragma once

#include <vector>

#include "engine/draw/graphic.h"
#include "engine/draw/list/draw_list.h"

namespace vorqa::engine {

/// Fills the list with what the cameras see, or `only` one, for a picture of that many pixels.
void BuildDrawList(DrawList& list, IVec2 pixels, const Camera* only = nullptr);

/// The graphics that are on the screen and neither faded out nor clipped away, in drawing order.
std::vector<Graphic*> VisibleGraphics();

}  // namespace vorqa::engine
