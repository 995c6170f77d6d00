/*
 * Applies taps on the settings; the switches flip the value they find, so sending one twice
 * restores the old state. For ads, moves and hand, HandleModelData changes HallModel and then
 * stores the new value. HandleEvent, where there is one, reads the model for the value it sends.
 */
#include "shell/commands/setting_commands.h"

#include "engine/device/device.h"
#include "framework/audio/audio_kit.h"
#include "shell/events/menu_events.h"
#include "shell/models/hall_model.h"
#include "shell/models/hall_storage_model.h"
#include "shell/tables/app_config.h"

namespace vorqa::shell {

void SetAdsCommand::HandleModelData() {
  bool& adsOn = GetModel<HallModel>()->ADSState;
  adsOn = !adsOn;
  HallStorageModel::SaveADSSet(adsOn);
}

void SetAdsCommand::HandleEvent() {
  SendEvent(GameUpdateAdsToggle{.isOpen = GetModel<HallModel>()->ADSState});
}

void SetSoundCommand::HandleModelData() {
  AudioKitSettings& settings = AudioKit::Settings();
  settings.SetIsOn(!settings.IsOn());
}

void SetMovesCommand::HandleModelData() {
  BindableProperty<bool>& showMoves = GetModel<HallModel>()->MovesState;
  // Goes through SetValue so that observers hear of it, such as GameTopMenu, which shows or hides
  // its counters.
  showMoves.SetValue(!showMoves);
  HallStorageModel::SaveMovesSet(showMoves);
}

void SetRightHandCommand::HandleModelData() {
  bool& rightHand = GetModel<HallModel>()->RightHandState;
  rightHand = !rightHand;
  HallStorageModel::SaveRightHandSet(rightHand);
}

void SetRightHandCommand::HandleEvent() {
  // The event speaks of the left hand, so a right-hand state of true goes out as false.
  SendEvent(SetLeftHandEvent{.LeftHand = !GetModel<HallModel>()->RightHandState});
}

void SetPrivacyCommand::HandleModelData() {
  const std::string url = ServerDef::PrivacyUrl();
  url.empty() ? GetDevice().OpenShippedPage("privacy.html") : GetDevice().OpenUrl(url);
}

void ChangeSpiderSuitCommand::HandleModelData() {
  // An unknown code is ignored, which leaves both the model and the storage as they were.
  if (!HallModel::IsSuitType(SuitNum)) return;
  GetModel<HallModel>()->NowSpiderSuitType = SuitNum;
  HallStorageModel::SaveSpiderSuitType(SuitNum);
}

}  // namespace vorqa::shell
