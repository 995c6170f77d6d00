/*
 * Hands a graphic's colour, sorting order and pointer flag to Fields by name.
 */
#include "engine/draw/graphic.h"

#include "engine/template/fields.h"

namespace vorqa::engine {

void Graphic::Describe(Fields& fields) {
  fields("color", color);
  fields("sortingOrder", sortingOrder);
  fields("catchesPointer", catchesPointer);
}

}  // namespace vorqa::engine
