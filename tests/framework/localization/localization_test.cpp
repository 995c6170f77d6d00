/*
 * Checks which language is chosen at start, how a switch reaches texts and later runs, and which
 * table answers when a bundle brings another. The fixture packs small tables and a prefab, then
 * restarts the engine on them. Each test looks at the outcome through GetString or the text of a
 * label.
 */
#include "framework/localization/localization.h"

#include "engine/assets/resources.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/template/template.h"
#include "framework/localization/localization_text.h"
#include "framework/resources/asset_bundle_utility.h"
#include "framework/resources/res_load.h"
#include "support/fixture_content.h"

namespace vorqa::test {
namespace {

using Localization::GetString;

/// There is no French table.
class Languages : public EngineTest {
 protected:
  Languages() {
    options.contentDir = content.contentDir();
    Restart();
  }

  FixtureContent content{
      {{"language/English.json", R"({"85": "Undo", "hint": "Hint"})"},
       {"language/German.json", R"({"85": "Zurück", "hint": "Tipp"})"},
       {"language/Russian.json", R"({"85": "Отмена", "hint": "Совет"})"},
       {"builtin/text.prefab", R"({"Label": {}, "LocalizationText": {"Key": "85"}})"}}};
};

TEST_F(Languages, StoredChoiceComesBeforeTheSystemsAndEnglishLast) {
  // The stored name ends in the number of the language: 2 is German, 3 Russian. Spanish and French
  // have no table here and end in English. A name without a number counts as no choice, so the
  // system's Russian holds, while 7 and the overlong number give English.
  const struct {
    const char* system;
    const char* stored;
    LanguageType language;
    const char* text;
  } cases[] = {
      {"ru", nullptr, LanguageType::Russian, "Отмена"},
      {"es", nullptr, LanguageType::English, "Undo"},
      {"fr", nullptr, LanguageType::English, "Undo"},
      {"ru", "LanguageNew2", LanguageType::German, "Zurück"},
      {"ru", "LanguageNew", LanguageType::Russian, "Отмена"},
      {"ru", "LanguageNew7", LanguageType::English, "Undo"},
      {"ru", "LanguageNew99999999999999999999", LanguageType::English, "Undo"},
  };
  for (const auto& [system, stored, language, text] : cases) {
    options.language = system;
    Restart();
    // The choice is stored after the restart but before the language is first asked for. Cases
    // without one come first, because nothing here removes a stored choice again.
    if (stored) GetPreferences().SetString("LanguageNew", stored);
    EXPECT_EQ(Localization::GetCurrentLangageType(), language) << system << (stored ? stored : "");
    EXPECT_EQ(GetString(85), text);
    EXPECT_EQ(GetString("missing"), "");
  }
}

TEST_F(Languages, SwitchHoldsForLaterTextsAndOverARestart) {
  auto* text = LoadResource<Template>("text.prefab")->Instantiate()->Get<LocalizationText>();
  EXPECT_EQ(text->Target().text, "Undo");
  Localization::SwitchLanguage(LanguageType::Russian);
  text->ChangeKey("hint");
  // An empty key leaves the last text standing, so the label still shows the one for "hint".
  text->ChangeKey("");
  EXPECT_EQ(text->Target().text, "Совет");

  RunFrames();
  Restart();
  EXPECT_EQ(GetPreferences().GetString("LanguageNew"), "LanguageNew3");
  EXPECT_EQ(GetString("hint"), "Совет");
}

TEST_F(Languages, BundledTableTakesOverFromTheBuiltInOne) {
  const FixtureContent update(ContentFiles{{"language/English.json", R"({"85": "Take back"})"}});
  ReplaceFile(AssetBundleUtility::GetPersistentDataPath("language.ab"),
              ReadFile(update.BundleFile("language.ab")));
  // A newer file on disk changes nothing by itself; its table takes over once the bundle is
  // loaded.
  EXPECT_EQ(GetString(85), "Undo");

  // The key and the catalogue have to be in place before a bundle can be asked for.
  SetBundleKey(BuildBundleKey());
  ASSERT_TRUE(AssetBundleManager::Instance().Initialize());
  ResLoad::Instance().LoadAssetBundleAsync("language.ab");
  RunFrames(2);
  EXPECT_EQ(GetString(85), "Take back");
}

}  // namespace
}  // namespace vorqa::test
