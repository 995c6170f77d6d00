#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/template/fields.h"

namespace vorqa::engine {

/// A new component of a registered class; null for an unknown name.
std::unique_ptr<Component> MakeComponent(std::string_view name);

/// The name that the component's class is registered under; empty when it is not.
std::string_view RegisteredName(const Component& component);

/// The fields that the component describes, in order.
std::vector<Fields::Field> ListFields(Component& component);

}  // namespace vorqa::engine
