#include "engine/draw/bitmap.h"

#include <png.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdio>  // before libjpeg, which needs FILE
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <stdexcept>

#include <jpeglib.h>

#include <jerror.h>  // after libjpeg, which it needs

namespace vorqa::engine {
namespace {

/// A downloaded file must not be able to ask for gigabytes.
constexpr int kLongestSide = 4096;
/// The least that has pages of its own: a picture of about 256x256. The address sanitizer watches
/// only what its allocator hands out, and pixels are what decoders write, so under it none has.
constexpr std::size_t kOwnPagesFrom = 256 << 10;
#ifdef __SANITIZE_ADDRESS__
constexpr bool kMayHaveOwnPages = false;
#else
constexpr bool kMayHaveOwnPages = true;
#endif

bool HasOwnPages(std::size_t bytes) { return kMayHaveOwnPages && bytes >= kOwnPagesFrom; }

/// What libjpeg may hold besides the picture: a progressive file's coefficients, two bytes each,
/// take 96 MB for three components of the largest picture.
constexpr long kJpegWorkingMemory = 128 << 20;
/// Encoders make 10 scans for colour and 6 for grey, and a few more at most; each scan costs a
/// pass over all the picture's coefficients.
constexpr int kMostJpegScans = 32;

/// Unfiltering a PNG's rows costs time by the byte, so a picture may hold no more bytes of samples
/// than 8-bit RGBA of the largest size: 16 bits of colour and alpha take at most about 2900x2900.
constexpr std::size_t kMostPngSampleBytes = std::size_t{kLongestSide} * kLongestSide * 4;
/// PNG chunks that are kept, and the most bytes that one of them may ask for. Only the palette and
/// its transparency are kept, with room to spare.
constexpr png_uint_32 kMostPngChunksKept = 16;
constexpr png_alloc_size_t kLargestPngChunk = 64 << 10;

/// Writing the cache is worth little compression: zlib's quickest level and a filter that looks at
/// one neighbour.
constexpr int kPngLevel = 1;
constexpr int kPngFilter = PNG_FILTER_SUB;

/// What the decoders throw at a damaged or unwanted file; it unwinds through the C libraries.
struct Refused : std::runtime_error {
  using std::runtime_error::runtime_error;
};

bool IsPng(std::string_view file) { return file.starts_with("\x89PNG\r\n\x1a\n"); }
bool IsJpeg(std::string_view file) { return file.starts_with("\xff\xd8"); }

bool IsAllowed(IVec2 size) {
  return std::min(size.x, size.y) >= 1 && std::max(size.x, size.y) <= kLongestSide;
}

Pixel Premultiplied(Pixel straight) {
  const auto times = [alpha = unsigned{straight.a}](unsigned value) {
    return (value * alpha + 127) / 255;
  };
  return Pixel(times(straight.r), times(straight.g), times(straight.b), straight.a);
}

// JPEG

[[noreturn]] void FailJpeg(j_common_ptr info) {
  char message[JMSG_LENGTH_MAX];
  info->err->format_message(info, message);
  throw Refused(message);
}

/// A warning is libjpeg's word for damage that it would paint over: corrupt data, a file cut
/// short. Two say nothing of the pixels: a newer JFIF revision, and a colour profile, which is not
/// used. Level 0 and up are mere traces.
void WarnJpeg(j_common_ptr info, int level) {
  const int code = info->err->msg_code;
  if (level < 0 && code != JWRN_JFIF_MAJOR && code != JWRN_BOGUS_ICC) FailJpeg(info);
}

/// Called between bits of work, from the first scan on.
void WatchJpegScans(j_common_ptr info) {
  if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMostJpegScans)
    throw Refused("too many scans");
}

/// libjpeg's state for one file, which `encoded` outlives.
class JpegReader {
 public:
  explicit JpegReader(std::string_view encoded) {
    info_.err = jpeg_std_error(&errors_);
    errors_.error_exit = FailJpeg;
    errors_.emit_message = WarnJpeg;
    jpeg_create_decompress(&info_);
    info_.mem->max_memory_to_use = kJpegWorkingMemory;
    progress_.progress_monitor = WatchJpegScans;
    info_.progress = &progress_;
    jpeg_mem_src(&info_, reinterpret_cast<const unsigned char*>(encoded.data()), encoded.size());
  }
  ~JpegReader() { jpeg_destroy_decompress(&info_); }
  JpegReader(const JpegReader&) = delete;
  JpegReader& operator=(const JpegReader&) = delete;

  /// The size of the picture that the decoding will give.
  Bitmap::Header ReadHeader() {
    jpeg_read_header(&info_, true);
    const J_COLOR_SPACE space = info_.jpeg_color_space;
    if (space != JCS_GRAYSCALE && space != JCS_YCbCr && space != JCS_RGB)
      throw Refused("not grey or colour");
    info_.out_color_space = JCS_EXT_RGBA;
    jpeg_calc_output_dimensions(&info_);
    return {IVec2(info_.output_width, info_.output_height), true};
  }

  /// After ReadHeader, into a bitmap of its size.
  void Read(Bitmap& bitmap) {
    jpeg_start_decompress(&info_);
    while (info_.output_scanline < info_.output_height) {
      JSAMPROW row = &bitmap.Row(static_cast<int>(info_.output_scanline))->r;
      jpeg_read_scanlines(&info_, &row, 1);
    }
    jpeg_finish_decompress(&info_);
  }

 private:
  jpeg_decompress_struct info_{};
  jpeg_error_mgr errors_{};
  jpeg_progress_mgr progress_{};
};

// PNG

[[noreturn]] void FailPng(png_structp, png_const_charp message) { throw Refused(message); }
/// Warnings are about chunks that are not used.
void WarnPng(png_structp, png_const_charp) {}

/// Thrown when libpng asks for more of the file once it has every row: it would go on inflating
/// whatever follows, up to the end of the file.
struct AllRowsRead {};

/// Where libpng reads from, and how far it is.
struct PngSource {
  std::string_view rest;
  /// Rows that the file's stream holds, counting each pass of an interlaced picture, once known,
  /// and those decoded so far.
  std::size_t rows = 0, rowsRead = 0;
};

void ReadPngBytes(png_structp png, png_bytep out, std::size_t count) {
  PngSource& source = *static_cast<PngSource*>(png_get_io_ptr(png));
  if (source.rows > 0 && source.rowsRead == source.rows) throw AllRowsRead();
  if (count > source.rest.size()) png_error(png, "the file is cut short");
  std::memcpy(out, source.rest.data(), count);
  source.rest.remove_prefix(count);
}

/// libpng's last step for every row that comes from the stream.
void CountPngRow(png_structp png, png_row_infop, png_bytep) {
  ++static_cast<PngSource*>(png_get_io_ptr(png))->rowsRead;
}

std::size_t RowsInStream(IVec2 size, bool interlaced) {
  if (!interlaced) return size.y;
  std::size_t rows = 0;
  for (int pass = 0; pass < 7; ++pass) {
    if (PNG_PASS_COLS(size.x, pass) > 0) rows += PNG_PASS_ROWS(size.y, pass);
  }
  return rows;
}

/// libpng's state for one file, which `encoded` outlives. It reads through libpng's own API, with
/// every transformation named, since the simplified one applies gamma and reads to the end.
class PngReader {
 public:
  explicit PngReader(std::string_view encoded) : source_{encoded} {
    png_set_read_fn(png_, &source_, ReadPngBytes);
    png_set_user_limits(png_, kLongestSide, kLongestSide);
    png_set_chunk_cache_max(png_, kMostPngChunksKept);
    png_set_chunk_malloc_max(png_, kLargestPngChunk);
    // Text, colour profiles and gamma among them are skipped unread; nothing here needs them.
    png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  }
  ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;

  Bitmap::Header ReadHeader() {
    if (!info_) throw Refused("libpng cannot start");
    png_read_info(png_, info_);
    if (png_get_rowbytes(png_, info_) * png_get_image_height(png_, info_) > kMostPngSampleBytes)
      throw Refused("too many samples");
    const int type = png_get_color_type(png_, info_);
    hasAlpha_ = type & PNG_COLOR_MASK_ALPHA || png_get_valid(png_, info_, PNG_INFO_tRNS);
    return {IVec2(png_get_image_width(png_, info_), png_get_image_height(png_, info_)), !hasAlpha_};
  }

  /// After ReadHeader, into a bitmap of its size, as 8-bit RGBA with the values that the file
  /// stores, premultiplied. Stops at the last row.
  void Read(Bitmap& bitmap) {
    png_set_scale_16(png_);
    png_set_expand(png_);  // a palette, grey of fewer than 8 bits, and a transparent colour
    png_set_gray_to_rgb(png_);
    png_set_add_alpha(png_, 0xffff, PNG_FILLER_AFTER);
    png_set_read_user_transform_fn(png_, CountPngRow);
    const int passes = png_set_interlace_handling(png_);
    png_read_update_info(png_, info_);
    if (png_get_rowbytes(png_, info_) != bitmap.size().x * sizeof(Pixel))
      throw Refused("unexpected pixels");
    source_.rows = RowsInStream(bitmap.size(), passes > 1);
    try {
      for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < bitmap.size().y; ++y) png_read_row(png_, &bitmap.Row(y)->r, nullptr);
      }
    } catch (const AllRowsRead&) {
    }
    if (!hasAlpha_) return;
    for (int y = 0; y < bitmap.size().y; ++y) {
      for (Pixel& pixel : std::span(bitmap.Row(y), bitmap.size().x)) pixel = Premultiplied(pixel);
    }
  }

 private:
  PngSource source_;
  bool hasAlpha_ = false;
  png_structp png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, FailPng, WarnPng);
  png_infop info_ = png_ ? png_create_info_struct(png_) : nullptr;
};

/// With a PngReader or a JpegReader. The size is checked as the decoder reads it, before any pixel
/// memory is asked for.
template <class Reader>
std::optional<Bitmap> DecodeWith(std::string_view encoded) {
  Reader reader(encoded);
  const Bitmap::Header header = reader.ReadHeader();
  if (!IsAllowed(header.size)) return {};
  Bitmap bitmap(header.size);
  reader.Read(bitmap);
  return bitmap;
}

void WritePngBytes(png_structp png, png_bytep data, std::size_t count) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), count);
}

}  // namespace

void* AllocatePixels(std::size_t bytes) {
  if (!HasOwnPages(bytes)) return ::operator new(bytes);
  void* pixels = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pixels == MAP_FAILED) throw std::bad_alloc();
  return pixels;
}

void FreePixels(void* pixels, std::size_t bytes) {
  HasOwnPages(bytes) ? void(munmap(pixels, bytes)) : ::operator delete(pixels);
}

Bitmap Bitmap::FromCoverage(IVec2 size, const std::uint8_t* coverage, int pitch) {
  Bitmap bitmap(size);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) bitmap.Row(y)[x] = Pixel(coverage[y * pitch + x]);
  }
  return bitmap;
}

std::optional<Bitmap::Header> Bitmap::DecodeHeader(std::string_view encoded) {
  try {
    std::optional<Header> header;
    if (IsPng(encoded)) header = PngReader(encoded).ReadHeader();
    if (IsJpeg(encoded)) header = JpegReader(encoded).ReadHeader();
    if (header && IsAllowed(header->size)) return header;
  } catch (const Refused&) {
  }
  return {};
}

std::optional<Bitmap> Bitmap::Decode(std::string_view encoded) {
  try {
    if (IsPng(encoded)) return DecodeWith<PngReader>(encoded);
    if (IsJpeg(encoded)) return DecodeWith<JpegReader>(encoded);
  } catch (const Refused&) {
  }
  return {};
}

std::string Bitmap::EncodePng() const {
  // An opaque picture is stored without alpha, so that its header says so.
  const bool opaque = IsOpaque();
  const std::vector<Pixel> straight = opaque ? std::vector<Pixel>() : Straight();
  std::string file;
  struct Writer {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, FailPng, WarnPng);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    ~Writer() { png_destroy_write_struct(&png, &info); }
  } writer;
  png_structp png = writer.png;
  try {
    if (!writer.info) throw Refused("libpng cannot start");
    png_set_write_fn(png, &file, WritePngBytes, nullptr);
    png_set_compression_level(png, kPngLevel);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, kPngFilter);
    png_set_IHDR(png, writer.info, size_.x, size_.y, 8,
                 opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, writer.info);
    if (opaque) png_set_filler(png, 0, PNG_FILLER_AFTER);
    const Pixel* pixels = opaque ? pixels_.data() : straight.data();
    for (int y = 0; y < size_.y; ++y) {
      png_write_row(png, &pixels[static_cast<std::size_t>(y) * size_.x].r);
    }
    png_write_end(png, nullptr);
  } catch (const Refused& error) {
    throw std::runtime_error(std::string("cannot encode a PNG: ") + error.what());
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
