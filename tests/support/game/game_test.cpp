/*
 * Launches the game's architecture on the engine fixture's Runtime, and loads shipped bundles when
 * a test asks for them.
 */
#include "support/game/game_test.h"

#include "framework/resources/asset_bundle_manager.h"
#include "shell/game_architecture.h"

namespace vorqa::test {

// The base constructor has already started the Runtime.
GameTest::GameTest() { Launch(); }

void GameTest::Restart() {
  EngineTest::Restart();
  Launch();
}

void GameTest::RestartWithDeployment(std::string_view json) {
  Deploy(json);
  Restart();
}

void GameTest::Launch() {
  // Makes LoadBundles initialize the manager again after a restart.
  bundlesReady_ = false;
  SetBundleKey(BuildBundleKey());
  shell::GameArchitecture::Install();
  Architecture::Interface();
}

void GameTest::LoadBundles(std::initializer_list<std::string> names) {
  AssetBundleManager& manager = AssetBundleManager::Instance();
  bundlesReady_ = bundlesReady_ || manager.Initialize();
  ASSERT_TRUE(bundlesReady_);
  for (const std::string& name : names) {
    manager.SetAssetBundleResident(name, true);
    const AssetBundleAsyncLoader loader = manager.LoadAssetBundleAsync(name);
    // Being done only ends the wait; whether the bundle is there is a separate check.
    ASSERT_TRUE(RunUntil([&] { return loader.IsDone(); }));
    ASSERT_TRUE(manager.IsAssetBundleLoaded(name)) << name;
  }
}

}  // namespace vorqa::test
