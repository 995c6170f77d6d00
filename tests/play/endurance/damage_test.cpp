
#include <regex>

#include "engine/storage/files.h"
#include "engine/storage/preference_file.h"
#include "play/endurance/rich_folder.h"
#include "play/endurance/setting.h"
#include "support/fixture_content.h"
#include "support/full_disk.h"
#include "support/pictures.h"

// Each kind of damage is done to a few of the stored keys and downloaded files, one at a time. To
// all of them, or to another few:
//   SPIDER_DAMAGE_COUNT=1000 SPIDER_DAMAGE_SEED=7 build/play_tests --gtest_filter='*DamageTest.*'

namespace vorqa::test {
namespace {

using namespace ::testing;
using MaybeValue = std::optional<PreferenceValue>;

constexpr int kUsualCount = 3;

enum class Damage { WrongType, WrongShape, Garbage, Cut, Null, Huge, Negative, Implausible };
constexpr const char* kDamageNames[] = {"WrongType", "WrongShape", "Garbage",  "Cut",
                                        "Null",      "Huge",       "Negative", "Implausible"};

bool IsJson(std::string_view text) { return text.starts_with('{') || text.starts_with('['); }

/// Keeps the shape of JSON and replaces every number in it or, without numbers, every text.
std::string WithValues(const std::string& json, const std::string& number,
                       const std::string& text) {
  const std::string changed = std::regex_replace(
      json, std::regex(R"(([\[:,]\s*)-?\d+(\.\d+)?(?=\s*[\]},]))"), "$01" + number);
  if (changed != json) return changed;
  return std::regex_replace(json, std::regex(R"re(([\[:,])"[^"]*"(?=[\]},]))re"),
                            "$01\"" + text + "\"");
}

std::string Damaged(const std::string& text, Damage damage) {
  const auto absurd = [&](const std::string& number, const std::string& word) {
    return IsJson(text) ? WithValues(text, number, word) : word;
  };
  switch (damage) {
    case Damage::WrongType:
      return text.starts_with('[') ? R"({"a":1})" : "[1]";
    case Damage::WrongShape:
      return text.starts_with('[') ? "[null,[],{}]" : "{}";
    case Damage::Garbage:
      return std::string("\xff\0{%s\"\xc3(\n", 9) + text.substr(text.size() / 2);
    case Damage::Cut:
      return text.substr(0, text.size() / 2);
    case Damage::Null:
      return "null";
    case Damage::Huge:
      return absurd("2147483647", std::string(1000, '9'));
    case Damage::Negative:
      return absurd("-2147483648", "../../-1");
    default:
      return absurd("7", "7");
  }
}

/// Nothing stands for SQL's NULL, which is read as a missing row.
MaybeValue DamagedValue(const PreferenceValue& value, Damage damage) {
  if (const auto* text = std::get_if<std::string>(&value))
    return damage == Damage::WrongType ? PreferenceValue(1) : Damaged(*text, damage);
  const bool isReal = std::holds_alternative<double>(value);
  const auto either = [&](double real, std::int64_t whole) {
    return isReal ? PreferenceValue(real) : PreferenceValue(whole);
  };
  switch (damage) {
    case Damage::WrongType:
      return isReal ? PreferenceValue(1) : PreferenceValue(1.5);
    case Damage::WrongShape:
      return either(INFINITY, INT64_MAX);
    case Damage::Garbage:
      return Damaged("1", damage);
    case Damage::Cut:
      return either(0, 0);
    case Damage::Null:
      return std::nullopt;
    case Damage::Huge:
      return either(3.4e38, INT32_MAX);
    case Damage::Negative:
      return either(-3.4e38, INT32_MIN);
    default:
      return either(7, 7);
  }
}

void DamageKey(const std::filesystem::path& folder, const std::string& key, Damage damage) {
  PreferenceFile file(folder / "prefs.db");
  PreferenceValues values = file.Load();
  const MaybeValue damaged = DamagedValue(values.extract(key).mapped(), damage);
  if (damaged) values[key] = *damaged;
  file.Store(values, {key});
}

/// Whether damage to one key or file may change another.
bool MayChange(const std::string& damaged, const std::string& other) {
  // The clocks run only in a game that has begun, and one of them only on the first day.
  if (other == "SpiderGameTime" || other == "PlayerFirstDayPlayedTime") {
    return damaged == other || damaged == "SpiderGameCards" || damaged == "SpiderGameMoves" ||
           damaged == "FirstLaunchTime";
  }
  // A lost table is dealt anew.
  if (damaged == "SpiderGameCards") {
    return other.starts_with("SpiderGame") || other.starts_with("SpiderCur") ||
           other == "SpiderOpList" || other == "SpiderTotalLevel" ||
           other == "SpiderLevelStatisticData";
  }
  // An early time stamp looks like an update of the game, after which all is fetched again.
  if (damaged == "config/configVersion.json") return other.starts_with("config/");
  // Whether a banner shows, and is counted, depends on much.
  if (other.starts_with("_ad")) return true;
  return other == damaged;
}

class DamageTest : public RichFolderTest, public WithParamInterface<Damage> {
 protected:
  void SetUp() override {
    RichFolderTest::SetUp();
    Restore();
    VisitEveryScreen();
    sound.emplace(options.dataDir);
  }

  /// The names that this run damages.
  template <class Map>
  static std::vector<std::string> Choose(const Map& all) {
    std::vector<std::string> names;
    for (const auto& [name, value] : all) names.push_back(name);
    Random dice(Setting("SPIDER_DAMAGE_SEED", 1) * std::size(kDamageNames) + int(GetParam()));
    while (std::ssize(names) > Setting("SPIDER_DAMAGE_COUNT", kUsualCount))
      names.erase(names.begin() + dice.Int(0, std::ssize(names)));
    fmt::print("Damaging {} of {}\n", names.size(), all.size());
    return names;
  }

  std::string DamagedFile(const std::string& name, const std::string& bytes) const {
    if (name.ends_with(".json")) return Damaged(bytes, GetParam());
    const bool isPicture = name.ends_with(".png");
    switch (GetParam()) {
      case Damage::WrongType:
        return BackgroundFile(/*animated=*/isPicture);
      case Damage::WrongShape:  // one byte wrong
        return std::string(bytes).replace(bytes.size() / 2, 1, 1, ~bytes[bytes.size() / 2]);
      case Damage::Null:
        return "";
      case Damage::Huge:
      case Damage::Negative:
      case Damage::Implausible:
        // Sound files, but not those that were downloaded.
        if (!isPicture) return ReadFile(strangers_.BundleFile("stranger.ab"));
        return PlainTexture(0, {GetParam() == Damage::Huge ? 20'000 : 1,
                                GetParam() == Damage::Negative ? 4096 : 1})
            ->EncodePng();
      default:
        return Damaged(bytes, GetParam());
    }
  }

  /// Plays over the damage, and expects no key or file to differ for it but those that may.
  void ExpectToCope(const std::string& name) {
    SCOPED_TRACE(name);
    try {
      VisitEveryScreen();
      std::vector<std::string> changed = DataFolder(options.dataDir).Differences(*sound);
      std::erase_if(changed, [&](auto& other) { return MayChange(name, other); });
      EXPECT_THAT(changed, IsEmpty());
      if (sound->files.contains(name)) Screenshot();
      PlayOn();
      EXPECT_EQ(game->runtime().FailureCount(), 0);
    } catch (const std::exception& failure) {
      ADD_FAILURE() << failure.what();
    }
  }

  /// The folder after a visit to every screen when nothing is damaged.
  std::optional<DataFolder> sound;

 private:
  const FixtureContent strangers_{{{"stranger/config.json", "[]"}}};
};

INSTANTIATE_TEST_SUITE_P(, DamageTest,
                         ValuesIn({Damage::WrongType, Damage::WrongShape, Damage::Garbage,
                                   Damage::Cut, Damage::Null, Damage::Huge, Damage::Negative,
                                   Damage::Implausible}),
                         [](const auto& run) { return kDamageNames[int(run.param)]; });

TEST_P(DamageTest, OfAStoredKeyCostsNothingElse) {
  for (const std::string& key : Choose(sound->values)) {
    Restore();
    DamageKey(options.dataDir, key, GetParam());
    ExpectToCope(key);
  }
}

TEST_P(DamageTest, OfADownloadedFileCostsNothingElse) {
  for (const std::string& name : Choose(sound->files)) {
    Restore();
    ReplaceFile(options.dataDir / name, DamagedFile(name, sound->files.at(name)));
    ExpectToCope(name);
  }
}

using FolderTest = RichFolderTest;

TEST_F(FolderTest, DamagedCountersNeitherOverflowNorUndoProgress) {
  for (const Damage damage : {Damage::Huge, Damage::Null}) {
    SCOPED_TRACE(kDamageNames[int(damage)]);
    Restore();
    const PreferenceValues before = DataFolder(options.dataDir).values;
    const PreferenceKeys counters = {
        "LaunchGameNum",    "RewardAdsCount",       "SpiderTotalLevel",      "SpiderGameScore",
        "SpiderGameMoves",  "SpiderGameValidMoves", "SpStaGameWon1",         "SpStaGamePlayed1",
        "SpStaTotalMoves1", "pushMapEnterTime",     "UnlockPushMapNeedLevel"};
    for (const std::string& key : counters) DamageKey(options.dataDir, key, damage);
    VisitEveryScreen();
    PlayOn();

    const PreferenceValues after = DataFolder(options.dataDir).values;
    for (const std::string& key : counters)
      EXPECT_THAT(after.at(key), VariantWith<std::int64_t>(AllOf(Ge(0), Lt(100)))) << key;
    for (const char* key : {"NowMainBgId", "FirstLaunchTime", "curPushMapBgId"})
      EXPECT_EQ(after.at(key), before.at(key)) << key;
  }
}

TEST_F(FolderTest, OnAFullDiskTheGameSaysSoOrPlaysAndLosesNothing) {
  const DataFolder before(options.dataDir);
  {
    const FullDisk full;
    EXPECT_THAT([&] { Launch(); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Is its disk full")));
  }
  EXPECT_THAT(DataFolder(options.dataDir).Differences(before), IsEmpty());

  // The disk fills up during play, and has room again only after the game has ended.
  VisitEveryScreen();
  const DataFolder saved(options.dataDir);
  {
    const FullDisk full;
    PlayOn();
    Stop();
  }
  EXPECT_TRUE(log.Contains("The game could not be saved"));
  EXPECT_THAT(DataFolder(options.dataDir).Differences(saved), IsEmpty());

  // This time it has room again before that.
  VisitEveryScreen();
  {
    const FullDisk full;
    PlayOn();
  }
  game->Wait(1);
  EXPECT_EQ(DataFolder(options.dataDir).values.at("SpStaGameWon1"), PreferenceValue(2));
}

}  // namespace
}  // namespace vorqa::test
