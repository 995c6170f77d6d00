/*
 * Checks UTF-8 decoding, line breaking, and how a Label measures, shrinks, outlines and animates
 * its text. Some tests call Typeset directly and look at its lines and glyphs. The others change
 * the fixture's label, which starts with a font size of 40, and ask for its size or record what it
 * paints. WidthOf leaves its text in the label, so tests that paint afterwards set the text again.
 */
#include "engine/ui/label.h"

#include "canvas_test.h"
#include "engine/ui/text/typesetting.h"
#include "engine/ui/text/utf8.h"
#include "engine/ui/ui_tweens.h"

namespace vorqa::test {
namespace {

class LabelTest : public CanvasTest {
 protected:
  static std::shared_ptr<Font> FontAt(std::string_view path) {
    return std::dynamic_pointer_cast<Font>(FindAsset(path));
  }

  float WidthOf(std::string text) {
    label->text = std::move(text);
    return label->TextSize().x;
  }

  Label* label = Make(R"({"Label": {"fontSize": 40}})")->Get<Label>();
};

TEST(Utf8, DecodesAndReplacesWhatIsMalformed) {
  EXPECT_EQ(DecodeUtf8("aß語🂡"), U"aß語🂡");
  // One mark replaces a stray byte, but also the unfinished pair \xe8\xaa as a whole, and the z
  // after it survives. The hex escapes end before z because it is no hex digit.
  EXPECT_EQ(DecodeUtf8("\x80z\xe8\xaaz\xff\xe8"), U"\ufffdz\ufffdz\ufffd\ufffd");
}

TEST_F(LabelTest, LinesBreakWhereAReaderExpects) {
  // Ordinary spaces are no glyphs, so "one two" counts 6, while the no-break space counts and
  // makes 7. In the full stop case three characters would fit, but the third moves down so that
  // the stop does not begin a line.
  const struct {
    const char* text;
    float widthInEms;
    std::vector<std::size_t> glyphsOnEachLine;
  } cases[] = {
      {"one two three", 4.5f, {6, 5}},
      {"one\n\ntwo", 50, {3, 0, 3}},
      {"one\u00a0two x", 4, {7, 1}},
      {"Vier-Farben", 4, {5, 6}},
      {"あいうえお", 3.2f, {3, 2}},
      {"あいう。えお", 3.2f, {2, 3, 1}},  // no full stop at the start of a line
      {"あい「うえ」", 3.2f, {2, 2, 2}},  // no opening bracket at its end
      {"mmmmm", 3, {3, 2}},
      {"fifi", 0.5f, {1, 1}},  // a ligature wider than its line stays whole
  };
  for (const auto& [text, width, expected] : cases) {
    const TextBlock block = Typeset(text, {.font = FontAt("font/regular.ttf"),
                                           .fallback = FontAt("font/fallback.ttf"),
                                           .size = 10,
                                           .space = {width * 10, 0},
                                           .wrap = true});
    std::vector<std::size_t> counts;
    for (const TextLine& line : block.lines) counts.push_back(line.glyphs.size());
    EXPECT_EQ(counts, expected) << text;
  }
}

TEST_F(LabelTest, AKernedPairBrokenBetweenItsLettersKeepsNoneOfItsKerning) {
  const struct {
    const char* font;
    std::string left, right;
  } pairs[] = {
      {"font/regular.ttf", "A", "V"}, {"font/regular.ttf", "Т", "у"}, {"font/title.ttf", "T", "o"}};
  for (const auto& [font, left, right] : pairs) {
    // A width of 0 turns wrapping off, which is how the single letters are measured.
    const auto set = [font](const std::string& text, float widthInEms = 0) {
      return Typeset(text, {.font = FontAt(font),
                            .size = 10,
                            .space = {widthInEms * 10, 0},
                            .wrap = widthInEms > 0});
    };
    const TextLine first = set(left).lines.at(0), second = set(right).lines.at(0);
    // Room for the first letter only, so the word splits between the two.
    const TextBlock broken = set(left + right, first.width + second.width / 2);
    ASSERT_EQ(broken.lines.size(), 2u) << font << ' ' << left + right;
    EXPECT_FLOAT_EQ(broken.lines[0].width, first.width) << font << ' ' << left;
    // Kerning left over from the pair would shift this glyph away from where the letter stands
    // when set alone.
    EXPECT_FLOAT_EQ(broken.lines[1].glyphs.at(0).x, second.glyphs.at(0).x) << font << ' ' << right;
    EXPECT_FLOAT_EQ(broken.lines[1].width, second.width) << font << ' ' << right;
  }
}

TEST_F(LabelTest, ShrinksUntilAllOfTheTextIsInside) {
  label->node()->SetSize({220, 90});
  // This allows 2 on each side of the 220 by 90 node.
  const Rect space = Rect::Around({}, {224, 94});  // glyph pictures have a margin
  for (const char* text : {"Datenschutzerklärung", "Соберите все карты от короля до туза",
                           "キングからエースまで同じマークのカードを並べます。"}) {
    label->text = text;
    const Rect ink = RecordingPainter(label).Bounds();
    EXPECT_TRUE(space.Contains(ink.min) && space.Contains(ink.max)) << text;
    EXPECT_LT(label->FittedSize(), 40) << text;
    EXPECT_GT(label->FittedSize(), 18) << text;
  }
  label->text = "Datenschutzerklärung";
  EXPECT_EQ(label->LineCount(), 1) << "a long word shrinks rather than splits";
  label->node()->SetSize({600, 90});
  EXPECT_EQ(label->FittedSize(), 40);
}

TEST_F(LabelTest, PreparesTheGlyphsThatItDrawsAFewAtATime) {
  label->node()->SetSize({220, 90});
  label->outline = 3;
  // Fifteen letters, shrunk, each with its outline.
  int calls = 1;
  while (!label->Prepare("Datenschutzerklärung", 4)) ++calls;
  // The word has 15 different letters among its 20, which makes 30 pictures with the outlines.
  // Seven calls of 4 make 28, and the eighth makes the last two and returns true.
  EXPECT_EQ(calls, 8);
  // A budget of 0 leaves no room to make anything, so true means that nothing was missing.
  EXPECT_TRUE(label->Prepare("Datenschutzerklärung", 0));

  label->text = "Соберите все карты от короля до туза";
  // The braces matter: with parentheses this statement would declare a variable named label.
  RecordingPainter{label};
  EXPECT_TRUE(label->Prepare(label->text, 0)) << "it wants what drawing the text made";
}

TEST_F(LabelTest, MeasuresWithKerningSpacingAndTheFallbackFont) {
  // Open Sans keeps its pairs in an old table, the other two in their positioning rules.
  const struct {
    const char* font;
    std::string left, right;
  } pairs[] = {
      {"font/title.ttf", "A", "V"},    {"font/title.ttf", "T", "o"},
      {"font/title.ttf", "T", "a"},    {"font/title.ttf", "Г", "д"},
      {"font/regular.ttf", "A", "V"},  {"font/regular.ttf", "Т", "у"},
      {"font/fallback.ttf", "A", "V"}, {"font/fallback.ttf", "L", "T"},
  };
  for (const auto& [font, left, right] : pairs) {
    label->font = FontAt(font);
    EXPECT_LT(WidthOf(left + right), WidthOf(left) + WidthOf(right) - 0.5f)
        << font << ' ' << left + right;
  }
  label->font = nullptr;
  EXPECT_NEAR(WidthOf("語"), 40, 0.1f);
  const float plain = WidthOf("HHH ");
  label->text = "fi";
  EXPECT_EQ(RecordingPainter(label).quads.size(), 1u) << "a ligature";
  label->letterSpacing = 5;
  // Three letters have two gaps of 5, hence 10. The trailing space measured in plain adds no
  // width.
  EXPECT_NEAR(WidthOf("HHH"), plain + 10, 0.01f);
  label->text = "fi";
  EXPECT_EQ(RecordingPainter(label).quads.size(), 2u) << "spaced letters are never joined";

  label->grow = Label::Grow::Width;
  RunFrames();
  EXPECT_EQ(label->node()->Size().x, label->TextSize().x);
}

TEST_F(LabelTest, OutlinesLieBehindAllLettersAndFadeWithThem) {
  label->text = "H H";
  label->outline = 3;
  EXPECT_NEAR(RecordingPainter(label).Bounds().Center().y, 0, 0.5f);
  label->color.a = 0.5f;

  const auto quads = RecordingPainter(label).quads;
  // Two outlines come first, then two letters; the space paints nothing. An outline of 3 makes a
  // picture about 6 higher, 3 above and 3 below.
  ASSERT_EQ(quads.size(), 4u);
  EXPECT_EQ(quads[1].color, (Color{0, 0, 0, 0.5f}));
  EXPECT_EQ(quads[2].color, label->color);
  EXPECT_EQ(quads[2].texture, quads[3].texture);
  EXPECT_NEAR(quads[0].rect.Size().y, quads[2].rect.Size().y + 6, 1);
}

TEST_F(LabelTest, ADamagedFontIsLoggedAndTheFallbackStandsIn) {
  label->font = std::make_shared<Font>("font/cut.ttf", "no font");
  label->text = "ab";
  EXPECT_EQ(RecordingPainter(label).quads.size(), 2u);
  EXPECT_TRUE(log.Contains("font/cut.ttf"));
}

TEST_F(LabelTest, TextTweenReplacesWholeWordsAndSoNeverShowsAWrongNumber) {
  label->text = "9/31 дней осталось";
  // The target has two words and the text three, so the last step drops the third. Overwriting
  // letter by letter would pass through "1/31".
  tween::Text(label, "10/31 日", 1);
  std::vector<std::string> shown;
  for (int frame = 0; frame < 70; ++frame) {
    // Repeats are skipped, so the list holds the steps however many frames each one lasts.
    if (shown.empty() || shown.back() != label->text) shown.push_back(label->text);
    RunFrames();
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"9/31 дней осталось", "10/31 дней осталось",
                                             "10/31 日 осталось", "10/31 日"}));
}

}  // namespace
}  // namespace vorqa::test
