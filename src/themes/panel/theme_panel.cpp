/*
 * Runs a panel with three tabs of themes: it sizes each tab's list, shows one list at a time,
 * gathers choices from ThemeChoose events and, on closing, tells the table what to redraw. The tab
 * in navType is the index into each per-tab vector. A choice stays at kUnchanged until an event
 * names it, and OnClickClose turns the gathered choices into events once. The play timer pauses
 * when the panel opens and continues in Leave, where OnClickClose ends either at once or after a
 * wait.
 */
#include "themes/panel/theme_panel.h"

#include <ranges>

#include "engine/template/fields.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_kit.h"
#include "framework/ui/ui_kit.h"
#include "shell/models/hall_model.h"
#include "shell/records/tip_data.h"
#include "shell/tables/audio_res.h"
#include "shell/tables/panel_res.h"
#include "spider/commands/counter_commands.h"
#include "themes/catalogue/theme_assets.h"

namespace vorqa::themes {

using namespace shell;

namespace {

/// How long the overlay hides the table's redrawing.
constexpr float kRedrawSeconds = 1;

// The enum's order is the index into kCellsInView, the per-tab vectors and the number that a tab
// button passes, so all of them must keep backgrounds at 0, card backs at 1 and card faces at 2.
constexpr int Tab(ThemePanelType type) { return static_cast<int>(type); }

/// The cells that a tab shows before it is scrolled.
constexpr int kCellsInView[] = {9, 9, 4};

/// `preview` gives a cell's picture from its record and key.
void PreloadPreviews(ThemePanelType tab, const auto& catalogue, const auto& preview,
                     bool isForNextFrame = false) {
  // take stops by itself at the end of a shorter catalogue: with 3 card faces it visits 3 records,
  // with 20 it visits 4. A record without a picture is passed over.
  for (const auto& [key, record] : catalogue | std::views::take(kCellsInView[Tab(tab)]))
    if (const auto picture = preview(record, key)) picture->Preload(isForNextFrame);
}

constexpr auto kCardPreview = [](const auto& record, int key) {
  return ShippedPreview(record, key);
};

}  // namespace

void ThemePanel::OnInit(const UIData&) {
  InitThemeCount();
  RegisterEvent<&ThemePanel::UpdateChooseData>(this);
  UpdateView();
  // The panel opens on the backgrounds, whose cells are made in the next frame and drawn in the one
  // after; that one would otherwise decode all their previews itself. The other tabs are a tap
  // away.
  const HallModel& hall = *GetModel<HallModel>();
  PreloadPreviews(
      ThemePanelType::backGround, hall.ThemeBgCfg,
      [](const auto& record, int) { return ShippedPreview(record); },
      /*isForNextFrame=*/true);
  PreloadPreviews(ThemePanelType::cardBack, hall.ThemeCardBackCfg, kCardPreview);
  PreloadPreviews(ThemePanelType::cardFace, hall.ThemeCardFaceCfg, kCardPreview);
  SendCommand<spider::PauseCorePlayTimerCommand>();
}

// Counts all three catalogues at once, so that a later change of tab needs no more than a Refresh.
void ThemePanel::InitThemeCount() {
  const HallModel& hall = *GetModel<HallModel>();
  Containers[Tab(ThemePanelType::backGround)]->ItemNum = std::ssize(hall.ThemeBgCfg);
  Containers[Tab(ThemePanelType::cardBack)]->ItemNum = std::ssize(hall.ThemeCardBackCfg);
  Containers[Tab(ThemePanelType::cardFace)]->ItemNum = std::ssize(hall.ThemeCardFaceCfg);
}

void ThemePanel::OnClose() { UnRegisterEvent<&ThemePanel::UpdateChooseData>(this); }

void ThemePanel::OnClickTopBtn(int type) {
  AudioKit::PlaySound(AudioRes::PAGE_CHANGE);
  // A tap on the current tab still makes its sound but does not refresh the list again.
  if (type == Tab(navType)) return;
  navType = static_cast<ThemePanelType>(type);
  UpdateView();
}

void ThemePanel::UpdateView() {
  const int current = Tab(navType);
  for (int tab = 0; tab < std::ssize(TypeObj); ++tab) {
    // TypeObj is a tab's look while it is not chosen. With tab 1 current, 0 and 2 stay visible,
    // and MoveBtn with ObjText and ObjImage takes the place of the hidden one.
    TypeObj[tab]->SetActive(tab != current);
    ThemeText[tab]->Target().color = tab == current ? currentTabColor_ : tabColor_;
    Containers[tab]->node()->SetActive(tab == current);
  }
  MoveBtn->SetAnchoredPosition(
      {TypeObj[current]->AnchoredPosition().x, MoveBtn->AnchoredPosition().y});
  ObjText->ChangeKey(ThemeText[current]->Key);
  ObjImage->sprite = lightIcon[current];
  Containers[current]->Refresh();
}

void ThemePanel::UpdateChooseData(const ThemeChoose& event) {
  // Each kind is kept on its own, and a later choice of the same kind replaces the earlier one.
  // Background 3 followed by card back 5 leaves 3, 5 and -1.
  if (event.BgId != kUnchanged) NowChooseBgId = event.BgId;
  if (event.CbId != kUnchanged) NowChooseCardBackId = event.CbId;
  if (event.CfId != kUnchanged) NowChooseCardFaceId = event.CfId;
}

void ThemePanel::OnClickClose() {
  // The exchange sets the flag and returns its former value, so a second tap during the wait ends
  // here and neither sends the events again nor schedules another Leave.
  if (std::exchange(hasRedrawn_, true)) return;
  // A download goes on into the cache, but must not change a choice that has been drawn.
  for (auto* loader : node()->GetAllBelow<services::LoadImageHelper>()) loader->StopAllRoutines();

  const bool newBackground = NowChooseBgId != kUnchanged;
  const bool newCards = NowChooseCardBackId != kUnchanged || NowChooseCardFaceId != kUnchanged;
  if (newBackground) SendEvent<MainBgUpdate>();
  // One event carries both card ids, and a kind that was not chosen goes out as kUnchanged: a new
  // back 5 alone sends cbId 5 and cfId -1.
  if (newCards)
    SendEvent(CardBackFaceUpdate{.cbId = NowChooseCardBackId, .cfId = NowChooseCardFaceId});
  // Without a choice there is nothing to hide, so the panel leaves with neither overlay nor wait.
  if (!newBackground && !newCards) return Leave();

  if (UIPanel* overlay = UIKit::GetPanel(PanelRes::COMMON_LOADING)) UIKit::ClosePanel(overlay);
  UIKit::OpenPanel(PanelRes::COMMON_LOADING, {.openAction = PanelOpenAction::Fade,
                                              .uiData = WaitingData{.CloseTime = kRedrawSeconds},
                                              .openAudio = false,
                                              .closeAudio = false});
  // The wait is as long as the overlay's CloseTime; the two share one constant so that they end
  // together.
  tween::After(this, kRedrawSeconds, [this] { Leave(); });
}

void ThemePanel::Leave() {
  CloseSelf();
  SendCommand<spider::ContinueCorePlayTimerCommand>();
}

void ThemePanel::Describe(Fields& fields) {
  UIPanel::Describe(fields);
  // The strings are names apart from the members, as tabColor for tabColor_ shows, so renaming a
  // member does not call for a new string.
  fields("loadImageHelper", loadImageHelper);
  fields("TypeObj", TypeObj);
  fields("ThemeText", ThemeText);
  fields("Containers", Containers);
  fields("lightIcon", lightIcon);
  fields("MoveBtn", MoveBtn);
  fields("ObjText", ObjText);
  fields("ObjImage", ObjImage);
  fields("tabColor", tabColor_);
  fields("currentTabColor", currentTabColor_);
  fields.Action("OnClickTopBtn", this, &ThemePanel::OnClickTopBtn);
  fields.Action("OnClickClose", this, &ThemePanel::OnClickClose);
}

REGISTER_COMPONENT(ThemePanel);

}  // namespace vorqa::themes
