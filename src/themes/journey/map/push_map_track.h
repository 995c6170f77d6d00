#pragma once

#include <array>

#include "engine/ui/scroll_view.h"
#include "themes/journey/map/map_geometry.h"
#include "themes/journey/map/push_map_level.h"

namespace vorqa::themes {

/// The journey map's scrolling landscape with its level nodes. However long the journey, it has
/// four groups of nodes, which it binds to the levels in view.
class PushMapTrack final : public Component {
 public:
  /// Builds the landscape and scrolls it to the player's place.
  void Init(int maxLevel, int completeLevel);
  /// Null for a level that is out of view.
  PushMapLevel* FindLevel(int level) const;
  /// Has the tiles and photos that Init with these values shows decoded meanwhile.
  static void PreloadView(int maxLevel, int completeLevel, float panelHeight);
  /// Makes one of the level nodes that Init takes, ahead of the opening, or has one's number
  /// typeset for the level that PreloadView found it will show; false once all are done. Init makes
  /// those that are missing, and a number is typeset when drawn, so the map is the same either way.
  static bool MakeLevelAhead();
  /// Whether the map's opening is prepared ahead by itself, which it is unless this is turned off,
  /// for as long as the scene lasts: a map that opens with none or some of its nodes made ahead
  /// should look as it does with all of them.
  static bool IsMakingAhead();
  static void SetMakingAhead(bool on);

  void Describe(Fields& fields) override;

 private:
  static constexpr int oneScreenMaxLevelCount = MapGeometry::kGroupSize * MapGeometry::kGroupsShown;

  void AddTiles();
  void OnScroll();
  void ShowGroups(int bottomGroup);

  Ref<ScrollView> scroll_area;
  Ref<Node> ctn_journey, ctn_allLevel, img_goal;
  Ref<Image> img_journeyBg;

  MapGeometry geometry_;
  int maxLevel_ = 0;
  int curBottomGroupIndex_ = -1;
  std::array<Ref<PushMapLevel>, oneScreenMaxLevelCount> nodes_;  // by level, modulo their number
};

}  // namespace vorqa::themes
