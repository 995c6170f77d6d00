/*
 * Switches the loading screen between asking for consent and showing that it loads. CheckPrivacy
 * shows the request and keeps an action, which OnClickStart runs once the toggle is on.
 */
#include "app/startup/loading.h"

#include "engine/draw/canvas.h"
#include "engine/template/fields.h"
#include "engine/tween/tweens.h"
#include "shell/commands/player_commands.h"
#include "shell/commands/setting_commands.h"

namespace vorqa::app {

void Loading::CheckPrivacy(std::function<void()> action) {
  ShowConsent(true);
  callBack = std::move(action);
}

void Loading::CloseLoading() {
  // The node is destroyed only when the fade completes, so the call returns while the screen is
  // still visible.
  tween::Fade(node()->GetOrAdd<CanvasGroup>(), 0, kFadeTime).OnComplete([this] {
    node()->Destroy();
  });
}

void Loading::OnClickStart() {
  // Without the tick the click only shows the tip, which OnClickTog hides again.
  if (!Toggle->IsOn()) return Tip->SetActive(true);
  ShowConsent(false);
  SendCommand<shell::AgreePrivacyCommand>();
  // Only CheckPrivacy sets this; calling it while empty would throw std::bad_function_call.
  callBack();
}

void Loading::OnClickPrivacy() { SendCommand<shell::SetPrivacyCommand>(); }

void Loading::ShowConsent(bool show) {
  StartBtn->SetActive(show);
  Toggle->node()->SetActive(show);
  Load->SetActive(!show);
}

void Loading::Describe(Fields& fields) {
  UIPanel::Describe(fields);
  fields("Start", StartBtn);
  fields("Toggle", Toggle);
  fields("Load", Load);
  fields("Tip", Tip);
  fields.Action("OnClickStart", this, &Loading::OnClickStart);
  fields.Action("OnClickTog", this, &Loading::OnClickTog);
  fields.Action("OnClickPrivacy", this, &Loading::OnClickPrivacy);
}

REGISTER_COMPONENT(Loading);

}  // namespace vorqa::app
