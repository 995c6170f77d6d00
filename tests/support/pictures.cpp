/*
 * Captures the screen, makes opaque test pictures and compares colours channel by channel. Both
 * comparisons leave alpha out and accept a pixel when its worst channel is within the tolerance.
 */
#include "support/pictures.h"

#include <span>

#include "engine/draw/effects/render_texture.h"
#include "engine/storage/files.h"

namespace vorqa::test {
namespace {

Pixel ToPixel(unsigned rgb) { return Pixel(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255, 255); }

MATCHER_P2(IsNear, rgb, tolerance, "") {
  // The channels are widened to signed integers first, because 0 minus 2 in unsigned bytes would
  // wrap to 254.
  const glm::ivec3 off = glm::abs(glm::ivec3(arg) - glm::ivec3(ToPixel(rgb)));
  return std::max({off.r, off.g, off.b}) <= tolerance;
}

}  // namespace

Bitmap Screenshot() { return CaptureScreen()->ReadPixels(); }

void SaveScreenshot(const std::filesystem::path& file) {
  ReplaceFile(std::filesystem::absolute(file), Screenshot().EncodePng());
}

std::shared_ptr<Texture> PlainTexture(unsigned rgb, IVec2 size) {
  return std::make_shared<Texture>("plain", Bitmap(size, ToPixel(rgb)));
}

Bitmap Noise(IVec2 size, std::uint32_t seed) {
  Bitmap noise(size);
  for (int y = 0; y < size.y; ++y) {
    for (Pixel& pixel : std::span(noise.Row(y), size.x)) {
      // The unsigned product wraps at 32 bits by design. The lowest byte stays out of the pixel,
      // as the low bits of such a generator repeat soonest.
      seed = seed * 1664525 + 1013904223;
      pixel = Pixel(seed >> 24, seed >> 16, seed >> 8, 255);
    }
  }
  return noise;
}

::testing::Matcher<Pixel> IsRgb(unsigned rgb, int tolerance) { return IsNear(rgb, tolerance); }

bool ShowsAlike(const Bitmap& shown, const Bitmap& expected, int tolerance) {
  // The loops cover the size of `expected`, so `shown` must be at least that large both ways.
  for (int y = 0; y < expected.size().y; ++y) {
    for (int x = 0; x < expected.size().x; ++x) {
      const glm::ivec3 off = glm::abs(glm::ivec3(shown.At(x, y)) - glm::ivec3(expected.At(x, y)));
      if (std::max({off.r, off.g, off.b}) > tolerance) return false;
    }
  }
  return true;
}

}  // namespace vorqa::test
