/*
 * Computes where cards lie, in world units measured from the centre of the area inside the screen
 * margins. GameLayout sizes and shifts that area, and TableLayout works within the size it is
 * given. Anchor gives the place of a pile's first card, and the other position methods add offsets
 * to it. The spacing chosen by UpDateUpCardVerticalMargin goes back into TablePos and WandPos as
 * an argument.
 */
#include "table/piles/table_layout.h"

#include <algorithm>

#include "engine/runtime/runtime.h"
#include "engine/template/fields.h"
#include "framework/util/screen_fit.h"
#include "services/platform/platform.h"

namespace vorqa::table {

using namespace SpiderLayoutConfig;

namespace {

constexpr float Units(float pixels) { return pixels / GameConfig::PixelsPerUnit; }

}  // namespace

REGISTER_COMPONENT(GameLayout);

void GameLayout::Describe(Fields& fields) {
  fields("MarginWidth", MarginWidth);
  fields("MarginHeight", MarginHeight);
}

void GameLayout::Awake() {
  // Adds to the field itself, so this must run once per object.
  MarginHeight.x += services::Platform::Instance().GetSafeAreaMaxY();
  // The logical screen keeps its size, so the fit never changes afterwards.
  UpdateView(CameraResolutionAdapter::ScaleFit().Value());
}

void GameLayout::UpdateView(float scaleFit) {
  const Vec2 margins{MarginWidth.x + MarginWidth.y, MarginHeight.x + MarginHeight.y};
  size_ = (ScreenSize() / scaleFit - margins) / GameConfig::PixelsPerUnit;
  // The centre moves by half the difference of opposite margins: 40 pixels above and none below
  // shift it down by 20.
  node()->SetLocalPosition(
      {Units(MarginWidth.x - MarginWidth.y) / 2, Units(MarginHeight.y - MarginHeight.x) / 2, 0});
}

Vec2 TableLayout::Anchor(SpiderPilesType pile) const {
  const float top = size_.y / 2;
  if (IsTable(pile)) {
    const float column = static_cast<int>(pile) - (kTablePiles - 1) / 2.f;
    return {side_ * Units(column * (CardSize.x + DealSpace)),
            top - Units(UpDis + CardSize.y + UpAndDownDis + CardSize.y / 2)};
  }
  const float outermost =
      GameConfig::DesignResolution.x / 2 - deckStartPosLeftOrRightMargin - CardSize.x / 2;
  // The stock starts far enough in for its last group to end at the outermost place; the
  // foundation starts at the opposite edge.
  const float x = pile == Stock ? outermost - (deckGroupCount - 1) * deckGroupMargin : -outermost;
  return {side_ * Units(x), top - Units(deckStartPosUpMargin + CardSize.y / 2)};
}

float TableLayout::LowestY() const { return -size_.y / 2 + Units(lowestMargin); }

// If, say, 12 face-up cards share 6 units and the least light step is 0.55, an even 0.5 is too
// tight. With 4 shaded cards, the 8 light ones keep 0.55 and the shaded ones get (6 - 4.4) / 4 =
// 0.4. Without shaded cards the least step is used even if the pile then runs too low.
PileSpacing TableLayout::UpDateUpCardVerticalMargin(const SpiderCardIdsData& pile) const {
  if (pile.up.empty()) return {};
  const float height = Anchor(Table0).y - Units(CardVSpace) * pile.GetDownCount() - LowestY();
  const float even = std::min(height / pile.GetUpCount(), PileSpacing().light);
  const float least = Units(minLightVerticalMargin);
  if (even >= least) return {even, even};
  if (!pile.HasShade()) return {least, least};
  const int darkCount = pile.GetUpShadeCount();
  return {least, (height - least * pile.GetUpLightCount()) / darkCount, darkCount};
}

Vec2 TableLayout::TablePos(SpiderPilesType pile, int index, int downCount,
                           const PileSpacing& spacing) const {
  // Splits the index into steps of three sizes. With 3 cards down and 2 dark, index 6 is 3 down, 2
  // dark and 1 light step. An index past the last card adds light steps.
  const int down = std::min(index, downCount);
  const int dark = std::min(index - down, spacing.darkCount);
  const int light = index - down - dark;
  return Anchor(pile) -
         Vec2(0, Units(CardVSpace) * down + spacing.dark * dark + spacing.light * light);
}

Vec2 TableLayout::StockPos(int slot) const {
  // Integer division gives kTablePiles neighbouring slots the same place, one deal per group.
  return Anchor(Stock) + Vec2(side_ * Units(deckGroupMargin) * (slot / kTablePiles), 0);
}

Vec2 TableLayout::FoundationPos(int index) const {
  return Anchor(Foundation) + Vec2(side_ * Units(deckGroupMargin) * (index / RankSize), 0);
}

Vec2 TableLayout::WandPos(SpiderPilesType pile, int cardCount, int downCount,
                          const PileSpacing& spacing, int index) const {
  Vec2 first = TablePos(pile, cardCount, downCount, spacing);
  if (cardCount > 0) first.y -= Units(magicWandMargin);
  // Below a long pile the fan closes up, so that it stays clear of the menu bar too.
  const float step =
      std::clamp((first.y - spacing.light - LowestY()) / (RankSize - 1), 0.f, spacing.light);
  // At full closing the step is 0 and the cards share one place.
  return first - Vec2(0, step * index);
}

}  // namespace vorqa::table
