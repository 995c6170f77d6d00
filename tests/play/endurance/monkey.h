#pragma once

#include <deque>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/draw/list/draw_list.h"
#include "play/themes/theme_play_test.h"

namespace vorqa::test {

/// A player who does anything anywhere and seldom waits. All its choices follow from one seed.
class Monkey : public ThemePlayTest {
 public:
  /// Starts or restarts the game, sometimes on another day or screen, or in another language.
  void Relaunch();
  /// The same over an empty data folder.
  void Reinstall();

  // Errands: purposeful play, which leads where chance alone would not. Each starts at the table.
  void WinTheDeal();
  void PlayIntoADeadEnd();
  void PlayADailyChallenge();
  void TravelTheJourney();
  void CatchTheBee();
  void BrowseTheMenus();
  void TryOnThemes();
  void ComeBackLater();
  void UseTheDebugPanel();

 protected:
  // What it notices besides panels.
  static constexpr char kAd[] = "a full-screen ad", kBee[] = "the bee";
  static constexpr char kCelebration[] = "a celebration", kWin[] = "a won table";

  /// Does that many random things, with hardly a rest between them.
  void Flail(int acts);
  void Idle(double seconds);
  /// Runs frames until the condition holds; false when it still does not after that game time.
  bool IdleUntil(const std::function<bool()>& condition, double seconds);
  /// Presses one of the reachable buttons of that name, if there is one.
  bool TryPress(std::string_view name);
  bool PlayAHint();
  bool OneIn(int cases) { return dice.Int(0, cases) == 0; }
  template <class Range>
  auto AnyOf(const Range& range) {
    return std::begin(range)[dice.Int(0, std::ssize(range))];
  }
  void Note(std::string act);
  /// The latest acts and what is on the screen, for a failure's message.
  std::string Story() const;

  /// Where the bee is, while a finger can reach it.
  static std::optional<Vec2> BeePoint();
  /// The open panels other than the two bars.
  static std::vector<std::string> Dialogs();
  /// Whether neither a panel nor an ad lies over the table.
  bool IsAtTable() const;
  static bool IsWon();

  /// Closes whatever lies over the table, with its own buttons, and waits for the cards to rest.
  /// Fails the test when that cannot be done.
  bool ReturnToTable();
  /// Presses each button as soon as it can be reached; false when one does not appear.
  bool Follow(std::initializer_list<std::string_view> buttons);

  Random dice{0};
  /// Of the frames that were run; time in the background does not count.
  double secondsPlayed = 0;
  /// The length of a frame, as on a quick or a slow phone.
  double frameSeconds = drive::Driver::kFrame;
  long frames = 0, acts = 0, launches = 0;
  /// How often each panel or other sight has appeared.
  std::map<std::string, int> seen;

 private:
  void RunFrame();
  void LookAround();
  void Act();
  void Interrupt();
  void PressAnyButton();
  void Swipe(Vec2 from, Vec2 to);
  Vec2 AnyPoint();
  Vec2 AnyCard();
  bool ChooseSuits(std::string_view button);
  void WatchTheAd();
  bool PlayStep(const LineStep& step);

  std::deque<std::string> trail_;
  std::set<std::string> inSight_;
  DrawList picture_;
};

}  // namespace vorqa::test
