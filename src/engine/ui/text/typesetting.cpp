#include "engine/ui/text/typesetting.h"

#include <algorithm>
#include <limits>
#include <span>

#include "engine/ui/text/utf8.h"

namespace vorqa::engine {
namespace {

/// The height of a single line in ems, with its capitals in the middle.
constexpr float kLineBox = 1.1f;
constexpr float kShrinkStep = 0.97f;
constexpr float kSmallestSize = 4;
/// A word that is too long for its line shrinks the text to this share before it is split.
constexpr float kShrinkBeforeSplitting = 0.5f;
/// Pixels by which rounding may make a text larger than a space that was sized to it.
constexpr float kSlack = 0.01f;

constexpr char32_t kNoBreakSpace = 0xa0;
constexpr std::u32string_view kNeverFirst =
    U"、。，．・：；？！ー〜…）」』】々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ,.:;?!)%";
constexpr std::u32string_view kNeverLast = U"（「『【(";

/// A character with its measures in ems.
struct Letter {
  char32_t code = 0;
  Font::Glyph glyph = 0;
  bool fromFallback = false;
  float gap = 0;  // after the letter before it, unless it starts a line
  float advance = 0;
};

using Letters = std::span<const Letter>;

bool IsSpace(char32_t code) { return code == ' ' || code == U'\u3000'; }

bool IsJapanese(char32_t code) {
  return (code >= 0x3000 && code <= 0x9fff) || (code >= 0xff00 && code <= 0xffef);
}

bool MayBreakBetween(char32_t before, char32_t after) {
  if (IsSpace(after) || kNeverFirst.find(after) != kNeverFirst.npos) return false;
  if (kNeverLast.find(before) != kNeverLast.npos) return false;
  if (before == '-') return after > '9';  // not after a minus sign
  return IsSpace(before) || IsJapanese(before) || IsJapanese(after);
}

std::vector<Letter> Measure(std::string_view text, const TextFormat& format) {
  std::vector<Letter> letters;
  for (const char32_t code : DecodeUtf8(text)) {
    if (code < ' ' && code != '\n') continue;
    const char32_t shown = code == kNoBreakSpace ? ' ' : code;
    const bool fromFallback =
        !format.font->Has(shown) && format.fallback && format.fallback->Has(shown);
    const Font& font = fromFallback ? *format.fallback : *format.font;
    const Font::Glyph glyph = font.GlyphOf(shown);
    float gap = format.letterSpacing;
    if (!letters.empty() && letters.back().fromFallback == fromFallback) {
      gap += font.Kerning(letters.back().glyph, glyph);
    }
    letters.push_back({code, glyph, fromFallback, gap, font.Advance(glyph)});
  }
  return letters;
}

/// How many of the letters go on the first line, its trailing spaces and line feed included.
std::size_t FirstLineLength(Letters letters, float limit, bool splitWords) {
  std::size_t lastBreak = 0;
  float width = 0;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const Letter& letter = letters[i];
    if (letter.code == '\n') return i + 1;
    if (i > 0 && MayBreakBetween(letters[i - 1].code, letter.code)) lastBreak = i;
    width += (i > 0 ? letter.gap : 0) + letter.advance;
    if (width <= limit || IsSpace(letter.code)) continue;
    if (lastBreak > 0) return lastBreak;
    if (splitWords && i > 0) return i;
  }
  return letters.size();
}

TextLine SetLine(Letters letters) {
  TextLine line;
  float pen = letters.empty() ? 0 : -letters.front().gap;
  for (const Letter& letter : letters) {
    pen += letter.gap;
    if (!IsSpace(letter.code) && letter.code != '\n') {
      line.glyphs.push_back({letter.glyph, letter.fromFallback, pen});
      line.width = pen + letter.advance;
    }
    pen += letter.advance;
  }
  return line;
}

TextBlock SetAt(float size, Letters letters, const TextFormat& format) {
  const float limit = format.wrap && format.space.x > 0 ? (format.space.x + kSlack) / size
                                                        : std::numeric_limits<float>::infinity();
  const bool splitWords = !format.shrink || size < format.size * kShrinkBeforeSplitting;
  TextBlock block{.size = size};
  for (float top = 0; !letters.empty(); top += format.lineHeight) {
    const std::size_t length = FirstLineLength(letters, limit, splitWords);
    TextLine& line = block.lines.emplace_back(SetLine(letters.first(length)));
    line.baseline = top + (kLineBox + format.font->CapHeight()) / 2;
    block.extent = glm::max(block.extent, Vec2(line.width, top + kLineBox) * size);
    letters = letters.subspan(length);
  }
  return block;
}

bool Fits(Vec2 extent, Vec2 space) {
  return (space.x <= 0 || extent.x <= space.x + kSlack) &&
         (space.y <= 0 || extent.y <= space.y + kSlack);
}

}  // namespace

TextBlock Typeset(std::string_view text, const TextFormat& format) {
  if (!format.font || format.size <= 0) return {};
  const std::vector<Letter> letters = Measure(text, format);
  TextBlock block = SetAt(format.size, letters, format);
  while (format.shrink && !Fits(block.extent, format.space) && block.size > kSmallestSize) {
    block = SetAt(block.size * kShrinkStep, letters, format);
  }
  return block;
}

}  // namespace vorqa::engine
