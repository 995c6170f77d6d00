#include "engine/draw/list/atlas.h"

#include <algorithm>
#include <bit>

#include "engine/runtime/worker.h"

namespace vorqa::engine {
namespace {

constexpr int kPageLevels = 3;
/// One pixel of a page's smallest level. Slots are aligned to it and padded by it, so that no level
/// mixes neighbours.
constexpr int kCell = 1 << (kPageLevels - 1);
constexpr int kLargestSharedArea = 400 * 400;
constexpr int kLongestSharedSide = 1024;
constexpr int kOwnSheetLevels = 4;

// In draw lists, of which a window makes 20 to 60 a second.
constexpr std::uint64_t kKeptUnused = 300;
constexpr std::uint64_t kKeptReserved = 1800;
constexpr std::uint64_t kTidyEvery = 60;

}  // namespace

std::optional<Slot> Sheet::Take(IVec2 wanted) {
  const IVec2 squares = (wanted + kSquare - 1) / kSquare;
  for (int top = 0; top + squares.y <= std::ssize(taken_); ++top) {
    Row blocked;
    for (int y = 0; y < squares.y; ++y) blocked |= taken_[top + y];
    Row starts = ~blocked;
    for (int x = 1; x < squares.x && starts.any(); ++x) starts &= starts >> 1;
    if (starts.none()) continue;

    int left = 0;
    while (!starts[left]) ++left;
    const Slot slot{IVec2(left, top) * kSquare, wanted};
    Mark(slot, true);
    return slot;
  }
  return {};
}

void Sheet::Mark(Slot slot, bool taken) {
  const IVec2 from = slot.origin / kSquare, to = (slot.origin + slot.size + kSquare - 1) / kSquare;
  for (int y = from.y; y < to.y; ++y) {
    for (int x = from.x; x < to.x; ++x) taken_[y][x] = taken;
  }
}

Placement::~Placement() {
  if (loading) loading->Cancel();
  if (const auto pictures = atlas.lock()) pictures->erase(this);
  if (!HasOwnSheet()) sheet->Return(slot);
}

bool Atlas::SharesPage(const Texture& texture) {
  const IVec2 size = texture.PixelSize();
  return size.x * size.y <= kLargestSharedArea && std::max(size.x, size.y) <= kLongestSharedSide;
}

// What lies on the first page costs nothing, so it stays until its room is wanted.
void Atlas::BeginList() {
  if (++lists_ % kTidyEvery != 0) return;
  const std::shared_ptr<Sheet> firstPage = pages_.empty() ? nullptr : pages_.front().lock();
  for (const Placement* placement : Unused(kKeptUnused)) {
    if (placement->sheet != firstPage) placement->texture->Unload();
  }
}

Placement& Atlas::Reserve(const Texture& texture) {
  Placement& placement = Place(texture);
  placement.neededUntil += kKeptReserved;
  return placement;
}

std::vector<Placement*> Atlas::Unused(std::uint64_t lists) const {
  std::vector<Placement*> unused;
  for (Placement* placement : *pictures_) {
    if (placement->neededUntil + lists < lists_) unused.push_back(placement);
  }
  return unused;
}

void Atlas::PlaceTarget(const Texture& texture) {
  const auto sheet = std::make_shared<Sheet>(texture.PixelSize(), 1);
  sheet->opaque = true;
  Placement& placement = Assign(texture, sheet, {{}, sheet->size}, 0);
  std::swap(placement.uvMin.y, placement.uvMax.y);  // GL draws from the bottom row up
  placement.uploaded = true;
  pictures_->erase(&placement);
}

void Atlas::PlacePicture(const Texture& texture) {
  if (SharesPage(texture)) return PlaceOnPage(texture);
  const IVec2 size = texture.PixelSize();
  const int possibleLevels = std::bit_width(static_cast<unsigned>(std::max(size.x, size.y)));
  const auto sheet = std::make_shared<Sheet>(size, std::min(kOwnSheetLevels, possibleLevels));
  Assign(texture, sheet, {{}, size}, 0);
}

// A second page is the last resort: pictures of two pages that overlap cannot share a draw call.
void Atlas::PlaceOnPage(const Texture& texture) {
  if (TryPages(texture)) return;
  // The list before this one tells what the rest of this one will need.
  for (const Placement* placement : Unused(1)) {
    if (!placement->HasOwnSheet()) placement->texture->Unload();
  }
  if (TryPages(texture)) return;
  const auto page = std::make_shared<Sheet>(IVec2(Sheet::kPageSide), kPageLevels);
  pages_.push_back(page);
  TryPages(texture);
}

bool Atlas::TryPages(const Texture& texture) {
  const IVec2 padded = (texture.PixelSize() + kCell - 1) / kCell * kCell + 2 * kCell;
  std::erase_if(pages_, [](const auto& page) { return page.expired(); });
  for (const auto& page : pages_) {
    if (const std::optional<Slot> slot = page.lock()->Take(padded)) {
      Assign(texture, page.lock(), *slot, kCell);
      return true;
    }
  }
  return false;
}

Placement& Atlas::Assign(const Texture& texture, std::shared_ptr<Sheet> sheet, Slot slot,
                         int padding) {
  // Pictures are uploaded top row first, so their bottom edge has the larger v.
  const Vec2 topLeft = Vec2(slot.origin + padding) / Vec2(sheet->size);
  const Vec2 bottomRight = Vec2(slot.origin + padding + texture.PixelSize()) / Vec2(sheet->size);
  texture.placement_.reset(new Placement{.texture = &texture, .sheet = std::move(sheet),
                                         .slot = slot,
                                         .padding = padding,
                                         .uvMin = {topLeft.x, bottomRight.y},
                                         .uvMax = {bottomRight.x, topLeft.y},
                                         .serial = ++lastSerial_,
                                         .atlas = pictures_});
  pictures_->insert(texture.placement_.get());
  return *texture.placement_;
}

}  // namespace vorqa::engine
