/*
 * Checks the arithmetic that places levels on the journey map and scrolls the landscape behind
 * them. Scrolling is a ratio from 0 at the start to 1 at the far end, and StartRatio picks the one
 * at which the map opens.
 */
#include "themes/journey/map/map_geometry.h"

#include <gtest/gtest.h>

namespace vorqa::themes {
namespace {

TEST(MapGeometry, LevelsWindUpTheMap) {
  // Levels 6 and 48 share their x and lie 3920 apart, which is 560 for each of the seven groups of
  // six between them.
  const std::pair<int, Vec2> cases[] = {{1, {-242, -1309}}, {3, {129, -1309}}, {4, {238, -1169}},
                                        {5, {95, -1049}},   {6, {-88, -1049}}, {7, {-242, -889}},
                                        {8, {-88, -769}},   {9, {95, -769}},   {48, {-88, 2871}}};
  for (const auto& [level, place] : cases) EXPECT_EQ(MapGeometry::LevelPosition(level), place);
}

TEST(MapGeometry, TheLandscapeStretchesWithTheJourneyAndTheScreen) {
  const struct {
    int levels;
    float height, y, z;
    int tiles;
  } cases[] = {{48, 1280, -3655, -54.5f, 3},
               {48, 1600, -3335, -49.73f, 3},
               {96, 1280, -8182, -122, 6},
               {144, 1280, -12573, -187.48f, 9}};
  // A screen 320 taller scrolls 320 less: 3655 becomes 3335. Depth follows the travel at about
  // 0.0149 of it. The tile counts agree with travel plus height over 1680, rounded up: 8182 + 1280
  // gives 5.63, so 6.
  for (const auto& [levels, height, y, z, tiles] : cases) {
    const MapGeometry map(levels, height);
    EXPECT_EQ(map.LandscapePosition(0), Vec3(0, -height / 2, 0));
    EXPECT_FLOAT_EQ(map.LandscapePosition(1).y, y - height / 2) << levels;
    EXPECT_NEAR(map.LandscapePosition(1).z, z, 0.01) << levels;
    EXPECT_EQ(map.ExtraTiles(1680), tiles);
  }
}

TEST(MapGeometry, AJourneyOfAnyLengthOpensWithTheNextLevelInView) {
  constexpr float kNodesOrigin = 1569;
  for (const float height : {1280.f, 1600.f}) {
    for (int levels = 0; levels <= 300; ++levels) {
      const MapGeometry map(levels, height);
      for (int complete = 0; complete <= levels; ++complete) {
        const float scroll = map.StartRatio(complete);
        ASSERT_TRUE(scroll >= 0 && scroll <= 1) << complete << " of " << levels;
        // A finished journey has no next level, so only the range of its ratio is checked, 0 of 0
        // included.
        if (complete == levels) continue;
        // Groups count from 0 and hold six levels, so group 2 starts at level 13. The next level
        // must then be among 13 to 36.
        const int first = map.BottomGroup(scroll) * 6 + 1;
        ASSERT_TRUE(first >= 1 && first <= std::max(complete, 1) && complete + 1 < first + 24)
            << complete << " of " << levels << " starts at " << first;
        // Zero is the middle of the screen. Level 1 at ratio 0 and height 1280 gives 1569 - 1309 -
        // 640 = -380, inside the limit of 640.
        const float y = kNodesOrigin + MapGeometry::LevelPosition(complete + 1).y +
                        map.LandscapePosition(scroll).y;
        ASSERT_LT(std::abs(y), height / 2) << complete << " of " << levels;
      }
    }
  }
}

}  // namespace
}  // namespace vorqa::themes
