#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/core/json_fwd.h"
#include "framework/util/enum_name.h"

// How C++ values map to JSON, without the JSON library's header:
//
//   bool, numbers, texts   themselves; an enumeration is its integer
//   std::optional          its value, or null
//   vector, deque          an array
//   map, OrderedMap        an object keyed by the key's text (an enumeration's name)
//   JSON_RECORD            an object
//   anything else          through two functions declared beside the type:
//                          `WriteJson(JsonWriter, const T&)` and `ReadJson(JsonReader, T&)`
namespace vorqa::framework {

/// A text that is no JSON, or JSON of another shape than was asked for.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace detail_json {

template <class T>
concept Record = requires {
  T::kJsonNames;
};
template <class T>
concept Map = requires {
  typename T::mapped_type;
};
template <class T>
concept List = requires(T list) {
  list.emplace_back();
};
template <class T>
concept Optional = std::is_same_v<T, std::optional<typename T::value_type>>;

/// Takes the first name off a list such as "a, b, c".
std::string_view TakeName(std::string_view& names);
std::int64_t ParseInteger(std::string_view text);

template <class T>
T Narrow(std::int64_t value) {
  if (!std::in_range<T>(value)) throw JsonError("a number is out of range");
  return static_cast<T>(value);
}

template <class Key>
std::string KeyText(const Key& key) {
  if constexpr (std::is_enum_v<Key>) {
    return std::string(EnumName(key));
  } else if constexpr (std::is_integral_v<Key>) {
    return std::to_string(key);
  } else {
    return std::string(key);
  }
}

template <class Key>
Key ParseKey(const std::string& text) {
  if constexpr (std::is_enum_v<Key>) {
    const std::optional<Key> named = ParseEnum<Key>(text);
    return named ? *named : static_cast<Key>(Narrow<int>(ParseInteger(text)));
  } else if constexpr (std::is_integral_v<Key>) {
    return Narrow<Key>(ParseInteger(text));
  } else {
    return text;
  }
}

}  // namespace detail_json

/// A place in a JSON document that is being written. Finish one before asking for the next.
class JsonWriter {
 public:
  explicit JsonWriter(Json& json) : json_(&json) {}

  Json& json() const { return *json_; }
  /// A new member of the object here.
  JsonWriter Member(std::string_view name) const;
  /// A new last item of the array here.
  JsonWriter Item() const;

  template <class T>
  void Write(const T& value) const {
    using namespace detail_json;
    if constexpr (std::is_same_v<T, bool> || std::is_floating_point_v<T>) {
      Set(value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
      Set(static_cast<std::int64_t>(value));
    } else if constexpr (requires { WriteJson(*this, value); }) {
      WriteJson(*this, value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      Set(std::string_view(value));
    } else if constexpr (Optional<T>) {
      if (value) Write(*value);
    } else if constexpr (Record<T>) {
      std::string_view names = T::kJsonNames;
      std::apply([&](const auto&... member) { (Member(TakeName(names)).Write(member), ...); },
                 value.JsonMembers());
    } else if constexpr (Map<T>) {
      BeginObject();
      for (const auto& [key, item] : value) Member(KeyText(key)).Write(item);
    } else {
      BeginArray();
      for (const auto& item : value) Item().Write(item);
    }
  }

 private:
  void BeginObject() const;
  void BeginArray() const;
  void Set(bool value) const;
  void Set(std::int64_t value) const;
  void Set(float value) const;
  void Set(double value) const;
  void Set(std::string_view value) const;

  Json* json_;
};

/// A value of a JSON document that is being read. Reading it as what it is not throws JsonError,
/// though numbers and the texts of numbers stand in for each other.
class JsonReader {
 public:
  explicit JsonReader(const Json& json) : json_(&json) {}

  const Json& json() const { return *json_; }
  bool IsNull() const;
  /// The member of the object here, whatever the case of its name.
  std::optional<JsonReader> Member(std::string_view name) const;
  /// An absent member leaves `out` as it is.
  template <class T>
  void ReadMember(std::string_view name, T& out) const {
    if (const auto member = Member(name)) member->Read(out);
  }

  /// Null leaves a text, list, map or record as it is.
  template <class T>
  void Read(T& out) const {
    using namespace detail_json;
    if constexpr (std::is_same_v<T, bool>) {
      out = AsBool();
    } else if constexpr (std::is_enum_v<T>) {
      out = static_cast<T>(Narrow<std::underlying_type_t<T>>(AsInteger()));
    } else if constexpr (std::is_integral_v<T>) {
      out = Narrow<T>(AsInteger());
    } else if constexpr (std::is_floating_point_v<T>) {
      out = static_cast<T>(AsDouble());
    } else if constexpr (requires { ReadJson(*this, out); }) {
      ReadJson(*this, out);
    } else if constexpr (Optional<T>) {
      IsNull() ? out.reset() : Read(out.emplace());
    } else if (!IsNull()) {
      ReadCompound(out);
    }
  }

 private:
  void ReadCompound(std::string& out) const;
  template <detail_json::Record T>
  void ReadCompound(T& out) const {
    std::string_view names = T::kJsonNames;
    std::apply([&](auto&... member) { (ReadMember(detail_json::TakeName(names), member), ...); },
               out.JsonMembers());
  }
  template <detail_json::Map T>
  void ReadCompound(T& out) const {
    out = T();
    ForEachMember([&](const std::string& key, JsonReader item) {
      item.Read(out[detail_json::ParseKey<typename T::key_type>(key)]);
    });
  }
  template <detail_json::List T>
  void ReadCompound(T& out) const {
    out.clear();
    ForEachItem([&](JsonReader item) {
      typename T::value_type value{};
      item.Read(value);
      out.push_back(std::move(value));
    });
  }

  bool AsBool() const;
  std::int64_t AsInteger() const;
  double AsDouble() const;
  void ForEachItem(const std::function<void(JsonReader)>& visit) const;
  void ForEachMember(const std::function<void(const std::string&, JsonReader)>& visit) const;
  void Expect(bool holds, std::string_view expected) const;

  const Json* json_;
};

/// Any JSON value, kept as its text for somebody else to read.
struct RawJson {
  std::string text = "null";
};

void WriteJson(JsonWriter writer, const RawJson& value);
void ReadJson(JsonReader reader, RawJson& out);

}  // namespace vorqa::framework
