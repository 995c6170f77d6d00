#pragma once

#include "engine/scene/component.h"
#include "table/touch/touch_target.h"

namespace vorqa::table {

/// The outline of an empty pile. Cards can be dropped on it; a touch means nothing to it.
class PlaceholderCard final : public Component, public IGetExtra {};

}  // namespace vorqa::table
