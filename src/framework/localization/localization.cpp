#include "framework/localization/localization.h"

#include <fmt/format.h>

#include <map>
#include <optional>

#include "engine/assets/resources.h"
#include "engine/core/parse.h"
#include "engine/device/device.h"
#include "engine/storage/preferences.h"
#include "framework/json/json_utils.h"
#include "framework/resources/res_load.h"
#include "framework/util/enum_name.h"

namespace vorqa::framework::Localization {
namespace {

/// The preference's key, and the start of its value: "LanguageNew3" is Russian.
constexpr std::string_view kPreference = "LanguageNew";

LanguageType SystemLanguage() {
  const std::string code = GetDevice().SystemLanguage();
  if (code == "fr") return LanguageType::French;
  if (code == "de") return LanguageType::German;
  if (code == "ru") return LanguageType::Russian;
  if (code == "ja") return LanguageType::Japanese;
  return LanguageType::English;
}

/// The number that a stored text's digits spell, if it has any.
std::optional<LanguageType> getLanguageTypeByName(std::string text) {
  std::erase_if(text, [](char c) { return c < '0' || c > '9'; });
  if (text.empty()) return std::nullopt;
  return static_cast<LanguageType>(ParseNumber<int>(text).value_or(0));
}

LanguageType InitLocalLanguageType() {
  const auto stored = getLanguageTypeByName(GetPreferences().GetString(kPreference));
  return stored ? *stored : SystemLanguage();
}

void SetLocalLanguageType(LanguageType lanType) {
  GetPreferences().SetString(kPreference,
                             fmt::format("{}{}", kPreference, static_cast<int>(lanType)));
}

/// The current language's texts, read on first use.
class Table {
 public:
  static Table& Current() {
    Table& table = Service<Table>();
    if (table.language == LanguageType::unKown || table.IsOutdated()) table.LoadLocalLanguageFile();
    return table;
  }

  LanguageType language = LanguageType::unKown;
  std::map<std::string, std::string> texts;

 private:
  void LoadLocalLanguageFile() {
    if (!Read(InitLocalLanguageType())) Read(LanguageType::English);
  }

  bool Read(LanguageType wanted) {
    language = wanted;
    path_ = fmt::format("language/{}.json", EnumName(wanted));
    source_ = Bundled();
    if (!source_) source_ = LoadResource<TextAsset>(path_);
    texts.clear();
    return source_ && JsonUtils::FormJson(source_->text(), texts);
  }

  std::shared_ptr<TextAsset> Bundled() const {
    return ResLoad::Instance().GetAssetCache<TextAsset>(path_);
  }

  /// The loading screen reads the built-in table; a downloaded bundle may bring another.
  bool IsOutdated() const {
    const auto bundled = Bundled();
    return bundled && bundled != source_;
  }

  std::string path_;
  std::shared_ptr<TextAsset> source_;
};

}  // namespace

std::string GetString(std::string_view key) {
  const auto& texts = Table::Current().texts;
  const auto found = texts.find(std::string(key));
  return found == texts.end() ? "" : found->second;
}

std::string GetString(int id) { return GetString(std::to_string(id)); }

LanguageType GetCurrentLangageType() { return Table::Current().language; }

void SwitchLanguage(LanguageType lanType) {
  SetLocalLanguageType(lanType);
  Service<Table>().language = LanguageType::unKown;
}

}  // namespace vorqa::framework::Localization
