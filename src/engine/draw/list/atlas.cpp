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
constexpr std::uint64_t kListsBetweenTidyings = 60;

IVec2 Padded(IVec2 size) { return (size + kCell - 1) / kCell * kCell + 2 * kCell; }

}  // namespace

// Where `width` free squares in a row begin. Each step doubles the length that is known to be free,
// so a wide picture takes a few steps rather than one for each square.
Sheet::Row Sheet::RunStarts(Row free, int width) {
  for (int known = 1; known < width && free.any();) {
    const int step = std::min(known, width - known);
    free &= free >> step;
    known += step;
  }
  return free;
}

// The rows from each top are taken together in the same doubling steps as the squares of a row, so
// that a tall picture does not join its rows again for every top that it tries.
std::optional<Slot> Sheet::FindRoom(IVec2 wanted) const {
  const IVec2 squares = (wanted + kSquare - 1) / kSquare;
  const int rows = std::ssize(taken_);
  std::array<Row, kPageSide / kSquare> blocked = taken_;  // by the rows from each top on
  for (int known = 1; known < squares.y;) {
    const int step = std::min(known, squares.y - known);
    for (int top = 0; top + known + step <= rows; ++top) blocked[top] |= blocked[top + step];
    known += step;
  }
  for (int top = 0; top + squares.y <= rows; ++top) {
    const Row starts = RunStarts(~blocked[top], squares.x);
    if (starts.none()) continue;

    int left = 0;
    while (!starts[left]) ++left;
    return Slot{IVec2(left, top) * kSquare, wanted};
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
  if (uploading) uploading->Cancel();
  if (const auto pictures = atlas.lock()) pictures->erase(this);
  if (!HasOwnSheet()) sheet->Return(slot);
}

Atlas::Atlas() : page_(std::make_shared<Sheet>(IVec2(Sheet::kPageSide), kPageLevels)) {}

bool Atlas::SharesPage(const Texture& texture) {
  const IVec2 size = texture.held().size;
  return size.x * size.y <= kLargestSharedArea && std::max(size.x, size.y) <= kLongestSharedSide;
}

void Atlas::BeginList() {
  if (++lists_ % kListsBetweenTidyings == 0) Tidy();
}

// What lies on the page costs nothing, so it stays until its room is wanted.
void Atlas::Tidy() {
  UnloadIf([&](auto& picture) { return picture.HasOwnSheet() && picture.keptUntil < lists_; });

  // A picture that found the page full costs draw calls, so it moves there as soon as it can.
  const auto isCrowdedOut = [](const Placement* picture) {
    return picture->HasOwnSheet() && SharesPage(*picture->texture);
  };
  if (std::ranges::none_of(*pictures_, isCrowdedOut)) return;
  MakeRoomOnPage(/*evenReserved=*/false);
  UnloadIf([&](const Placement& picture) {
    return isCrowdedOut(&picture) && page_->FindRoom(Padded(picture.slot.size));
  });
}

// The list before this one tells what the rest of this one will need. Of the others, what was
// shown lately or is reserved for a later list goes last.
void Atlas::MakeRoomOnPage(bool evenReserved) {
  UnloadIf([&](const Placement& picture) {
    return !picture.HasOwnSheet() && picture.shownIn + 1 < lists_ &&
           (evenReserved || picture.keptUntil < lists_);
  });
}

Placement& Atlas::Reserve(const Texture& texture) {
  Placement& placement = Find(texture);
  placement.keptUntil = lists_ + kKeptAfterReserving;
  return placement;
}

void Atlas::UnloadIf(const std::function<bool(const Placement&)>& isUnwanted) {
  for (const Placement* picture : std::vector(pictures_->begin(), pictures_->end())) {
    if (isUnwanted(*picture)) picture->texture->Unload();
  }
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
  const IVec2 size = texture.held().size;
  if (SharesPage(texture)) {
    std::optional<Slot> slot = page_->FindRoom(Padded(size));
    for (const bool evenReserved : {false, true}) {
      if (slot) break;
      MakeRoomOnPage(evenReserved);
      slot = page_->FindRoom(Padded(size));
    }
    if (slot) {
      page_->Take(*slot);
      Assign(texture, page_, *slot, kCell);
      return;
    }
  }
  const int possibleLevels = std::bit_width(static_cast<unsigned>(std::max(size.x, size.y)));
  auto sheet = std::make_shared<Sheet>(size, std::min(kOwnSheetLevels, possibleLevels));
  sheet->opaque = texture.isOpaque_;
  Assign(texture, std::move(sheet), {{}, size}, 0);
}

// The sheet's coordinates of the whole picture reach beyond what it holds of it, if that is a part.
Placement& Atlas::Assign(const Texture& texture, std::shared_ptr<Sheet> sheet, Slot slot,
                         int padding) {
  const Texture::Held& held = texture.held();
  // Pictures are uploaded top row first, so their bottom edge has the larger v.
  const Vec2 topLeft = Vec2(slot.origin + padding) / Vec2(sheet->size);
  const Vec2 bottomRight = Vec2(slot.origin + padding + held.size) / Vec2(sheet->size);
  const Vec2 partMin(topLeft.x, bottomRight.y), partMax(bottomRight.x, topLeft.y);
  const Vec2 perPicture = (partMax - partMin) / held.part.Size();
  const Vec2 uvMin = partMin - held.part.min * perPicture;
  texture.placement_.reset(new Placement{.texture = &texture,
                                         .held = held,
                                         .sheet = std::move(sheet),
                                         .slot = slot,
                                         .padding = padding,
                                         .uvMin = uvMin,
                                         .uvMax = uvMin + perPicture,
                                         .serial = ++lastSerial_,
                                         .atlas = pictures_});
  pictures_->insert(texture.placement_.get());
  return *texture.placement_;
}

}  // namespace vorqa::engine
