/*
 * Carries out theme choices and settings as commands in two steps: HandleModelData writes the
 * models and, for the player's choices, storage, and HandleEvent tells the views where they need
 * to know. The second step relies on the first, since UnlockAdRewardBgCommand hands its result
 * over in unlockSuccess. Choosing a background or a card back also gives up the journey photo in
 * its place.
 */
#include "themes/commands/theme_commands.h"

#include "framework/json/json_utils.h"
#include "shell/events/theme_events.h"
#include "shell/models/hall_model.h"
#include "shell/models/hall_storage_model.h"
#include "shell/models/user_model.h"

namespace vorqa::themes {

using namespace shell;

namespace {

template <class Catalogue>
void Parse(const std::string& json, Catalogue& catalogue) {
  // The result replaces the catalogue as a whole; nothing is merged into the old one.
  if (!json.empty()) catalogue = JsonUtils::FormJson<Catalogue>(json);
}

/// Gives up the journey photo that stood in for a theme, and tells whether there was one.
bool ClearPhoto(PlayerPrefsStringProperty& photo) {
  if (photo.Value().empty()) return false;
  photo.SetValue("");
  return true;
}

}  // namespace

void InitThemeBgCfgCommand::HandleModelData() {
  HallModel* hall = GetModel<HallModel>();
  Parse(BgJson, hall->ThemeBgCfg);
  Parse(CardBackJson, hall->ThemeCardBackCfg);
  Parse(CardFaceJson, hall->ThemeCardFaceCfg);
}

void ChangeDownloadTipCommand::HandleModelData() {
  GetModel<HallModel>()->IsShowDownloadTip = false;
  HallStorageModel::SaveDownloadTipToggle(false);
}

void ChangeMainBgCommand::HandleModelData() {
  GetModel<HallModel>()->NowMainBgId = Id;
  HallStorageModel::SaveNowMainBg(Id);
  // Swapping one plain background for another sends no photo event, while giving up a photo sends
  // it even if UpdateView is false.
  if (ClearPhoto(GetModel<UserModel>()->PlayerTempPushMapBg))
    SendEvent<ChangePushMapPhotoBgEvent>();
}

void ChangeMainBgCommand::HandleEvent() {
  // The model and storage hold the new id either way; false only keeps the views from being told.
  if (!UpdateView) return;
  SendEvent(ThemeBgUpdateLight{Id, ThemeItemType::bg});
  SendEvent(ThemeChoose{.BgId = Id});
}

void ChangeCardBackCommand::HandleModelData() {
  GetModel<HallModel>()->NowCardbackId = Id;
  HallStorageModel::SaveNowCardBackId(Id);
  if (ClearPhoto(GetModel<UserModel>()->PlayerTempPushMapCardBack)) {
    SendEvent<ChangePushMapPhotoCardBackEvent>();
  }
}

void ChangeCardBackCommand::HandleEvent() {
  SendEvent(ThemeBgUpdateLight{Id, ThemeItemType::cardBack});
  SendEvent(ThemeChoose{.CbId = Id});
}

void ChangeCardFaceCommand::HandleModelData() {
  GetModel<HallModel>()->NowCardFaceId = Id;
  HallStorageModel::SaveNowCardFaceId(Id);
}

void ChangeCardFaceCommand::HandleEvent() {
  SendEvent(ThemeBgUpdateLight{Id, ThemeItemType::cardFace});
  SendEvent(ThemeChoose{.CfId = Id});
}

void UnlockAdRewardBgCommand::HandleModelData() {
  // Kept for HandleEvent, so that a background that was already unlocked is not announced again.
  unlockSuccess = GetModel<UserModel>()->AddAdRewardBg(unlockId);
}

void UnlockAdRewardBgCommand::HandleEvent() {
  if (unlockSuccess) SendEvent(UnlockAdRewardThemeBgEvent{unlockId});
}

}  // namespace vorqa::themes
