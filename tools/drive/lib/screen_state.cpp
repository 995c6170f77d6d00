/*
 * Reads from the live scene what a player could see and press. A button counts only if the
 * engine's own hit test, at one of 25 points on it, returns that very widget, so whatever lies
 * over it is taken into account. Points stay in engine coordinates during the search and are
 * flipped once, when the button is stored.
 */
#include "drive/lib/screen_state.h"

#include <algorithm>
#include <optional>

#include "engine/draw/canvas.h"
#include "engine/draw/list/scene_walk.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_router.h"
#include "framework/ui/ui_manager.h"

namespace vorqa::drive {
namespace {

/// Where a button is tried, along each side: the middle first, since a part may be covered.
constexpr float kTries[] = {0.5f, 0.25f, 0.75f, 0.05f, 0.95f};

// Climbs to the root, since one transparent group hides all that lies below it. A group that is
// not running is ignored, whatever its alpha.
bool IsFadedOut(const Node* node) {
  if (!node) return false;
  const CanvasGroup* group = node->Get<CanvasGroup>();
  return (group && group->IsRunning() && group->alpha <= 0) || IsFadedOut(node->Parent());
}

std::optional<Vec2> PointThatReaches(const Widget& widget) {
  const Node* node = widget.node();
  const Canvas* canvas = node->GetAbove<Canvas>();
  if (!canvas || !canvas->camera || !widget.IsInteractable() || IsFadedOut(node)) return {};
  const Rect rect = node->LocalRect();
  for (const float y : kTries) {
    for (const float x : kTries) {
      const Vec3 world = node->ToWorld({glm::mix(rect.min, rect.max, Vec2(x, y)), 0});
      // Rounded before the test, so that the point returned is the very one that was tried and not
      // a neighbour across an edge.
      const Vec2 point = glm::round(canvas->camera->WorldToScreen(world));
      if (Rect{{}, ScreenSize()}.Contains(point) && WidgetAt(point) == &widget) return point;
    }
  }
  return {};
}

std::vector<std::string> ShowingPanels() {
  std::vector<std::string> paths;
  for (const UIPanel* panel : UIManager::Instance().Panels()) {
    if (panel->node()->IsActive()) paths.push_back(panel->node()->name);
  }
  return paths;
}

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (const Graphic* graphic : VisibleGraphics()) {
    if (const auto* label = dynamic_cast<const Label*>(graphic)) texts.push_back(label->text);
  }
  return texts;
}

}  // namespace

ScreenState ReadScreenState() {
  return {ShowingPanels(), ReachableButtons(), VisibleTexts(), ReadPiles()};
}

std::vector<ButtonState> ReachableButtons() {
  std::vector<ButtonState> buttons;
  for (const Selectable* button : GetScene().FindAll<Selectable>()) {
    if (const std::optional<Vec2> point = PointThatReaches(*button)) {
      buttons.push_back({button->node()->name, FlipY(*point)});
    }
  }
  return buttons;
}

bool CanPress(std::string_view button) {
  return std::ranges::count(ReachableButtons(), button, &ButtonState::name) > 0;
}

// Its own inverse: on a screen 600 high, y = 100 becomes 500 and 500 becomes 100 again.
Vec2 FlipY(Vec2 point) { return {point.x, ScreenSize().y - point.y}; }

}  // namespace vorqa::drive
