/*
 * Decides whether a widget may react, from its own state and the canvas groups over it.
 */
#include "engine/ui/widget.h"

#include "engine/draw/canvas.h"
#include "engine/template/fields.h"

namespace vorqa::engine {

bool Widget::IsInteractable() const {
  if (!IsRunning() || !interactable) return false;
  // Starts at the widget's own node, so a group there counts too.
  for (const Node* above = node(); above; above = above->Parent()) {
    const CanvasGroup* group = above->Get<CanvasGroup>();
    if (group && group->IsRunning() && !group->interactable) return false;
  }
  return true;
}

void Widget::Describe(Fields& fields) { fields("interactable", interactable); }

}  // namespace vorqa::engine
