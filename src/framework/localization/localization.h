#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "framework/fwd.h"

namespace vorqa::framework {

/// The names are those of the tables, "language/<name>.json"; the numbers are stored.
enum class LanguageType { unKown = -1, English, French, German, Russian, Japanese };

/// The texts that the player reads, in the stored language or else the system's.
namespace Localization {

/// Empty when the table lacks the key.
std::string GetString(std::string_view key);
std::string GetString(int id);

/// The text with the value in place of its "{0}".
template <class T>
std::string Format(std::string_view key, const T& value) {
  return fmt::format(fmt::runtime(GetString(key)), value);
}

LanguageType GetCurrentLangageType();
/// Stores the choice; later lookups use it. Texts already on screen stay as they are.
void SwitchLanguage(LanguageType lanType);

}  // namespace Localization
}  // namespace vorqa::framework
