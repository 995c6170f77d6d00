#pragma once

#include <initializer_list>
#include <optional>

#include "play/themes/theme_play_test.h"
#include "support/data_folder.h"

namespace vorqa::test {

/// A test over the data folder of a player who has done everything: games won and lost, a daily
/// win, a journey with a downloaded group, downloaded themes and a downloaded level file. The saved
/// table has a move to undo, and is two taps from a win.
class RichFolderTest : public ThemePlayTest {
 protected:
  void SetUp() override;

  /// Ends the game, and puts the data folder and the time back to what SetUp left.
  void Restore();
  /// Starts the game and opens every screen, leaving all as it was.
  void VisitEveryScreen();
  /// Watches an ad, moves cards, takes that back and, on the table that SetUp left, wins.
  void PlayOn();

 private:
  void DownloadEverything();
  void ChooseDownloadedThemes();
  void WinADailyChallenge();
  void LeaveAGameUnfinished();
  void Deal(const std::vector<std::string_view>& tables);

  /// Presses each button as soon as it can be reached.
  void Follow(std::initializer_list<std::string_view> buttons);
  void StartQuickly();
  void FinishTransfers();
  void ReturnToTable();
  void EarnAReward();
  void AwaitResult();

  const std::filesystem::path original_ = temp.path() / "original";
  std::optional<DateTime> leftAt_;
};

}  // namespace vorqa::test
