/*
 * Checks what the platform layer tells the rest of the game: the names that reports travel under,
 * the plans drawn from a device id, the safe area and the description of the device. Reports are
 * caught as events and milestones are looked for in the log, so no server takes part. Device
 * properties are set directly, and Restart with another data folder acts as a new installation.
 */
#include "services/platform/platform.h"

#include <gmock/gmock.h>

#include "engine/device/device.h"
#include "framework/core/hooks.h"
#include "services/platform/game_util.h"
#include "shell/events/web_events.h"
#include "shell/models/user_model.h"
#include "shell/records/config_records.h"
#include "support/game/game_test.h"

namespace vorqa::test {
namespace {

using namespace services;
using ::testing::FieldsAre;

using PlatformTest = GameTest;

TEST_F(PlatformTest, ReportsTravelByName) {
  const EventRecorder<shell::WebPostReportEvent> reports;
  // The key unkown travels as an empty string, not under its name.
  Platform::Instance().OnReportEvent(ReportEvent::ShowStartBtn, ReportKey::unkown, "v", "1", "2",
                                     "3");
  // A structure in place of a key and value is sent as JSON text, with json as its key.
  Platform::Instance().OnReportEvent(ReportEvent::UserGroup, shell::LoginResult{7, "x"});
  Hooks().report(UIReport::ClosePanel, "a.prefab");
  EXPECT_THAT(reports.at(0), FieldsAre("ShowStartBtn", "", "v", "1", "2", "3"));
  EXPECT_THAT(reports.at(1),
              FieldsAre("UserGroup", "json", R"({"userid":7,"sessionid":"x"})", "", "", ""));
  EXPECT_THAT(reports.at(2), FieldsAre("ClosePanel", "name", "a.prefab", "", "", ""));
}

TEST_F(PlatformTest, EnteringSomeDealsIsAMilestone) {
  // The deal without a milestone must come first, since the log keeps its lines and Level5 would
  // match the search for Level.
  shell::SpiderEnterLevelEvent("", 6, shell::SOLITAIRE_ENTRY_TYPE::NEW_DEAL);
  EXPECT_FALSE(log.Contains("Level"));
  shell::SpiderEnterLevelEvent("", 5, shell::SOLITAIRE_ENTRY_TYPE::NEW_DEAL);
  EXPECT_TRUE(log.Contains("Level5"));
}

// The last character decides the first plan and the one before it the second: "21" and "1" share
// planB for their final 1. A missing character gives planA.
TEST(DevicePlans, FollowTheLastTwoCharactersOfTheId) {
  using enum DevicePlan;
  const struct {
    const char* id;
    DevicePlan first, second;
  } cases[] = {{"0a3", planB, planB},
               {"124", planA, planA},
               {"21", planB, planA},
               {"1", planB, planA},
               {"", planA, planA}};
  for (const auto& [id, first, second] : cases) {
    EXPECT_EQ(Platform::GetDevicePlan(id), first) << id;
    EXPECT_EQ(Platform::GetDevicePlan2(id), second) << id;
  }
}

TEST_F(PlatformTest, TheSafeAreaIsWhatTheInsetExceedsTheUsualMarginBy) {
  const struct {
    float inset;
    bool notch;
    // The usual margin is 30: an inset of 44 leaves 14, and 20 leaves 0 rather than -10. An inset
    // of 0 on a device with a notch gives a fixed 50.
    float answer;
  } cases[] = {{44, true, 14}, {20, true, 0}, {0, true, 50}, {0, false, 0}};
  for (const auto& [inset, notch, answer] : cases) {
    GetDevice().safeAreaTopInset = inset;
    GetDevice().hasNotch = notch;
    EXPECT_EQ(Platform::Instance().GetSafeAreaMaxY(), answer) << inset;
  }
}

TEST_F(PlatformTest, EachInstallationMakesARandomDeviceIdOnce) {
  const auto launchIn = [&](const char* folder) {
    // With a fixed seed both installations would draw the same id.
    options.seed.reset();
    options.dataDir = temp.path() / folder;
    Restart();
    return GetModel<shell::UserModel>()->DeviceId;
  };
  const std::string first = launchIn("first");
  EXPECT_NE(launchIn("second"), first);
  // The folder still holds the first id, which is read back and not drawn again.
  EXPECT_EQ(launchIn("first"), first);
  GameUtil::SendEmail();
  EXPECT_THAT(GetDevice().openedUrls().at(0), ::testing::HasSubstr(first));
}

TEST_F(PlatformTest, TheDeviceDescriptionHasItsEightMembersInOrder) {
  EXPECT_THAT(Platform::Instance().GetSaveDeviceInfoJson(),
              ::testing::MatchesRegex(
                  R"(\{"operatingSystem":".+","processorType":".*","processorFrequency":-?[0-9]+,)"
                  R"("processorCount":[0-9]+,"systemMemorySize":[0-9]+,"deviceName":"Linux PC",)"
                  R"("deviceModel":".*","graphicsMemorySize":[0-9]+\})"));
}

}  // namespace
}  // namespace vorqa::test
