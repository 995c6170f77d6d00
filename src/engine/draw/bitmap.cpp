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
/// libjpeg decodes at a half, a quarter or an eighth of the size for less than the whole costs.
constexpr int kMostJpegShrink = 8;

/// Unfiltering a PNG's rows costs time by the byte, so a picture may hold no more bytes of samples
/// than 8-bit RGBA of the largest size: 16 bits of colour and alpha take at most about 2900x2900.
constexpr std::size_t kMostPngSampleBytes = std::size_t{kLongestSide} * kLongestSide * 4;
/// Bounds that would hold even if chunks were kept rather than skipped: how many chunks of text and
/// of unknown kinds libpng may keep, and the most bytes that it may allocate for one chunk's data.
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

// Where decoded pixels go

/// What one pixel of a decoder's rows gives to the one or two pixels of a row or column that it
/// covers: `first` to `to` and `second` to the next.
struct Tap {
  int to = -1;  // none: it lies outside the part
  float first = 0, second = 0;
};

/// For each of `stream` pixels, what it gives to `count` pixels that span `from` to `to` of it.
/// There are no more of them than of the pixels they span, so each pixel covers at most two.
std::vector<Tap> Taps(int stream, float from, float to, int count) {
  std::vector<Tap> taps(stream);
  const float scale = static_cast<float>(count) / (to - from);
  for (int pixel = 0; pixel < stream; ++pixel) {
    const float low = std::max((pixel - from) * scale, 0.f);
    const float high = std::min((pixel + 1 - from) * scale, static_cast<float>(count));
    if (high <= low) continue;
    const int cell = std::min(static_cast<int>(low), count - 1);
    taps[pixel] = {cell, std::min(high, cell + 1.f) - low, std::max(high - (cell + 1.f), 0.f)};
  }
  return taps;
}

/// Takes a decoder's rows, in any order, into a part of the picture: each pixel as it is where the
/// part keeps the picture's own size, else into the mean of the pixels that it covers. Only the
/// part's own pixels are ever held, and sums for them while it shrinks.
class PixelSink {
 public:
  /// `from` is in the pixels of the rows that the decoder gives, which may be fewer than the
  /// file's.
  PixelSink(Bitmap& out, IVec2 stream, Rect from) : out_(out) {
    const Vec2 origin = glm::round(from.min);
    origin_ = IVec2(origin);
    if (origin == from.min && from.Size() == Vec2(out.size())) return;
    const IVec2 size = out.size();
    columns_ = Taps(stream.x, from.min.x, from.max.x, size.x);
    rows_ = Taps(stream.y, from.min.y, from.max.y, size.y);
    sums_.assign(static_cast<std::size_t>(size.x) * size.y, Vec4(0));
    row_.resize(size.x);
  }

  bool Shrinks() const { return !rows_.empty(); }
  /// Where the decoder may write row `y` itself, if it is the whole of one of the part's rows.
  Pixel* RowToWrite(int y, int width) {
    const bool isWhole = !Shrinks() && origin_ == IVec2(0) && width == out_.size().x;
    return isWhole && y < out_.size().y ? out_.Row(y) : nullptr;
  }

  /// Row `y` of the stream, whose pixels stand at x = first, first + step, and so on.
  void Take(int y, int first, int step, std::span<const Pixel> pixels) {
    if (Shrinks()) return Add(y, first, step, pixels);
    const int row = y - origin_.y;
    if (row < 0 || row >= out_.size().y) return;
    Pixel* out = out_.Row(row);
    for (int i = 0, x = first - origin_.x; i < std::ssize(pixels); ++i, x += step) {
      if (x >= 0 && x < out_.size().x) out[x] = pixels[i];
    }
  }

  /// Once every row has been taken.
  void Finish() {
    if (!Shrinks()) return;
    const auto sum = sums_.begin();
    for (int y = 0; y < out_.size().y; ++y) {
      std::ranges::transform(sum + y * out_.size().x, sum + (y + 1) * out_.size().x, out_.Row(y),
                             [](Vec4 total) { return Pixel(glm::min(total + 0.5f, 255.f)); });
    }
  }

 private:
  /// Each row is first mixed across, then into the one or two rows that it covers.
  void Add(int y, int first, int step, std::span<const Pixel> pixels) {
    const Tap& down = rows_[y];
    if (down.to < 0) return;
    std::ranges::fill(row_, Vec4(0));
    for (int i = 0, x = first; i < std::ssize(pixels); ++i, x += step) {
      const Tap& across = columns_[x];
      if (across.to < 0) continue;
      const Vec4 pixel(pixels[i]);
      row_[across.to] += pixel * across.first;
      if (across.second > 0) row_[across.to + 1] += pixel * across.second;
    }
    const int width = out_.size().x;
    Vec4* sums = &sums_[static_cast<std::size_t>(down.to) * width];
    for (int x = 0; x < width; ++x) sums[x] += row_[x] * down.first;
    if (down.second == 0) return;
    for (int x = 0; x < width; ++x) sums[width + x] += row_[x] * down.second;
  }

  Bitmap& out_;
  IVec2 origin_{};
  std::vector<Tap> columns_, rows_;
  /// As large as the part's pixels four times over, so given back as the pixels are.
  std::vector<Vec4, PixelAllocator<Vec4>> sums_;
  std::vector<Vec4> row_;
};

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

/// The most that libjpeg may shrink a picture by as it decodes it, which costs less than decoding
/// it whole: 2, 4 or 8 times, and no more than `most`.
int JpegShrink(Vec2 most) {
  int shrink = 1;
  while (shrink < kMostJpegShrink && 2.f * shrink <= std::min(most.x, most.y)) shrink *= 2;
  return shrink;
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

  /// After ReadHeader, the part `from` of the picture into a bitmap of the part's size.
  void Read(Bitmap& bitmap, Rect from) {
    const int shrink = JpegShrink(from.Size() / Vec2(bitmap.size()));
    info_.scale_num = 1;
    info_.scale_denom = shrink;
    jpeg_start_decompress(&info_);
    const IVec2 stream(info_.output_width, info_.output_height);
    PixelSink sink(bitmap, stream, {from.min / float(shrink), from.max / float(shrink)});
    std::vector<Pixel> row;
    while (info_.output_scanline < info_.output_height) {
      const int y = static_cast<int>(info_.output_scanline);
      Pixel* out = sink.RowToWrite(y, stream.x);
      if (!out) {
        row.resize(stream.x);
        out = row.data();
      }
      JSAMPROW samples = &out->r;
      jpeg_read_scanlines(&info_, &samples, 1);
      if (out == row.data()) sink.Take(y, 0, 1, row);
    }
    jpeg_finish_decompress(&info_);
    sink.Finish();
  }

 private:
  jpeg_decompress_struct info_{};
  jpeg_error_mgr errors_{};
  jpeg_progress_mgr progress_{};
};

// PNG

[[noreturn]] void FailPng(png_structp, png_const_charp message) { throw Refused(message); }
/// A warning is libpng's word for damage that it would pass over: a checksum that fails once every
/// row is read, image data that goes on after the last row, a chunk that is not where it belongs.
[[noreturn]] void WarnPng(png_structp, png_const_charp message) { throw Refused(message); }

/// How far a PNG's bytes are read: up to the header of the chunk after its image data, so that
/// libpng sees the image data end, and checks the stream's end, without reading anything after
/// it. `isWhole` says that there is such a chunk.
struct ImageDataEnd {
  std::size_t at = 0;
  bool isWhole = false;
};

ImageDataEnd FindImageDataEnd(std::string_view file) {
  constexpr std::size_t kSignature = 8, kHeader = 8, kChecksum = 4;
  bool inImageData = false;
  for (std::size_t at = kSignature; file.size() - at >= kHeader;) {
    const auto byte = [&](std::size_t i) { return std::uint32_t{std::uint8_t(file[at + i])}; };
    const std::uint32_t length = byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
    const bool isImageData = file.substr(at + 4, 4) == "IDAT";
    if (inImageData && !isImageData) return {at + kHeader, true};
    inImageData = isImageData;
    if (length > file.size() - at - kHeader - kChecksum) break;
    at += kHeader + length + kChecksum;
  }
  return {file.size(), false};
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
/// every transformation named, since the simplified one applies gamma and reads to the end. The
/// progressive reader is given the file, since it inflates all of the image data and so checks its
/// end, where the sequential one may stop short of it.
class PngReader {
 public:
  explicit PngReader(std::string_view encoded) : PngReader(encoded, FindImageDataEnd(encoded)) {}
  ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;

  Bitmap::Header ReadHeader() {
    if (!info_) throw Refused("libpng cannot start");
    Feed();
    if (!hasHeader_) throw Refused("no image data");
    if (png_get_rowbytes(png_, info_) * png_get_image_height(png_, info_) > kMostPngSampleBytes)
      throw Refused("too many samples");
    const int type = png_get_color_type(png_, info_);
    hasAlpha_ = type & PNG_COLOR_MASK_ALPHA || png_get_valid(png_, info_, PNG_INFO_tRNS);
    return {Size(), !hasAlpha_};
  }

  /// After ReadHeader, the part `from` of the picture into a bitmap of the part's size, as 8-bit
  /// RGBA with the values that the file stores, premultiplied. Reads up to the end of the image
  /// data.
  void Read(Bitmap& bitmap, Rect from) {
    png_set_scale_16(png_);
    png_set_expand(png_);  // a palette, grey of fewer than 8 bits, and a transparent colour
    png_set_gray_to_rgb(png_);
    png_set_add_alpha(png_, 0xffff, PNG_FILLER_AFTER);
    png_read_update_info(png_, info_);
    if (png_get_rowbytes(png_, info_) != Size().x * sizeof(Pixel))
      throw Refused("unexpected pixels");
    interlaced_ = png_get_interlace_type(png_, info_) != PNG_INTERLACE_NONE;
    PixelSink sink(bitmap, Size(), from);
    sink_ = &sink;
    Feed();
    if (rowsRead_ != RowsInStream(Size(), interlaced_) || !isWhole_)
      throw Refused("the file is cut short");
    sink.Finish();
  }

 private:
  PngReader(std::string_view encoded, ImageDataEnd end)
      : file_(encoded.substr(0, end.at)), isWhole_(end.isWhole) {
    if (!info_) return;
    png_set_progressive_read_fn(png_, this, OnHeader, OnRow, nullptr);
    png_set_user_limits(png_, kLongestSide, kLongestSide);
    png_set_chunk_cache_max(png_, kMostPngChunksKept);
    png_set_chunk_malloc_max(png_, kLargestPngChunk);
    // Text, colour profiles and gamma among them are skipped unread; nothing here needs them. Their
    // checksums are still checked, as are those of the chunks that are read.
    png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_set_crc_action(png_, PNG_CRC_ERROR_QUIT, PNG_CRC_ERROR_QUIT);
  }

  IVec2 Size() const {
    return IVec2(png_get_image_width(png_, info_), png_get_image_height(png_, info_));
  }

  /// Gives libpng the rest of what it reads, until it has all or pauses.
  void Feed() {
    const std::string_view rest = file_.substr(fed_);
    unfed_ = 0;
    png_process_data(png_, info_, reinterpret_cast<png_bytep>(const_cast<char*>(rest.data())),
                     rest.size());
    fed_ = file_.size() - unfed_;
  }

  // Before the first row: the header is known, and the reading waits for Read.
  static void OnHeader(png_structp png, png_infop) {
    auto& self = *static_cast<PngReader*>(png_get_progressive_ptr(png));
    self.hasHeader_ = true;
    self.unfed_ = png_process_data_pause(png, /*save=*/0);
  }

  static void OnRow(png_structp png, png_bytep row, png_uint_32 number, int pass) {
    auto& self = *static_cast<PngReader*>(png_get_progressive_ptr(png));
    if (!row) return;
    ++self.rowsRead_;
    const IVec2 size = self.Size();
    const bool interlaced = self.interlaced_;
    const int width = interlaced ? PNG_PASS_COLS(size.x, pass) : size.x;
    const std::span pixels(reinterpret_cast<Pixel*>(row), width);
    if (self.hasAlpha_) std::ranges::transform(pixels, pixels.begin(), Premultiplied);
    const int y = interlaced ? PNG_ROW_FROM_PASS_ROW(number, pass) : number;
    const int first = interlaced ? PNG_PASS_START_COL(pass) : 0;
    const int step = interlaced ? PNG_PASS_COL_OFFSET(pass) : 1;
    self.sink_->Take(y, first, step, pixels);
  }

  std::string_view file_;
  bool isWhole_ = false;
  std::size_t fed_ = 0, unfed_ = 0;
  bool hasHeader_ = false, hasAlpha_ = false, interlaced_ = false;
  PixelSink* sink_ = nullptr;
  std::size_t rowsRead_ = 0;
  png_structp png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, FailPng, WarnPng);
  png_infop info_ = png_ ? png_create_info_struct(png_) : nullptr;
};

/// The whole picture at its own size, or the part of it that is asked for, cut to the picture.
std::optional<Bitmap::Part> Within(const std::optional<Bitmap::Part>& part, IVec2 size) {
  if (!part) return Bitmap::Part{{{}, Vec2(size)}, size};
  const Rect from{glm::max(part->from.min, Vec2(0)), glm::min(part->from.max, Vec2(size))};
  if (from.min.x >= from.max.x || from.min.y >= from.max.y) return {};
  return Bitmap::Part{from, glm::clamp(part->size, IVec2(1), IVec2(glm::ceil(from.Size())))};
}

/// With a PngReader or a JpegReader. The size is checked as the decoder reads it, before any pixel
/// memory is asked for.
template <class Reader>
std::optional<Bitmap> DecodeWith(std::string_view encoded,
                                 const std::optional<Bitmap::Part>& part) {
  Reader reader(encoded);
  const Bitmap::Header header = reader.ReadHeader();
  if (!IsAllowed(header.size)) return {};
  const std::optional<Bitmap::Part> wanted = Within(part, header.size);
  if (!wanted) return {};
  Bitmap bitmap(wanted->size);
  reader.Read(bitmap, wanted->from);
  return bitmap;
}

std::optional<Bitmap> DecodeAny(std::string_view encoded, const std::optional<Bitmap::Part>& part) {
  try {
    if (IsPng(encoded)) return DecodeWith<PngReader>(encoded, part);
    if (IsJpeg(encoded)) return DecodeWith<JpegReader>(encoded, part);
  } catch (const Refused&) {
  }
  return {};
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

std::optional<Bitmap> Bitmap::Decode(std::string_view encoded) { return DecodeAny(encoded, {}); }

// All of it into one pixel: every byte is read and checked, and libjpeg decodes at an eighth.
bool Bitmap::IsSound(std::string_view encoded) {
  return DecodeAny(encoded, Part{{{}, Vec2(kLongestSide)}, IVec2(1)}).has_value();
}

std::optional<Bitmap> Bitmap::Decode(std::string_view encoded, const Part& part) {
  return DecodeAny(encoded, part);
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
