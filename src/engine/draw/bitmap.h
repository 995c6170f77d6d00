#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace vorqa::engine {

/// Red, green, blue and alpha, with the colour premultiplied by the alpha.
using Pixel = glm::u8vec4;

void* AllocatePixels(std::size_t bytes);
void FreePixels(void* pixels, std::size_t bytes);

/// Gives a large picture pages of its own, which go back to the system as soon as it is freed.
/// Pictures are decoded on several threads, and the C library would keep the room that a thread
/// frees for that thread's later use, up to the largest picture for each thread.
template <class T>
struct PixelAllocator {
  using value_type = T;

  PixelAllocator() = default;
  template <class U>
  explicit PixelAllocator(const PixelAllocator<U>&) {}

  T* allocate(std::size_t count) { return static_cast<T*>(AllocatePixels(count * sizeof(T))); }
  void deallocate(T* pixels, std::size_t count) { FreePixels(pixels, count * sizeof(T)); }
  bool operator==(const PixelAllocator&) const = default;
};

/// Pixels in main memory, row by row from the top.
class Bitmap {
 public:
  Bitmap() = default;
  explicit Bitmap(IVec2 size, Pixel fill = {})
      : size_(size), pixels_(static_cast<std::size_t>(size.x) * size.y, fill) {}

  /// White with these 8-bit alphas, as for a glyph. `pitch` is the bytes from one row to the next.
  static Bitmap FromCoverage(IVec2 size, const std::uint8_t* coverage, int pitch);
  /// What a file's header tells of its picture.
  struct Header {
    IVec2 size{};
    /// Certainly opaque, as a JPEG or a PNG without alpha or transparent colour is. A picture
    /// with alpha may still turn out opaque once decoded.
    bool opaque = false;
  };

  /// A part of a picture, in the file's pixels from its top left, and the size that it is decoded
  /// to, which is no larger than the part. Each pixel is then the mean of what it covers.
  struct Part {
    Rect from;
    IVec2 size{};
  };

  /// From a PNG or JPEG file, with the colours that it stores; empty when it is damaged, cut
  /// short, too large or something else.
  static std::optional<Bitmap> Decode(std::string_view encoded);
  /// Only that part of the picture, at that size, without ever holding more of it. A part that
  /// reaches out of the picture is cut to it.
  static std::optional<Bitmap> Decode(std::string_view encoded, const Part& part);
  /// Whether Decode would give a picture, found as it would be but without holding its pixels.
  static bool IsSound(std::string_view encoded);
  /// What Decode would find in the header, read by the same decoder; empty when Decode would
  /// refuse the header.
  static std::optional<Header> DecodeHeader(std::string_view encoded);

  /// Quickly, at little cost in size, as a cache wants it.
  std::string EncodePng() const;
  /// Half the size, each pixel the mean of four.
  Bitmap Halved() const;
  /// This picture at `offset` in a larger one, with its edge pixels repeated outwards.
  Bitmap Extended(IVec2 size, IVec2 offset) const;
  /// The pixels without premultiplication, as files and the desktop want them.
  std::vector<Pixel> Straight() const;
  bool IsOpaque() const;

  IVec2 size() const { return size_; }
  Pixel* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * size_.x; }
  const Pixel* Row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * size_.x; }
  Pixel At(int x, int y) const { return Row(y)[x]; }

  bool operator==(const Bitmap&) const = default;

 private:
  IVec2 size_{};
  std::vector<Pixel, PixelAllocator<Pixel>> pixels_;
};

}  // namespace vorqa::engine
