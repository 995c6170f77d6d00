/*
 * Plays the game at random and remembers what it did and saw. Flail has Act roll for a button,
 * hint, tap, swipe, interruption or relaunch, then lets some frames pass. Relaunch hooks RunFrame
 * into the game, which keeps the play time and looks at the screen every few frames, so it must
 * come before Flail or the idling methods. Note keeps the latest acts, from which Story tells how
 * a failure came about.
 */
#include "play/endurance/monkey.h"

#include <fmt/ranges.h>

#include "celebration/anim_controller.h"
#include "engine/draw/camera.h"
#include "engine/draw/list/scene_walk.h"
#include "engine/scene/scene.h"
#include "framework/ui/ui_manager.h"
#include "shell/tables/panel_res.h"
#include "spider/rules/spider_rule_utility.h"
#include "table/layer/spider_game_layer.h"

namespace vorqa::test {
namespace {

using namespace shell;
using namespace spider;

constexpr IVec2 kScreens[] = {{720, 1280}, {720, 1600}, {960, 1280}};
constexpr const char* kLanguages[] = {"en", "de", "ja", "fr", "ru"};
constexpr double kAbsences[] = {0.1, 5, 60, 3600, 24 * 3600};  // seconds

constexpr int kFramesPerLook = 4;
// 37 shares no factor with 4, so a look and a picture fall on the same frame only once in 148.
constexpr int kFramesPerPicture = 37;
constexpr std::size_t kTrailLength = 40;

Vec2 OnScreen(Vec2 point) { return glm::clamp(point, Vec2(0), ScreenSize()); }

}  // namespace

void Monkey::Relaunch() {
  Stop();
  // The clock may also go back, by up to 30 hours, or ahead by nearly 20 days.
  if (OneIn(4)) *options.now += std::chrono::hours(dice.Int(-30, 24 * 20));
  if (OneIn(4)) options.screenSize = AnyOf(kScreens);
  if (OneIn(4)) options.language = AnyOf(kLanguages);
  options.seed = dice.Int(0, 1'000'000);
  Note(fmt::format("launch at {}x{}", options.screenSize.x, options.screenSize.y));
  picture_ = {};
  Launch();
  // Set after Launch, so any frames that Launch itself runs are not counted.
  game->runFrame = [this] { RunFrame(); };
  ++launches;
}

void Monkey::Reinstall() {
  Stop();
  std::filesystem::remove_all(options.dataDir);
  Note("reinstall");
  // Stops a second time, so Stop has to put up with a game that is already closed.
  Relaunch();
}

void Monkey::RunFrame() {
  game->runtime().Frame(frameSeconds);
  // This is the game's time, not the wall clock's, so a slow machine plays the same number of
  // frames.
  secondsPlayed += frameSeconds;
  if (++frames % kFramesPerLook == 0) LookAround();
  if (frames % kFramesPerPicture == 0) BuildDrawList(picture_, options.screenSize);
}

void Monkey::LookAround() {
  const std::vector<std::string> dialogs = Dialogs();
  std::set<std::string> sights(dialogs.begin(), dialogs.end());
  const auto* party = celebration::CardsCongratulationAnimController::Existing();
  if (party && party->IsPlaying()) sights.insert(kCelebration);
  if (game->runtime().IsCovered()) sights.insert(kAd);
  if (IsWon()) sights.insert(kWin);
  if (BeePoint()) sights.insert(kBee);
  // Adds one only when the sight was missing at the last look: a dialog seen in three looks
  // running counts once, and again if it comes back after a look without it.
  for (const std::string& sight : sights) seen[sight] += !inSight_.contains(sight);
  inSight_ = std::move(sights);
}

void Monkey::Flail(int count) {
  // Stops at the first failure, so that the trail still ends with the acts that led to it.
  for (; count > 0 && !HasFailure(); --count) {
    Act();
    ++acts;
    // The rest is mostly under 8 frames, so many acts fall into the animation of the one before.
    // One time in five it may last up to 59.
    for (int rest = dice.Int(0, OneIn(5) ? 60 : 8); rest > 0; --rest) game->Step();
  }
}

void Monkey::Act() {
  const int roll = dice.Int(0, 100);
  if (roll < (IsAtTable() ? 20 : 60)) return PressAnyButton();
  // Reached only at the table, with a roll of 20 to 49. Without a hint to play, the same roll goes
  // on to the tap below.
  if (roll < 50 && PlayAHint()) return;
  if (roll < 72) {
    const Vec2 point = OneIn(2) ? AnyPoint() : AnyCard();
    Note(fmt::format("tap {} {}", point.x, point.y));
    return game->Tap(point);
  }
  if (roll < 90) {
    const Vec2 from = OneIn(2) ? AnyPoint() : AnyCard();
    return Swipe(from, OneIn(2) ? AnyPoint() : AnyCard());
  }
  // Rolls of 90 and above get here, so about one act in 250 relaunches, and one in 3000
  // reinstalls.
  if (OneIn(25)) return OneIn(12) ? Reinstall() : Relaunch();
  Interrupt();
}

/// What needs no finger, and so can also happen in the middle of a gesture.
void Monkey::Interrupt() {
  const int roll = dice.Int(0, 10);
  if (roll < 4) {
    Note("key z");
    game->PressKey(Key::Z);
  } else if (roll < 6) {
    Note("key back");
    game->PressKey(Key::Back);
  } else if (roll < 8) {
    Note("wheel");
    Service<Input>().TurnWheel(dice.Float(-20, 20));
  } else {
    Note("pause");
    game->Pause(AnyOf(kAbsences));
  }
}

void Monkey::PressAnyButton() {
  const std::vector<drive::ButtonState> buttons = drive::ReachableButtons();
  if (buttons.empty()) return;
  // Half of the time by name, or a calendar's days would crowd out its other buttons.
  std::vector<std::string> names;
  for (const auto& button : buttons) {
    if (!std::ranges::count(names, button.name)) names.push_back(button.name);
  }
  if (OneIn(2) && TryPress(AnyOf(names))) return;
  const drive::ButtonState button = AnyOf(buttons);
  Note("hammer " + button.name);
  // A swipe that goes nowhere holds the button down, at times for over a hundred frames.
  if (OneIn(4)) return Swipe(button.point, button.point);
  for (int taps = dice.Int(1, 4); taps > 0; --taps) game->Tap(button.point);
}

bool Monkey::TryPress(std::string_view name) {
  std::vector<drive::ButtonState> buttons = drive::ReachableButtons();
  // Buttons can share a name, so one of those that match is picked by dice.
  std::erase_if(buttons, [&](const auto& button) { return button.name != name; });
  if (buttons.empty()) return false;
  Note(fmt::format("press {}", name));
  game->Tap(AnyOf(buttons).point);
  return true;
}

bool Monkey::PlayAHint() {
  // Returning false here and below lets Act try something else.
  if (drive::ReadPiles().empty()) return false;
  const std::vector<SpiderHintData> hints = SpiderRuleUtility::MultiStepHint(Game().GameCards);
  if (hints.empty()) return false;
  const SpiderHintData hint = OneIn(4) ? AnyOf(hints) : hints.front();
  Note("play a hint");
  // A hint to draw moves no card between piles, so it is played on the stock.
  if (hint.Type == SpiderHintType::Draw) {
    TapCard(Stock);
  } else if (OneIn(3)) {
    TapCard(hint.From, hint.Count);
  } else {
    Swipe(CardPoint(hint.From, hint.Count), CardPoint(hint.To));
  }
  return true;
}

void Monkey::Swipe(Vec2 from, Vec2 to) {
  Note(fmt::format("swipe {} {} to {} {}", from.x, from.y, to.x, to.y));
  game->FingerDown(from);
  const int steps = dice.Int(2, 12);
  for (int step = 1; step <= steps; ++step) {
    // The last step is exactly at `to`: four steps give 0.25, 0.5, 0.75 and 1. Without the cast,
    // the division would give 0 until then.
    game->FingerMove(glm::mix(from, to, static_cast<float>(step) / steps));
    if (OneIn(60)) Interrupt();
  }
  for (int rest = dice.Int(0, OneIn(10) ? 120 : 10); rest > 0; --rest) game->Step();
  game->FingerUp();
}

Vec2 Monkey::AnyPoint() {
  return {dice.Int(0, options.screenSize.x), dice.Int(0, options.screenSize.y)};
}

Vec2 Monkey::AnyCard() {
  if (drive::ReadPiles().empty()) return AnyPoint();
  const PileType pile = AnyOf(kAllPiles);
  // Counts 1 to 4 cards, without a look at how many the pile has.
  return CardPoint(pile, dice.Int(1, 5));
}

void Monkey::Idle(double seconds) {
  IdleUntil([] { return false; }, seconds);
}

bool Monkey::IdleUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the time, so one that comes true on the last frame still
  // counts. The time advances in RunFrame alone, and without that hook the loop might not end.
  for (const double end = secondsPlayed + seconds; !condition(); game->Step()) {
    if (secondsPlayed >= end) return false;
  }
  return true;
}

void Monkey::Note(std::string act) {
  // Entries begin with their time, so a repeated act is known by its ending. A row of the same act
  // stays one entry, with the time of the first.
  if (!trail_.empty() && trail_.back().ends_with(act)) return;
  trail_.push_back(fmt::format("{:.2f} s: {}", secondsPlayed, act));
  if (trail_.size() > kTrailLength) trail_.pop_front();
}

std::string Monkey::Story() const {
  std::vector<std::string> buttons;
  for (const auto& button : drive::ReachableButtons()) buttons.push_back(button.name);
  return fmt::format("{}\n{:.2f} s: panels {}, buttons {}", fmt::join(trail_, "\n"), secondsPlayed,
                     Dialogs(), buttons);
}

std::optional<Vec2> Monkey::BeePoint() {
  if (!Game().curGameLayer) return {};
  const Node* bee = Table().node()->Find("prefab_game_fly_ad/bee");
  const Vec2 point = drive::FlipY(Table().GameCamera->WorldToScreen(bee->Position()));
  // Clamping leaves a point alone only if it is on the screen: an x of -10 becomes 0, and the bee
  // counts as out of sight.
  return point == OnScreen(point) ? std::optional(point) : std::nullopt;
}

std::vector<std::string> Monkey::Dialogs() {
  std::vector<std::string> paths;
  for (const UIPanel* panel : UIManager::Instance().Panels()) {
    // Menus and hidden panels do not count, or IsAtTable could be false with nothing in the way.
    if (panel->Info().Level != UILevel::Menu && panel->node()->IsActive())
      paths.push_back(panel->Info().GameObjName);
  }
  return paths;
}

bool Monkey::IsAtTable() const { return !game->runtime().IsCovered() && Dialogs().empty(); }

// The layer is tested first, as Table() is of use only while there is one.
bool Monkey::IsWon() { return Game().curGameLayer && Table().IsWon(); }

}  // namespace vorqa::test
