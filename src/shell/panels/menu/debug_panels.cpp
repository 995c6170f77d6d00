/*
 * Drives two developer panels: one measures the frame rate and passes its buttons on as events,
 * commands or model calls, the other prints the deal named by an event. The short cuts hold almost
 * no rules of their own; the receivers do the work.
 */
#include "shell/panels/menu/debug_panels.h"

#include <fmt/format.h>

#include "engine/template/fields.h"
#include "shell/models/user_model.h"
#include "spider/model/spider_level_model.h"
#include "themes/journey/push_map_activity_model.h"
#include "themes/journey/push_map_commands.h"

namespace vorqa::shell {
namespace {

/// The shortest time over which frames are counted.
constexpr double m_updateTime = 0.05;

}  // namespace

void GameTestPanel::Start() {
  // Starts the first measurement here; from 0, it would spread the first frames over the clock's
  // whole running time.
  m_lastUpdateShowTime = GetClock().RealTime();
  text_userId->text = std::to_string(GetModel<UserModel>()->Userid);
}

void GameTestPanel::Update() {
  ++m_frames;
  const double now = GetClock().RealTime();
  const double elapsed = now - m_lastUpdateShowTime;
  // The rate is an average over the interval: at 64 frames a second, three frames take 0.047
  // seconds and wait, and the fourth makes 4 / 0.0625 = 64.
  if (elapsed < m_updateTime) return;
  FPS->text = fmt::to_string(static_cast<float>(m_frames / elapsed));
  m_frames = 0;
  m_lastUpdateShowTime = now;
}

void GameTestPanel::OnVictoryClick() {
  // Goes out before the victory event, so the level requirement is reduced first.
  ReduceUnlockPushMapLevel();
  SendEvent(GameVictoryEvent{.delay = 0});
}

void GameTestPanel::ReduceUnlockPushMapLevel() {
  SendCommand<themes::ReduceUnlockPushMapNeedLevelCommand>();
}

void GameTestPanel::SkipPushMapLevel() {
  // The journey's level can be completed only when the model has user data; without it the button
  // does nothing.
  if (!GetModel<themes::PushMapActivityModel>()->HasUserData()) return;
  SendCommand<themes::CurPushMapLevelCompleteCommand>();
}

void GameTestPanel::BackPushMapLevel() {
  GetModel<themes::PushMapActivityModel>()->TakeBackLevel();
}

void GameTestPanel::Describe(Fields& fields) {
  UIPanel::Describe(fields);
  fields("Panel", Panel);
  fields("FPS", FPS);
  fields("text_userId", text_userId);
  fields.Action("OnTest", this, &GameTestPanel::OnTest);
  fields.Action("OnAutoCollection", this, &GameTestPanel::OnAutoCollection);
  fields.Action("OnVictoryClick", this, &GameTestPanel::OnVictoryClick);
  fields.Action("OnUseMagicWand", this, &GameTestPanel::OnUseMagicWand);
  fields.Action("ReduceUnlockPushMapLevel", this, &GameTestPanel::ReduceUnlockPushMapLevel);
  fields.Action("SkipPushMapLevel", this, &GameTestPanel::SkipPushMapLevel);
  fields.Action("BackPushMapLevel", this, &GameTestPanel::BackPushMapLevel);
  fields.Action("OnClickClose", this, &GameTestPanel::OnClickClose);
}

void ShowLevelName::OnShowLevel(const DebugShowLevelEvent& event) {
  Level->text = event.level.CurLevel;
  FileName->text = event.level.FileName;
  Version->text = event.level.Version;
  // The event carries the names, but the layout text comes from the model, which must therefore
  // hold the new deal before the event is sent.
  LevelStrText->text = GetModel<spider::SpiderLevelModel>()->GetCurLevelArry();
}

void ShowLevelName::Describe(Fields& fields) {
  UIPanel::Describe(fields);
  fields("Level", Level);
  fields("FileName", FileName);
  fields("Version", Version);
  fields("LevelStrText", LevelStrText);
}

REGISTER_COMPONENT(GameTestPanel);
REGISTER_COMPONENT(ShowLevelName);

}  // namespace vorqa::shell
