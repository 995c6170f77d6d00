/*
 * Plays the journey through its commands and checks the model, the stored record and the reports
 * sent to the web side. Progress has to survive a relaunch, so the tests restart the game and read
 * the model again. The record of levels and the list of photos are stored under separate keys,
 * which lets one outlive damage to the other.
 */
#include <gmock/gmock.h>

#include "shell/events/web_events.h"
#include "shell/storage/config_utillity.h"
#include "shell/storage/storage_utillity.h"
#include "support/game/game_test.h"
#include "themes/journey/push_map_activity_model.h"
#include "themes/journey/push_map_commands.h"

namespace vorqa::themes {
namespace {

using namespace shell;
using namespace test;
using ::testing::ElementsAre;
using ::testing::FieldsAre;

class PushMapModelTest : public GameTest {
 protected:
  PushMapModelTest() { SendCommand<InitPushMapCommand>(); }

  static StorageUtillity& Storage() { return *GetUtility<StorageUtillity>(); }

  // The model is set up by the command and not by the restart alone, so both are needed, in this
  // order.
  void Relaunch() {
    Restart();
    SendCommand<InitPushMapCommand>();
  }
  static void Complete(int levels) {
    for (int i = 0; i < levels; ++i) SendCommand<CurPushMapLevelCompleteCommand>();
  }
  static auto Report(int step, int type, int extra) {
    // The fields are matched by position, so this must follow the order and number of fields in
    // WebJourneyReportEvent.
    return FieldsAre(0, step, type, extra, 0, 0);
  }
};

TEST_F(PushMapModelTest, TheFirstWinUnlocksItOnce) {
  Complete(1);
  EXPECT_EQ(Storage().LoadString("PUSH_MAP_USER_DATA"), "");

  EventRecorder<WebJourneyReportEvent> reports;
  SendCommand<ReduceUnlockPushMapNeedLevelCommand>();
  // The command goes out twice, and the whole list of reports is matched, so one more report from
  // the repeat would fail the test.
  SendCommand<ReduceUnlockPushMapNeedLevelCommand>();
  EXPECT_THAT(reports, ElementsAre(Report(0, 7, 1), Report(0, 1, 0)));

  Relaunch();
  // The text is compared exactly, order of keys included. The end lies 315360000 seconds after the
  // start, which is 3650 days.
  EXPECT_EQ(Storage().LoadString("PUSH_MAP_USER_DATA"),
            R"({"completeLevel":0,"curMapId":"1","unlockImgs":[],)"
            R"("curMapStartTimePoint":1710504000,"curMapEndTimePoint":2025864000,)"
            R"("mapToCompleteLevel":{}})");
  EXPECT_EQ(Storage().LoadString("UNLOCK_IMG_IDS"), R"(["1"])");
  EXPECT_EQ(Journey().unlockPushMapNeedLevel, 0);
  EXPECT_TRUE(Journey().needShowPushMapUnlockTip);
  EXPECT_EQ(Journey().waitShowPhoto.Value(), "1");
}

TEST_F(PushMapModelTest, EverySixthLevelGivesAPhotoAndTheLastOneEndsTheJourney) {
  SendCommand<ReduceUnlockPushMapNeedLevelCommand>();
  Complete(11);
  Relaunch();
  // The unlock gives photo "1" and the sixth level photo "2"; with 11 levels done the next photo
  // is still one level away.
  EXPECT_EQ(Journey().GetCurTargetLevel(), 12);
  EXPECT_THAT(Journey().unlockImgIds(), ElementsAre("1", "2"));
  EXPECT_EQ(Journey().GetCurBgOrBackImgId(), "2");

  // This makes 47 levels. The recorder starts after it, so only what the last level and the two
  // surplus completions send is seen.
  Complete(36);
  EventRecorder<WebJourneyReportEvent> reports;
  Complete(3);
  // The surplus completions send nothing. The 9 agrees with one photo from the unlock and 48 / 6 =
  // 8 from the levels.
  EXPECT_THAT(reports, ElementsAre(Report(48, 8, 0), Report(48, 7, 9)));
  EXPECT_EQ(Journey().GetCurTargetLevel(), 48);
  EXPECT_EQ(Journey().unlockImgIds(), Journey().allImgs());
}

TEST_F(PushMapModelTest, AnUnreadableRecordStartsAgainAndKeepsThePhotos) {
  SendCommand<ReduceUnlockPushMapNeedLevelCommand>();
  Complete(6);
  // The JSON breaks off in the middle of a key. Only the record of levels is overwritten, so the
  // stored photo ids remain.
  Storage().SaveString("PUSH_MAP_USER_DATA", R"({"completeLe)");
  Relaunch();
  Complete(1);
  // A count of 1 shows that the six levels of the damaged record were dropped before the new one
  // was added.
  EXPECT_EQ(Journey().completeLevel(), 1);
  EXPECT_TRUE(Journey().IsPhotoUnlock("2"));
}

TEST_F(PushMapModelTest, AnUnsoundConfigurationGivesWayToTheShippedOne) {
  // The first configuration is accepted despite its null and gives its own 6 levels. The others
  // are refused as a whole and leave the 48 of the shipped one.
  const std::pair<const char*, int> cases[] = {
      {R"({"actData": {"7": {"levelGroup": [{"remoteAb": null, "levelCount": 6}]}}})", 6},
      {R"({"actData": {"7": {"levelGroup": [{"levelCount": 6, "imgLevel": [6]}]}}})", 48},
      {R"({"actData": {"7": {"levelGroup": [{"levelCount": 6, "imgIds": ["2"]}]}}})", 48},
      {R"({"actData": {"7": {"levelGroup": [{"levelCount": -6}]}}})", 48},
      {R"({"actData": {"7": null}})", 48},
      {R"({"actData": {}})", 48}};
  for (const auto& [json, levels] : cases) {
    GetUtility<ConfigUtillity>()->SaveConfig("pushMapConfig", json);
    Relaunch();
    EXPECT_EQ(Journey().GetCurPushMapMaxLevel(), levels) << json;
  }
}

}  // namespace
}  // namespace vorqa::themes
