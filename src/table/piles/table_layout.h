#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "spider/board/pile.h"
#include "table/fwd.h"

namespace vorqa::table {

/// The table's measures, in design pixels.
namespace SpiderLayoutConfig {
inline constexpr Vec2 CardSize{68.6f, 101.5f};
inline constexpr float deckStartPosUpMargin = 132.55f;  ///< Above the stock and the foundation.
inline constexpr float deckStartPosLeftOrRightMargin = 32.7f;
inline constexpr int deckGroupCount = 5;
inline constexpr float deckGroupMargin = 34.2f;  ///< Between stock groups, and collected runs.
inline constexpr float DealSpace = 3.4f;         ///< Between table piles.
inline constexpr float CardVSpace = 17;          ///< Below a face-down card's top edge.
inline constexpr float CardVSpaceFaceUp = 42;    ///< Below a face-up card's, when there is room.
inline constexpr float minLightVerticalMargin = 35;  ///< Below a movable card's, at the least.
inline constexpr float UpDis = 183;
inline constexpr float UpAndDownDis = 25.4f;
inline constexpr float magicWandMargin = 40;  ///< Above the wand's fan.
inline constexpr float lowestMargin = 90;     ///< Below the longest pile.
}  // namespace SpiderLayoutConfig

/// The part of the screen that the cards may use. Its node is put at that area's centre.
class GameLayout final : public Component {
 public:
  /// In world units.
  Vec2 Size() const { return size_; }
  void UpdateView(float scaleFit);
  void Describe(Fields& fields) override;

  Vec2 MarginWidth{};   ///< Left and right, in design pixels.
  Vec2 MarginHeight{};  ///< Top and bottom.

 private:
  void Awake() override;

  Vec2 size_{};
};

/// How a table pile's face-up cards are spread, in world units.
struct PileSpacing {
  float light = SpiderLayoutConfig::CardVSpaceFaceUp / 100;
  float dark = light;
  int darkCount = 0;  ///< How many cards, from the first, are squeezed to `dark`.

  bool operator==(const PileSpacing&) const = default;
};

/// Where cards lie, in world units from the centre of the table area.
class TableLayout {
 public:
  TableLayout() = default;
  TableLayout(Vec2 areaSize, bool leftHand) : size_(areaSize), side_(leftHand ? -1 : 1) {}

  bool IsLeftHand() const { return side_ < 0; }
  /// The centre of a pile's first card.
  Vec2 Anchor(SpiderPilesType pile) const;
  /// The spacing that fits a table pile into the area. Dimmed cards are squeezed first.
  PileSpacing UpDateUpCardVerticalMargin(const SpiderCardIdsData& pile) const;

  /// The place of the card at a whole-pile index of a table pile.
  Vec2 TablePos(SpiderPilesType pile, int index, int downCount, const PileSpacing& spacing) const;
  /// By the model's slot, so that a card stays in its group when the wand takes others.
  Vec2 StockPos(int slot) const;
  Vec2 FoundationPos(int index) const;
  /// Slot `index` of the run that the wand spreads below a pile of `cardCount` cards.
  Vec2 WandPos(SpiderPilesType pile, int cardCount, int downCount, const PileSpacing& spacing,
               int index) const;

 private:
  float LowestY() const;

  Vec2 size_{};
  float side_ = 1;  // where the stock is: 1 right, -1 left
};

}  // namespace vorqa::table
