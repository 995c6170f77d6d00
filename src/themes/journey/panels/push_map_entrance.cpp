
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/template/fields.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "framework/localization/localization.h"
#include "framework/ui/ui_kit.h"
#include "shell/events/game_events.h"
#include "shell/records/tip_data.h"
#include "shell/tables/panel_res.h"
#include "spider/commands/level_commands.h"
#include "spider/events.h"
#include "themes/journey/map/push_map_panel.h"
#include "themes/journey/push_map_activity_model.h"
#include "themes/journey/push_map_commands.h"
#include "themes/journey/push_map_events.h"

namespace vorqa::themes {

using namespace shell;

namespace {

/// The least time between two reports that the entrance shows.
constexpr float kShowReportSeconds = 0.5f;
/// Between two preloads of the map's first view. Each keeps what it reserves for far longer, so
/// while the entrance is there the map's large pictures stay decoded, and are decoded only once.
constexpr float kPreloadSeconds = 5;

/// The journey's place in the menu bar: the way in, or during a journey deal the way out. Since the
/// map opens at a tap, and its landscape takes longer than a frame to decode, it has that done
/// ahead, a while after the bar opens, so that start-up has the loading threads to itself.
class PushMapEntrance final : public Behaviour, IController {
 public:
  void Describe(Fields& fields) override;

 private:
  static PushMapActivityModel& Journey() { return *GetModel<PushMapActivityModel>(); }
  static void LeaveJourney();

  void Awake() override;
  void Start() override;
  Routine KeepMapReady();
  void Refresh();
  void RefreshLabel();
  void ReportShow();
  void OnClickPushMap();
  void OnClickExit();

  Ref<Node> img_lock, img_new, btn_exit, btn_pushMap;
  Ref<Label> text_unlockDes;
  Ref<Animator> ani_tipBubble;

  bool blockShowReport_ = false;
  bool isDealing_ = false;
};

void PushMapEntrance::Awake() {
  const auto refresh = [this](const auto&) { Refresh(); };
  RegisterEvent<spider::RecoverCardsEvent>(this, refresh);
  RegisterEvent<spider::StartDealCardEvent>(this, refresh);
  RegisterEvent<PushMapHaveNewPhotoLevelEvent>(this, refresh);
  RegisterEvent<DealStatChangeEvent>(
      this, [this](const DealStatChangeEvent& e) { isDealing_ = e.isDealing; });
  Refresh();
}

void PushMapEntrance::Start() { StartRoutine(KeepMapReady()); }

// Also during a journey deal, whose result leads to the map. The map's level nodes are made one a
// frame, since making them all would cost a frame as much as the map's opening does, and so are the
// glyphs of its first texts.
Routine PushMapEntrance::KeepMapReady() {
  for (;;) {
    co_await Seconds(kPreloadSeconds);
    if (isDealing_ || !Journey().IsPushMapUnlocked()) continue;
    PushMapPanel::PreloadView();
    const auto mapIsShut = [this] {
      return !isDealing_ && !UIKit::GetPanel(PanelRes::PUSH_MAP_PANEL);
    };
    while (mapIsShut() && PushMapTrack::IsMakingAhead() &&
           (PushMapTrack::MakeLevelAhead() || PushMapPanel::PrepareTextAhead()))
      co_await NextFrame();
  }
}

void PushMapEntrance::Refresh() {
  const bool isJourneyDeal = GetModel<spider::SpiderGameModel>()->IsPushMapLevel();
  img_new->SetActive(Journey().IsPushMapUnlocked() && Journey().haveNewPhotoLevel);
  btn_exit->SetActive(isJourneyDeal);
  btn_pushMap->SetActive(!isJourneyDeal);
  RefreshLabel();
  if (!isJourneyDeal && Journey().IsPushMapUnlocked() && node()->IsActive()) ReportShow();
  ani_tipBubble->Stop();
  ani_tipBubble->node()->SetLocalScale({0, 0, 1});
}

void PushMapEntrance::RefreshLabel() {
  img_lock->SetActive(!Journey().IsPushMapUnlocked());
  text_unlockDes->text =
      Localization::Format("push_map_unlock_left_level", Journey().unlockPushMapNeedLevel.Value());
}

void PushMapEntrance::ReportShow() {
  if (std::exchange(blockShowReport_, true)) return;
  tween::After(this, kShowReportSeconds, [this] { blockShowReport_ = false; });
  SendCommand<ReportPushMapEventCommand>(ENUM_JOURNEY_EVENT_TYPE::show);
}

void PushMapEntrance::OnClickPushMap() {
  if (isDealing_) return;
  RefreshLabel();
  LogInfo("PushMapEntrance {}", Journey().unlockPushMapNeedLevel.Value());
  if (!Journey().IsPushMapUnlocked()) return ani_tipBubble->Play("ani_push_map_bubble");
  UIKit::OpenPanel(PanelRes::PUSH_MAP_PANEL, {.openAction = PanelOpenAction::Normal});
}

void PushMapEntrance::OnClickExit() {
  if (isDealing_) return;
  CommonQuestionTipPanelData question;
  question.des = Localization::GetString("quit_journey");
  question.yesAction = LeaveJourney;
  question.noAction = [] { UIKit::ClosePanel(PanelRes::PREFAB_COMMON_QUESTION_TIP); };
  UIKit::OpenPanel(PanelRes::PREFAB_COMMON_QUESTION_TIP, {.uiData = question});
}

void PushMapEntrance::LeaveJourney() {
  SendCommand<ReportPushMapEventCommand>(JourneyResult::LeftJourney);
  SendCommand<ReportPushMapEventCommand>(ENUM_JOURNEY_EVENT_TYPE::cut);
  UIKit::ClosePanel(PanelRes::PREFAB_COMMON_QUESTION_TIP);
  SendCommand<spider::GetNormalLevelCommands>(spider::SPIDER_DELA_CFG_TYPE::NEW,
                                              SOLITAIRE_ENTRY_TYPE::ExitPushMapNewDeal);
}

void PushMapEntrance::Describe(Fields& fields) {
  fields("img_lock", img_lock);
  fields("img_new", img_new);
  fields("btn_exit", btn_exit);
  fields("btn_pushMap", btn_pushMap);
  fields("text_unlockDes", text_unlockDes);
  fields("ani_tipBubble", ani_tipBubble);
  fields.Action("OnClickPushMap", this, &PushMapEntrance::OnClickPushMap);
  fields.Action("OnClickExit", this, &PushMapEntrance::OnClickExit);
}

}  // namespace

REGISTER_COMPONENT(PushMapEntrance);

}  // namespace vorqa::themes
