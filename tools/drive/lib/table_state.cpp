/*
 * Reads the card table from the game's model and scene nodes. Both public functions start from the
 * current game layer; while there is none, the piles are an empty list and the table counts as not
 * settled. Positions are read in world units and leave as screen points from the top left.
 */
#include <algorithm>

#include "drive/lib/screen_state.h"
#include "framework/util/enum_name.h"
#include "framework/util/screen_fit.h"
#include "table/layer/spider_game_layer.h"

namespace vorqa::drive {
namespace {

using namespace table;

// World units.
constexpr float kHalfCard = SpiderLayoutConfig::CardSize.y / 2 / GameConfig::PixelsPerUnit;
constexpr float kWidestStrip = 0.315f;

const SpiderGameLayer* FindTable() {
  if (!Architecture::Exists()) return nullptr;
  const auto& layer = ICanGetModel::GetModel<SpiderGameModel>()->curGameLayer;
  return static_cast<const SpiderGameLayer*>(layer.get());
}

PileState ReadPile(const SpiderGameLayer& layer, SpiderPilesType type) {
  const auto toScreen = [&](Vec3 point) { return FlipY(layer.GameCamera->WorldToScreen(point)); };
  const CardBoard& board = layer.board();
  PileState pile{std::string(EnumName(type)),
                 toScreen(board.node()->ToWorld({board.layout().Anchor(type), 0}))};
  const std::vector<CommonCard*> cards = board.Pile(type).Cards();
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const Vec3 centre = cards[i]->node()->Position();
    float strip = kWidestStrip;
    // On a table the next card covers all but a strip. If it lies 0.2 lower, the strip is 0.2 high
    // and the point sits 0.1 below the card's top edge. The clamp keeps the strip from going
    // negative when the next card is higher.
    if (IsTable(type) && i + 1 < cards.size())
      strip = std::clamp(centre.y - cards[i + 1]->node()->Position().y, 0.f, strip);
    pile.cards.push_back({cards[i]->GetCardId(), cards[i]->CardView->Face->node()->IsActiveSelf(),
                          toScreen(centre + Vec3(0, kHalfCard - strip / 2, 0))});
  }
  return pile;
}

}  // namespace

std::vector<PileState> ReadPiles() {
  std::vector<PileState> piles;
  if (const SpiderGameLayer* layer = FindTable()) {
    // CardPoint indexes this list by pile number, so kAllPiles must be in that order without gaps.
    for (const auto type : kAllPiles) piles.push_back(ReadPile(*layer, type));
  }
  return piles;
}

bool IsTableSettled() {
  const SpiderGameLayer* layer = FindTable();
  return layer && layer->IsSettled();
}

}  // namespace vorqa::drive
