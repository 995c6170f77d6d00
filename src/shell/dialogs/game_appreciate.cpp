/*
 * Carries out the answer given in the rating dialog. The button passes an integer that is matched
 * against Choice, and a number outside it does nothing. Feedback and later leave through Back,
 * whereas rating records itself in both models, opens the store and closes the panel directly.
 */
#include "shell/dialogs/game_appreciate.h"

#include "engine/template/fields.h"
#include "framework/ui/ui_kit.h"
#include "services/platform/game_util.h"
#include "services/platform/platform.h"
#include "shell/models/hall_model.h"
#include "shell/models/user_model.h"
#include "shell/tables/app_config.h"

namespace vorqa::shell {

void GameAppreciate::OnClickBtn(int type) {
  switch (type) {
    case kRate:
      return Rate();
    case kFeedback:
      services::GameUtil::SendEmail();
      return Back();
    case kLater:
      return Back();
  }
}

void GameAppreciate::Rate() {
  GetModel<HallModel>()->ShowRateUs = true;
  GetModel<UserModel>()->OpenRateUs.SetValue(true);
  services::Platform::Instance().OpenAppStore(AppConfig::AppId);
  // Settings that were set aside would otherwise come back at some later, unrelated Back.
  UIKit::ClearUIPanelStack();
  // Back would look to the panel stack, which has just been emptied.
  CloseSelf();
}

void GameAppreciate::Describe(Fields& fields) {
  UIPanel::Describe(fields);
  fields.Action("OnClickBtn", this, &GameAppreciate::OnClickBtn);
}

REGISTER_COMPONENT(GameAppreciate);

}  // namespace vorqa::shell
