#pragma once

#include <charconv>
#include <optional>
#include <string_view>

#include "engine/core/fwd.h"

namespace vorqa::engine {

/// The decimal number that the whole text spells; empty when it spells none that fits a T.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  T number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace vorqa::engine
