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
  bool fromFallback = false;
  bool joined = false;  // drawn by the glyph of the letter before it, as in a ligature
  float gap = 0;        // after the letter before it, unless it starts a line
  float advance = 0;
  std::size_t firstGlyph = 0, glyphCount = 0;  // of the text's glyphs, placed from its pen
};

using Letters = std::span<const Letter>;

/// A text's characters with the glyphs that show them.
struct Measured {
  std::vector<Letter> letters;
  std::vector<PlacedGlyph> glyphs;
};

bool IsSpace(char32_t code) { return code == ' ' || code == U'\u3000'; }

bool IsJapanese(char32_t code) {
  return (code >= 0x3000 && code <= 0x9fff) || (code >= 0xff00 && code <= 0xffef);
}

bool MayBreakBetween(const Letter& before, const Letter& after) {
  if (after.joined || IsSpace(after.code)) return false;
  if (kNeverFirst.find(after.code) != kNeverFirst.npos) return false;
  if (kNeverLast.find(before.code) != kNeverLast.npos) return false;
  if (before.code == '-') return after.code > '9';  // not after a minus sign
  return IsSpace(before.code) || IsJapanese(before.code) || IsJapanese(after.code);
}

/// The character whose glyph shows `code`: a no-break space looks like any other.
char32_t Shown(char32_t code) { return code == kNoBreakSpace ? U' ' : code; }

/// Gives the letters of one font the glyphs that its rules choose. A glyph's adjustment, such as
/// its kerning, widens the gap to the next letter, so that it is dropped where a line breaks.
/// So does the shift of a letter's first glyph from its pen: with a font's old kerning table, the
/// shaper moves the second glyph of a pair by part of the pair's kerning and takes as much back
/// after it, which comes to the same as a gap before it.
void Shape(std::span<Letter> letters, const Font& font, const TextFormat& format,
           std::vector<PlacedGlyph>& glyphs) {
  std::u32string text;
  for (const Letter& letter : letters) text += Shown(letter.code);
  const std::vector<Font::ShapedGlyph> shaped = font.Shape(text, format.letterSpacing == 0);
  for (Letter& letter : letters) letter.joined = true;
  for (const Font::ShapedGlyph& glyph : shaped) letters[glyph.character].joined = false;
  for (Letter& letter : letters) letter.gap = letter.joined ? 0 : format.letterSpacing;

  for (std::size_t i = 0; i < shaped.size(); ++i) {
    const Font::ShapedGlyph& glyph = shaped[i];
    Letter& letter = letters[glyph.character];
    const bool isFirst = letter.glyphCount++ == 0;
    const float shift = isFirst ? glyph.offset.x : 0;  // a later glyph's is a mark's place
    if (isFirst) {
      letter.firstGlyph = glyphs.size();
      letter.gap += shift;
    }
    glyphs.push_back({glyph.glyph, letter.fromFallback, letter.advance + glyph.offset.x - shift,
                      glyph.offset.y});
    letter.advance += glyph.advance;
    const float adjustment = glyph.adjustment - shift;
    if (i + 1 < shaped.size() && shaped[i + 1].character != glyph.character) {
      letters[shaped[i + 1].character].gap += adjustment;
    } else {
      letter.advance += adjustment;
    }
  }
}

Measured Measure(std::string_view text, const TextFormat& format) {
  Measured measured;
  std::vector<Letter>& letters = measured.letters;
  for (const char32_t code : DecodeUtf8(text)) {
    if (code < ' ' && code != '\n') continue;
    const bool fromFallback =
        !format.font->Has(Shown(code)) && format.fallback && format.fallback->Has(Shown(code));
    letters.push_back({code, fromFallback});
  }
  // Each run of one font is shaped whole; nothing kerns across a change of font.
  for (auto run = letters.begin(); run != letters.end();) {
    const auto end =
        std::ranges::find(run, letters.end(), !run->fromFallback, &Letter::fromFallback);
    Shape({run, end}, run->fromFallback ? *format.fallback : *format.font, format, measured.glyphs);
    run = end;
  }
  return measured;
}

/// How many of the letters go on the first line, its trailing spaces and line feed included.
std::size_t FirstLineLength(Letters letters, float limit, bool splitWords) {
  std::size_t lastBreak = 0;
  float width = 0;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const Letter& letter = letters[i];
    if (letter.code == '\n') return i + 1;
    if (i > 0 && MayBreakBetween(letters[i - 1], letter)) lastBreak = i;
    width += (i > 0 ? letter.gap : 0) + letter.advance;
    if (width <= limit || IsSpace(letter.code)) continue;
    if (lastBreak > 0) return lastBreak;
    if (splitWords && i > 0 && !letter.joined) return i;
  }
  return letters.size();
}

TextLine SetLine(Letters letters, std::span<const PlacedGlyph> glyphs) {
  TextLine line;
  float pen = letters.empty() ? 0 : -letters.front().gap;
  for (const Letter& letter : letters) {
    pen += letter.gap;
    if (!IsSpace(letter.code) && letter.code != '\n') {
      for (PlacedGlyph glyph : glyphs.subspan(letter.firstGlyph, letter.glyphCount)) {
        glyph.x += pen;
        line.glyphs.push_back(glyph);
      }
      line.width = pen + letter.advance;
    }
    pen += letter.advance;
  }
  return line;
}

TextBlock SetAt(float size, const Measured& measured, const TextFormat& format) {
  const float limit = format.wrap && format.space.x > 0 ? (format.space.x + kSlack) / size
                                                        : std::numeric_limits<float>::infinity();
  const bool splitWords = !format.shrink || size < format.size * kShrinkBeforeSplitting;
  TextBlock block{.size = size};
  Letters letters = measured.letters;
  for (float top = 0; !letters.empty(); top += format.lineHeight) {
    const std::size_t length = FirstLineLength(letters, limit, splitWords);
    TextLine& line = block.lines.emplace_back(SetLine(letters.first(length), measured.glyphs));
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
  const Measured measured = Measure(text, format);
  TextBlock block = SetAt(format.size, measured, format);
  while (format.shrink && !Fits(block.extent, format.space) && block.size > kSmallestSize) {
    block = SetAt(block.size * kShrinkStep, measured, format);
  }
  return block;
}

}  // namespace vorqa::engine
