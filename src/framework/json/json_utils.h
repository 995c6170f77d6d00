#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/json/json_record.h"
#include "framework/json/json_value.h"

/// JSON text to and from the values that json_value.h lists.
namespace vorqa::framework::JsonUtils {

enum class Formatting { None, Indented };

/// The text of the document that `write` fills.
std::string WriteDocument(const std::function<void(JsonWriter)>& write, Formatting formatting);
/// Parses the text and hands it to `read`. Throws JsonError.
void ReadDocument(std::string_view json, const std::function<void(JsonReader)>& read);

template <class T>
std::string ToJson(const T& value, Formatting formatting = Formatting::None) {
  return WriteDocument([&](JsonWriter writer) { writer.Write(value); }, formatting);
}

/// Throws JsonError when the text is malformed, of another shape, or null (unless T is an
/// optional).
template <class T>
T FormJson(std::string_view json) {
  T value{};
  ReadDocument(json, [&](JsonReader reader) {
    if (reader.IsNull() && !detail_json::Optional<T>) throw JsonError("the value is null");
    reader.Read(value);
  });
  return value;
}

/// Tells whether the text could be read; if not, `data` is a default T.
template <class T>
bool FormJson(std::string_view json, T& data) {
  try {
    data = FormJson<T>(json);
    return true;
  } catch (const JsonError&) {
    data = T();
    return false;
  }
}

/// A stack, whose top is the vector's back, is written from the top down.
template <class T>
std::string ToJsonOfStack(const std::vector<T>& stack) {
  return ToJson(std::vector<T>(stack.rbegin(), stack.rend()));
}

template <class T>
std::vector<T> FormJsonOfStack(std::string_view json) {
  auto stack = FormJson<std::vector<T>>(json);
  std::ranges::reverse(stack);
  return stack;
}

}  // namespace vorqa::framework::JsonUtils
