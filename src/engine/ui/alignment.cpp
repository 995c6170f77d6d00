/*
 * Turns an anchor's name into fractions.
 */
#include "engine/ui/alignment.h"

#include "engine/template/fields.h"

namespace vorqa::engine {

void ReadField(const FieldValue& value, Alignment& alignment) {
  const int index = value.IndexIn({"bottom-left", "bottom", "bottom-right", "left", "center",
                                   "right", "top-left", "top", "top-right"});
  // Names run in rows from the bottom: "right" is index 5, which gives (1, 0.5).
  alignment = {index % 3 * 0.5f, index / 3 * 0.5f};
}

}  // namespace vorqa::engine
