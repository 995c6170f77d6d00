#include "engine/draw/bitmap.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "pack/lib/jpeg_writer.h"
#include "support/pictures.h"
#include "support/png_bytes.h"

namespace vorqa::test {
namespace {

using engine::Bitmap;
using engine::IVec2;
using engine::Pixel;

enum PngType { kGrey = 0, kRgb = 2, kPalette = 3, kGreyAlpha = 4, kRgba = 6 };

int Channels(PngType type) {
  switch (type) {
    case kGrey:
    case kPalette:
      return 1;
    case kGreyAlpha:
      return 2;
    case kRgb:
      return 3;
    case kRgba:
      return 4;
  }
  return 0;
}

/// A PNG's stored samples, as its file holds them, with what a decoder must make of them.
struct StoredPng {
  IVec2 size;
  int depth = 8;
  PngType type = kRgba;
  bool interlaced = false;
  /// Each pixel's samples, row by row from the top.
  std::vector<std::vector<unsigned>> samples;
  std::vector<Pixel> palette;  // with the alphas of a tRNS chunk
  /// The transparent colour's samples, for grey or RGB.
  std::vector<unsigned> transparent;
  std::string extraChunks;  // before the image data

  /// The samples scaled to 8 bits and premultiplied, with nothing else done to them.
  Bitmap Expected() const {
    Bitmap bitmap(size);
    const double most = (1 << depth) - 1;
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        const std::vector<unsigned>& in = samples[y * size.x + x];
        const auto scaled = [&](unsigned value) {
          return static_cast<std::uint8_t>(std::lround(value * 255 / most));
        };
        Pixel pixel;
        if (type == kPalette) {
          pixel = palette[in[0]];
        } else {
          const bool grey = type == kGrey || type == kGreyAlpha;
          pixel =
              grey ? Pixel(scaled(in[0])) : Pixel(scaled(in[0]), scaled(in[1]), scaled(in[2]), 0);
          const bool hasAlpha = type == kGreyAlpha || type == kRgba;
          pixel.a = hasAlpha ? scaled(in.back()) : in == transparent ? 0 : 255;
        }
        const auto times = [&](unsigned value) { return (value * pixel.a + 127) / 255; };
        bitmap.Row(y)[x] = Pixel(times(pixel.r), times(pixel.g), times(pixel.b), pixel.a);
      }
    }
    return bitmap;
  }

  std::string Rows(int fromX, int stepX, int fromY, int stepY) const {
    std::string rows;
    for (int y = fromY; y < size.y; y += stepY) {
      if (fromX >= size.x) break;
      rows += '\0';  // no filter
      unsigned bits = 0, held = 0;
      for (int x = fromX; x < size.x; x += stepX) {
        for (const unsigned sample : samples[y * size.x + x]) {
          bits = bits << depth | sample;
          held += depth;
          for (; held >= 8; held -= 8) rows += static_cast<char>(bits >> (held - 8));
        }
      }
      if (held > 0) rows += static_cast<char>(bits << (8 - held));
    }
    return rows;
  }

  std::string ImageData() const {
    if (!interlaced) return Rows(0, 1, 0, 1);
    constexpr int kPasses[7][4] = {{0, 8, 0, 8}, {4, 8, 0, 8}, {0, 4, 4, 8}, {2, 4, 0, 4},
                                   {0, 2, 2, 4}, {1, 2, 0, 2}, {0, 1, 1, 2}};
    std::string data;
    for (const auto& pass : kPasses) data += Rows(pass[0], pass[1], pass[2], pass[3]);
    return data;
  }

  /// The file, with `imageChunks` in place of its IDAT chunk if given.
  std::string File(std::string_view imageChunks = {}) const {
    std::string file = "\x89PNG\r\n\x1a\n";
    file += Chunk("IHDR", BigEndian(size.x) + BigEndian(size.y) + static_cast<char>(depth) +
                              static_cast<char>(type) + std::string(2, '\0') +
                              static_cast<char>(interlaced));
    file += extraChunks;
    if (type == kPalette) {
      std::string colours, alphas;
      for (const Pixel& entry : palette) {
        colours +=
            {static_cast<char>(entry.r), static_cast<char>(entry.g), static_cast<char>(entry.b)};
        alphas += static_cast<char>(entry.a);
      }
      file += Chunk("PLTE", colours);
      file += Chunk("tRNS", alphas);
    }
    if (!transparent.empty()) {
      std::string colour;
      for (const unsigned sample : transparent) colour += BigEndian(sample, 2);
      file += Chunk("tRNS", colour);
    }
    file += imageChunks.empty() ? Chunk("IDAT", ZlibStream(ImageData())) : std::string(imageChunks);
    return file + Chunk("IEND", "");
  }
};

/// Samples that differ from pixel to pixel and channel to channel, with the extremes among them.
StoredPng MakePng(PngType type, int depth, bool interlaced, IVec2 size = {11, 9}) {
  StoredPng png{.size = size, .depth = depth, .type = type, .interlaced = interlaced};
  const unsigned most = (1u << depth) - 1;
  if (type == kPalette) {
    for (unsigned i = 0; i <= most && i < 256; ++i) {
      png.palette.emplace_back(i * 37 % 256, i * 91 % 256, 255 - i,
                               i % 3 == 0 ? 255 : i * 53 % 256);
    }
  }
  for (int i = 0; i < size.x * size.y; ++i) {
    std::vector<unsigned>& pixel = png.samples.emplace_back();
    for (int channel = 0; channel < Channels(type); ++channel) {
      const unsigned value = (i * 2654435761u + channel * 40503u) >> 7;
      pixel.push_back(i == 0 ? 0 : i == 1 ? most : value % (most + 1));
    }
  }
  return png;
}

std::string HexOf(const Bitmap& bitmap) {
  std::string out;
  for (int y = 0; y < bitmap.size().y; ++y) {
    for (int x = 0; x < bitmap.size().x; ++x) {
      const Pixel pixel = bitmap.At(x, y);
      out += fmt::format("{:02x}{:02x}{:02x}{:02x} ", pixel.r, pixel.g, pixel.b, pixel.a);
    }
    out += '\n';
  }
  return out;
}

TEST(BitmapDecodeTest, EveryPngDepthTypeAndInterlacingGivesTheStoredValues) {
  struct Case {
    PngType type;
    std::vector<int> depths;
  };
  const Case cases[] = {{kGrey, {1, 2, 4, 8, 16}},
                        {kRgb, {8, 16}},
                        {kPalette, {1, 2, 4, 8}},
                        {kGreyAlpha, {8, 16}},
                        {kRgba, {8, 16}}};
  for (const Case& testCase : cases) {
    for (const int depth : testCase.depths) {
      for (const bool interlaced : {false, true}) {
        const StoredPng png = MakePng(testCase.type, depth, interlaced);
        const std::string name =
            fmt::format("type {} depth {} interlaced {}", int(testCase.type), depth, interlaced);
        const std::optional<Bitmap> decoded = Bitmap::Decode(png.File());
        ASSERT_TRUE(decoded) << name;
        EXPECT_EQ(HexOf(*decoded), HexOf(png.Expected())) << name;
        const std::optional<Bitmap::Header> header = Bitmap::DecodeHeader(png.File());
        ASSERT_TRUE(header) << name;
        EXPECT_EQ(header->size, png.size) << name;
        const bool opaque = testCase.type == kGrey || testCase.type == kRgb;
        EXPECT_EQ(header->opaque, opaque) << name;
      }
    }
  }
}

TEST(BitmapDecodeTest, ATransparentColourGivesClearPixelsAndTheHeaderSaysSo) {
  for (const auto& [type, depth] :
       {std::pair(kGrey, 8), std::pair(kRgb, 16), std::pair(kGrey, 2)}) {
    StoredPng png = MakePng(type, depth, /*interlaced=*/true);
    png.transparent = png.samples[1];
    const std::optional<Bitmap> decoded = Bitmap::Decode(png.File());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->At(1, 0), Pixel(0));
    EXPECT_EQ(HexOf(*decoded), HexOf(png.Expected()));
    EXPECT_FALSE(Bitmap::DecodeHeader(png.File())->opaque);
  }
}

Bitmap Gradient(IVec2 size) {
  Bitmap picture(size);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x)
      picture.Row(y)[x] = Pixel(x * 255 / size.x, y * 255 / size.y, 90, 255);
  }
  return picture;
}

/// The length of a JPEG segment whose marker is `at`.
std::size_t SegmentLength(std::string_view file, std::size_t at) {
  return static_cast<unsigned char>(file[at + 2]) << 8 | static_cast<unsigned char>(file[at + 3]);
}

/// A grey JPEG of that size whose header hides a small frame in a comment where a reader that
/// takes TEM's two bytes for a length lands.
std::string JpegWithAHiddenFrame(IVec2 size) {
  const std::string small = pack::EncodeJpeg(Gradient({16, 16}), {.grey = true});
  const std::string frame = "\xff\xc0" + BigEndian(11, 2) + '\x08' + BigEndian(size.y, 2) +
                            BigEndian(size.x, 2) + std::string("\x01\x01\x11\x00", 4);
  std::string file = std::string("\xff\xd8\xff\x01", 4) + frame;
  // That reader takes the frame marker after TEM for a length.
  const std::size_t landing = 2 + 2 + 0xffc0;
  const std::size_t payloadAt = file.size() + 4;
  std::string payload(landing - payloadAt, '\0');
  payload += std::string("\xff\xc0\x00\x0b\x08\x00\x10\x00\x10\x01\x01\x11\x00\xff\xd9", 15);
  file += "\xff\xfe" + BigEndian(payload.size() + 2, 2) + payload;
  // The small file's tables, scan and end, without its own frame.
  const std::size_t ownFrame = small.find("\xff\xc0");
  const std::size_t afterFrame = ownFrame + 2 + SegmentLength(small, ownFrame);
  return file + small.substr(2, ownFrame - 2) + small.substr(afterFrame);
}

/// Progressive scans of one grey component: the DC, then each AC coefficient on its own.
std::vector<pack::JpegScan> ManyScans(int count) {
  std::vector<pack::JpegScan> scans = {{.components = {0}, .lastCoefficient = 0}};
  for (int k = 1; std::ssize(scans) < count && k < 64; ++k)
    scans.push_back({.components = {0}, .firstCoefficient = k, .lastCoefficient = k});
  return scans;
}

std::string JpegCutAfterItsScanHeader() {
  const std::string file = pack::EncodeJpeg(Gradient({64, 64}));
  const std::size_t scan = file.find("\xff\xda");
  return file.substr(0, scan + 2 + SegmentLength(file, scan) + 10);
}

/// One pixel whose image data goes on after its row, with zeros in a chunk that is damaged.
std::string PngThatGoesOnAfterItsRow() {
  const StoredPng png = MakePng(kRgba, 8, false, {1, 1});
  std::string rest = Chunk("IDAT", StoredBlocks(std::string(60000, '\0'), false));
  rest.back() ^= 1;
  return png.File(Chunk("IDAT", "\x78\x01" + StoredBlocks(png.ImageData(), false)) + rest);
}

/// Four pixels of a palette whose first colour is a clear red, which the transparency makes so.
StoredPng ClearRedAndOthers() {
  StoredPng png{.size = {4, 1}, .type = kPalette};
  png.palette = {{255, 0, 0, 0}, {0, 255, 0, 255}, {0, 0, 255, 128}, {9, 9, 9, 255}};
  png.samples = {{0}, {1}, {2}, {3}};
  return png;
}

/// The first `count` bytes of a chunk's data changed, its checksum left as it was.
std::string WithChunkAltered(std::string file, std::string_view type, int count = 1) {
  const std::size_t data = file.find(type) + type.size();
  for (int i = 0; i < count; ++i) file[data + i] ^= 0xff;
  return file;
}

enum class Damage { kNone, kPixel, kChecksum };

/// Four blue pixels in a stored block, and the stream's checksum in image chunks of its own: whole,
/// or cut in two. The damage is done after the checksums are taken.
std::string BlueWithItsChecksumApart(bool split, Damage damage = Damage::kNone) {
  StoredPng png{.size = {4, 1}, .type = kRgb};
  png.samples.assign(4, {0, 0, 255});
  std::string rows = png.ImageData();
  std::string adler = BigEndian(Adler32(rows));
  if (damage == Damage::kPixel) rows[1] = '\xff';  // the red of the first, after the filter byte
  if (damage == Damage::kChecksum) adler[3] ^= 1;
  std::string chunks = Chunk("IDAT", "\x78\x01" + StoredBlocks(rows));
  chunks += split ? Chunk("IDAT", adler.substr(0, 2)) + Chunk("IDAT", adler.substr(2))
                  : Chunk("IDAT", adler);
  return png.File(chunks);
}

std::string WithTheLastImageChunksChecksumChanged(std::string file) {
  file[file.rfind("IEND") - 5] ^= 1;  // before the end chunk's length
  return file;
}

std::string PngWithGamma(double gamma) {
  StoredPng png = MakePng(kRgb, 8, false);
  png.extraChunks = Chunk("gAMA", BigEndian(static_cast<std::uint32_t>(100000 / gamma)));
  return png.File();
}

std::string SvgThatStartsLikeAJpeg() {
  return std::string("\xff\xd8\xff\xc0\x01\x01\x08\x01\x01\x01\x01", 11) + std::string(300, ' ') +
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="257" height="257">)"
         R"(<rect width="257" height="257" fill="red"/></svg>)";
}

// Each of these was once decoded as something other than what the file holds, or at a cost that
// the file should not be able to ask for.
TEST(BitmapDecodeTest, FilesFromOutsideAreDecodedAsStoredOrRefused) {
  struct Case {
    std::string name;
    std::string file;
    std::optional<Bitmap> expected;  // none when it is refused
  };
  StoredPng grey16 = MakePng(kGrey, 16, false, {2, 1});
  grey16.samples = {{0x8080}, {0x8080}};
  StoredPng gammaFree = MakePng(kRgb, 8, false);
  StoredPng withText = MakePng(kRgb, 8, false);
  withText.extraChunks = Chunk("tEXt", std::string("Comment\0made here", 17));
  const Bitmap blue({4, 1}, Pixel(0, 0, 255, 255));
  const Case cases[] = {
      {"a frame hidden from the size check", JpegWithAHiddenFrame({30000, 30000}), {}},
      {"another format dressed as a JPEG", SvgThatStartsLikeAJpeg(), {}},
      {"more scans than any encoder makes",
       pack::EncodeJpeg(Gradient({64, 64}), {.grey = true, .scans = ManyScans(64)}),
       {}},
      {"image data that goes on after the last row, into a damaged chunk",
       PngThatGoesOnAfterItsRow(),
       {}},
      {"a palette's transparency that a transfer changed",
       WithChunkAltered(ClearRedAndOthers().File(), "tRNS"),
       {}},
      {"its sound twin", ClearRedAndOthers().File(), ClearRedAndOthers().Expected()},
      {"a text chunk that a transfer changed", WithChunkAltered(withText.File(), "tEXt", 3), {}},
      {"its sound twin", withText.File(), withText.Expected()},
      {"a pixel changed under the stream's checksum in a chunk of its own",
       BlueWithItsChecksumApart(false, Damage::kPixel),
       {}},
      {"the stream's checksum alone changed",
       BlueWithItsChecksumApart(false, Damage::kChecksum),
       {}},
      {"the stream's checksum cut in two and changed",
       BlueWithItsChecksumApart(true, Damage::kChecksum),
       {}},
      {"the last image chunk's own checksum changed",
       WithTheLastImageChunksChecksumChanged(BlueWithItsChecksumApart(false)),
       {}},
      {"their sound twins, whole", BlueWithItsChecksumApart(false), blue},
      {"and cut in two", BlueWithItsChecksumApart(true), blue},
      {"16-bit colour with alpha, interlaced", MakePng(kRgba, 16, true).File(),
       MakePng(kRgba, 16, true).Expected()},
      {"16-bit grey without gamma", grey16.File(), Bitmap({2, 1}, Pixel(128, 128, 128, 255))},
      {"8-bit with a gamma of 1", PngWithGamma(1), gammaFree.Expected()},
      {"a JPEG cut short after its scan header", JpegCutAfterItsScanHeader(), {}},
  };
  for (const Case& testCase : cases) {
    const std::optional<Bitmap> decoded = Bitmap::Decode(testCase.file);
    EXPECT_EQ(Bitmap::IsSound(testCase.file), testCase.expected.has_value()) << testCase.name;
    if (!testCase.expected) {
      EXPECT_FALSE(decoded) << testCase.name;
    } else {
      EXPECT_TRUE(decoded) << testCase.name;
      if (decoded) {
        EXPECT_EQ(HexOf(*decoded), HexOf(*testCase.expected)) << testCase.name;
      }
    }
  }
  // As much work as 8-bit colour and alpha of 4096x4096 is the most.
  const auto header = [](PngType type, int depth, IVec2 size) {
    StoredPng png{.size = size, .depth = depth, .type = type};
    return Bitmap::DecodeHeader(png.File(Chunk("IDAT", "")));
  };
  EXPECT_TRUE(header(kRgba, 8, {4096, 4096}));
  EXPECT_TRUE(header(kGreyAlpha, 16, {4096, 4096}));
  EXPECT_TRUE(header(kRgba, 16, {2896, 2896}));
  EXPECT_FALSE(header(kRgba, 16, {4096, 4096}));
  EXPECT_FALSE(header(kRgb, 16, {4096, 3000}));
  // What the size check saw, the decoder would have had to allocate.
  EXPECT_FALSE(Bitmap::DecodeHeader(JpegWithAHiddenFrame({30000, 30000})));
  EXPECT_EQ(Bitmap::DecodeHeader(JpegWithAHiddenFrame({4000, 300}))->size, IVec2(4000, 300));
}

TEST(BitmapDecodeTest, JpegsOfEveryUsualKindDecode) {
  const Bitmap picture = Gradient({48, 40});
  const pack::JpegOptions options[] = {
      {}, {.grey = true}, {.progressive = true}, {.grey = true, .progressive = true}};
  for (const pack::JpegOptions& option : options) {
    const std::string file = pack::EncodeJpeg(picture, option);
    const std::optional<Bitmap> decoded = Bitmap::Decode(file);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->size(), picture.size());
    EXPECT_TRUE(decoded->IsOpaque());
    const Pixel middle = decoded->At(24, 20);
    EXPECT_NEAR(middle.g, 127, 4);  // a grey file holds the red
    EXPECT_NEAR(middle.b, option.grey ? 127 : 90, 4);
    EXPECT_EQ(Bitmap::DecodeHeader(file)->size, picture.size());
    EXPECT_TRUE(Bitmap::DecodeHeader(file)->opaque);
  }
  // libjpeg warns of a JFIF revision that it does not know, which changes nothing it reads.
  std::string later = pack::EncodeJpeg(picture);
  ASSERT_EQ(later.substr(6, 5), std::string("JFIF\0", 5));
  later[11] = 2;
  EXPECT_TRUE(Bitmap::Decode(later)) << "JFIF 2";
}

/// Blocks of 8x8 pixels, each of its own colour.
Bitmap Blocks(IVec2 blocks) {
  Bitmap picture(blocks * 8);
  for (int y = 0; y < picture.size().y; ++y) {
    for (int x = 0; x < picture.size().x; ++x)
      picture.Row(y)[x] = Pixel(x / 8 * 40, y / 8 * 60, 200, 255);
  }
  return picture;
}

// Each pixel of a part is the mean of what it covers, and the picture is never held whole.
TEST(BitmapDecodeTest, APartIsDecodedAtItsOwnSizeAsTheMeanOfWhatItCovers) {
  const Bitmap blocks = Blocks({6, 4});
  const Bitmap::Part middle{{{8, 8}, {40, 24}}, {4, 2}};
  const auto expected = [&](const Bitmap::Part& part) {
    Bitmap out(part.size);
    for (int y = 0; y < part.size.y; ++y) {
      for (int x = 0; x < part.size.x; ++x) out.Row(y)[x] = blocks.At(8 + x * 8, 8 + y * 8);
    }
    return out;
  };
  StoredPng interlaced = MakePng(kRgb, 8, true, blocks.size());
  for (int i = 0; i < blocks.size().x * blocks.size().y; ++i) {
    const Pixel pixel = blocks.At(i % blocks.size().x, i / blocks.size().x);
    interlaced.samples[i] = {pixel.r, pixel.g, pixel.b};
  }
  for (const std::string& file : {blocks.EncodePng(), interlaced.File()}) {
    const std::optional<Bitmap> part = Bitmap::Decode(file, middle);
    ASSERT_TRUE(part);
    EXPECT_EQ(HexOf(*part), HexOf(expected(middle)));
    // At its own size a part is cut out as it is.
    const std::optional<Bitmap> cut = Bitmap::Decode(file, {{{8, 8}, {16, 10}}, {8, 2}});
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->At(0, 0), blocks.At(8, 8));
    EXPECT_EQ(cut->At(7, 1), blocks.At(15, 9));
  }

  // Where a pixel covers parts of two, it takes each by its share: a third of red and two of blue.
  Bitmap halves({6, 1}, Pixel(255, 0, 0, 255));
  std::fill_n(halves.Row(0) + 3, 3, Pixel(0, 0, 255, 255));
  const std::optional<Bitmap> thirds =
      Bitmap::Decode(halves.EncodePng(), {{{2, 0}, {6, 1}}, {2, 1}});
  ASSERT_TRUE(thirds);
  EXPECT_EQ(thirds->At(0, 0), Pixel(128, 0, 128, 255));
  EXPECT_EQ(thirds->At(1, 0), Pixel(0, 0, 255, 255));

  // A JPEG is shrunk as libjpeg decodes it, then to the size.
  const Bitmap gradient = Gradient({400, 320});
  const std::string jpeg = pack::EncodeJpeg(gradient);
  const std::optional<Bitmap> whole = Bitmap::Decode(jpeg);
  const std::optional<Bitmap> small = Bitmap::Decode(jpeg, {{{0, 0}, {400, 320}}, {30, 24}});
  ASSERT_TRUE(whole && small);
  const std::optional<Bitmap> reference =
      Bitmap::Decode(whole->EncodePng(), {{{0, 0}, {400, 320}}, {30, 24}});
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 30; ++x) {
      const glm::ivec4 difference =
          glm::abs(glm::ivec4(small->At(x, y)) - glm::ivec4(reference->At(x, y)));
      ASSERT_LE(std::max({difference.r, difference.g, difference.b}), 3) << x << ", " << y;
    }
  }
  EXPECT_FALSE(Bitmap::Decode(jpeg, {{{500, 0}, {600, 10}}, {1, 1}})) << "a part outside";
}

TEST(BitmapDecodeTest, AnEncodedPngDecodesToTheSamePixels) {
  Bitmap noise = Noise({300, 200});
  Bitmap translucent = noise;
  for (int y = 0; y < 200; ++y) {
    for (Pixel& pixel : std::span(translucent.Row(y), 300)) {
      pixel.a = 200;
      pixel = glm::min(pixel, Pixel(200));
    }
  }
  for (const Bitmap* picture : {&noise, &translucent}) {
    const std::string file = picture->EncodePng();
    EXPECT_TRUE(Bitmap::Decode(file) == *picture);
    EXPECT_EQ(Bitmap::DecodeHeader(file)->opaque, picture == &noise);
  }
}

#ifdef __SANITIZE_ADDRESS__
// Large pictures have pages of their own in other builds, which the sanitizer cannot watch.
TEST(BitmapDeathTest, AWritePastALargeBitmapIsReported) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // other tests leave loading threads behind
  Bitmap large(IVec2(512));
  EXPECT_DEATH(static_cast<volatile std::uint8_t*>(&large.Row(511)->r)[512 * sizeof(Pixel)] = 1,
               "heap-buffer-overflow");
}
#endif

}  // namespace
}  // namespace vorqa::test
