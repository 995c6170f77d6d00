/*
 * Takes a game to its end, and gives hints on the way. A win goes from OnGameVictory through the
 * wait and the celebration in ShowVictoryAni to ShowResultPanel. The flag
 * round_.isShowResultAction is set by the first and cleared by the last, so a touch and the
 * routine can both open the result, but only one of them does. At a dead end the play clock is
 * paused, and closing the lose panel lets it go on.
 */
#include <utility>

#include "celebration/anim_config_utility.h"
#include "celebration/anim_controller.h"
#include "framework/audio/audio_kit.h"
#include "framework/ui/ui_kit.h"
#include "services/ads/ad_commands.h"
#include "shell/commands/player_queries.h"
#include "shell/tables/audio_res.h"
#include "shell/tables/panel_res.h"
#include "spider/commands/counter_commands.h"
#include "spider/commands/end_commands.h"
#include "table/layer/spider_game_layer.h"
#include "themes/journey/push_map_commands.h"

namespace vorqa::table {
namespace {

using namespace celebration;

constexpr float kCelebrationDelay = 0.8f;  // seconds after the last run has landed

/// Gives the highest ranks of the eight runs to the celebration, and hides the other cards.
void ShowCardResultAction(const std::vector<CommonCard*>& foundation,
                          const CardsCongratulationAnimData& data) {
  // The indexing below needs every run to be complete.
  if (std::ssize(foundation) != SpiderDeckSize) return;  // a win from the debug panel
  std::vector<CommonCard*> chosen;
  for (int k = 0; k < RankSize; ++k) {
    // The runs lie one after another, so with 13 cards a run the first card of run 7 is at 7 * 13
    // = 91. Taking one rank from all runs before the next puts the high ranks first.
    for (int run = std::ssize(foundation) / RankSize - 1; run >= 0; --run) {
      CommonCard* card = foundation[run * RankSize + k];
      if (std::ssize(chosen) < kCelebratedCards) {
        chosen.push_back(card);
      } else {
        card->ChangeShowState(false);
      }
    }
  }
  CardsCongratulationAnimController::Instance().DoAnim(chosen, data);
}

}  // namespace

void SpiderGameLayer::RegisterEndEvents() {
  RegisterEvent<&SpiderGameLayer::OnHintEvent>(this);
  RegisterEvent<&SpiderGameLayer::OnNextHintEven>(this);
  RegisterEvent<&SpiderGameLayer::OnReSetHintDataEvent>(this);
  RegisterEvent<&SpiderGameLayer::OnOpenNoSolutionPanel>(this);
  RegisterEvent<&SpiderGameLayer::OnUpdateNoSolution>(this);
  RegisterEvent<&SpiderGameLayer::OnGameLose>(this);
  RegisterEvent<&SpiderGameLayer::OnCloseGameLosePanel>(this);
  RegisterEvent<&SpiderGameLayer::OnGameVictory>(this);
  RegisterEvent<&SpiderGameLayer::OnGameTouch>(this);
}

void SpiderGameLayer::OnHintEvent(const GameHintEvent&) {
  if (Rules::IsGameLose(Game().GameCards)) {
    // A deal or a wand that is under way ends with a check of its own.
    if (!round_.isCheckDue) UIKit::OpenPanel(PanelRes::GAME_LOSE_PANEL);
    return;
  }
  AudioKit::PlaySound(AudioRes::GAME_HINT);
  // Only a hint asked for by GameHintEvent is counted; SpiderNextHintEvent goes straight to
  // OnNextHintEven.
  Levels().AddHint();
  OnNextHintEven({});
}

void SpiderGameLayer::OnNextHintEven(const SpiderNextHintEvent&) {
  if (CheckCanTouch() && !isDealingCard_ && !IsWon() && !Rules::CanAutoCollect(Game().GameCards))
    Hints->ShowNext();
}

void SpiderGameLayer::OnReSetHintDataEvent(const SpiderReSetHintEvent&) {
  if (!isAutoCollection_ && !IsWon()) Hints->Reset();
}

void SpiderGameLayer::OnOpenNoSolutionPanel(const OpenNoSolutionPanelEvent&) {
  UIKit::OpenPanel(PanelRes::GAME_LOSE_PANEL);
  // Counts a dead end once, however often the panel opens, until OnUpdateNoSolution clears the
  // flag.
  if (!std::exchange(round_.isNoSolution, true)) Levels().AddDead();
  SendCommand<PauseCorePlayTimerCommand>();
}

void SpiderGameLayer::OnUpdateNoSolution(const SpiderUpdateNoSolutionEvent& e) {
  round_.isNoSolution = e.NoSolution;
}

void SpiderGameLayer::OnGameLose(const GameLoseEvent&) { SendCommand<PauseCorePlayTimerCommand>(); }

void SpiderGameLayer::OnCloseGameLosePanel(const CloseGameLosePanel&) {
  SendCommand<ContinueCorePlayTimerCommand>();
}

void SpiderGameLayer::OnGameVictory(const GameVictoryEvent& e) {
  // A second victory event must not save the statistics or start the celebration again.
  if (std::exchange(round_.isWon, true)) return;
  // Kept for ShowResultPanel, since the journey flags are changed just below.
  round_.isPushMap = Game().IsPushMapLevel();
  if (round_.isPushMap) {
    SendCommand<themes::ReportPushMapEventCommand>(themes::JourneyResult::Won);
    SendCommand<themes::CurPushMapLevelCompleteCommand>();
    Game().HaveCutPushMapLevel.SetValue(true);
    Game().IsPushMap.SetValue(false);
  }
  SendEvent<HideAutoCollectEvent>();
  SendCommand<StopCorePlayTimerCommand>();
  // CheckCanTouch refuses touches while isAutoCollection_ is held, and OnGameTouch needs it to
  // open the result early.
  autoCollection_.Stop();
  Hints->PauseHint();
  SaveStatisticData(/*win=*/true, ENUM_GAME_FAILED_TYPE::unkown);
  round_.isShowResultAction = true;
  UIKit::Preload(PanelRes::GAME_RESULT);
  StartRoutine(ShowVictoryAni(e.delay + kCelebrationDelay));
}

Routine SpiderGameLayer::ShowVictoryAni(float delay) {
  co_await Seconds(delay);
  // An earlier run may have drawn a longer flight than the last.
  co_await Until([this] { return !collects_; });
  // A touch during the wait may have opened the result already; the same holds after the
  // celebration below.
  if (!round_.isShowResultAction) co_return;
  if (const auto data = GetUtility<CardsCongratulationAnimConfigUtility>()->GetAnimData()) {
    ShowCardResultAction(Board->Pile(Foundation).UpCards, *data);
    co_await Seconds(data->waitToGameVictoryTime);
  }
  if (round_.isShowResultAction) ShowResultPanel();
}

void SpiderGameLayer::OnGameTouch(const GameTouchEvent&) {
  Hints->OnCutHintEvent();
  if (round_.isShowResultAction && CheckCanTouch()) ShowResultPanel();
}

void SpiderGameLayer::ShowResultPanel() {
  round_.isShowResultAction = false;
  SendCommand<CheckOpenRateUsCommand>();
  // The ad gives way when the rating prompt is to be shown, so the command that decides on the
  // prompt has to come first.
  if (!SendQuery<ShowRateUsQuery>())
    SendCommand<services::TryShowInterstitialAdCommand>(
        services::ENUM_AD_LOCATION::WinInterstitial);
  SendCommand<themes::CheckOpenPushMapUnlockTipCommand>();
  SendCommand<ShowResultLayerCommand>(round_.isDaily, round_.isPushMap);
  SendEvent<HideAutoCollectEvent>();
  CardsCongratulationAnimController::Instance().StopAnim();
}

}  // namespace vorqa::table
