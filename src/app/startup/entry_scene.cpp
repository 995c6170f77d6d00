/*
 * Installs the game's architecture, then creates the nodes that start the game and puts the
 * background below the UI root's canvas.
 */
#include "app/startup/entry_scene.h"

#include "app/startup/loading_scene.h"
#include "engine/assets/resources.h"
#include "engine/template/template.h"
#include "framework/ui/ui_root.h"
#include "shell/game_architecture.h"
#include "table/effects/prop_fly.h"

namespace vorqa::app {

void OpenEntryScene() {
  // LoadingScene sends commands and reads models as it wakes, so this precedes it.
  shell::GameArchitecture::Install();
  Node::Create("LoadingScene")->Add<LoadingScene>();
  Node::Create("PropFly")->Add<table::PropFly>();
  LoadResource<Template>("scene/prefab_background.prefab")
      ->Instantiate(UIRoot::Instance().BgCanvas->node());
}

}  // namespace vorqa::app
