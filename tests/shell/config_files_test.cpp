/*
 * Checks how the config store chooses between a downloaded copy in the data folder and the shipped
 * one, without a server. The tests plant files through SaveConfig or directly on disk and read
 * them back through LoadConfig or the version command. The version found in a file tells which
 * copy was used, with 9.0.0 marking the planted one.
 */
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "shell/commands/player_commands.h"
#include "shell/commands/player_queries.h"
#include "shell/models/config_model.h"
#include "shell/records/level_records.h"
#include "shell/storage/config_utillity.h"
#include "shell/tables/app_config.h"
#include "support/game/game_test.h"

namespace vorqa::test {
namespace {

using namespace shell;

class ConfigFilesTest : public GameTest {
 protected:
  static ConfigUtillity& Configs() { return *GetUtility<ConfigUtillity>(); }
  static std::string FixedVersion() {
    return Configs().LoadConfig<LevelConfig>("fixedLevels").version;
  }
  // Returns a reference into the model, so a later load changes what an earlier result refers to.
  // Copy the record to compare across loads.
  static const VersionConfig& LoadVersion() {
    SendCommand<LoadVersionConfigCommand>();
    return GetModel<ConfigModel>()->Version;
  }
};

TEST_F(ConfigFilesTest, ADownloadedCopyOverridesTheShippedOneWhenItIsUsable) {
  const std::string shipped = FixedVersion();
  ASSERT_TRUE(Configs().SaveConfig("fixedLevels", R"({"version":"9.0.0"})"));
  EXPECT_EQ(FixedVersion(), "9.0.0");
  // The planted file has a version but no deals. It is accepted without a check, and with this one
  // the loader falls back to the shipped file.
  const auto hasDeals = [](const LevelConfig& levels) { return !levels.data.empty(); };
  EXPECT_EQ(Configs().LoadConfig<LevelConfig>("fixedLevels", hasDeals).version, shipped);

  for (const char* damaged : {R"({"version":"9.0.0")", "null", "[]", ""}) {
    Configs().SaveConfig("fixedLevels", damaged);
    EXPECT_EQ(FixedVersion(), shipped) << damaged;
    // A copy that cannot be used is passed over but left on disk unchanged.
    EXPECT_EQ(ReadFile(options.dataDir / "config/fixedLevels.json"), damaged);
  }
}

TEST_F(ConfigFilesTest, ANameCannotLeaveItsFolder) {
  for (const char* name : {"../escaped", "a/b", "a\\b", "/escaped", ""}) {
    EXPECT_FALSE(Configs().SaveConfig(name, "{}")) << name;
  }
  // These files really exist one level above the folders searched, so the failures below come from
  // the name and not from a missing file.
  ReplaceFile(options.dataDir / "outside.json", "{}");
  ReplaceFile(options.dataDir / "outside.ab", "");
  ReplaceFile(options.dataDir / "AssetBundles/inside.ab", "");
  EXPECT_ANY_THROW(Configs().LoadConfig<LevelConfig>("../outside"));
  EXPECT_FALSE(SendQuery<CheckExistAssetsBundleQuery>("../outside"));
  EXPECT_TRUE(SendQuery<CheckExistAssetsBundleQuery>("inside"));
}

TEST_F(ConfigFilesTest, ANewerShippedVersionDropsTheDownloads) {
  Configs().SaveConfig("fixedLevels", R"({"version":"9.0.0"})");
  const VersionConfig shipped = LoadVersion();
  const auto storeVersion = [&](std::int64_t timestamp) {
    Configs().SaveConfig(
        "configVersion",
        fmt::format(R"({{"version":"stored","timestamp":{},"common":null}})", timestamp));
  };
  // Equal timestamps keep the stored record. It replaces the shipped one as a whole: its missing
  // spiderLevels reads as empty and is not filled in from the shipped map, and the null for common
  // does no harm.
  storeVersion(shipped.timestamp);
  EXPECT_EQ(LoadVersion().version, "stored");
  EXPECT_TRUE(LoadVersion().spiderLevels.empty());
  EXPECT_EQ(FixedVersion(), "9.0.0");

  // One less than the shipped timestamp is enough to drop the record, and the downloaded
  // fixedLevels goes with it.
  storeVersion(shipped.timestamp - 1);
  EXPECT_EQ(LoadVersion().version, shipped.version);
  EXPECT_NE(FixedVersion(), "9.0.0");
}

TEST_F(ConfigFilesTest, TheShippedVersionRecordMatchesTheLevelFiles) {
  const VersionMap levels = LoadVersion().spiderLevels;
  // Keeps the loop from passing on an empty map.
  EXPECT_EQ(levels.size(), 12u);
  for (const auto& [name, version] : levels) {
    EXPECT_EQ(Configs().LoadConfig<LevelConfig>(name).version, version) << name;
  }
}

TEST_F(ConfigFilesTest, OnlyNewAndNewerFilesNeedFetching) {
  const VersionConfig stored{
      .spiderLevels = {
          {"same", "1.0.0"}, {"newer", "1.0.2"}, {"older", "2.0.0"}, {"gone", "1.0.0"}}};
  // Versions compare number by number: 1.0.10 is newer than 1.0.2, though as text it would sort
  // first. "older" would be a step back and "gone" is no longer offered, so neither is fetched.
  // Entries from both maps end up in one list.
  const VersionConfig offered{
      .spiderLevels = {{"same", "1.0.0"}, {"newer", "1.0.10"}, {"older", "1.0.0"}},
      .common = {{"added", "1.0.0"}}};
  EXPECT_EQ(Configs().GetNeedUpdateList(stored, offered),
            (VersionMap{{"newer", "1.0.10"}, {"added", "1.0.0"}}));
}

TEST_F(ConfigFilesTest, APreferenceChoosesTheServerRoot) {
  RestartWithDeployment(
      R"({"innerServerHost":"http://in","outerServerHost":"http://out","artServerHost":"http://art"})");
  const std::pair<int, const char*> cases[] = {
      {0, "http://out"}, {1, "http://in"}, {2, "http://out"}, {3, "http://art"}};
  for (const auto& [choice, root] : cases) {
    // The choice takes effect without a restart. Here 2 gives the same root as 0.
    GetPreferences().SetInt("ServerHost", choice);
    EXPECT_EQ(ServerDef::GetServerHost(), root);
  }
}

}  // namespace
}  // namespace vorqa::test
