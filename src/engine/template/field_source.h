#pragma once

#include "engine/template/fields.h"
#include "engine/template/template.h"

namespace vorqa::engine {

/// Where the names in a field's value are looked up.
class FieldSource {
 public:
  const Node* root;  ///< Of the tree being made; names are not looked up above it.
  Node* node;
  const Template::Assets& assets;
};

}  // namespace vorqa::engine
