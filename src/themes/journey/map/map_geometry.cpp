#include "themes/journey/map/map_geometry.h"

#include <algorithm>

namespace vorqa::themes {
namespace {

// The landscape's offset at the end of a journey of 48 levels, on a panel of the design height. The
// panel's template scales depth by 13.5, which makes this a slope of 11 degrees.
constexpr int kDesignLevels = 48;
constexpr float kDesignHeight = 1280;
constexpr float kFinalY = -3655;
constexpr float kFinalZ = -54.5f;

/// The nodes' origin above the landscape's lower edge, as in the panel's template.
constexpr float kNodesOrigin = 1569;
/// At the map's end the last level lies between these heights above the lower edge of the screen.
constexpr float kLowestGoal = 650;
constexpr float kHighestGoal = 900;
/// What the title and the buttons need of the screen's length.
constexpr float kTopRoom = 40;
constexpr float kBottomRoom = 260;
/// The last stretch of the travel, in which the same groups stay in view.
constexpr float kRunOut = 577;
/// The length of landscape that one pixel of the panel's height shows, rounded up.
constexpr float kForeshortening = 1.14f;
constexpr int kLevelsPerTile = 16;

float TravelFor(int maxLevel) {
  const float lengths = static_cast<float>(maxLevel / kDesignLevels);
  const float extra = lengths < 2 ? 0 : lengths * (lengths * 100 + 236);
  // That suits up to four whole design lengths; any other journey ends near its last level too.
  const float goal = MapGeometry::LevelHeight(maxLevel);
  return std::clamp(extra - kFinalY * lengths, goal - kHighestGoal, goal - kLowestGoal);
}

}  // namespace

MapGeometry::MapGeometry(int maxLevel, float panelHeight)
    : maxLevel_(maxLevel),
      panelHeight_(panelHeight),
      finalY_(std::min(panelHeight - kDesignHeight - TravelFor(maxLevel), 0.f)) {}

float MapGeometry::LevelHeight(int level) { return kNodesOrigin + LevelPosition(level).y; }

Vec2 MapGeometry::LevelPosition(int level) {
  constexpr int kFirstRow[] = {-242, -56, 129};
  if (level <= 3) return Vec2(kFirstRow[std::max(level, 1) - 1], -1309);
  const bool odd = level % 2 == 1;
  switch (level % 3) {
    case 1:
      return Vec2(odd ? -242 : 238, level / 3 * 280 - 1449);
    case 2:
      return Vec2(odd ? 95 : -88, 2 * level / 3 * 140 - 1469);
    default:
      return Vec2(odd ? 95 : -88, level / 3 * 280 - 1609);
  }
}

Vec3 MapGeometry::LandscapePosition(float scroll) const {
  const float y = scroll * finalY_;
  return {0, y - panelHeight_ / 2, y * kFinalZ / kFinalY};
}

float MapGeometry::StartRatio(int completeLevel) const {
  if (Travel() == 0) return 0;
  // The groups are not evenly spread over a journey of an odd length, so its next level is pulled
  // into view.
  const float next = LevelHeight(std::min(completeLevel + 1, maxLevel_));
  const float offset = std::clamp(GroupRatio(completeLevel) * Travel(),
                                  next - panelHeight_ + kTopRoom, next - kBottomRoom);
  return std::clamp(offset / Travel(), 0.f, 1.f);
}

float MapGeometry::GroupRatio(int completeLevel) const {
  if (completeLevel <= 2 * kGroupSize) return 0;
  if (completeLevel >= maxLevel_ - kGroupSize) return 1;
  // More than three groups, or one of the above would have held.
  const float perGroup = 1.f / static_cast<float>(maxLevel_ / kGroupSize - 2);
  return std::min(perGroup * static_cast<float>(completeLevel / kGroupSize - 1), 1.f);
}

int MapGeometry::BottomGroup(float scroll) const {
  const int highest = (maxLevel_ + kGroupSize - 1) / kGroupSize - kGroupsShown;
  if (highest <= 0) return 0;
  const float progress = scroll * Travel() / std::max(Travel() - kRunOut, kRunOut);
  const int levelsPassed = maxLevel_ - (kGroupsShown - 1) * kGroupSize;
  return std::clamp(static_cast<int>(progress * levelsPassed / kGroupSize), 0, highest);
}

int MapGeometry::ExtraTiles(float tileHeight) const {
  const float farthest = ShownHeights(1).second;
  return std::max(maxLevel_ / kLevelsPerTile, static_cast<int>(farthest / tileHeight));
}

std::pair<float, float> MapGeometry::ShownHeights(float scroll) const {
  const float nearest = scroll * Travel();
  return {nearest, nearest + panelHeight_ * kForeshortening};
}

}  // namespace vorqa::themes
