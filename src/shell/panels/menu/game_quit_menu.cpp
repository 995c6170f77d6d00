/*
 * Pauses the play clock on opening, shows the actions that fit the current kind of deal, and turns
 * each tap into a command, an event or another panel. Only the close action sends the command that
 * lets the clock go on; the other ways out leave that to whatever they start. A tap counter with a
 * time limit also opens the debug panel.
 */
#include "shell/panels/menu/game_quit_menu.h"

#include "engine/template/fields.h"
#include "framework/ui/ui_kit.h"
#include "shell/commands/deal_requests.h"
#include "shell/commands/panel_commands.h"
#include "shell/events/game_events.h"
#include "shell/models/hall_model.h"
#include "shell/tables/panel_res.h"
#include "spider/commands/counter_commands.h"
#include "spider/model/spider_game_model.h"

namespace vorqa::shell {
namespace {

constexpr int kDebugTaps = 10;
constexpr float kDebugTapSeconds = 1.5f;

}  // namespace

void GameQuitMenu::OnInit(const UIData&) {
  const DailyMap& wonDays = GetModel<HallModel>()->SpiderDailyChallenge;
  // The dot depends only on whether today's key is among the won days, so a win on an earlier date
  // doesn't clear it.
  RedDot->SetActive(!wonDays.contains(DayKey(GetClock().Now())));
  SendCommand<spider::PauseCorePlayTimerCommand>();
  const bool isJourney = GetModel<spider::SpiderGameModel>()->IsPushMapLevel();
  // Nodes are only switched on here; the other group stays as the template has it.
  for (Node* action : isJourney ? PUSH_MAP_SHOW_BTN : NORMAL_LEVEL_SHOW_BTN)
    action->SetActive(true);
  // Comes after the actions are switched on, because their number decides the list's height.
  FitFrameToActions();
  UIKit::Preload(PanelRes::GAME_DAILY);
}

void GameQuitMenu::FitFrameToActions() {
  // Arranges first, so that the size read below is that of the present actions.
  Actions->Arrange();
  const Node* list = Actions->node();
  // The frame changes by the difference between list and parent: a list of 700 in a parent of 500
  // adds 200, a shorter list takes height away.
  Frame->SetSize(Frame->Size() + Vec2(0, list->Size().y - list->Parent()->Size().y));
}

void GameQuitMenu::OnClickStatistics() {
  UIKit::ClosePanel(this, {.pushStack = true});
  SendCommand<OpenStatisticsCommand>();
}

void GameQuitMenu::OnClickRestart() {
  SendCommand<RequestRestartCommand>();
  CloseSelf();
}

void GameQuitMenu::OnClickNewDeal() {
  SendCommand<RequestNewDealCommand>(SOLITAIRE_ENTRY_TYPE::NEW_DEAL);
  CloseSelf();
}

void GameQuitMenu::OnClickRandomGame() {
  SendEvent<RandomGameEvent>();
  CloseSelf();
}

void GameQuitMenu::OnClickDaily() {
  CloseSelf();
  SendCommand<OpenDailyCommand>();
}

void GameQuitMenu::OnClickExit() {
  UIKit::OpenPanel(PanelRes::PUSH_MAP_PANEL, {.openAction = PanelOpenAction::Normal});
  CloseSelf();
}

void GameQuitMenu::OnClickClose() {
  CloseSelf();
  SendCommand<spider::ContinueCorePlayTimerCommand>();
}

void GameQuitMenu::OnActiveTestClick() {
  if (UIKit::GetPanel(PanelRes::GAME_TEST)) return;
  // The time runs from the first tap, not from the latest, so all ten must fall within 1.5
  // seconds. Stopping the routines drops a timer left over from a completed series, which would
  // otherwise wipe the new count midway.
  if (activeCount == 0) {
    StopAllRoutines();
    StartRoutine(ForgetTaps());
  }
  if (++activeCount < kDebugTaps) return;
  // Starts afresh, so opening the panel again takes another ten taps.
  activeCount = 0;
  UIKit::OpenPanel(PanelRes::GAME_TEST, {.level = UILevel::AlwayTop,
                                         .openAction = PanelOpenAction::Normal,
                                         .isReport = false,
                                         .openAudio = false,
                                         .closeAudio = false});
}

Routine GameQuitMenu::ForgetTaps() {
  co_await Seconds(kDebugTapSeconds);
  activeCount = 0;
}

void GameQuitMenu::Describe(Fields& fields) {
  UIPanel::Describe(fields);
  fields("RedDot", RedDot);
  fields("NORMAL_LEVEL_SHOW_BTN", NORMAL_LEVEL_SHOW_BTN);
  fields("PUSH_MAP_SHOW_BTN", PUSH_MAP_SHOW_BTN);
  fields("Frame", Frame);
  fields("Actions", Actions);
  fields.Action("OnClickStatistics", this, &GameQuitMenu::OnClickStatistics);
  fields.Action("OnClickRestart", this, &GameQuitMenu::OnClickRestart);
  fields.Action("OnClickNewDeal", this, &GameQuitMenu::OnClickNewDeal);
  fields.Action("OnClickRandomGame", this, &GameQuitMenu::OnClickRandomGame);
  fields.Action("OnClickDaily", this, &GameQuitMenu::OnClickDaily);
  fields.Action("OnClickExit", this, &GameQuitMenu::OnClickExit);
  fields.Action("OnClickClose", this, &GameQuitMenu::OnClickClose);
  fields.Action("OnActiveTestClick", this, &GameQuitMenu::OnActiveTestClick);
}

REGISTER_COMPONENT(GameQuitMenu);

}  // namespace vorqa::shell
