/*
 * Carries out the monkey's errands, the purposeful stretches of play between its random acts. An
 * errand is a chain of Follow and ReturnToTable calls with dice choices between them, and it ends
 * early when a step it depends on fails. Follow waits for named buttons; ReturnToTable clears the
 * table, and fails the test if it has to give up. Waits are measured in secondsPlayed, so they
 * count game time. The choices draw from the shared dice, so adding or reordering a draw changes
 * the rest of a seeded run.
 */
#include "framework/ui/ui_kit.h"
#include "play/endurance/monkey.h"
#include "shell/models/hall_model.h"
#include "shell/tables/panel_res.h"
#include "spider/rules/spider_rule_utility.h"

namespace vorqa::test {
namespace {

using namespace shell;
using namespace spider;

/// The buttons that lead out of something, the most direct first.
constexpr const char* kExits[] = {"btn_close", "btn_later", "btn_cancel", "btn_no",
                                  "btn_ok",    "btn_yes",   "btn_play",   "btn_tools"};

// AnyOf picks among four entries, so the first tab comes up half of the time and each of the
// others a quarter.
constexpr const char* kThemeTabs[] = {"btn_tab0", "btn_tab0", "btn_tab1", "btn_tab2"};

// Seconds.
constexpr double kLongestWayBack = 120;
constexpr double kPanelTime = 0.4;
constexpr double kLongestButtonWait = 4;
constexpr double kRewardTime = 3.2;
constexpr double kLongestBeeWait = 110;

/// The line that wins the deal on the table; empty for a plain shuffle.
Line WinningLine(const SpiderLevelModel& levels) {
  const std::vector<Line> lines = WinningLines(levels.curLevelCfgName);
  return levels.curLevelIndex < std::ssize(lines) ? lines[levels.curLevelIndex] : Line();
}

}  // namespace

bool Monkey::ReturnToTable() {
  // The bar's button is asked for as well, because a table whose cards rest may still take no
  // input.
  const auto isBack = [this] {
    return IsAtTable() && drive::IsTableSettled() && (CanPress("btn_game") || CanPress("btn_auto"));
  };
  for (const double end = secondsPlayed + kLongestWayBack; !isBack(); Idle(kPanelTime)) {
    if (secondsPlayed > end) {
      ADD_FAILURE() << "no way back to a table that takes input";
      return false;
    }
    if (TryPress("toggle_agree")) TryPress("btn_start");
    // A hint that is showing ends at a touch on the table.
    if (UIKit::GetPanel(PanelRes::GAME_HINT_MENU)) game->Tap(CardPoint(Foundation));
    const std::vector<drive::ButtonState> buttons = drive::ReachableButtons();
    // The search goes through kExits in its own order, so with btn_ok and btn_close both reachable
    // btn_close is pressed, wherever the two stand in buttons.
    const auto exit =
        std::ranges::find_first_of(kExits, buttons, {}, {}, &drive::ButtonState::name);
    if (exit != std::end(kExits)) TryPress(*exit);
  }
  return true;
}

bool Monkey::Follow(std::initializer_list<std::string_view> buttons) {
  return std::ranges::all_of(buttons, [this](std::string_view name) {
    const double end = secondsPlayed + kLongestButtonWait;
    while (!TryPress(name) && secondsPlayed < end) Idle(kPanelTime);
    // The loop ends at a press or at the deadline; time left on the clock means a press. A miss
    // makes all_of stop, so the later buttons are left alone.
    const bool wasPressed = secondsPlayed < end;
    Idle(kPanelTime);
    return wasPressed;
  });
}

bool Monkey::ChooseSuits(std::string_view button) {
  // btn_yes answers a question that may not come, so its result is dropped. The return value tells
  // whether the table is back, not whether the suits changed.
  if (Follow({"btn_settings", button})) TryPress("btn_yes");
  return ReturnToTable();
}

/// Plays a step whatever comes between: the bee may take the finger, and the game may be restarted.
bool Monkey::PlayStep(const LineStep& step) {
  const PileMap before = Game().GameCards;
  // Trying again stops once the piles differ, so a step that took effect is not played twice.
  for (int tries = 0; tries < 5 && Game().GameCards == before; ++tries) {
    if (step.IsStockDeal()) {
      TapCard(Stock);
    } else {
      DragCards(step.from, step.to, step.count);
    }
    IdleUntil([this] { return !IsAtTable() || drive::IsTableSettled(); }, kLongestWayBack);
    // Asked before the piles are compared and before ReturnToTable, which would close what the win
    // has brought up.
    if (IsWon()) return true;
    if (OneIn(30)) TryPress("btn_hint");
    if (!IsAtTable() && !ReturnToTable()) return false;
  }
  return Game().GameCards != before;
}

void Monkey::WinTheDeal() {
  // The line starts from the untouched deal: a table without a line, or already won, is dealt
  // anew, one with moves is restarted, and one with none is played as it lies.
  if (WinningLine(Levels()).empty() || IsWon()) {
    Follow({"btn_game", "btn_newDeal"});
  } else if (Game().Moves > 0) {
    Follow({"btn_game", "btn_restart"});
  }
  if (!ReturnToTable()) return;
  Note("play the winning line");
  const bool takesTheOffer = OneIn(2);
  for (const LineStep& step : WinningLine(Levels())) {
    if (takesTheOffer && SpiderRuleUtility::CanAutoCollect(Game().GameCards) &&
        TryPress("btn_auto"))
      break;
    if (!PlayStep(step)) return;
  }
  // Into the last flights, the celebration or the result.
  Idle(dice.Float(0, OneIn(2) ? 4 : 20));
}

void Monkey::PlayIntoADeadEnd() {
  if (!ChooseSuits(OneIn(2) ? "btn_suit2" : "btn_suit4")) return;
  // Dealing the whole stock early leaves few moves.
  for (int move = 0; move < 150 && IsAtTable(); ++move) {
    if (OneIn(2) && SpiderRuleUtility::HasStockCards(Game().GameCards)) {
      TapCard(Stock);
    } else if (!PlayAHint()) {
      TryPress("btn_hint");
    }
    Idle(dice.Float(0, 1));
  }
  if (!Follow({"btn_wand"})) return;
  if (game->runtime().IsCovered()) WatchTheAd();
  Idle(dice.Float(0, 5));
}

void Monkey::PlayADailyChallenge() {
  if (!ChooseSuits("btn_suit1")) return;
  if (Game().IsPushMapLevel() && !(Follow({"btn_exit", "btn_yes"}) && ReturnToTable())) return;
  if (!Follow({"btn_game", "btn_daily"})) return;
  // Half of the time the random acts start on the opened daily panel instead of in its deal.
  if (OneIn(2)) return Flail(dice.Int(0, 20));
  if (Follow({"btn_play"}) && ReturnToTable()) WinTheDeal();
}

void Monkey::TravelTheJourney() {
  if (!(Game().IsPushMapLevel() ? Follow({"btn_game", "btn_map"}) : Follow({"btn_pushMap"})))
    return;
  if (OneIn(2)) {
    Follow({"btn_album", "btn_photo"});
  } else if (Follow({"btn_play"}) && ReturnToTable()) {
    WinTheDeal();
  }
}

void Monkey::CatchTheBee() {
  if (!GetModel<HallModel>()->ADSState) Follow({"btn_settings", "btn_ads", "btn_close"});
  if (!Follow({"btn_game", "btn_newDeal"}) || !ReturnToTable()) return;
  TapCard(Stock);  // the bee's time runs from the first move
  if (!IdleUntil([] { return BeePoint().has_value(); }, kLongestBeeWait)) return;
  Idle(dice.Float(0, 8));
  Note("tap the bee");
  // The bee is looked for again, since it may have moved or gone during the wait.
  if (const std::optional<Vec2> bee = BeePoint()) game->Tap(*bee);
  Idle(kPanelTime);
  if (OneIn(2) && Follow({"btn_watch"})) WatchTheAd();
}

void Monkey::BrowseTheMenus() {
  Follow({"btn_settings", OneIn(2) ? "btn_howToPlay" : "btn_statistics"});
  Flail(dice.Int(0, 15));
  if (ReturnToTable()) TryOnThemes();
}

void Monkey::TryOnThemes() {
  if (!Follow({"btn_themes", AnyOf(kThemeTabs)})) return;
  for (int tries = dice.Int(1, 8); tries > 0; --tries) {
    if (TryPress("btn_theme")) Idle(dice.Float(0, 1));
    TryPress("btn_download");
    if (game->runtime().IsCovered()) WatchTheAd();
    Flail(dice.Int(0, 3));
  }
}

void Monkey::ComeBackLater() {
  if (IsWon()) return;
  const auto progress = [] {
    // The tuple stores copies, so the earlier state is kept while Relaunch replaces the game.
    return std::tuple(Game().GameCards, Game().Score.Value(), Game().Moves.Value(),
                      Game().opList.size(), Game().IsPushMapLevel());
  };
  const auto before = progress();
  Relaunch();
  if (!ReturnToTable()) return;
  EXPECT_EQ(progress(), before);
}

void Monkey::WatchTheAd() {
  Idle(kRewardTime);
  TryPress("btn_close");
}

void Monkey::UseTheDebugPanel() {
  if (!Follow({"btn_game"})) return;
  for (int tap = 0; tap < 10; ++tap) TryPress("btn_debug");
  Follow({"btn_tools"});
  for (int levels = dice.Int(0, 12); levels > 0; --levels) TryPress("btn_skipLevel");
}

}  // namespace vorqa::test
