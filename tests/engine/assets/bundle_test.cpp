/*
 * Packs small sets of files into bundles and checks what can be loaded from them, what is refused
 * and how long assets live. Start packs the files and restarts the engine on them, and Open reads
 * one bundle from disk. The tests then drop bundles or templates and look at what the remaining
 * pointers still hold.
 */
#include "engine/assets/bundle.h"

#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/draw/texture.h"
#include "engine/scene/node.h"
#include "engine/storage/files.h"
#include "engine/template/template.h"
#include "support/fixture_content.h"

namespace vorqa::test {
namespace {

class Bundles : public EngineTest {
 protected:
  // The content is packed and its folder entered in the options before Restart, so that the engine
  // comes up with it.
  void Start(const ContentFiles& files) {
    content.Pack(files);
    options.contentDir = content.contentDir();
    Restart();
    SetBundleKey(BuildBundleKey());
  }

  std::shared_ptr<Bundle> Open(std::string_view name) {
    return Bundle::FromFile(content.BundleFile(name));
  }

  FixtureContent content;
};

TEST_F(Bundles, HandOutOneAssetOfItsKindThatOutlivesThem) {
  Start({{"card/back.svg", PlainSvg(6, 4)}, {"card/notes.txt", "text"}});
  auto bundle = Open("card.ab");
  // The drawing goes in as SVG and is asked for as PNG. Its size stays 6 by 4, while its pixels
  // number 12 by 8, two for each unit.
  const auto back = bundle->Load<Texture>("card/back.png");
  ASSERT_TRUE(back);
  EXPECT_EQ(FindAsset("card/back.png"), back);
  EXPECT_EQ(bundle->Load<TextAsset>("card/notes.txt")->text(), "text");
  // An asset of another kind gives an empty pointer, and so does a name that differs only in its
  // case.
  EXPECT_FALSE(bundle->Load<TextAsset>("card/back.png"));
  EXPECT_FALSE(bundle->Load("card/Back.png"));

  // Without its bundle the asset can no longer be found by name, but whoever holds it can still
  // use it, pixels included.
  bundle.reset();
  EXPECT_FALSE(FindAsset("card/back.png"));
  EXPECT_EQ(back->Size(), Vec2(6, 4));
  EXPECT_EQ(back->ReadPixels().size(), IVec2(12, 8));
}

TEST_F(Bundles, RefuseEveryCutOrAlteredFileAndAnotherKey) {
  Start({{"card/notes.txt", "a secret"}});
  const std::string sealed = ReadFile(content.BundleFile("card.ab"));
  EXPECT_EQ(sealed.find("secret"), sealed.npos);
  ASSERT_TRUE(Bundle::FromBytes("whole", sealed));

  // Each position is tried twice: once with the lowest bit of that byte flipped and once with the
  // file ending before it. The cuts run from an empty file to one that lacks only its last byte.
  for (std::size_t at = 0; at < sealed.size(); ++at) {
    std::string altered = sealed;
    altered[at] ^= 1;
    EXPECT_FALSE(Bundle::FromBytes("altered", altered)) << at;
    EXPECT_FALSE(Bundle::FromBytes("cut", sealed.substr(0, at))) << at;
  }
  // Every refusal logs one problem, so a file of 100 bytes gives 200. The count is taken before
  // the refusals below add theirs.
  EXPECT_EQ(log.Problems().size(), 2 * sealed.size());
  EXPECT_FALSE(Open("missing.ab"));
  for (const char* key : {"0123456789abcdef", ""}) {
    SetBundleKey(key);
    EXPECT_FALSE(Open("card.ab")) << key;
  }
}

TEST_F(Bundles, TemplateKeepsTheAssetsOfItsOwnBundleAndOfOthers) {
  const std::string prefab = R"({"SpriteRenderer": {"sprite": "face.png"}, "children": [
      {"name": "shared", "SpriteRenderer": {"sprite": "common/dot.png"}}]})";
  Start({{"standalone/one/a.prefab", prefab},
         {"standalone/one/face.svg", PlainSvg(1, 1)},
         {"standalone/two/face.svg", PlainSvg(2, 2)},
         {"common/dot.svg", PlainSvg(3, 3)}});
  std::vector open = {Open("one.ab"), Open("two.ab"), Open("common.ab")};
  const auto loaded = open[0]->Load<Template>("a.prefab");
  // The bundles are gone before the template is instantiated, so the sprites must be held by the
  // template.
  open.clear();

  const Node* node = loaded->Instantiate();
  // Both one.ab and two.ab have a face.png. The size 1 by 1 shows that the template took the one
  // from its own bundle and not the 2 by 2 one.
  EXPECT_EQ(node->Get<SpriteRenderer>()->sprite->Size(), Vec2(1, 1));
  EXPECT_EQ(node->Find("shared")->Get<SpriteRenderer>()->sprite->Size(), Vec2(3, 3));
}

TEST_F(Bundles, TemplatesThatNameEachOtherAreFreed) {
  Start({{"ui/a.prefab", R"({"Link": {"to": "ui/b.prefab"}})"},
         {"ui/b.prefab", R"({"Link": {"to": "ui/a.prefab"}})"}});
  // The temporary bundle and the returned pointer end with this statement. If the two templates
  // owned each other, neither would be freed and the weak pointer would not expire.
  const std::weak_ptr<Asset> loaded = Open("ui.ab")->Load("ui/a.prefab");
  EXPECT_TRUE(loaded.expired());
}

TEST_F(Bundles, ShareWhatIsAlsoBuiltInUnlessItDiffers) {
  Start({{"builtin/loading.prefab", R"({"SpriteRenderer": {"sprite": "common/logo.png"}})"},
         {"common/logo.svg", PlainSvg(2, 2)},
         {"common/other.svg", PlainSvg(2, 2)},
         {"config/a.json", "[1]"},
         {"config/deep/b.json", "[1]"}});
  // The logo is built in because a built-in template names it; common/other.svg and the deeper
  // config file are not.
  EXPECT_THAT(ResourcePaths(),
              testing::ElementsAre("common/logo.png", "config/a.json", "loading.prefab"));
  // Compares pointers: equal content is one asset, not two copies.
  EXPECT_EQ(Open("common.ab")->Load("common/logo.png"), LoadResource("common/logo.png"));

  // A bundle with other content under the same name hands out its own text and leaves the built-in
  // one as it was.
  const FixtureContent update(ContentFiles{{"config/a.json", "[2]"}});
  const auto newer = Bundle::FromFile(update.BundleFile("config.ab"));
  EXPECT_EQ(newer->Load<TextAsset>("config/a.json")->text(), "[2]");
  EXPECT_EQ(LoadResource<TextAsset>("config/a.json")->text(), "[1]");
}

}  // namespace
}  // namespace vorqa::test
