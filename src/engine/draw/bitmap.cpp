#include "engine/draw/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>
#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <memory>
#include <new>
#include <span>
#include <stdexcept>

namespace vorqa::engine {
namespace {

/// A downloaded file must not be able to ask for gigabytes.
constexpr int kLongestSide = 4096;
/// The least that has pages of its own: a picture of about 256x256.
constexpr std::size_t kOwnPagesFrom = 256 << 10;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) { return {surface, SDL_FreeSurface}; }

unsigned BigEndian(std::string_view bytes, std::size_t at, int count) {
  unsigned value = 0;
  for (const unsigned char byte : bytes.substr(at, count)) value = value << 8 | byte;
  return value;
}

IVec2 PngSize(std::string_view file) {
  if (file.size() < 24) return {};
  return IVec2(BigEndian(file, 16, 4), BigEndian(file, 20, 4));
}

IVec2 JpegSize(std::string_view file) {
  for (std::size_t at = 2; at + 9 <= file.size() && file[at] == '\xff';) {
    const unsigned marker = BigEndian(file, at + 1, 1);
    const bool startsFrame = marker >= 0xc0 && marker <= 0xc2;
    if (startsFrame) return IVec2(BigEndian(file, at + 7, 2), BigEndian(file, at + 5, 2));
    at += marker == 0xff ? 1 : 2 + BigEndian(file, at + 2, 2);
  }
  return {};
}

Pixel Premultiplied(const std::uint8_t* rgba) {
  const auto times = [alpha = unsigned{rgba[3]}](unsigned value) {
    return (value * alpha + 127) / 255;
  };
  return Pixel(times(rgba[0]), times(rgba[1]), times(rgba[2]), rgba[3]);
}

/// SDL_image would set them up on first use, unguarded, and any thread may be the first. SDL shares
/// one pixel format of each kind among all surfaces, made by the first that needs it and freed with
/// the last, under a spin lock that the thread sanitizer cannot see; so the formats that decoding
/// gives are made here too, and kept for the life of the process.
void StartCodecs() {
  [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  [[maybe_unused]] static const std::array<SDL_PixelFormat*, 2> formats = {
      SDL_AllocFormat(SDL_PIXELFORMAT_RGB24), SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32)};
}

/// Straight into the bitmap, which spares a copy of the picture.
std::optional<Bitmap> DecodePng(std::string_view encoded, IVec2 size) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&image, encoded.data(), encoded.size())) return {};
  // The bitmap is as large as the header said, which a damaged file may contradict.
  if (IVec2(image.width, image.height) != size) {
    png_image_free(&image);
    return {};
  }
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap(size);
  if (!png_image_finish_read(&image, nullptr, bitmap.Row(0), 0, nullptr)) return {};
  for (int y = 0; y < size.y; ++y) {
    for (Pixel& pixel : std::span(bitmap.Row(y), size.x)) pixel = Premultiplied(&pixel.r);
  }
  return bitmap;
}

}  // namespace

void* AllocatePixels(std::size_t bytes) {
  if (bytes < kOwnPagesFrom) return ::operator new(bytes);
  void* pixels = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pixels == MAP_FAILED) throw std::bad_alloc();
  return pixels;
}

void FreePixels(void* pixels, std::size_t bytes) {
  bytes < kOwnPagesFrom ? ::operator delete(pixels) : void(munmap(pixels, bytes));
}

Bitmap Bitmap::FromCoverage(IVec2 size, const std::uint8_t* coverage, int pitch) {
  Bitmap bitmap(size);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) bitmap.Row(y)[x] = Pixel(coverage[y * pitch + x]);
  }
  return bitmap;
}

std::optional<IVec2> Bitmap::DecodeSize(std::string_view encoded) {
  IVec2 size{};
  if (encoded.starts_with("\x89PNG")) size = PngSize(encoded);
  if (encoded.starts_with("\xff\xd8")) size = JpegSize(encoded);
  if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLongestSide) return {};
  return size;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view encoded) {
  const std::optional<IVec2> size = DecodeSize(encoded);
  if (!size) return {};
  if (encoded.starts_with("\x89PNG")) return DecodePng(encoded, *size);
  StartCodecs();
  Surface surface =
      Own(IMG_Load_RW(SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size())), true));
  if (!surface || IVec2(surface->w, surface->h) != *size) return {};
  const bool isPlainRgb =
      surface->format->format == SDL_PIXELFORMAT_RGB24 && !SDL_HasColorKey(surface.get());
  if (!isPlainRgb && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface = Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return {};
  }

  Bitmap bitmap(*size);
  for (int y = 0; y < size->y; ++y) {
    const auto* in = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    for (Pixel& pixel : std::span(bitmap.Row(y), size->x)) {
      pixel = isPlainRgb ? Pixel(in[0], in[1], in[2], 255) : Premultiplied(in);
      in += isPlainRgb ? 3 : 4;
    }
  }
  return bitmap;
}

std::string Bitmap::EncodePng() const {
  StartCodecs();
  std::vector<Pixel> straight = Straight();
  const Surface surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(
      straight.data(), size_.x, size_.y, 32, size_.x * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));

  std::string file;
  SDL_RWops sink{};
  sink.hidden.unknown.data1 = &file;
  sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    return count;
  };
  if (!surface || IMG_SavePNG_RW(surface.get(), &sink, false) != 0) {
    throw std::runtime_error(std::string("cannot encode a PNG: ") + SDL_GetError());
  }
  return file;
}

Bitmap Bitmap::Halved() const {
  using Sum = glm::u16vec4;
  Bitmap half(glm::max(size_ / 2, 1));
  const int right = size_.x > 1;
  for (int y = 0; y < half.size_.y; ++y) {
    const Pixel* upper = Row(2 * y);
    const Pixel* lower = Row(std::min(2 * y + 1, size_.y - 1));
    Pixel* out = half.Row(y);
    for (int x = 0; x < half.size_.x; ++x, upper += 2, lower += 2) {
      const Sum sum = Sum(upper[0]) + Sum(upper[right]) + Sum(lower[0]) + Sum(lower[right]);
      out[x] = Pixel((sum + Sum(2)) / Sum(4));
    }
  }
  return half;
}

Bitmap Bitmap::Extended(IVec2 size, IVec2 offset) const {
  Bitmap extended(size);
  for (int y = 0; y < size.y; ++y) {
    const Pixel* row = Row(std::clamp(y - offset.y, 0, size_.y - 1));
    Pixel* out = std::fill_n(extended.Row(y), offset.x, row[0]);
    out = std::copy_n(row, size_.x, out);
    std::fill_n(out, size.x - size_.x - offset.x, row[size_.x - 1]);
  }
  return extended;
}

std::vector<Pixel> Bitmap::Straight() const {
  std::vector<Pixel> straight(pixels_.begin(), pixels_.end());
  for (Pixel& pixel : straight) {
    if (pixel.a == 0 || pixel.a == 255) continue;
    for (int i = 0; i < 3; ++i) pixel[i] = std::min((pixel[i] * 255 + pixel.a / 2) / pixel.a, 255);
  }
  return straight;
}

bool Bitmap::IsOpaque() const {
  return std::ranges::all_of(pixels_, [](Pixel pixel) { return pixel.a == 255; });
}

}  // namespace vorqa::engine
