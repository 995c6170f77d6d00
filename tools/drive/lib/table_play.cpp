#include "drive/lib/table_play.h"

#include "drive/lib/screen_state.h"
#include "engine/runtime/runtime.h"

namespace vorqa::drive {

Vec2 CardPoint(spider::SpiderPilesType type, int count) {
  const PileState pile = ReadPiles().at(type);
  const Vec2 point = count > std::ssize(pile.cards) ? pile.point : pile.cards.end()[-count].point;
  return glm::clamp(point, Vec2(0), ScreenSize());
}

void ChooseFlight(table::CARD_COLLECT_ANI_TYPE type) {
  // Others may draw first, as the bee does for its offer at a game's first move.
  constexpr int kDraws = 3;
  const auto alwaysGivesType = [type](Random random) {
    for (int draw = 0; draw < kDraws; ++draw) {
      if (random.Int(0, table::kCollectTypeCount) != static_cast<int>(type)) return false;
    }
    return true;
  };
  std::uint64_t seed = 0;
  while (!alwaysGivesType(Random(seed))) ++seed;
  GetRandom() = Random(seed);
}

}  // namespace vorqa::drive
