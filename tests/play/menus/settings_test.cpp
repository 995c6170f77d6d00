/*
 * Checks the settings panel: its switches, the choice of suits, the rules, the link to the privacy
 * page and the statistics reached from it. The fixture sits down at the table first, so a test can
 * begin with the settings button. What a setting does is read from the table, the sounds, the
 * reports and the dealt level, and sitting down again shows whether it was stored. Several tests
 * also look at which dialogs remain, since panels open over one another.
 */
#include "engine/device/device.h"
#include "framework/localization/localization.h"
#include "play/menus/menu_test.h"
#include "services/ads/ad_commands.h"
#include "shell/events/game_events.h"
#include "shell/events/web_events.h"
#include "shell/models/hall_model.h"
#include "shell/tables/audio_res.h"

namespace vorqa::test {
namespace {

using namespace shell;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;
using ::testing::StartsWith;

class SettingsTest : public MenuTest {
 protected:
  SettingsTest() { SitDown(); }
};

TEST_F(SettingsTest, ASwitchReportsItsNewStateAndKeepsItBehindAnotherPanel) {
  Press({"btn_settings"});
  // Both recorders start after the panel has opened, so that they hold what the switches bring and
  // nothing from the opening.
  const EventRecorder<WebPostReportEvent> reports;
  const SoundRecorder sounds;
  // The moves switch is pressed twice and ends on; ads and right hand end off.
  Press({"btn_ads", "btn_moves", "btn_moves", "btn_rightHand"});
  std::vector<std::string> told;
  for (const auto& report : reports) {
    // Other keys are passed over, and the rest is joined to texts such as "SettingOff ads".
    if (report.key == "type") told.push_back(report.eventType + " " + report.value);
  }
  EXPECT_THAT(told, ElementsAre("SettingOff ads", "SettingOff moves", "SettingOn moves",
                                "SettingOff rightHand"));
  EXPECT_THAT(sounds, Contains(AudioRes::TOGGLE_CLICK).Times(3));  // The ads switch is silent.

  Press({"btn_statistics", "btn_close"});
  // The two are ads and right hand, still off after the statistics lay over them.
  EXPECT_THAT(Texts(), Contains("OFF").Times(2));
  EXPECT_FALSE(Shows(PanelRes::GAME_SETTING, "btn_ads/switch/img_on"));
  EXPECT_FALSE(Shows(PanelRes::GAME_SETTING, "btn_rightHand/switch/img_on"));
}

TEST_F(SettingsTest, EverySwitchTakesEffectAndSurvivesARestart) {
  // Checks all four switches by their effects and then by their labels. It starts and ends with
  // the settings closed, so it can run before and after a restart alike.
  const auto expectAll = [this](bool on) {
    EXPECT_EQ(SendQuery<services::CheckAdsTurnState>(), on);
    EXPECT_THAT(Texts(), Contains("MOVES").Times(on ? 1 : 0));
    // The stock lies in the right half of the table for the right hand, and in the left half
    // otherwise.
    EXPECT_EQ(CardPoint(spider::Stock).x > 360, on);
    // Started before the settings open, since the sound of opening them tells whether sound is on.
    const SoundRecorder sounds;
    Press({"btn_settings"});
    EXPECT_EQ(!sounds.empty(), on);
    EXPECT_THAT(Texts(), Contains(on ? "ON" : "OFF").Times(4));
    Press({"btn_close"});
  };
  // The switches begin on, so the first round of presses turns all four off and the second turns
  // them on again.
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on ? "switched on" : "switched off");
    Press({"btn_settings", "btn_ads", "btn_sound", "btn_moves", "btn_rightHand", "btn_close"});
    expectAll(on);
    SitDown();
    expectAll(on);
  }
}

TEST_F(SettingsTest, AnotherSuitCountIsStoredAtOnceAndDealtWhenAskedFor) {
  const std::string deal = Levels().GetCurLevelArry();
  // One suit is already in use, so choosing it asks nothing.
  Press({"btn_settings", "btn_suit1"});
  EXPECT_THAT(Dialogs(), ElementsAre(PanelRes::GAME_SETTING));
  Press({"btn_suit2"});
  EXPECT_THAT(Dialogs(), ElementsAre(PanelRes::CHOOSE_SUIT_TIP));
  // Cancelling keeps the deal on the table but not the old choice: two suits stay chosen.
  Press({"btn_cancel"});
  EXPECT_TRUE(Shows(PanelRes::GAME_SETTING, "btn_suit2/tile/img_chosen"));
  EXPECT_FALSE(Shows(PanelRes::GAME_SETTING, "btn_suit1/tile/img_chosen"));

  SitDown();
  // The stored choice must not replace a deal in play, not even over a restart; it counts from the
  // next new deal.
  EXPECT_EQ(Levels().GetCurLevelArry(), deal);
  PressAndSettle({"btn_game", "btn_newDeal"});
  EXPECT_THAT(Levels().curLevelCfgName, StartsWith("twoSuit"));

  const EventRecorder<NewDealGameEvent> deals;
  // Answering yes deals with four suits at once and names the change of suits as the reason.
  PressAndSettle({"btn_settings", "btn_suit4", "btn_yes"});
  EXPECT_THAT(Levels().curLevelCfgName, StartsWith("fourSuit"));
  EXPECT_EQ(deals.at(0).newDealType, SOLITAIRE_ENTRY_TYPE::ChangeType);
}

TEST_F(SettingsTest, DealingFromTheSuitQuestionLeavesTheSettingsForGood) {
  PressAndSettle({"btn_settings", "btn_suit2", "btn_yes"});
  // Closing a later pop-up could bring back settings that were merely set aside behind the
  // question. None may return.
  UIKit::OpenPanel(PanelRes::GAME_APPRECIATE, {.level = UILevel::PopUI});
  game->Wait(0.4);
  Press({"btn_later"});
  EXPECT_THAT(Dialogs(), IsEmpty());
}

TEST_F(SettingsTest, PrivacyOpensItsPageAndLeavesTheSettingsOpen) {
  Press({"btn_settings", "btn_privacy"});
  EXPECT_EQ(GetDevice().openedUrls().size(), 1);
  EXPECT_THAT(Dialogs(), ElementsAre(PanelRes::GAME_SETTING));
}

TEST_F(SettingsTest, TheRulesTurnThroughSixPagesAndLeadBack) {
  Press({"btn_settings", "btn_howToPlay"});
  for (int page = 1; page <= 6; ++page) {
    const std::string number = std::to_string(page);
    EXPECT_THAT(Texts(), Contains(Localization::GetString("spider_rule_" + number)));
    for (const std::string other : {"1", "2", "3", "4", "5", "6"}) {
      // Just one page and one dot may show at a time, so all six are looked at on each page.
      EXPECT_EQ(Shows(PanelRes::GAME_RULE, "page" + other), other == number);
      EXPECT_EQ(Shows(PanelRes::GAME_RULE, "dot" + other + "/img_current"), other == number);
    }
    EXPECT_EQ(CanPress("btn_previous"), page > 1);
    // Must hold before going on, because the loop turns the page with this button.
    ASSERT_EQ(CanPress("btn_next"), page < 6);
    if (page < 6) Press({"btn_next"});
  }
  Press({"btn_close"});
  EXPECT_THAT(Dialogs(), ElementsAre(PanelRes::GAME_SETTING));
}

TEST_F(SettingsTest, ARulesPictureRestsAndThenPlaysFromItsStart) {
  Press({"btn_settings", "btn_howToPlay"});
  const Node* card = UIKit::GetPanel(PanelRes::GAME_RULE)->node()->FindBelow("page1/three");
  // Read 0.4 seconds after the rules open, while the picture still rests.
  const Vec2 start = card->AnchoredPosition();
  // Long enough for the card to have moved, so that coming back has to set it to its start again.
  game->Wait(1.5);
  Press({"btn_next", "btn_previous"});
  // With the 0.4 seconds inside Press, a whole second has passed since the return and the card
  // still rests. After 1.6 seconds it must be moving.
  game->Wait(0.6);  // Without the rest, it would be on its way by now.
  EXPECT_EQ(card->AnchoredPosition(), start);
  game->Wait(0.6);
  EXPECT_NE(card->AnchoredPosition(), start);
}

TEST_F(SettingsTest, ResetForgetsOnlyTheShownStatistics) {
  HallModel& hall = *GetModel<HallModel>();
  // The two sets share no number, so the texts tell which one is shown.
  hall.SetStatistics(1, {.GamesWon = 31, .WinRate = 0.5f, .GamesPlayed = 62});
  hall.SetStatistics(4, {.GamesWon = 13, .WinRate = 0.25f, .GamesPlayed = 52});
  // The suit chosen here, though its question is cancelled, decides that the statistics open on
  // four suits.
  Press({"btn_settings", "btn_suit4", "btn_cancel", "btn_statistics"});
  EXPECT_THAT(Texts(), IsSupersetOf({"13", "25.00%", "52"}));

  // The reset clears the four suits on show; the first tab must still hold the numbers for one
  // suit.
  Press({"btn_reset", "btn_tab0"});
  EXPECT_THAT(Texts(), IsSupersetOf({"31", "50.00%", "62"}));
  Press({"btn_tab2"});
  EXPECT_THAT(Texts(), Contains("-").Times(7));

  // After a restart, the statistics open on four suits again, still empty, and closing them leads
  // back to the menu they were opened from.
  SitDown();
  Press({"btn_game", "btn_statistics"});
  EXPECT_THAT(Texts(), Contains("-").Times(7));
  Press({"btn_tab0"});
  EXPECT_THAT(Texts(), Contains("31"));
  Press({"btn_close"});
  EXPECT_THAT(Dialogs(), ElementsAre(PanelRes::QUIT_MENU));
}

}  // namespace
}  // namespace vorqa::test
