#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/parse.h"
#include "framework/json/json_utils.h"

namespace vorqa::framework {
namespace {

constexpr int kIndent = 2;
/// Deeper nesting is refused, because copying and writing a value recurse.
constexpr int kMaxDepth = 64;
/// Up to here a double holds every integer.
constexpr double kLargestExactInteger = 0x1p53;

template <class Number>
Number RequireNumber(std::string_view text) {
  if (const auto number = ParseNumber<Number>(text)) return *number;
  throw JsonError(fmt::format("\"{}\" is not a number", text));
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  return std::ranges::equal(a, b, {}, lower, lower);
}

/// Looks at the text, since the parser's own callback takes quadratic time over a list of objects.
bool IsNestedTooDeeply(std::string_view text) {
  int depth = 0;
  bool inText = false;
  for (std::size_t i = 0; i < text.size() && depth <= kMaxDepth; ++i) {
    const char c = text[i];
    if (c == '\\') ++i;
    if (c == '"') inText = !inText;
    if (!inText) depth += (c == '[' || c == '{') - (c == ']' || c == '}');
  }
  return depth > kMaxDepth;
}

Json Parse(std::string_view text) {
  if (IsNestedTooDeeply(text)) throw JsonError("the value is nested too deeply");
  try {
    return Json::parse(text);
  } catch (const Json::exception& error) {
    throw JsonError(error.what());
  }
}

std::string Dump(const Json& json, int indent = -1) {
  return json.dump(indent, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

}  // namespace

std::string_view detail_json::TakeName(std::string_view& names) {
  names.remove_prefix(names.find_first_not_of(", "));
  const std::string_view name = names.substr(0, names.find_first_of(", "));
  names.remove_prefix(name.size());
  return name;
}

std::int64_t detail_json::ParseInteger(std::string_view text) {
  return RequireNumber<std::int64_t>(text);
}

JsonWriter JsonWriter::Member(std::string_view name) const {
  return JsonWriter((*json_)[std::string(name)]);
}

JsonWriter JsonWriter::Item() const { return JsonWriter(json_->emplace_back()); }

void JsonWriter::BeginObject() const { *json_ = Json::object(); }
void JsonWriter::BeginArray() const { *json_ = Json::array(); }
void JsonWriter::Set(bool value) const { *json_ = value; }
void JsonWriter::Set(std::int64_t value) const { *json_ = value; }
void JsonWriter::Set(double value) const { *json_ = value; }
void JsonWriter::Set(std::string_view value) const { *json_ = value; }

// Through its shortest text, so that 0.1f is written as 0.1 and not as 0.10000000149011612.
void JsonWriter::Set(float value) const { Set(RequireNumber<double>(fmt::to_string(value))); }

bool JsonReader::IsNull() const { return json_->is_null(); }

std::optional<JsonReader> JsonReader::Member(std::string_view name) const {
  Expect(json_->is_object(), "an object");
  std::optional<JsonReader> nearMatch;
  for (const auto& [key, value] : json_->get_ref<const Json::object_t&>()) {
    if (key == name) return JsonReader(value);
    if (EqualIgnoringCase(key, name)) nearMatch.emplace(value);
  }
  return nearMatch;
}

void JsonReader::ReadCompound(std::string& out) const {
  Expect(json_->is_primitive(), "a text");
  out = json_->is_string() ? json_->get<std::string>() : Dump(*json_);
}

bool JsonReader::AsBool() const {
  if (json_->is_number_integer()) return *json_ != 0;
  Expect(json_->is_boolean(), "true or false");
  return json_->get<bool>();
}

std::int64_t JsonReader::AsInteger() const {
  if (json_->is_number_unsigned()) {
    Expect(std::in_range<std::int64_t>(json_->get<std::uint64_t>()), "a smaller number");
  }
  if (json_->is_number_integer()) return json_->get<std::int64_t>();
  const double number = AsDouble();
  Expect(number == std::trunc(number) && std::abs(number) <= kLargestExactInteger, "an integer");
  return static_cast<std::int64_t>(number);
}

double JsonReader::AsDouble() const {
  Expect(json_->is_number() || json_->is_string(), "a number");
  const double number =
      json_->is_string() ? RequireNumber<double>(json_->get<std::string>()) : json_->get<double>();
  Expect(std::isfinite(number), "a finite number");
  return number;
}

void JsonReader::ForEachItem(const std::function<void(JsonReader)>& visit) const {
  Expect(json_->is_array(), "an array");
  for (const Json& item : *json_) visit(JsonReader(item));
}

void JsonReader::ForEachMember(
    const std::function<void(const std::string&, JsonReader)>& visit) const {
  Expect(json_->is_object(), "an object");
  for (const auto& [key, value] : json_->get_ref<const Json::object_t&>()) {
    visit(key, JsonReader(value));
  }
}

void JsonReader::Expect(bool holds, std::string_view expected) const {
  if (!holds) throw JsonError(fmt::format("expected {}, found {:.40}", expected, Dump(*json_)));
}

void WriteJson(JsonWriter writer, const RawJson& value) { writer.json() = Parse(value.text); }

void ReadJson(JsonReader reader, RawJson& out) { out.text = Dump(reader.json()); }

std::string JsonUtils::WriteDocument(const std::function<void(JsonWriter)>& write,
                                     Formatting formatting) {
  Json document;
  write(JsonWriter(document));
  return formatting == Formatting::Indented ? Dump(document, kIndent) : Dump(document);
}

void JsonUtils::ReadDocument(std::string_view json, const std::function<void(JsonReader)>& read) {
  read(JsonReader(Parse(json)));
}

}  // namespace vorqa::framework
