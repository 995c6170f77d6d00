/*
 * Builds the parts of a PNG file from plain strings: ZlibStream wraps StoredBlocks and an Adler-32
 * sum, and Chunk frames its data with a length and a CRC.
 */
#include "png_bytes.h"

namespace vorqa::test {

std::string BigEndian(std::uint32_t value, int bytes) {
  std::string out;
  // `bytes` may be at most 4, since a shift by 32 is undefined here.
  for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>(value >> (8 * i));
  return out;
}

std::uint32_t Crc32(std::string_view bytes) {
  std::uint32_t crc = 0xffffffff;
  for (const unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xedb88320 : 0);
  }
  return ~crc;
}

std::uint32_t Adler32(std::string_view bytes) {
  std::uint32_t a = 1, b = 0;
  for (const unsigned char byte : bytes) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return b << 16 | a;
}

std::string Chunk(std::string_view type, std::string_view data) {
  const std::string typed = std::string(type) + std::string(data);
  // The checksum covers the type and the data but not the length.
  return BigEndian(data.size()) + typed + BigEndian(Crc32(typed));
}

std::string StoredBlocks(std::string_view data, bool isFinal) {
  constexpr std::size_t kLargestBlock = 65535;
  std::string out;
  // The body runs once even for empty data, which gives 01 00 00 ff ff; 65536 bytes give blocks of
  // 65535 and 1.
  do {
    const std::string_view block = data.substr(0, kLargestBlock);
    data.remove_prefix(block.size());
    out += static_cast<char>(isFinal && data.empty());
    const auto size = static_cast<std::uint16_t>(block.size());
    for (const std::uint16_t half : {size, static_cast<std::uint16_t>(~size)}) {
      // Deflate stores these lengths low byte first, unlike PNG's own numbers.
      out += static_cast<char>(half & 0xff);
      out += static_cast<char>(half >> 8);
    }
    out += block;
  } while (!data.empty());
  return out;
}

std::string ZlibStream(std::string_view data) {
  return "\x78\x01" + StoredBlocks(data) + BigEndian(Adler32(data));
}

std::string PngHeaderChunk(int width, int height, int colourType) {
  // The three zeros need a counted string, because a literal would end at its first zero.
  return Chunk("IHDR", BigEndian(width) + BigEndian(height) + '\x08' +
                           static_cast<char>(colourType) + std::string(3, '\0'));
}

}  // namespace vorqa::test
