/*
 * Shows one settings row as a switch or an arrow, and on a tap reports it and sends the row's
 * command. The switch's state lives both on screen and in the bound data, and SetSwitch keeps the
 * two in step.
 */
#include "shell/panels/settings/set_item.h"

#include "engine/template/fields.h"
#include "framework/audio/audio_kit.h"
#include "framework/localization/localization.h"
#include "framework/util/enum_name.h"
#include "services/platform/platform.h"
#include "shell/tables/audio_res.h"

namespace vorqa::shell {
namespace {

// Where the knob and the text lie while the switch is on; off is their mirror image.
constexpr Vec2 kKnobOn{36, -2.5f};
constexpr Vec2 kTextOn{-24, 0};

}  // namespace

void SetItem::Bind(SetItemData& data) {
  // Only the address is kept, and SetSwitch writes through it, so the data must outlive the row.
  // Bind must also come before any tap or ads event.
  itemData = &data;
  Name->text = Localization::GetString(data.LocalText);
  const bool isSwitch = data.State == SetItemState::Toggle;
  SwitchObj->node()->SetActive(isSwitch);
  ArrowObj->SetActive(!isSwitch);
  if (isSwitch) SetSwitch(data.Toggle);
}

void SetItem::Shade(bool isLast) { (isLast ? BgEnd : ColorBg)->SetActive(true); }

void SetItem::Start() { RegisterEvent<&SetItem::OnUpdateAdsToggle>(this); }

void SetItem::OnClickToggle() {
  const bool isSwitch = itemData->State == SetItemState::Toggle;
  // An arrow row has nothing to flip and reports its hidden switch's state as it is.
  const bool on = isSwitch ? !SwitchObj->IsOn() : SwitchObj->IsOn();
  // The ads switch waits for its command's event.
  const bool flipsNow = isSwitch && itemData->Type != SetItemType::ads;
  // Comes before the command, so the bound data already holds the new value when that is sent.
  if (flipsNow) SetSwitch(on);
  // For the ads switch this reports the state asked for, although the switch hasn't moved yet.
  ReportTap(on);
  if (flipsNow) AudioKit::PlaySound(AudioRes::TOGGLE_CLICK);
  SendCommand(*itemData->Command);
}

void SetItem::OnUpdateAdsToggle(const GameUpdateAdsToggle& event) {
  if (itemData->Type == SetItemType::ads) SetSwitch(event.isOpen);
}

void SetItem::SetSwitch(bool on) {
  // Only x is mirrored: the knob goes from (36, -2.5) to (-36, -2.5) when switched off.
  const Vec2 mirror{on ? 1 : -1, 1};
  itemData->Toggle = on;
  SwitchObj->SetOn(on);
  CircleObj->SetAnchoredPosition(kKnobOn * mirror);
  ToggleText->node()->SetAnchoredPosition(kTextOn * mirror);
  ToggleText->text = Localization::GetString(on ? "common_on" : "common_off");
}

void SetItem::ReportTap(bool on) const {
  using services::ReportEvent;
  services::Platform::Instance().OnReportEvent(
      on ? ReportEvent::SettingOn : ReportEvent::SettingOff, services::ReportKey::type,
      std::string(EnumName(itemData->Type)));
}

void SetItem::Describe(Fields& fields) {
  fields("SwitchObj", SwitchObj);
  fields("ArrowObj", ArrowObj);
  fields("ColorBg", ColorBg);
  fields("BgEnd", BgEnd);
  fields("CircleObj", CircleObj);
  fields("ToggleText", ToggleText);
  fields("Name", Name);
  fields.Action("OnClickToggle", this, &SetItem::OnClickToggle);
}

REGISTER_COMPONENT(SetItem);

}  // namespace vorqa::shell
