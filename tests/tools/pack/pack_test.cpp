/*
 * Builds small source trees with the packer and checks what comes out: assets read back from
 * bundles, expanded prefabs, and the messages of builds that fail. A fixture keeps one source
 * folder for a whole test, so a second Pack adds to or replaces the files of the first. That lets
 * one test change a single file between builds, and another keep its styles and includes while
 * ui/a.prefab changes. The test of mistakes makes a new folder for each case instead.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/assets/bundle.h"
#include "engine/audio/audio_clip.h"
#include "engine/draw/texture.h"
#include "pack/lib/templates.h"
#include "support/fixture_content.h"

namespace vorqa::test {
namespace {

using testing::HasSubstr;

constexpr char kFonts[] =
    R"({"regular.ttf": "OpenSans-Bold.ttf", "fallback.ttf": "Mplus2-Bold.otf"})";

class ContentBuild : public EngineTest {
 protected:
  ContentBuild() { SetBundleKey(BuildBundleKey()); }

  template <class T>
  std::shared_ptr<T> Load(std::string_view bundle, std::string_view path) {
    return Bundle::FromFile(content.BundleFile(bundle))->Load<T>(path);
  }

  /// Compares without regard to the order of members.
  void ExpectExpansion(const std::string& prefab, const std::string& expected) {
    content.Pack({{"ui/a.prefab", prefab}});
    const pack::Sources sources(content.sourceDir());
    // The order of array elements still counts, so children must come out in the expected order.
    EXPECT_EQ(nlohmann::json::parse(pack::TemplateExpander(sources).Expand("ui/a.prefab").json),
              nlohmann::json::parse(expected));
  }

  FixtureContent content;
};

// At density 3, a picture of 5 by 4 units has 15 by 12 pixels, while Size still gives units. The
// include's path holds {{piece}}, so it can be found only once that is filled in, and {{ink}}
// inside the included file takes its value from the same entry.
TEST_F(ContentBuild, DrawsFamiliesOfPicturesWithIncludesAtTheirDensity) {
  content.Pack({{"art/_shape.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="{{side}}"
                    height="4" data-density="3"><?include /_pieces/{{piece}}.svg?></svg>)"},
                {"_pieces/fill.svg", PlainSvg(1, 1, "{{ink}}")},
                {"art/all.pictures.json", R"({
                    "blue.png": {"svg": "_shape.svg", "side": 5, "piece": "fill", "ink": "#00f"}})"},
                {"art/photo.svg", PlainSvg(16, 16, "#0f0", R"(data-encoding="jpeg")")}});
  const auto blue = Load<Texture>("art.ab", "art/blue.png");
  EXPECT_EQ(blue->Size(), Vec2(5, 4));
  EXPECT_EQ(blue->ReadPixels(), Bitmap({15, 12}, {0, 0, 255, 255}));
  // Pixel (31, 31) exists only if 16 units became at least 32 pixels. The tolerance is for JPEG's
  // loss.
  EXPECT_NEAR(Load<Texture>("art.ab", "art/photo.png")->ReadPixels().At(31, 31).g, 255, 3);
  // Sources that begin with an underscore, and the list of pictures itself, leave no assets of
  // their own.
  EXPECT_THAT(Bundle::FromFile(content.BundleFile("art.ab"))->AssetPaths(),
              testing::ElementsAre("art/blue.png", "art/photo.png"));
}

TEST_F(ContentBuild, ConvertsOnlyWhatChangedAndDropsWhatIsGone) {
  content.Pack({{"art/a.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="1" height="1">
                                 <?include _b.svg?></svg>)"},
                {"art/_b.svg", PlainSvg(1, 1, "#f00")},
                {"sound/tone.sox", "# a tone\n-n -r 44100 out.wav synth 0.1 sine C#5  # short"},
                {"files/page.html", "page"}});
  // The # in C#5 belongs to the note, while the later one starts a comment, so cutting the line at
  // its first # would spoil the command.
  EXPECT_TRUE(Load<AudioClip>("sound.ab", "sound/tone.mp3"));
  EXPECT_EQ(ReadFile(content.contentDir() / "page.html"), "page");
  // Compared after the second build, which changes nothing about the sound, to show that its
  // bundle was not even rewritten.
  const auto soundWritten = last_write_time(content.BundleFile("sound.ab"));

  remove(content.sourceDir() / "files/page.html");
  content.Pack({{"art/_b.svg", PlainSvg(1, 1, "#0000ff")}});
  // Only the included file has changed, and red has no blue in it, so 255 shows that a.png was
  // converted again.
  EXPECT_EQ(Load<Texture>("art.ab", "art/a.png")->ReadPixels().At(0, 0).b, 255);
  EXPECT_EQ(pack::FilesBelow(content.cacheDir()).size(), 3u);
  EXPECT_EQ(last_write_time(content.BundleFile("sound.ab")), soundWritten);
  EXPECT_FALSE(exists(content.contentDir() / "page.html"));

  // No source changes here: a missing bundle alone must be enough to have it written again.
  remove(content.BundleFile("art.ab"));
  content.Pack();
  EXPECT_TRUE(exists(content.BundleFile("art.ab")));
}

TEST_F(ContentBuild, LaysNodesOverTheirStylesAndIncludes) {
  // The constant text refers to another constant, so $text ends as #742. The style big rests on
  // body but replaces its font size of 30 with 50.
  content.Pack({{"_styles/constants.json", R"({"ink": "#742", "text": "$ink"})"},
                {"_styles/text.json", R"({"body": {"Label": {"color": "$text", "fontSize": 30}},
                                          "big": {"style": "body", "Label": {"fontSize": 50}}})"},
                {"ui/_button.prefab", R"({"params": {"text": "OK"}, "slot": true, "size": [9, 9],
                    "Label": {"text": "$text"}})"},
                {"ui/_dialog.prefab", R"({"params": {"title": "", "tint": "$ink"}, "children": [
                    {"name": "close", "include": "_button.prefab", "with": {"text": "$title"}},
                    {"name": "frame", "Image": {"color": "$tint"}, "children": [
                        {"name": "body", "slot": true}, {"name": "line"}]}]})"},
                {"ui/_wide.prefab", R"({"include": "_dialog.prefab", "size": [700, 100]})"}});

  // The null takes away the color that big has from body, and $5 stays as it is, since it names no
  // constant.
  ExpectExpansion(R"({"style": "big", "Label": {"text": "$5", "color": null}})",
                  R"({"name": "a", "Label": {"fontSize": 50, "text": "$5"}})");
  // Quit passes from the dialog's title to the button's text, in place of OK. A null drops the
  // button's size and the whole line node, which is reached by its path. The new row lands in
  // body, the dialog's slot.
  ExpectExpansion(R"({"include": "/ui/_dialog.prefab", "with": {"title": "Quit"},
                      "change": {"close": {"style": "body", "size": null}, "frame/line": null},
                      "children": [{"name": "row", "Toggle": {}}]})",
                  R"({"name": "a", "children": [
                      {"name": "close", "Label": {"text": "Quit", "color": "#742", "fontSize": 30}},
                      {"name": "frame", "Image": {"color": "#742"}, "children": [
                          {"name": "body", "children": [{"name": "row", "Toggle": {}}]}]}]})");
  // Here the dialog lies two includes deep. The bare name line still finds the node inside frame,
  // and the row still gets to the slot.
  ExpectExpansion(R"({"include": "_wide.prefab", "change": {"close": null, "line": null},
                      "children": [{"name": "row"}]})",
                  R"({"name": "a", "size": [700, 100], "children": [
                      {"name": "frame", "Image": {"color": "#742"}, "children": [
                          {"name": "body", "children": [{"name": "row"}]}]}]})");
}

TEST_F(ContentBuild, NamesTheFileAndThePlaceOfEachMistake) {
  const auto inNode = [](std::string members) {
    return ContentFiles{{"ui/a.prefab", R"({"children": [{"name": "row", )" + members + "}]}"},
                        {"ui/_b.prefab", "{}"}};
  };
  // Every part of a message must occur in the one error, so the case with two broken JSON files
  // shows that the build reports both and does not stop at the first.
  const struct {
    ContentFiles files;
    std::vector<std::string> message;
  } cases[] = {
      {inNode(R"("style": "bolt")"), {"ui/a.prefab", "row", "bolt"}},
      {inNode(R"("size": "$wide")"), {"ui/a.prefab", "row", "$wide"}},
      {inNode(R"("include": "_c.prefab")"), {"ui/a.prefab", "row", "ui/_c.prefab"}},
      {inNode(R"("include": "_b.prefab", "with": {"tint": 1})"), {"row", "tint"}},
      {inNode(R"("include": "_b.prefab", "change": {"icon": {}})"), {"row", "icon"}},
      {inNode(R"("include": "a.prefab")"), {"ui/a.prefab", "circle"}},
      {inNode(R"("LocalizationText": {"Key": "quit"})"), {"ui/a.prefab", "quit"}},
      {{{"config/a.json", "{"}, {"ui/b.prefab", "{"}}, {"config/a.json", "ui/b.prefab"}},
      {{{"art/a.svg", PlainSvg(1, 1, "{{ink}}")}}, {"art/a.svg", "{{ink}}"}},
      {{{"art/a.svg", "<svg><g></svg>"}}, {"art/a.svg", "rsvg-convert"}},
      {{{"art/a.svg", PlainSvg(1, 1)}, {"art/a.png", ""}}, {"art/a.svg", "art/a.png"}},
      {{{"sound/a.sox", "-n out.wav hum"}}, {"sound/a.sox", "hum"}},
      {{{"font/a.fonts.json", R"({"a.ttf": "Nowhere.ttf"})"}}, {"Nowhere.ttf"}},
      {{{"language/English.json", R"({"quit": "Quit"})"}, {"language/German.json", "{}"}},
       {"language/German.json", "quit"}},
      {{{"language/English.json", R"({"fine": "é勝Ж", "quit": "ก"})"},
        {"font/a.fonts.json", kFonts}},
       {"language/English.json", "quit", "U+0E01"}},
  };
  for (const auto& [files, message] : cases) {
    FixtureContent wrong;
    try {
      wrong.Pack(files);
      ADD_FAILURE() << "packed in spite of " << message.back();
    } catch (const std::runtime_error& error) {
      for (const std::string& part : message) EXPECT_THAT(error.what(), HasSubstr(part));
      // The fonts cover the characters under the key fine, so only quit, with U+0E01, may be
      // named.
      EXPECT_THAT(error.what(), Not(HasSubstr("fine")));
    }
    // A failed build must not leave even a part of the content folder.
    EXPECT_FALSE(exists(wrong.contentDir()));
  }
}

}  // namespace
}  // namespace vorqa::test
