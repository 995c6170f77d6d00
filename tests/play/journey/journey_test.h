#pragma once

#include "engine/ui/scroll_view.h"
#include "play/menus/menu_test.h"
#include "shell/models/hall_storage_model.h"
#include "themes/journey/map/push_map_level.h"
#include "themes/journey/push_map_activity_model.h"
#include "themes/journey/push_map_commands.h"

namespace vorqa::test {

/// A test that travels the journey from the table.
class JourneyTest : public MenuTest {
 protected:
  /// Unlocks the journey and completes levels, as if the player had seen it all on the map.
  static void Travel(int levels) {
    SendCommand<themes::ReduceUnlockPushMapNeedLevelCommand>();
    for (int i = 0; i < levels; ++i) SendCommand<themes::CurPushMapLevelCompleteCommand>();
    Journey().needShowPushMapUnlockTip.SetValue(false);
    Journey().ClearNeedShowTweenCompleteLevelState();
    Journey().ClearWaitShowPhoto();
  }

  static Node* InPanel(std::string_view panel, std::string_view path) {
    return UIKit::GetPanel(panel)->node()->FindBelow(path);
  }
  static Node* OnMap(std::string_view path) { return InPanel(PanelRes::PUSH_MAP_PANEL, path); }

  /// Jumps to a place in a scroll view.
  void Scroll(const Node* view, float value) {
    view->Get<ScrollView>()->SetValue(value);
    game->Step();
  }

  /// The levels that the map shows, in drawing order.
  static std::vector<int> ShownLevels() {
    std::vector<int> levels;
    for (const Node* node : OnMap("ctn_allLevel")->Children())
      if (node->IsActive()) levels.push_back(node->Get<themes::PushMapLevel>()->level());
    return levels;
  }

  static std::vector<int> Levels(int first, int last) {
    std::vector<int> levels;
    for (int level = first; level <= last; ++level) levels.push_back(level);
    return levels;
  }

  /// The paths of the pictures that show on and below a node.
  static std::vector<std::string> Pictures(const Node* node) {
    std::vector<std::string> paths;
    for (const Image* image : node->GetAllBelow<Image>())
      if (image->IsRunning() && image->sprite) paths.push_back(image->sprite->path());
    return paths;
  }
};

}  // namespace vorqa::test
