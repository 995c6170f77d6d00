/*
 * Checks the calendar of daily deals: the month and day it opens on, how the days lie under the
 * weekdays, and how a won day is crowned and kept. A test fixes the date before the game starts,
 * because the calendar counts from the game's clock. Days are then won either by sending the
 * command for a finished day or by playing a stored winning line to the end. Event recorders show
 * which day was asked for and how many deals followed.
 */
#include "engine/ui/label.h"
#include "play/menus/menu_test.h"
#include "shell/commands/statistics_commands.h"
#include "shell/events/game_events.h"
#include "shell/records/day_key.h"
#include "themes/journey/push_map_activity_model.h"

namespace vorqa::test {
namespace {

using namespace shell;
using DateUtils::MakeDate;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;

class DailyTest : public MenuTest {
 protected:
  // The date has to be set before the game starts. Noon keeps the clock half a day away from a
  // change of date on either side.
  void SitDownOn(int year, int month, int day) {
    options.now = MakeDate(year, month, day) + std::chrono::hours(12);
    SitDown();
  }

  /// Wins the deal on the table by its stored line, and goes on from the result to the calendar.
  void Win(bool restartHalfway) {
    // A first win would bring up the journey's tip.
    GetModel<themes::PushMapActivityModel>()->unlockPushMapNeedLevel.SetValue(0);
    // The line is taken once, before any restart, and at() throws if no line is stored for the
    // level's index.
    const Line line = WinningLines(Levels().curLevelCfgName).at(Levels().curLevelIndex);
    for (std::size_t step = 0; step < line.size(); ++step) {
      // A line of 100 steps restarts before step 50. The steps after it fit only if the game
      // resumes the same deal with the moves made so far.
      if (restartHalfway && step == line.size() / 2) StartAndSettle();
      Play(line[step]);
    }
    // A failure here returns only from this method, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(game->WaitUntil([&] { return CanPress("btn_ok"); }));
    game->Wait(0.4);
    // Pressed without the wait that Press adds, so that callers can time the crown from this very
    // moment.
    game->Press("btn_ok");
  }

  // The calendar must be open, for its panel is used straight away.
  static bool DayShows(int day, const std::string& mark) {
    return Shows(PanelRes::GAME_DAILY, "btn_day" + std::to_string(day) + "/" + mark);
  }

  /// The heading of the column in which a day stands.
  static std::string WeekdayOf(int day) {
    const Node* panel = UIKit::GetPanel(PanelRes::GAME_DAILY)->node();
    const float x = panel->FindBelow("btn_day" + std::to_string(day))->Position().x;
    // Headings and days share columns but no index, so the heading with the least sideways
    // distance is taken.
    const auto distance = [x](const Node* heading) { return std::abs(heading->Position().x - x); };
    return std::ranges::min(panel->FindBelow("weekdays")->Children(), {}, distance)
        ->Get<Label>()
        ->text;
  }
};

TEST_F(DailyTest, TheCalendarIsRightAcrossAYearsEndAndInALeapFebruary) {
  SitDownOn(2025, 1, 9);
  Press({"btn_game", "btn_daily"});
  EXPECT_THAT(Texts(), IsSupersetOf({"Jan 2025", "0/31"}));
  EXPECT_TRUE(DayShows(9, "img_chosen"));
  // Today is the 9th, so tomorrow cannot be chosen, nor can the next month.
  EXPECT_FALSE(CanPress("btn_day10"));
  EXPECT_FALSE(CanPress("btn_next"));

  // Turns count from the month of the row before: January 2025 less 1 is December 2024, less 6
  // more is June, and less 4 more is February.
  const struct {
    int turns;
    const char *title, *firstWeekday;
    int days;
  } months[] = {{1, "Dec 2024", "Sun", 31}, {6, "Jun 2024", "Sat", 30}, {4, "Feb 2024", "Thu", 29}};
  for (const auto& [turns, title, firstWeekday, days] : months) {
    for (int turn = 0; turn < turns; ++turn) Press({"btn_previous"});
    // The element type is spelled out because the list mixes a C string with a std::string.
    EXPECT_THAT(Texts(), IsSupersetOf<std::string>({title, "0/" + std::to_string(days)}));
    EXPECT_EQ(WeekdayOf(1), firstWeekday) << title;
    // In a past month without a win, the last day is the one chosen.
    EXPECT_TRUE(DayShows(days, "img_chosen")) << title;
    EXPECT_FALSE(CanPress("btn_day" + std::to_string(days + 1))) << title;
  }
  // February 2024 is as far back as the calendar goes.
  EXPECT_FALSE(CanPress("btn_previous"));

  const EventRecorder<DailyChallengeEvent> asked;
  Press({"btn_play"});
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked[0].dateTime, MakeDate(2024, 2, 29));
}

// The calendar opens on the latest day not yet won. With 1 March and 29 February won, that is 28
// February, so it turns back a month by itself.
TEST_F(DailyTest, WithTodayWonItOpensOnAnEarlierDayAndOffersReplays) {
  SitDownOn(2024, 3, 1);
  SendCommand<SpiderDailyCompleteCommand>(MakeDate(2024, 3, 1));
  SendCommand<SpiderDailyCompleteCommand>(MakeDate(2024, 2, 29));
  Press({"btn_game"});
  EXPECT_FALSE(Shows(PanelRes::QUIT_MENU, "img_redDot"));
  Press({"btn_daily"});
  // The month's score counts February alone, while the total of 2 takes in the win in March.
  EXPECT_THAT(Texts(), IsSupersetOf({"Feb 2024", "1/29", "Challenges won: 2", "Play"}));
  EXPECT_TRUE(DayShows(28, "img_chosen"));

  Press({"btn_day29"});
  EXPECT_THAT(Texts(), Contains("Replay"));
  EXPECT_TRUE(DayShows(29, "won"));
  EXPECT_FALSE(DayShows(28, "img_chosen"));

  // Recorded from here on, to show that closing the calendar without playing deals nothing new.
  const EventRecorder<NewDealGameEvent> deals;
  Press({"btn_close"});
  EXPECT_THAT(deals, IsEmpty());
}

// The second game restarts in the middle, and must end just like the first.
TEST_F(DailyTest, AWonDayIsCrownedAndStaysMarkedAlsoAfterARestartInTheMiddle) {
  StartAndSettle();
  const struct {
    int day;
    bool restartHalfway;
    const char *before, *after;
  } games[] = {{12, false, "0/31", "1/31"}, {15, true, "1/31", "2/31"}};
  for (const auto& [day, restartHalfway, before, after] : games) {
    SCOPED_TRACE(day);
    Press({"btn_game"});
    // The dot is there in both rounds, since today's deal is not won before the second one ends.
    EXPECT_TRUE(Shows(PanelRes::QUIT_MENU, "img_redDot"));
    PressAndSettle({"btn_daily", "btn_day" + std::to_string(day), "btn_play"});
    ASSERT_EQ(Levels().curLevelCfgName, "oneSuitDailyLevels");
    ASSERT_NO_FATAL_FAILURE(Win(restartHalfway));

    const Node* panel = UIKit::GetPanel(PanelRes::GAME_DAILY)->node();
    // On the return from the result, the score still stands as it was before the win.
    EXPECT_EQ(panel->FindBelow("text_monthScore")->Get<Label>()->text, before);
    // At 1.9 seconds the crown has reached its day, but the mark and the buttons still wait; 0.2
    // seconds later they are there.
    game->Wait(1.9);
    const Node* cell = panel->FindBelow("btn_day" + std::to_string(day));
    EXPECT_LT(glm::distance(panel->Find("crown")->Position(), cell->Position()), 1e-3f);
    EXPECT_FALSE(DayShows(day, "won"));
    EXPECT_FALSE(CanPress("btn_close") || CanPress("btn_play"));
    game->Wait(0.2);
    EXPECT_TRUE(DayShows(day, "won"));
    EXPECT_THAT(Texts(), IsSupersetOf({after, "Replay"}));

    PressAndSettle({"btn_close"});
    EXPECT_FALSE(Game().IsDaily);
    // Closing the calendar leaves the daily deal and lays out the opening of the current ordinary
    // level.
    EXPECT_EQ(Game().GameCards, Opening(Levels().GetCurLevelArry()));
  }

  SitDown();
  Press({"btn_game", "btn_daily"});
  EXPECT_TRUE(DayShows(12, "won") && DayShows(15, "won"));
  // With 12 and 15 won, 14 is the latest open day, which places the test's today on the 15th.
  EXPECT_TRUE(DayShows(14, "img_chosen"));
}

TEST_F(DailyTest, PlayingOnFromTheCrownDealsOnlyTheChosenDay) {
  StartAndSettle();
  PressAndSettle({"btn_game", "btn_daily", "btn_play"});
  ASSERT_NO_FATAL_FAILURE(Win(/*restartHalfway=*/false));
  // Just past the 2.1 seconds that the crown takes, so that the days can be pressed again.
  game->Wait(2.1);
  // Started after the first win, so that it holds just what follows from the second choice: a
  // single deal, with no ordinary one slipped in before it.
  const EventRecorder<StartDealEvent> deals;
  PressAndSettle({"btn_day3", "btn_play"});
  ASSERT_EQ(deals.size(), 1);
  EXPECT_TRUE(deals[0].IsDaily);
  EXPECT_EQ(Game().ChallengeTime, MakeDate(2024, 3, 3));
}

}  // namespace
}  // namespace vorqa::test
