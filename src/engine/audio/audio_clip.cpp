/*
 * Finds how long an MP3 lasts by stepping from frame header to frame header and adding up the
 * durations, without decoding any sound. Length does this once and keeps the result.
 */
#include "engine/audio/audio_clip.h"

#include <cstdint>

namespace vorqa::engine {
namespace {

constexpr std::size_t kFrameHeaderSize = 4;
constexpr std::size_t kTagHeaderSize = 10;

/// The size and the duration of one MPEG layer III frame.
struct Frame {
  std::size_t bytes;
  double seconds;
};

std::optional<Frame> ReadFrame(std::string_view data) {
  constexpr int kKilobits[2][15] = {
      {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},       // MPEG 2 and 2.5
      {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}};  // MPEG 1
  constexpr int kSampleRates[3] = {44100, 48000, 32000};
  constexpr int kRateDivisors[4] = {4, 0, 2, 1};  // by version: 2.5, none, 2, 1

  if (data.size() < kFrameHeaderSize) return std::nullopt;
  const std::uint8_t sync = data[0], kind = data[1], rates = data[2];
  const int version = kind >> 3 & 3, bitRate = rates >> 4, sampleRate = rates >> 2 & 3;
  // The mask keeps the three sync bits and the two layer bits, and ignores the version and
  // checksum bits.
  const bool isLayer3 = sync == 0xff && (kind & 0xe6) == 0xe2;
  // These values would divide by zero, run past the tables or leave the frame size unknown.
  if (!isLayer3 || version == 1 || bitRate == 0 || bitRate == 15 || sampleRate == 3) {
    return std::nullopt;
  }
  const bool isMpeg1 = version == 3;
  const int samples = isMpeg1 ? 1152 : 576;
  const int hertz = kSampleRates[sampleRate] / kRateDivisors[version];
  const int padding = rates >> 1 & 1;
  // Multiplies before it divides so that only the end result is cut: 144 * 128 * 1000 / 44100
  // gives 417 bytes, 418 with padding.
  const std::size_t bytes = samples / 8 * kKilobits[isMpeg1][bitRate] * 1000 / hertz + padding;
  return Frame{bytes, static_cast<double>(samples) / hertz};
}

std::string_view SkipTag(std::string_view data) {
  if (data.size() < kTagHeaderSize || !data.starts_with("ID3")) return data;
  std::size_t size = 0;
  // Each byte carries seven bits, so 0, 0, 2, 1 means 2 * 128 + 1 = 257.
  for (const char sevenBits : data.substr(6, 4)) size = size << 7 | (sevenBits & 0x7f);
  // The limit matters because substr throws when it starts past the end.
  return data.substr(std::min(data.size(), kTagHeaderSize + size));
}

float Measure(std::string_view data) {
  double seconds = 0;
  data = SkipTag(data);
  // Stops at the first bytes that are no frame, and leaves out a last frame that is cut short.
  for (auto frame = ReadFrame(data); frame && frame->bytes <= data.size();
       frame = ReadFrame(data)) {
    seconds += frame->seconds;
    data.remove_prefix(frame->bytes);
  }
  return static_cast<float>(seconds);
}

}  // namespace

float AudioClip::Length() const {
  if (!length_) length_ = Measure(bytes_);
  return *length_;
}

}  // namespace vorqa::engine
