#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vorqa::test {

// PNG files are put together byte by byte here, so that fixtures do not depend on the library that
// is being tested, and can be laid out and damaged as a transfer or a careless encoder would.

std::string BigEndian(std::uint32_t value, int bytes = 4);
std::uint32_t Crc32(std::string_view bytes);
std::uint32_t Adler32(std::string_view bytes);

/// A chunk with its length and checksum.
std::string Chunk(std::string_view type, std::string_view data);
/// The deflate blocks that hold `data` as it is; the last one ends the stream if `isFinal`.
std::string StoredBlocks(std::string_view data, bool isFinal = true);
/// The zlib stream of stored blocks that holds `data`.
std::string ZlibStream(std::string_view data);

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
/// The header chunk of an 8-bit picture without interlacing of a colour type such as 2 (RGB).
std::string PngHeaderChunk(int width, int height, int colourType);

}  // namespace vorqa::test
