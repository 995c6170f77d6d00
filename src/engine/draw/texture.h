#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/asset.h"
#include "engine/core/math.h"
#include "engine/draw/bitmap.h"

namespace vorqa::engine {

struct Placement;

/// A picture. It is decoded when it is first drawn, and holds video memory while it is in use.
class Texture : public Asset {
 public:
  /// What a picture keeps of its pixels: all of them, as the game's own are made for where they
  /// show, or only what where it shows needs, as a file from outside may be far larger.
  enum class Holds { AllPixels, WhatIsShown };

  /// A part of the picture in its uv, with (0, 0) at its bottom left, and the pixels that it is
  /// kept at, no more than it has.
  struct Held {
    Rect part{{0, 0}, {1, 1}};
    IVec2 size{};

    bool operator==(const Held&) const = default;
  };

  /// From the bytes of a PNG or JPEG file with `density` of its pixels to a nominal pixel.
  Texture(std::string path, std::string encoded, float density = 1, Holds holds = Holds::AllPixels);
  /// From pixels made by the program, such as a glyph's.
  Texture(std::string path, Bitmap pixels, float density = 1);
  ~Texture() override;

  /// The nominal size in pixels.
  Vec2 Size() const { return Vec2(pixelSize_) / density_; }
  IVec2 PixelSize() const { return pixelSize_; }
  /// Decodes afresh on every call. A damaged picture is logged and reads as transparent.
  virtual Bitmap ReadPixels() const;
  /// The same, of what it holds only.
  Bitmap ReadPixels(const Held& held) const;

  /// Says that it is drawn with the whole of it at `pixels` of the logical screen, of which `part`
  /// shows. One that holds what is shown holds the parts that show, at the largest size that any
  /// showing needs; it is decoded again when that grows. Others hold all of their pixels.
  void ShowAt(Vec2 pixels, Rect part = {{0, 0}, {1, 1}}) const;
  const Held& held() const { return held_; }

  /// Lets go of the file's bytes, which are read from `file` again whenever the picture is
  /// decoded. Only before the picture is shared.
  void ReadFrom(std::filesystem::path file);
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

  /// The file's pixels, or a part of them.
  std::optional<Bitmap> Decode(const std::optional<Bitmap::Part>& part) const;

  /// The bytes of the file, or where they are read from.
  std::string encoded_;
  std::filesystem::path file_;
  Bitmap pixels_;
  IVec2 pixelSize_{};
  Holds holds_ = Holds::AllPixels;
  /// What the showings so far need: the pixels of the screen to one of its own, and the parts.
  mutable Vec2 shownScale_{};
  mutable Rect shownPart_{};
  mutable Held held_;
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
