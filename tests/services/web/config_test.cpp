/*
 * Drives the launch-time configuration update against a loopback server and checks what reaches
 * disk and models. A launch restarts the game, loads the stored version record and then requests
 * the offer, so an earlier launch counts only through what it saved. Files named by an offer are
 * downloaded, checked and stored, and the tests read them back along with the server's request
 * list and the log.
 */
#include <gmock/gmock.h>

#include "engine/storage/files.h"
#include "shell/commands/player_commands.h"
#include "shell/events/web_events.h"
#include "shell/models/config_model.h"
#include "shell/storage/config_utillity.h"
#include "spider/model/spider_level_model.h"
#include "support/game/back_end_test.h"

namespace vorqa::test {
namespace {

namespace fs = std::filesystem;
using namespace ::testing;
using namespace shell;

constexpr char kLevels[] = "oneSuitRandomLevels";
// A stored record with an older timestamp than the shipped one is dropped together with the
// downloads, so an offer needs a late timestamp to survive the next launch.
constexpr std::int64_t kLaterThanShipped = 9'000'000'000'000;

class ConfigTest : public BackEndTest {
 protected:
  /// A launch at which the back end offers `offer`.
  void LaunchWith(VersionConfig offer) {
    offer.timestamp = kLaterThanShipped;
    server.Serve("/appcfg", SuccessReply(JsonUtils::ToJson(offer)));
    Restart();
    SendCommand<LoadVersionConfigCommand>();
    SendEvent<WebGetVersionConfigEvent>();
    FinishRequests();
  }

  static std::string PathOf(std::string_view name, std::string_view version) {
    return fmt::format("/static/level/spider/spider/{}_{}.json", name, version);
  }
  fs::path FileOf(const std::string& name) const {
    return options.dataDir / "config" / (name + ".json");
  }
  /// The version that the next launch would find.
  std::string StoredVersion(const std::string& name) const {
    // Looks in spiderLevels alone, which also works for a file offered under common: "good" below
    // is found here after its download.
    return GetUtility<ConfigUtillity>()->LoadVersionConfig().spiderLevels[name];
  }

  // Taken from a shipped file so that it passes the check on deals. It must stay declared above
  // levelFile, because members are initialised in declaration order.
  const std::string deal = GetUtility<ConfigUtillity>()->GetLocalFile<LevelConfig>(kLevels).data[3];
  const std::string levelFile = JsonUtils::ToJson(LevelConfig{"9.0.0", {deal}});
};

TEST_F(ConfigTest, ANewerLevelFileIsFetchedOnceStoredAndUsedAtOnce) {
  server.Serve(PathOf(kLevels, "9.0.0"), levelFile);

  LaunchWith({.spiderLevels = {{kLevels, "9.0.0"}}});
  EXPECT_THAT(GetModel<spider::SpiderLevelModel>()->GetLevelCfgByFileName(kLevels).data,
              ElementsAre(deal));
  EXPECT_EQ(ReadFile(FileOf(kLevels)), levelFile);

  // The stored version now equals the offered 9.0.0, so this launch adds no download and the count
  // below stays at one.
  LaunchWith({.spiderLevels = {{kLevels, "9.0.0"}}});
  const auto downloads = server.Requests(PathOf(kLevels, "9.0.0"));
  ASSERT_EQ(downloads.size(), 1u);
  EXPECT_EQ(downloads[0].Header("deviceid"), "");
  EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(ConfigTest, WithNothingNewTheReplyIsKeptInMemoryOnly) {
  // Starting from the current record keeps both version maps equal, so nothing needs fetching and
  // the one request is the one for /appcfg.
  VersionConfig offer = GetUtility<ConfigUtillity>()->LoadVersionConfig();
  offer.version = "9.9.9";
  LaunchWith(offer);

  EXPECT_EQ(GetModel<ConfigModel>()->Version.version, "9.9.9");
  EXPECT_EQ(server.Requests().size(), 1u);
  EXPECT_FALSE(fs::exists(FileOf(VersionConfig::kName)));
}

TEST_F(ConfigTest, OtherFilesComeFromTheReplysHostAndNeedOnlyBeJson) {
  LoopbackServer files;
  files.Serve("/base/spider/good_1.0.0.json", "[1, 2]");
  files.Serve("/base/spider/bad_1.0.0.json", "<html>");
  // Valid JSON is enough for "good", but fixedLevels is a level file even when offered under
  // common, and newLevels is offered as one. An array is no level file, so both are refused after
  // download.
  files.Serve("/base/spider/fixedLevels_9.0.0.json", "[1, 2]");
  files.Serve("/base/spider/newLevels_1.0.0.json", "[1, 2]");

  LaunchWith({.host = files.Url(),
              .levelBaseUrl = "/base",
              .spiderLevels = {{"newLevels", "1.0.0"}},
              .common = {{"good", "1.0.0"}, {"bad", "1.0.0"}, {"fixedLevels", "9.0.0"}}});

  EXPECT_EQ(files.Requests().size(), 4u);
  EXPECT_EQ(ReadFile(FileOf("good")), "[1, 2]");
  EXPECT_EQ(StoredVersion("good"), "1.0.0");
  for (const char* name : {"bad", "fixedLevels", "newLevels"}) {
    EXPECT_FALSE(fs::exists(FileOf(name))) << name;
  }
}

TEST_F(ConfigTest, AFailedUpdateLeavesTheOldFileAndItsVersion) {
  server.Serve(PathOf(kLevels, "9.0.0"), levelFile);
  LaunchWith({.spiderLevels = {{kLevels, "9.0.0"}}});
  // A refused 9.0.1 is never recorded, so the next launch asks for it again and one version number
  // serves for the whole series of replies.
  const auto expectKept = [&](const ServedReply& reply) {
    SCOPED_TRACE(reply.body.substr(0, 60));
    server.Answer(PathOf(kLevels, "9.0.1"), reply);
    LaunchWith({.spiderLevels = {{kLevels, "9.0.1"}}});
    EXPECT_EQ(ReadFile(FileOf(kLevels)), levelFile);
    EXPECT_EQ(StoredVersion(kLevels), "9.0.0");
  };

  const std::string newer = JsonUtils::ToJson(LevelConfig{"9.0.1", {deal, deal}});
  expectKept({.body = newer, .status = 404});
  expectKept({.body = newer, .delivery = ServedReply::Delivery::Cut});
  expectKept({.body = newer.substr(0, 100)});
  // Trailing spaces leave the JSON valid, so it is the extra 3 MiB that gets this reply refused.
  expectKept({.body = newer + std::string(3 << 20, ' ')});
  std::string crowded = "{";
  // The members join with the rest of the newer file into one well-formed object of roughly 190 kB
  // plus the file itself, far below the padded reply above. What is refused here is the number of
  // members.
  for (int member = 0; member < 20'000; ++member) crowded += fmt::format(R"("{}":0,)", member);
  expectKept({.body = crowded + newer.substr(1)});
  expectKept({.body = R"({"version":"9.0.1","data":[]})"});
  expectKept({.body = JsonUtils::ToJson(LevelConfig{"9.0.1", {deal, deal.substr(1)}})});

  // The directory takes the name of the temporary file that a download is written to. It stays in
  // place, so this case has to come last.
  fs::create_directory(FileOf(kLevels).concat(".part"));  // so that the file cannot be written
  expectKept({.body = newer});
}

TEST_F(ConfigTest, ANameOrVersionCannotChangeAPath) {
  // None of the eight entries may lead to a file request, and each logs one problem.
  // "configVersion" is refused because a download of that name would replace the version record
  // itself.
  LaunchWith({.common = {{"../escape", "1.0.0"},
                         {"/tmp/escape", "1.0.0"},
                         {"a%2f", "1.0.0"},
                         {"", "1.0.0"},
                         {"configVersion", "1.0.0"},
                         {"b", "1/../../../admin"},
                         {"c", "1?admin="},
                         {"d", "1#"}}});

  EXPECT_THAT(server.Requests(), ElementsAre(Field(&ServedRequest::target, "/appcfg")));
  EXPECT_EQ(log.Problems().size(), 8u);
}

TEST_F(ConfigTest, TheAdStrategyIsKeptOverARestart) {
  // The text is compared as a whole, so its members stand in the order in which ToJson writes
  // them. The cooldown differs from the default of 30, which would otherwise hide a lost value.
  const std::string strategy =
      R"({"cooldown":45.5,"freeDealsAfterLaunch":2,"bringToFrontThreshold":20.5,"freeDealsForNewUser":3})";
  server.Serve("/adstrategy", SuccessReply(strategy));
  SendEvent<WebGetAdsConfigEvent>();
  FinishRequests();
  Restart();

  EXPECT_EQ(JsonUtils::ToJson(GetModel<ConfigModel>()->AdsConfig), strategy);
}

}  // namespace
}  // namespace vorqa::test
