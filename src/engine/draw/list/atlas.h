#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/draw/texture.h"

namespace vorqa::engine {

class Job;

/// A rectangle of whole pixels.
struct Slot {
  IVec2 origin{}, size{};
};

/// One texture of the graphics card: the page that small pictures share, or a large picture's own.
/// It lives as long as a picture on it does.
class Sheet {
 public:
  static constexpr int kPageSide = 2048;

  Sheet(IVec2 size, int levels) : size(size), levels(levels) {}

  /// On a page: the highest free place, which keeps the room that is left in one piece.
  std::optional<Slot> FindRoom(IVec2 wanted) const;
  void Take(Slot slot) { Mark(slot, true); }
  void Return(Slot slot) { Mark(slot, false); }

  const IVec2 size;
  /// Mipmap levels, the full size included.
  const int levels;
  /// For a picture that has the sheet to itself: from its header when it is placed, and from its
  /// pixels once it is uploaded. Only the thread that draws writes or reads it.
  bool opaque = false;
  /// The renderer's name for it; 0 until it is first drawn.
  unsigned glName = 0;

 private:
  /// A page is handed out in squares of this many pixels a side.
  static constexpr int kSquare = 8;
  using Row = std::bitset<kPageSide / kSquare>;

  static Row RunStarts(Row free, int width);
  void Mark(Slot slot, bool taken);

  std::array<Row, kPageSide / kSquare> taken_;
};

/// Where a picture lies in video memory.
struct Placement {
  ~Placement();

  bool HasOwnSheet() const { return padding == 0; }

  const Texture* texture = nullptr;
  /// What of the picture lies there, as it was when it was placed.
  Texture::Held held;
  std::shared_ptr<Sheet> sheet;
  Slot slot;
  /// Pixels from the slot's corner to the picture's.
  int padding = 0;
  /// The sheet's coordinates of the picture's bottom left and top right corners.
  Vec2 uvMin{}, uvMax{};
  /// Tells it from another picture that had the slot before.
  std::uint64_t serial = 0;
  /// Numbers of draw lists: the last that showed it, and the last that it is kept for.
  std::uint64_t shownIn = 0, keptUntil = 0;
  /// The Atlas's list of pictures, which a texture may outlive.
  std::weak_ptr<std::unordered_set<Placement*>> atlas;

  // VideoMemory's. While `loading` or the `uploading` that it adds runs, `levels` and `opaque`
  // are theirs.
  std::shared_ptr<Job> loading, uploading;
  std::vector<Bitmap> levels;
  /// What the decoding found, on a sheet of its own, for the sheet once the picture is uploaded.
  bool opaque = false;
  bool uploaded = false;
};

/// Decides where pictures lie in video memory, without touching GL or decoding them; a service. A
/// picture loses its place when it has not been drawn for a while, or sooner if the page is full.
class Atlas {
 public:
  Atlas();

  static bool SharesPage(const Texture& texture);

  /// Counts a draw list. Earlier ones can no longer be drawn.
  void BeginList();
  /// For a picture of the current list; finds it a place when it has none.
  Placement& Place(const Texture& texture) {
    Placement& placement = Find(texture);
    placement.shownIn = lists_;
    placement.keptUntil = lists_ + kKeptAfterShowing;
    return placement;
  }
  /// For a picture that a later list will show.
  Placement& Reserve(const Texture& texture);
  /// Gives a texture that is drawn into a sheet of its own.
  void PlaceTarget(const Texture& texture);

  /// For plain colour, so that it batches with pictures.
  const Texture& white() const { return white_; }

 private:
  // In draw lists, of which a window makes 12 to 60 a second.
  static constexpr std::uint64_t kKeptAfterShowing = 300, kKeptAfterReserving = 1800;

  /// A picture that has come to hold another part or size moves, unless the list is already
  /// drawing it where it is.
  Placement& Find(const Texture& texture) {
    const Placement* placed = texture.placement_.get();
    if (!placed || placed->atlas.expired() ||
        (placed->held != texture.held() && placed->shownIn != lists_))
      PlacePicture(texture);
    return *texture.placement_;
  }
  void PlacePicture(const Texture& texture);
  void Tidy();
  void MakeRoomOnPage(bool evenReserved);
  Placement& Assign(const Texture& texture, std::shared_ptr<Sheet> sheet, Slot slot, int padding);
  void UnloadIf(const std::function<bool(const Placement&)>& isUnwanted);

  using Placements = std::unordered_set<Placement*>;

  /// Without what is drawn into a sheet, which could not be loaded again.
  std::shared_ptr<Placements> pictures_ = std::make_shared<Placements>();
  std::uint64_t lists_ = 0;
  std::shared_ptr<Sheet> page_;
  std::uint64_t lastSerial_ = 0;
  Texture white_{"white", Bitmap(IVec2(4), Pixel(255))};
};

}  // namespace vorqa::engine
