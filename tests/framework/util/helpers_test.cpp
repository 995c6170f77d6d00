/*
 * Checks the file, version, calendar and camera helpers against fixed inputs and worked results.
 * The file test runs as one story in a temporary folder, where each step relies on what the one
 * before left on disk. The version and camera tests walk tables of cases, and the camera cases
 * reuse one adapter, so each result must owe nothing to the case before.
 */
#include "engine/draw/camera.h"
#include "engine/scene/node.h"
#include "framework/util/build_config.h"
#include "framework/util/file_utils.h"
#include "framework/util/screen_fit.h"
#include "framework/util/time_utils.h"
#include "support/engine_test.h"
#include "support/full_disk.h"

namespace vorqa::test {
namespace {

using HelpersTest = EngineTest;

TEST_F(HelpersTest, TheSafeWriterReplacesAFileWholeOrNotAtAll) {
  const auto file = temp.path() / "new/folder/file.txt";
  // A missing file is an ordinary answer and logs no problem, unlike the unreadable folder further
  // down.
  EXPECT_EQ(FileUtils::SafeReadAllText(file), std::nullopt);
  EXPECT_TRUE(log.Problems().empty());
  ASSERT_TRUE(FileUtils::SafeWriteAllText(file, "old"));
  {
    // The disk is full only within this block. The failed write must leave the old text whole, not
    // a cut-off "newer".
    const FullDisk full(2);
    EXPECT_FALSE(FileUtils::SafeWriteAllBytes(file, "newer"));
  }
  EXPECT_TRUE(log.Contains("SafeWriteAllBytes failed! path = "));
  EXPECT_EQ(FileUtils::SafeReadAllText(file), "old");

  EXPECT_EQ(FileUtils::SafeReadAllText(file.parent_path()), std::nullopt);
  EXPECT_TRUE(log.Contains("SafeReadAllText failed!"));
  EXPECT_TRUE(FileUtils::SafeDeleteDir(temp.path() / "new"));
  EXPECT_FALSE(FileUtils::FileExists(file));
  // Deleting a folder that is already gone counts as success.
  EXPECT_TRUE(FileUtils::SafeDeleteDir(temp.path() / "new"));
}

TEST_F(HelpersTest, VersionsCompareByTheirFirstThreeNumbers) {
  using enum BuildConfig::VersionCheck;
  // Parts compare as numbers, so 1.0.2 is older than 1.0.10. Where the counts of parts differ the
  // answer is FetchRemote, even for 3.0 against 2.0.1. An empty part counts as zero, and one that
  // is no number gives Same and a log entry.
  const struct {
    const char *local, *remote;
    BuildConfig::VersionCheck answer;
  } cases[] = {{"1.0.7", "1.0.7", Same},          {"1.0.7", "1.1.0", FetchRemote},
               {"1.2.0", "1.1.9", LocalIsNewer},  {"1.0.2", "1.0.10", FetchRemote},
               {"3.0", "2.0.1", FetchRemote},     {"1.0.x", "1.0.1", Same},
               {"1.2.3.9", "1.2.3", FetchRemote}, {"1..", "1.0.0", Same}};
  for (const auto& [local, remote, answer] : cases) {
    EXPECT_EQ(BuildConfig::CheckIsNewVersion(local, remote), answer) << local << " " << remote;
  }
  EXPECT_TRUE(log.Contains("parse version error. clientversion: 1.0.x serverversion: 1.0.1"));
}

TEST(TimeAndDate, FollowTheLocalCalendar) {
  EXPECT_EQ(TimeUtils::ConvertDateTimeToLong(DateUtils::MakeDate(1970, 1, 2)), 86'400);
  // 19'783 whole days less one second, which is the last second of the leap day.
  EXPECT_EQ(DateUtils::DateOf(TimeUtils::ConvertLongToDateTime(1'709'251'199)),
            (DateUtils::Date{2024, 2, 29}));
  EXPECT_EQ(TimeUtils::FormatTwoTime(65), "01:05");
  // Minutes run on past 59 instead of turning into hours.
  EXPECT_EQ(TimeUtils::FormatTwoTime(6000), "100:00");
  EXPECT_EQ(DateUtils::GetMonthDays(2024, 2), 29);
  EXPECT_EQ(DateUtils::GetMonthDays(2100, 2), 28);
  EXPECT_EQ(DateUtils::GetDayOfWeek(2024, 1, 1), 1);
  // Sunday is 7, not 0.
  EXPECT_EQ(DateUtils::GetDayOfWeek(2024, 1, 7), 7);
}

TEST_F(HelpersTest, TheCameraIsFittedToTheScreen) {
  using enum CameraResolutionAdapter::AdapterType;
  Node* node = Node::Create();
  Camera* camera = node->Add<Camera>();
  auto* adapter = node->Add<CameraResolutionAdapter>();
  // The expected numbers follow from a 720 by 1280 layout at 100 pixels to a unit. For 1080x2400
  // the ratios are 1.5 and 1.875: Expand takes the smaller, giving 2400 / 1.5 / 200 = 8, and
  // Shrink the larger, giving 6.4. On a tie Expand reports the width.
  const struct {
    CameraResolutionAdapter::AdapterType type;
    Vec2 screen;
    float size, scale;
    bool byWidth;
  } cases[] = {
      {Height, {1080, 1920}, 6.4f, 1.5f, false}, {Width, {1440, 1280}, 3.2f, 2, true},
      {Expand, {1080, 2400}, 8, 1.5f, true},     {Expand, {960, 1280}, 6.4f, 1, false},
      {Expand, {720, 1280}, 6.4f, 1, true},      {Shrink, {1080, 2400}, 6.4f, 1.875f, false}};
  for (const auto& [type, screen, size, scale, byWidth] : cases) {
    adapter->Adapter = type;
    adapter->UpdateAdapter(screen);
    EXPECT_FLOAT_EQ(camera->orthographicSize, size);
    EXPECT_FLOAT_EQ(CameraResolutionAdapter::ScaleFit(), scale);
    EXPECT_EQ(CameraResolutionAdapter::IsWidthAdapter(), byWidth);
  }

  camera->orthographic = false;
  // Half of 90 degrees has a tangent of 1, so the distance equals the half height of 8.
  camera->fieldOfView = 90;
  adapter->Adapter = Expand;
  adapter->UpdateAdapter({1080, 2400});
  EXPECT_NEAR(node->LocalPosition().z, -8, 1e-4);
}

}  // namespace
}  // namespace vorqa::test
