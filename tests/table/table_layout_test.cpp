/*
 * Checks the places and spacings that TableLayout gives to piles, stock and foundation, in units
 * with the origin in the middle of the area and y pointing up. Piles are written as text, and the
 * expected spacings show how the height is shared out.
 */
#include "table/piles/table_layout.h"

#include <gtest/gtest.h>

#include "support/game/boards.h"

namespace vorqa::test {
namespace {

using namespace table;

constexpr Vec2 kArea{7.2f, 11.28f};  // the design screen above the menu bar's margin
// This comes to -5.64 + 0.66 = -4.98, so the middle of a pile's last card must stay above -4.4725.
constexpr float kMenuBarTop = -kArea.y / 2 + (218 - 152) / 100.f;
constexpr float kHalfCard = 1.015f / 2;

// Both spacings shrink together from 0.42 to 0.35; after that only the dark one gives way. The
// face-up cards share about 5.92: 15 * 0.3949, then 12 * 0.35 + 12 * 0.1436, then 12 * 0.35 + 36 *
// 0.0479.
TEST(TableLayout, DimmedCardsAreSqueezedFirstAndNoPileReachesTheMenuBar) {
  const TableLayout layout(kArea, false);
  const struct {
    const char* pile;
    float light, dark;
  } cases[] = {
      {"Ks-As", 0.42f, 0.42f},
      {"2c 2c 2c 2c 2c | 4h-2h Ks-2s", 0.3949f, 0.3949f},
      {"2c 2c 2c 2c 2c | Kh-2h Ks-2s", 0.35f, 0.1436f},
      {"2c 2c 2c 2c 2c | Kd-2d Kc-2c Kh-2h Ks-2s", 0.35f, 0.0479f},
  };
  for (const auto& [text, light, dark] : cases) {
    const SpiderCardIdsData pile = Pile(text);
    const PileSpacing spacing = layout.UpDateUpCardVerticalMargin(pile);
    EXPECT_NEAR(spacing.light, light, 1e-3) << text;
    EXPECT_NEAR(spacing.dark, dark, 1e-3) << text;
    const int count = pile.GetTotalCount(), down = pile.GetDownCount();
    EXPECT_GT(layout.TablePos(Table0, count - 1, down, spacing).y - kHalfCard, kMenuBarTop) << text;
  }
  EXPECT_GT(layout.WandPos(Table0, 10, 0, {}, RankSize - 1).y - kHalfCard, kMenuBarTop);
}

TEST(TableLayout, APileWithoutDimmedCardsKeepsTheLeastSpacingInAnAreaThatIsTooLow) {
  const PileSpacing spacing =
      TableLayout({7.2f, 6}, false).UpDateUpCardVerticalMargin(Pile("Ks-2s"));
  EXPECT_EQ(spacing, (PileSpacing{0.35f, 0.35f, 0}));
}

TEST(TableLayout, TheStockFansOutwardAndTheFoundationInwardForEitherHand) {
  // The second round mirrors the table, so each x changes its sign and keeps its size.
  for (const float side : {1, -1}) {
    const TableLayout layout(kArea, side < 0);
    EXPECT_NEAR(layout.Anchor(Table0).x, -3.24f * side, 1e-4);
    EXPECT_NEAR(layout.StockPos(49).x, 2.93f * side, 1e-4);
    EXPECT_NEAR(layout.StockPos(39).x, 2.588f * side, 1e-4);
    EXPECT_NEAR(layout.FoundationPos(26).x, -2.246f * side, 1e-4);
  }
}

}  // namespace
}  // namespace vorqa::test
