/*
 * Compares the architecture's recorded history with the complete expected list, once after the
 * first start and once after a restart. The match covers order and length, so a member that is
 * added, removed or moved needs the same change in the list.
 */
#include <gmock/gmock.h>

#include "support/game/game_test.h"

namespace vorqa::test {
namespace {

using ::testing::ElementsAreArray;

using GameArchitectureTest = GameTest;

// The web controllers listen before any model loads, and every model has loaded before the first
// event of the start-up is sent.
TEST_F(GameArchitectureTest, RegistersItsMembersInOrderAndStartsThemOnce) {
  // Controllers are initialised right after they are registered. Models and the system wait until
  // registration is complete, and the system comes last although it is registered first.
  const char* const order[] = {
      "register system GameSystem",
      "register model ConfigModel",
      "register model UserModel",
      "register model HallModel",
      "register model SpiderGameModel",
      "register model SpiderLevelModel",
      "register model PushMapActivityModel",
      "register model HallStorageModel",
      "register utility StorageUtillity",
      "register utility CardUtillity",
      "register utility ConfigUtillity",
      "register utility FileUtillity",
      "register utility SpiderRuleUtility",
      "register utility CardsCongratulationAnimConfigUtility",
      "register controller ConfigController",
      "init controller ConfigController",
      "register controller WebCommonController",
      "init controller WebCommonController",
      "init model ConfigModel",
      "init model UserModel",
      "init model HallModel",
      "init model SpiderGameModel",
      "init model SpiderLevelModel",
      "init model PushMapActivityModel",
      "init model HallStorageModel",
      "init system GameSystem",
  };
  EXPECT_THAT(Architecture::Interface().history(), ElementsAreArray(order));
  EXPECT_EQ(User().LaunchGameNum, 1);

  Restart();
  // The same list must match again, so the history starts afresh with a restart, while the launch
  // count carries on from storage.
  EXPECT_THAT(Architecture::Interface().history(), ElementsAreArray(order));
  EXPECT_EQ(User().LaunchGameNum, 2) << "once for each start";
}

}  // namespace
}  // namespace vorqa::test
