/*
 * Fits rectangles to the notch: Start and each UpdateSafeArea event read the inset anew and hand
 * it to the subclass's Apply.
 */
#include "shell/bars/safe_area.h"

#include "engine/template/fields.h"
#include "services/platform/platform.h"
#include "shell/events/menu_events.h"

namespace vorqa::shell {
namespace {

constexpr float kBarHeight = 112;

}  // namespace

void SafeArea::Awake() {
  RegisterEvent<UpdateSafeArea>(this, [this](auto&) { Refresh(); });
}

void SafeArea::Refresh() { Apply(services::Platform::Instance().GetSafeAreaMaxY()); }

void MenuSafeArea::Apply(float inset) {
  node()->SetSizeDelta({node()->SizeDelta().x, inset + kBarHeight});
}

void TopSafeArea::Awake() {
  // Taken before the first Apply, so that insets replace each other instead of adding up: from a
  // top of 0, insets of 80 and then 50 give -80, then -50.
  offsetMax_ = node()->OffsetMin() + node()->SizeDelta();
  SafeArea::Awake();
}

void TopSafeArea::Apply(float inset) {
  node()->SetOffsets(node()->OffsetMin(), offsetMax_ - Vec2(0, inset));
}

REGISTER_COMPONENT(MenuSafeArea);
REGISTER_COMPONENT(TopSafeArea);

}  // namespace vorqa::shell
