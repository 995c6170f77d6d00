/*
 * Decodes one sequence per pass, taking its length from the leading one bits of the first byte.
 */
#include "engine/ui/text/utf8.h"

#include <bit>

namespace vorqa::engine {

std::u32string DecodeUtf8(std::string_view text) {
  constexpr char32_t kReplacement = 0xfffd;
  std::u32string characters;
  for (std::size_t at = 0; at < text.size();) {
    const unsigned char lead = text[at++];
    const int length = std::countl_one(lead);
    char32_t code = lead & 0x7f >> length;
    int read = 1;
    // Stops before a byte that cannot continue the sequence, so E2 82 41 gives U+FFFD and then
    // "A".
    for (; read < length && at < text.size() && (text[at] & 0xc0) == 0x80; ++read) {
      code = code << 6 | (text[at++] & 0x3f);
    }
    const bool wellFormed = length == 0 || (length >= 2 && length <= 4 && read == length);
    characters += wellFormed ? code : kReplacement;
  }
  return characters;
}

}  // namespace vorqa::engine
