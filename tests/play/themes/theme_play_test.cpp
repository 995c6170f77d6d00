/*
 * Supplies the theme tests with catalogues, files to download and ways to work the themes panel.
 * ShipCatalogues rewrites the configuration in a copy of the game's content, which the next launch
 * reads, while Served and Hold decide how the server answers. The remaining methods press buttons,
 * wait for the panel or an ad, and find cells anew by catalogue key, as scrolling gives a cell to
 * other entries.
 */
#include "play/themes/theme_play_test.h"

#include <fmt/ranges.h>

#include <chrono>

#include "engine/assets/content_layout.h"
#include "engine/storage/files.h"
#include "engine/ui/hit_test.h"
#include "framework/json/json_utils.h"
#include "framework/ui/ui_kit.h"
#include "pack/lib/pack.h"
#include "shell/tables/panel_res.h"
#include "support/fixture_content.h"
#include "support/pictures.h"
#include "themes/panel/theme_bg_item.h"

namespace vorqa::test {

using namespace shell;
namespace fs = std::filesystem;

namespace {

template <class Record>
void AddCatalogue(ContentFiles& files, const char* kind, const std::vector<Record>& records) {
  // With no file to change, the catalogue that the game ships stays in force.
  if (records.empty()) return;
  std::map<int, Record> byKey;
  // Keys count from 1 in the order given, whatever the ids: BuiltIn(57) at the front gets key 1.
  for (const Record& record : records) byKey.emplace(byKey.size() + 1, record);
  files[fmt::format("config/Theme{}Config.json", kind)] = JsonUtils::ToJson(byKey);
}

/// Writes a bundle anew with some of its files changed.
void PatchBundle(const fs::path& bundle, const ContentFiles& changes) {
  pack::RewriteBundle(bundle, BuildBundleKey(), [&](ArchiveFile& file) {
    // Files without a change are written back as they were. A change whose path is not in the
    // bundle has no effect; it is not added.
    if (const auto changed = changes.find(file.path); changed != changes.end())
      file.bytes = changed->second;
  });
}

}  // namespace

void ThemePlayTest::ShipCatalogues(const std::vector<ThemeBgConfig>& backgrounds,
                                   const std::vector<ThemeCardBackConfig>& backs,
                                   const std::vector<ThemeCardFaceConfig>& faces) {
  ContentFiles files;
  AddCatalogue(files, "Bg", backgrounds);
  AddCatalogue(files, "CardBack", backs);
  AddCatalogue(files, "CardFace", faces);
  options.contentDir = temp.path() / "content";
  // Works on a copy, so that other tests keep the default content. Copying onto existing files
  // throws, so call this once in a test.
  fs::copy(DefaultContentDir(), options.contentDir, fs::copy_options::recursive);
  PatchBundle(options.contentDir / content_layout::kBundleFolder / "config.ab", files);
}

std::string ThemePlayTest::Png(unsigned rgb) { return PlainTexture(rgb, {136, 201})->EncodePng(); }

std::string ThemePlayTest::BackgroundFile(bool animated) {
  if (!animated) return Png(kPicture);
  // The doubled braces come out as single ones, and the colour is padded to six digits, as in
  // "#ffff00".
  const std::string scene = fmt::format(
      R"({{"name": "scene", "stretch": true, "Image": {{"color": "#{:06x}"}}}})", kAnimated);
  const FixtureContent content({{"standalone/scene/prefab_main_bg.prefab", scene}});
  return ReadFile(content.BundleFile("scene.ab"));
}

ThemeBgConfig ThemePlayTest::Served(int id, bool animated) {
  const std::string path = fmt::format("/{}", id);
  server.Serve(path, BackgroundFile(animated));
  server.Serve(path + "s", Png(kPreview));
  return {.id = id,
          .isAb = animated,
          .url = server.Url(path),
          .sUrl = server.Url(path + "s"),
          .size = 1.5f};
}

void ThemePlayTest::Hold(const ThemeBgConfig& background) {
  // Replaces the reply that Served has set up, so it has to come after Served.
  server.Answer(fmt::format("/{}", background.id),
                {.body = BackgroundFile(background.isAb), .delivery = ServedReply::Delivery::Held});
}

void ThemePlayTest::StartTable() {
  SitDown();
  game->Wait(1);
}

void ThemePlayTest::WatchAd() {
  // Long enough for closing to count as having watched the whole ad.
  game->Wait(3.5);
  // Without an ad on top, the press below would close the game's own panel.
  ASSERT_TRUE(game->runtime().IsCovered());
  game->Press("btn_close");
  game->Wait(1);
}

Pixel ThemePlayTest::TablePixel() { return Screenshot().At(360, 1000); }

void ThemePlayTest::OpenThemes() {
  game->Press("btn_themes");
  game->Wait(0.5);
}

void ThemePlayTest::CloseThemes() {
  game->Press("btn_close");
  // Covers the loading screen that follows a new choice.
  game->Wait(2);
  ASSERT_FALSE(IsShowing(PanelRes::GAME_THEMES));
}

Node* ThemePlayTest::Cell(int key) {
  const Node* panel = UIKit::GetPanel(PanelRes::GAME_THEMES)->node();
  for (const auto* cell : panel->GetAllBelow<themes::ThemeBgItem>()) {
    // Positions count from 0 and keys from 1, so key 4 is at position 3. Cells that are not
    // running are passed over, as their position may be out of date.
    if (cell->IsRunning() && cell->Position() == key - 1) return cell->node();
  }
  return nullptr;
}

std::string ThemePlayTest::Marks(int key) {
  const Node* cell = Cell(key);
  if (!cell) return "no cell";
  std::vector<std::string> shown;
  // The fixed order makes the result comparable as text, for example "ad play progress".
  for (const std::string mark : {"check", "download", "ad", "play"}) {
    if (cell->FindBelow("img_" + mark)->IsActive()) shown.push_back(mark);
  }
  if (cell->FindBelow("progress")->IsActive()) shown.push_back("progress");
  return fmt::format("{}", fmt::join(shown, " "));
}

bool ThemePlayTest::AwaitPreview(int key) {
  const auto* preview = Cell(key)->FindBelow("img_preview")->Get<RawImage>();
  // The texture is looked up on each try, as it is replaced on arrival. A built-in preview does
  // not come from the server and would fail here.
  return Await([&] { return preview->texture->path().starts_with(server.Url()); });
}

void ThemePlayTest::TapCell(int key) {
  // Ends just this method; the caller goes on.
  ASSERT_TRUE(Cell(key)) << key;
  game->Tap(drive::FlipY(*ScreenCenter(Cell(key))));
  game->Wait(0.5);
}

}  // namespace vorqa::test
