#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "engine/core/math.h"
#include "engine/draw/bitmap.h"

namespace vorqa::engine {

struct Placement;

/// A picture. It is decoded when it is first drawn, and holds video memory while it is in use.
class Texture : public Asset {
 public:
  /// From the bytes of a PNG or JPEG file with `density` of its pixels to a nominal pixel.
  Texture(std::string path, std::string encoded, float density = 1);
  /// From pixels made by the program, such as a glyph's.
  Texture(std::string path, Bitmap pixels, float density = 1);
  ~Texture() override;

  /// The nominal size in pixels.
  Vec2 Size() const { return Vec2(pixelSize_) / density_; }
  IVec2 PixelSize() const { return pixelSize_; }
  /// Decodes afresh on every call. A damaged picture is logged and reads as transparent.
  virtual Bitmap ReadPixels() const;
  std::string EncodePng() const { return ReadPixels().EncodePng(); }
  /// Says that it will soon be drawn, so that another thread can decode it meanwhile. One that a
  /// frame or two will draw goes ahead of what was preloaded before.
  void Preload(bool isForNextFrame = false) const;
  /// Gives back its video memory until it is drawn again.
  void Unload() const;

 protected:
  Texture(std::string path, IVec2 pixelSize);

 private:
  friend class Atlas;

  std::string encoded_;
  Bitmap pixels_;
  IVec2 pixelSize_{};
  /// Known from the file's header, before decoding; pixels may still turn out opaque.
  bool isOpaque_ = false;
  float density_ = 1;
  mutable std::unique_ptr<Placement> placement_;  // last, since ending it stops the decoding
};

/// A sprite is a whole picture with its pivot in the middle, so the two are one type.
using Sprite = Texture;

/// Nominal pixels of a sprite in one world unit.
inline constexpr float kPixelsPerUnit = 100;

}  // namespace vorqa::engine
