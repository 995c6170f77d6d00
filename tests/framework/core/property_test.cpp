/*
 * Checks whom a property tells of a change and when, and how the stored kinds reach the
 * preferences. A component collects the numbers it is told, so one comparison covers a whole run
 * of calls. Stored values are read back through new property objects after a restart.
 */
#include "framework/core/property.h"

#include <gmock/gmock.h>

#include "engine/scene/node.h"
#include "engine/storage/preferences.h"
#include "support/engine_test.h"

namespace vorqa::test {
namespace {

using ::testing::ElementsAre;

struct Watcher : Component {
  void OnValue(int value) { seen.push_back(value); }
  std::vector<int> seen;
};

using PropertyTest = EngineTest;

TEST_F(PropertyTest, ABindablePropertyTellsOnlyOfRealChanges) {
  BindableProperty<int> score(5);
  auto* watcher = Node::Create()->Add<Watcher>();
  score.RegisterWithInitValue<&Watcher::OnValue>(watcher);
  score.SetValue(5);
  score.SetValue(6);
  // The silent 7 is already the value when SetValue(7) comes, so neither call tells the watcher.
  score.SetValueWithoutEvent(7);
  score.SetValue(7);
  score.UnRegister<&Watcher::OnValue>(watcher);
  score.SetValue(8);
  score.Register<&Watcher::OnValue>(watcher);
  watcher->node()->Destroy();
  score.SetValue(9);
  EXPECT_THAT(watcher->seen, ElementsAre(5, 6));
}

TEST_F(PropertyTest, TheFirstAssignmentOfAStoredPropertyAlwaysCounts) {
  PlayerPrefsIntProperty level("level", 5);
  std::vector<int> stored;
  // Reading the preference inside the callback shows that a value is stored before listeners hear
  // of it.
  level.Register(nullptr, [&](int) { stored.push_back(GetPreferences().GetInt("level")); });
  EXPECT_FALSE(GetPreferences().HasKey("level"));
  // With no key stored yet, the first 5 counts although it equals the default; the second is
  // dropped.
  for (const int value : {5, 5, 6}) level.SetValue(value);
  EXPECT_THAT(stored, ElementsAre(5, 6));
}

TEST_F(PropertyTest, StoredPropertiesSurviveARestart) {
  PlayerPrefsBooleanProperty("flag", true).SetValue(false);
  PlayerPrefsFloatProperty("volume").SetValue(0.3f);
  PlayerPrefsStringProperty("photo").SetValue("über");
  GetPreferences().SetInt("odd", 2);
  RunFrames();
  Restart();
  EXPECT_EQ(GetPreferences().GetInt("flag", -1), 0);
  EXPECT_FALSE(PlayerPrefsBooleanProperty("flag", true).Value());
  // The stored 2 is neither 0 nor 1 and reads as false, even against a default of true.
  EXPECT_FALSE(PlayerPrefsBooleanProperty("odd", true).Value());
  EXPECT_EQ(PlayerPrefsFloatProperty("volume").Value(), 0.3f);
  EXPECT_EQ(PlayerPrefsStringProperty("photo").Value(), "über");
}

}  // namespace
}  // namespace vorqa::test
