#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/draw/texture.h"

namespace vorqa::engine {

/// A rectangle of whole pixels.
struct Slot {
  IVec2 origin{}, size{};
};

/// One texture of the graphics card: a page that small pictures share, or a large picture's own. It
/// lives as long as a picture on it does.
class Sheet {
 public:
  Sheet(IVec2 size, int levels) : size(size), levels(levels), free_{{{}, size}} {}

  std::optional<Slot> Take(IVec2 wanted);
  void Return(Slot slot);

  const IVec2 size;
  /// Mipmap levels, the full size included.
  const int levels;
  /// Known once a picture that has the sheet to itself is uploaded.
  bool opaque = false;
  /// The renderer's name for it; 0 until it is first drawn.
  unsigned glName = 0;

 private:
  std::vector<Slot> free_;
};

/// Where a picture lies in video memory.
struct Placement {
  ~Placement() { sheet->Return(slot); }

  std::shared_ptr<Sheet> sheet;
  Slot slot;
  /// Pixels from the slot's corner to the picture's.
  int padding = 0;
  /// The sheet's coordinates of the picture's bottom left and top right corners.
  Vec2 uvMin{}, uvMax{};
  /// Tells it from another picture that had the slot before.
  std::uint64_t serial = 0;
  bool uploaded = false;
  /// Expires with the Atlas, which a texture may outlive.
  std::weak_ptr<const void> atlas;
};

/// Decides where pictures lie in video memory, without touching GL or decoding them; a service.
class Atlas {
 public:
  /// Finds the picture a place when it has none yet.
  Placement& Place(const Texture& texture) {
    if (!texture.placement_ || texture.placement_->atlas.expired()) PlacePicture(texture);
    return *texture.placement_;
  }
  /// Gives a texture that is drawn into a sheet of its own.
  void PlaceTarget(const Texture& texture);

  /// For plain colour, so that it batches with pictures.
  const Texture& white() const { return white_; }

 private:
  void PlacePicture(const Texture& texture);
  void PlaceOnPage(const Texture& texture);
  Placement& Assign(const Texture& texture, std::shared_ptr<Sheet> sheet, Slot slot, int padding);

  std::shared_ptr<const void> life_ = std::make_shared<char>();
  std::vector<std::weak_ptr<Sheet>> pages_;
  std::uint64_t lastSerial_ = 0;
  Texture white_{"white", Bitmap(IVec2(4), Pixel(255))};
};

}  // namespace vorqa::engine
