#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "framework/fwd.h"

// The names of a scoped enumeration's values, as declared, for reports and JSON keys. They are read
// from the compiler's own text of a function's signature, so no second list can fall out of step.
namespace vorqa::framework {

namespace detail_enum {

inline constexpr int kLowest = -1;
inline constexpr int kCount = 40;

template <auto Value>
constexpr auto Signature() {
  return __PRETTY_FUNCTION__;  // "... Value = vorqa::Suit::Club]", or "... (vorqa::Suit)9]"
}

constexpr std::string_view LastName(std::string_view signature) {
  signature.remove_suffix(1);
  const std::size_t before = signature.find_last_of(":)");
  return signature[before] == ':' ? signature.substr(before + 1) : std::string_view();
}

template <class Enum>
inline constexpr auto kNames = []<int... Index>(std::integer_sequence<int, Index...>) {
  return std::array{LastName(Signature<static_cast<Enum>(kLowest + Index)>())...};
}
(std::make_integer_sequence<int, kCount>());

}  // namespace detail_enum

/// The name of a value from -1 to 38; empty when it has none.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
  const int index = static_cast<int>(value) - detail_enum::kLowest;
  return index >= 0 && index < detail_enum::kCount ? detail_enum::kNames<Enum>[index] : "";
}

template <class Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
  for (int index = 0; index < detail_enum::kCount && !name.empty(); ++index) {
    if (detail_enum::kNames<Enum>[index] == name) {
      return static_cast<Enum>(detail_enum::kLowest + index);
    }
  }
  return std::nullopt;
}

}  // namespace vorqa::framework
