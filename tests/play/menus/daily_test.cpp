#include "engine/ui/label.h"
#include "play/menus/menu_test.h"
#include "shell/commands/statistics_commands.h"
#include "shell/events/game_events.h"
#include "shell/records/day_key.h"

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
  void SitDownOn(int year, int month, int day) {
    options.now = MakeDate(year, month, day) + std::chrono::hours(12);
    SitDown();
  }

  static bool DayShows(int day, const std::string& mark) {
    return Shows(PanelRes::GAME_DAILY, "btn_day" + std::to_string(day) + "/" + mark);
  }

  /// The heading of the column in which a day stands.
  static std::string WeekdayOf(int day) {
    const Node* panel = UIKit::GetPanel(PanelRes::GAME_DAILY)->node();
    const float x = panel->FindBelow("btn_day" + std::to_string(day))->Position().x;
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
  EXPECT_FALSE(CanPress("btn_day10"));
  EXPECT_FALSE(CanPress("btn_next"));

  const struct {
    int turns;
    const char *title, *firstWeekday;
    int days;
  } months[] = {{1, "Dec 2024", "Sun", 31}, {6, "Jun 2024", "Sat", 30}, {4, "Feb 2024", "Thu", 29}};
  for (const auto& [turns, title, firstWeekday, days] : months) {
    for (int turn = 0; turn < turns; ++turn) Press({"btn_previous"});
    EXPECT_THAT(Texts(), IsSupersetOf<std::string>({title, "0/" + std::to_string(days)}));
    EXPECT_EQ(WeekdayOf(1), firstWeekday) << title;
    EXPECT_TRUE(DayShows(days, "img_chosen")) << title;
    EXPECT_FALSE(CanPress("btn_day" + std::to_string(days + 1))) << title;
  }
  EXPECT_FALSE(CanPress("btn_previous"));

  const EventRecorder<DailyChallengeEvent> asked;
  Press({"btn_play"});
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked[0].dateTime, MakeDate(2024, 2, 29));
}

TEST_F(DailyTest, WithTodayWonItOpensOnAnEarlierDayAndOffersReplays) {
  SitDownOn(2024, 3, 1);
  SendCommand<SpiderDailyCompleteCommand>(MakeDate(2024, 3, 1));
  SendCommand<SpiderDailyCompleteCommand>(MakeDate(2024, 2, 29));
  Press({"btn_game"});
  EXPECT_FALSE(Shows(PanelRes::QUIT_MENU, "img_redDot"));
  Press({"btn_daily"});
  EXPECT_THAT(Texts(), IsSupersetOf({"Feb 2024", "1/29", "Challenges won: 2", "Play"}));
  EXPECT_TRUE(DayShows(28, "img_chosen"));

  Press({"btn_day29"});
  EXPECT_THAT(Texts(), Contains("Replay"));
  EXPECT_TRUE(DayShows(29, "won"));
  EXPECT_FALSE(DayShows(28, "img_chosen"));

  const EventRecorder<NewDealGameEvent> deals;
  Press({"btn_close"});
  EXPECT_THAT(deals, IsEmpty());
}

}  // namespace
}  // namespace vorqa::test
