#pragma once

#include <utility>

#include "engine/core/math.h"

namespace vorqa::themes {

/// Where things lie on the journey map, and which part of it a scroll value shows. A scroll value
/// runs from 0 at the track's start to 1 at its end.
class MapGeometry {
 public:
  /// Level nodes come in groups of one bend to the right and one to the left, which end in a photo.
  static constexpr int kGroupSize = 6;
  static constexpr int kGroupsShown = 4;

  MapGeometry() = default;
  MapGeometry(int maxLevel, float panelHeight);

  /// A level's place among the nodes.
  static Vec2 LevelPosition(int level);

  /// The landscape's place in the panel. It slides in its own, tilted plane.
  Vec3 LandscapePosition(float scroll) const;
  /// How far the landscape moves from one end to the other.
  float Travel() const { return -finalY_; }
  /// The scroll value that shows the player's place.
  float StartRatio(int completeLevel) const;
  /// The lowest of the groups that have nodes.
  int BottomGroup(float scroll) const;
  /// The background tiles that follow the first one.
  int ExtraTiles(float tileHeight) const;
  /// The heights above the landscape's lower edge between which a scroll value shows it.
  std::pair<float, float> ShownHeights(float scroll) const;
  /// A level's height above the landscape's lower edge.
  static float LevelHeight(int level);

 private:
  float GroupRatio(int completeLevel) const;

  int maxLevel_ = 0;
  float panelHeight_ = 0;
  float finalY_ = 0;
};

}  // namespace vorqa::themes
