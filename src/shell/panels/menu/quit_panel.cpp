#include "shell/panels/menu/quit_panel.h"

#include "engine/input/input.h"
#include "engine/runtime/service.h"
#include "engine/template/fields.h"
#include "engine/tween/tweens.h"
#include "framework/ui/ui_kit.h"
#include "services/platform/platform.h"
#include "shell/tables/panel_res.h"

namespace vorqa::shell {
namespace {

/// Seconds for the panel to shrink away first.
constexpr float kQuitDelay = 0.2f;

}  // namespace

void QuitPanel::OnClickBtn(int type) {
  if (type == kQuit) {
    // The panel's level keeps the time, since the panel itself may be gone by then.
    tween::After(node()->Parent(), kQuitDelay,
                 [] { services::Platform::Instance().MoveTaskToBack(); });
  }
  CloseSelf();
}

void QuitPanel::Describe(Fields& fields) {
  UIPanel::Describe(fields);
  fields.Action("OnClickBtn", this, &QuitPanel::OnClickBtn);
}

REGISTER_COMPONENT(QuitPanel);

void PanelPhysics::Update() {
  if (!Service<Input>().WasPressed(Key::Back)) return;
  if (loadingScreen_ || UIKit::GetPanel(PanelRes::QUIT_TIP)) return;
  UIKit::OpenPanel(PanelRes::QUIT_TIP);
}

}  // namespace vorqa::shell
