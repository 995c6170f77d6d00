#include "engine/draw/list/atlas.h"

#include <algorithm>
#include <bit>
#include <climits>

namespace vorqa::engine {
namespace {

constexpr int kPageSide = 2048;
constexpr int kPageLevels = 3;
/// One pixel of a page's smallest level. Slots are aligned to it and padded by it, so that no level
/// mixes neighbours.
constexpr int kCell = 1 << (kPageLevels - 1);
constexpr int kLargestSharedArea = 400 * 400;
constexpr int kOwnSheetLevels = 4;

bool SharesPage(IVec2 size) {
  return size.x * size.y <= kLargestSharedArea && std::max(size.x, size.y) <= kPageSide * 3 / 4;
}

/// The one slot that two make when they have a whole side in common.
std::optional<Slot> Join(Slot a, Slot b) {
  for (const int along : {0, 1}) {
    const int across = 1 - along;
    if (a.origin[across] != b.origin[across] || a.size[across] != b.size[across]) continue;
    if (b.origin[along] < a.origin[along]) std::swap(a, b);
    if (a.origin[along] + a.size[along] != b.origin[along]) continue;
    a.size[along] += b.size[along];
    return a;
  }
  return {};
}

}  // namespace

std::optional<Slot> Sheet::Take(IVec2 wanted) {
  const auto waste = [&](const Slot& slot) {
    const IVec2 spare = slot.size - wanted;
    return spare.x < 0 || spare.y < 0 ? INT_MAX : slot.size.x * slot.size.y;
  };
  const auto best = std::ranges::min_element(free_, {}, waste);
  if (best == free_.end() || waste(*best) == INT_MAX) return {};
  const auto [origin, room] = *best;
  free_.erase(best);

  // The cut leaves the larger remainder in one piece.
  const IVec2 spare = room - wanted;
  const bool wide = spare.x > spare.y;
  const Slot beside{{origin.x + wanted.x, origin.y}, {spare.x, wide ? room.y : wanted.y}};
  const Slot below{{origin.x, origin.y + wanted.y}, {wide ? wanted.x : room.x, spare.y}};
  if (spare.x > 0) free_.push_back(beside);
  if (spare.y > 0) free_.push_back(below);
  return Slot{origin, wanted};
}

void Sheet::Return(Slot slot) {
  for (auto other = free_.begin(); other != free_.end(); ++other) {
    if (const std::optional<Slot> joined = Join(slot, *other)) {
      free_.erase(other);
      return Return(*joined);
    }
  }
  free_.push_back(slot);
}

void Atlas::PlaceTarget(const Texture& texture) {
  const auto sheet = std::make_shared<Sheet>(texture.PixelSize(), 1);
  sheet->opaque = true;
  Placement& placement = Assign(texture, sheet, *sheet->Take(sheet->size), 0);
  std::swap(placement.uvMin.y, placement.uvMax.y);  // GL draws from the bottom row up
  placement.uploaded = true;
}

void Atlas::PlacePicture(const Texture& texture) {
  const IVec2 size = texture.PixelSize();
  if (SharesPage(size)) return PlaceOnPage(texture);
  const int possibleLevels = std::bit_width(static_cast<unsigned>(std::max(size.x, size.y)));
  const auto sheet = std::make_shared<Sheet>(size, std::min(kOwnSheetLevels, possibleLevels));
  Assign(texture, sheet, *sheet->Take(size), 0);
}

void Atlas::PlaceOnPage(const Texture& texture) {
  const IVec2 padded = (texture.PixelSize() + kCell - 1) / kCell * kCell + 2 * kCell;
  std::erase_if(pages_, [](const auto& page) { return page.expired(); });
  for (const auto& page : pages_) {
    if (const std::optional<Slot> slot = page.lock()->Take(padded)) {
      Assign(texture, page.lock(), *slot, kCell);
      return;
    }
  }
  const auto page = std::make_shared<Sheet>(IVec2(kPageSide), kPageLevels);
  pages_.push_back(page);
  Assign(texture, page, *page->Take(padded), kCell);
}

Placement& Atlas::Assign(const Texture& texture, std::shared_ptr<Sheet> sheet, Slot slot,
                         int padding) {
  // Pictures are uploaded top row first, so their bottom edge has the larger v.
  const Vec2 topLeft = Vec2(slot.origin + padding) / Vec2(sheet->size);
  const Vec2 bottomRight = Vec2(slot.origin + padding + texture.PixelSize()) / Vec2(sheet->size);
  texture.placement_.reset(new Placement{.sheet = std::move(sheet),
                                         .slot = slot,
                                         .padding = padding,
                                         .uvMin = {topLeft.x, bottomRight.y},
                                         .uvMax = {bottomRight.x, topLeft.y},
                                         .serial = ++lastSerial_,
                                         .atlas = life_});
  return *texture.placement_;
}

}  // namespace vorqa::engine
