#pragma once

#include <gmock/gmock.h>

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/draw/texture.h"

namespace vorqa::test {

/// The screen as it is now. `Screenshot().At(x, y)` counts from the top left.
Bitmap Screenshot();

/// Saves the screen as a PNG file, to be looked at.
void SaveScreenshot(const std::filesystem::path& file);

/// Opaque noise, which no encoder can make much smaller than its pixels; each seed gives its own.
Bitmap Noise(IVec2 size, std::uint32_t seed = 1);

/// A picture of one colour.
std::shared_ptr<Texture> PlainTexture(unsigned rgb, IVec2 size = {100, 100});

/// Matches a pixel of that colour, give or take rounding: `EXPECT_THAT(pixel, IsRgb(0xff0000))`.
::testing::Matcher<Pixel> IsRgb(unsigned rgb, int tolerance = 2);

/// Whether `shown`, from its top left, has the colours of every pixel of `expected`, give or take
/// rounding; `shown` may be larger, as a desktop is.
bool ShowsAlike(const Bitmap& shown, const Bitmap& expected, int tolerance = 2);

}  // namespace vorqa::test
