/*
 * Runs the journey map from opening to leaving. OnInit takes a snapshot of the progress, and
 * InitView sets up the track and the marker from it. After a win, DoCompleteLevelTweenAni fills
 * the path and JumpToTarget moves the marker on; if the win earned a photo, both wait until its
 * dialog reports the end of its animation. Opening holds back ads, raises the full window count
 * and pauses the play timer, and OnClickPlay and OnClickClose both undo all three, so any further
 * way out has to do the same. PreloadView and PrepareTextAhead do costly work before the panel
 * exists.
 */
#include "themes/journey/map/push_map_panel.h"

#include <algorithm>

#include "engine/runtime/service.h"
#include "engine/template/fields.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_kit.h"
#include "framework/localization/localization.h"
#include "framework/localization/localization_text.h"
#include "framework/resources/res_load.h"
#include "framework/ui/ui_kit.h"
#include "services/ads/ad_commands.h"
#include "services/ads/ad_sdk.h"
#include "services/images/load_image_mgr.h"
#include "services/platform/platform.h"
#include "shell/events/menu_events.h"
#include "shell/tables/audio_res.h"
#include "shell/tables/panel_res.h"
#include "spider/commands/counter_commands.h"
#include "spider/commands/level_commands.h"
#include "themes/journey/panels/push_map_new_photo_panel.h"
#include "themes/journey/photo_frame.h"
#include "themes/journey/push_map_activity_model.h"
#include "themes/journey/push_map_commands.h"

namespace vorqa::themes {

using namespace shell;
using spider::GetNormalLevelCommands;
using spider::SPIDER_DELA_CFG_TYPE;

namespace {

// Seconds.
constexpr float COMPLETE_TWEEN_DELAY = 0.5f;
constexpr float COMPLETE_TWEEN_TIME = 1.0f;
constexpr float COMPLETE_READY_JUMP_ANI_TIME = 0.4f;
constexpr float COMPLETE_JUMP_ANI_TIME = 0.6f;
constexpr float kSelectDelay = 1.1f;
constexpr float kTablePhotoDelay = 0.5f;

PushMapActivityModel& Journey() { return *ICanGetModel::GetModel<PushMapActivityModel>(); }

bool IsJourneyDeal() { return ICanGetModel::GetModel<spider::SpiderGameModel>()->IsPushMapLevel(); }

void PreloadTablePhoto() {
  using services::LoadImageMgr;
  const std::string& id = Journey().GetCurBgOrBackImgId();
  if (const auto photo = LoadImageMgr::Instance().LoadSprite(id, LoadImageMgr::PHOTO_BG_CFG))
    photo->Preload();
}

// Without the first test level 0 would count as a photo level, since 0 % 6 is 0.
bool IsImageLevel(int level) { return level > 0 && level % MapGeometry::kGroupSize == 0; }

/// On a photo the marker perches on the frame, where it leaves the picture free.
Vec2 MarkerPosition(int level) {
  constexpr Vec2 kPerch{0, 56};
  return MapGeometry::LevelPosition(level) + (IsImageLevel(level) ? kPerch : Vec2(0));
}

/// New glyphs a frame: a large one with its outline takes about 0.3M instructions to rasterise.
constexpr int kGlyphsAFrame = 4;

/// The map and the dialog that it opens on a new photo, made under a root that stays inactive so
/// that their labels' glyphs are rasterised a few a frame, at the sizes that they are drawn at.
/// The panels go once their labels are done.
struct TextsAhead {
  Ref<Node> root;
  Ref<Node> panel;
  // Worked off from the back; empty means that the next panel can be made.
  std::vector<Ref<Label>> labels;
  // Also the index of the next panel to make. It is never reset, so the work is done once.
  std::size_t madePanels = 0;
};

}  // namespace

// Does one small step per call and keeps its place in the TextsAhead service. While labels are
// left, a call prepares a few glyphs of the last one and drops it once Prepare reports that it is
// done; the last label takes its panel with it. With none left, a call makes the next panel and
// collects its labels. False comes only after both panels have been worked through.
bool PushMapPanel::PrepareTextAhead() {
  static constexpr const char* kPanels[] = {shell::PanelRes::PUSH_MAP_PANEL,
                                            shell::PanelRes::PREFAB_PUSH_NEW_PHOTO_PANEL};
  TextsAhead& ahead = Service<TextsAhead>();
  if (!ahead.labels.empty()) {
    if (Label* label = ahead.labels.back()) {
      // Has to come before Prepare, which is given the label's text as it stands at that moment.
      if (auto* localized = label->node()->Get<LocalizationText>()) localized->UpdateText();
      if (!label->Prepare(label->text, kGlyphsAFrame)) return true;
    }
    ahead.labels.pop_back();
    if (ahead.labels.empty() && ahead.panel) ahead.panel->Destroy();
    return true;
  }
  if (ahead.madePanels == std::size(kPanels)) return false;
  if (!ahead.root) {
    ahead.root = Node::Create("map texts made ahead");
    ahead.root->SetActive(false);
  }
  ahead.panel = ResLoad::Instance().Instantiate(kPanels[ahead.madePanels++], ahead.root);
  for (Label* label : ahead.panel->GetAllBelow<Label>()) ahead.labels.emplace_back(label);
  return true;
}

void PushMapPanel::PreloadView() {
  const PushMapActivityModel& journey = Journey();
  // The same length and progress that InitView later hands to the track, so that the pictures fit
  // the place where the map opens.
  PushMapTrack::PreloadView(journey.GetCurPushMapMaxLevel(), journey.completeLevel(),
                            ScreenSize().y);
  if (const std::string& id = journey.waitShowPhoto; !id.empty()) {
    if (const auto photo = PhotoFrame::PicturesOf(id).photo) photo->Preload();
  }
}

void PushMapPanel::OnInit(const UIData& uiData) {
  if (const auto* data = uiData.As<PushMapPanelData>()) isFromResult_ = data->isFromResult;
  completeLevel_ = Journey().completeLevel();
  isAllLevelComplete_ = Journey().IsAllLevelComplete();
  // Registered before InitView, which may open the dialog whose end this waits for.
  RegisterEvent<&PushMapPanel::OnRewardImageAniEnd>(this);
  InitView();
  // The map's own pictures come first, since its first frame waits for them.
  tween::After(this, kTablePhotoDelay, PreloadTablePhoto);

  HoldAds(1);
  SendEvent(ChangeFullWindowCount{1});
  if (Journey().haveNewPhotoLevel) {
    // Cleared before the event goes out, so that a listener that reads the flag finds it already
    // down.
    Journey().ClearHaveNewPhotoLevel();
    SendEvent<PushMapHaveNewPhotoLevelEvent>();
  }
  SendCommand<spider::PauseCorePlayTimerCommand>();
  SendCommand<AddEnterPushMapTimeCommand>();
  SendCommand<ReportPushMapEventCommand>(ENUM_JOURNEY_EVENT_TYPE::enter);
}

void PushMapPanel::InitView() {
  const float inset = services::Platform::Instance().GetSafeAreaMaxY();
  // Adds to the present size, so a second call on the same panel would lengthen the title again.
  img_title->SetSizeDelta(img_title->SizeDelta() + Vec2(0, inset));
  // Binds the nodes to their levels. The tween and the photo dialog below look levels up with
  // FindLevel, which finds nothing before this.
  track->Init(Journey().GetCurPushMapMaxLevel(), completeLevel_);
  RefreshPointOut();

  if (Journey().needShowTweenCompleteLevel) {
    // After level 12 with its photo waiting, the path is held until the dialog is done. After
    // level 13 it starts at once.
    waitingImgEffectComplete_ =
        IsImageLevel(completeLevel_) && !Journey().waitShowPhoto.Value().empty();
    if (!waitingImgEffectComplete_) StartRoutine(DoCompleteLevelTweenAni());
  }
  CheckShowNewPhoto();
  text_spot->text = Localization::Format("spot", Journey().GetCurTargetLevel());
}

void PushMapPanel::RefreshPointOut() {
  const bool jumpPending = Journey().needShowTweenCompleteLevel;
  // With 7 levels complete the marker stands on 7 while the jump is still to come, and on 8
  // otherwise. Once the journey is complete the marker is hidden, so a place past the last level
  // does not show.
  const int level = jumpPending ? completeLevel_ : completeLevel_ + 1;
  ctn_pointOut->SetActive(!isAllLevelComplete_);
  ctn_pointOut->SetAnchoredPosition(MarkerPosition(level));
  img_light->SetActive(!jumpPending && !IsImageLevel(level));
}

// Takes 1 on opening and -1 on leaving. Banner and native ads keep separate counts, so both get
// the same change and the calls must balance.
void PushMapPanel::HoldAds(int delta) {
  services::AdSdk::Instance().ChangeBlockBannerAdCount(delta,
                                                       SendQuery<services::CheckPlayBannerAds>());
  SendEvent(BlockNativeAdCountChange{delta});
}

void PushMapPanel::ChangeBlockClickCount(int delta) {
  // A count rather than a flag, since the dialog and the path animation may block clicks at the
  // same time. Stopping at 0 keeps a surplus release from cancelling the next block.
  blockClickCount_ = std::max(blockClickCount_ + delta, 0);
  ctn_blockClick->SetActive(blockClickCount_ > 0);
}

void PushMapPanel::CheckShowNewPhoto() {
  const std::string& id = Journey().waitShowPhoto;
  if (id.empty()) return;
  ChangeBlockClickCount(1);
  PushMapNewPhotoPanelData data{.endPos = btn_album->Position()};
  // An unknown photo gives level 0, for which FindLevel returns null. It does so too for a level
  // that is not bound to a node at the present scroll position, and the dialog then gets no target
  // image.
  if (const PushMapLevel* level = track->FindLevel(Journey().GetImgLevel(id).value_or(0)))
    data.targetImg = level->Photo();
  UIKit::OpenPanel(PanelRes::PREFAB_PUSH_NEW_PHOTO_PANEL, {.uiData = data});
}

void PushMapPanel::OnRewardImageAniEnd(const PushMapRewardImageAniEndEvent&) {
  AudioKit::PlaySound(AudioRes::PROP_FLY);
  ani_album->Play("receive");
  ChangeBlockClickCount(-1);
  // The flag is taken down as it is read, so a second event cannot start the animation twice.
  if (std::exchange(waitingImgEffectComplete_, false)) StartRoutine(DoCompleteLevelTweenAni());
}

Routine PushMapPanel::DoCompleteLevelTweenAni() {
  ChangeBlockClickCount(1);
  // If the completed level is scrolled out of the bound nodes, only its tween is left out; the
  // waits and the jump keep their times.
  if (PushMapLevel* completed = track->FindLevel(completeLevel_))
    completed->DoCompleteTweenAni(COMPLETE_TWEEN_DELAY, COMPLETE_TWEEN_TIME);
  // The marker sets off once the path that it takes has been drawn.
  co_await Seconds(COMPLETE_TWEEN_DELAY + COMPLETE_TWEEN_TIME);
  // After the last level there is no next one to jump to.
  if (!isAllLevelComplete_) co_await JumpToTarget();
  ChangeBlockClickCount(-1);
  // Cleared last, because nodes that are bound during the animation read this flag to decide
  // whether they show the map as it was before the win.
  Journey().ClearNeedShowTweenCompleteLevelState();
}

Routine PushMapPanel::JumpToTarget() {
  const int target = completeLevel_ + 1;
  ctn_pointOut->SetAnchoredPosition(MarkerPosition(completeLevel_));
  // The next level's photo is kept free of the marker's light, as in RefreshPointOut.
  ani_pointOut->Play(IsImageLevel(target) ? "ani_push_map_point_jump_with_out_light"
                                          : "ani_push_map_point_jump");
  tween::LocalMove(ctn_pointOut, {MarkerPosition(target), 0}, COMPLETE_JUMP_ANI_TIME)
      .SetDelay(COMPLETE_READY_JUMP_ANI_TIME);
  co_await Seconds(kSelectDelay);
  if (PushMapLevel* level = track->FindLevel(target)) level->DoSelectTweenAni();
}

void PushMapPanel::OnClickPlay() {
  // Asked before the new deal is requested, since the answer comes from the game now in play.
  if (IsJourneyDeal()) SendCommand<ReportPushMapEventCommand>(JourneyResult::LeftForAnotherDeal);
  HoldAds(-1);
  GetNormalLevelCommands deal(SPIDER_DELA_CFG_TYPE::NEW, SOLITAIRE_ENTRY_TYPE::PUSH_MAP_PLAY);
  deal.isPushMap = true;
  SendCommand(deal);
  SendEvent(ChangeFullWindowCount{-1});
  SendEvent<ShowMenuEvent>();
  UIKit::ClosePanel(this);
  SendCommand<spider::ContinueCorePlayTimerCommand>();
}

void PushMapPanel::OnClickClose() {
  HoldAds(-1);
  SendEvent(ChangeFullWindowCount{-1});
  UIKit::ClosePanel(this);
  // Only a map opened from a result deals on closing, and that deal does not set isPushMap.
  // Otherwise no deal is requested and the present one goes on.
  if (isFromResult_) {
    SendCommand<ReportPushMapEventCommand>(ENUM_JOURNEY_EVENT_TYPE::cut);
    SendCommand<GetNormalLevelCommands>(SPIDER_DELA_CFG_TYPE::NEW,
                                        SOLITAIRE_ENTRY_TYPE::ExitPushMapFromPushMap);
    SendEvent<ShowMenuEvent>();
  } else if (Journey().IsPushMapUnlocked() && !IsJourneyDeal()) {
    SendCommand<ReportPushMapEventCommand>(ENUM_JOURNEY_EVENT_TYPE::show);
  }
  SendCommand<spider::ContinueCorePlayTimerCommand>();
}

void PushMapPanel::OnClickAlbum() { UIKit::OpenPanel(PanelRes::PREFAB_PUSH_MAP_ALBUM_PANEL); }

void PushMapPanel::Describe(Fields& fields) {
  // The base panel has fields of its own to describe, which would be left out without this call.
  UIPanel::Describe(fields);
  fields("track", track);
  fields("img_title", img_title);
  fields("img_light", img_light);
  fields("ctn_pointOut", ctn_pointOut);
  fields("ctn_blockClick", ctn_blockClick);
  fields("btn_album", btn_album);
  fields("ani_pointOut", ani_pointOut);
  fields("ani_album", ani_album);
  fields("text_spot", text_spot);
  fields.Action("OnClickPlay", this, &PushMapPanel::OnClickPlay);
  fields.Action("OnClickClose", this, &PushMapPanel::OnClickClose);
  fields.Action("OnClickAlbum", this, &PushMapPanel::OnClickAlbum);
}

REGISTER_COMPONENT(PushMapPanel);

}  // namespace vorqa::themes
