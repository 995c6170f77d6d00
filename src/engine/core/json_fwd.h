#pragma once

#include <nlohmann/json_fwd.hpp>

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/core/fwd.h"

namespace vorqa::engine {

/// A JSON object's members in the order in which they came. The library's own kind copies every
/// member with all that it holds whenever its list grows, because a pair with a constant name
/// cannot be moved without the risk of throwing; that made parsing a template of a few pages take
/// milliseconds. This one grows its list itself and moves the values over. It is complete wherever
/// <nlohmann/json.hpp> is included.
template <class Key, class T, class Less, class Allocator>
struct OrderedObject : nlohmann::ordered_map<Key, T, Less, Allocator> {
  using Map = nlohmann::ordered_map<Key, T, Less, Allocator>;
  using Map::Map;

  template <class Name>
  T& operator[](Name&& key) {
    MakeRoom();
    return Map::operator[](std::forward<Name>(key));
  }
  template <class Name>
  const T& operator[](Name&& key) const {
    return Map::operator[](std::forward<Name>(key));
  }

  template <class Name>
  std::pair<typename Map::iterator, bool> emplace(Name&& key, T&& value) {
    MakeRoom();
    return Map::emplace(std::forward<Name>(key), std::move(value));
  }

 private:
  void MakeRoom() {
    if (this->size() < this->capacity()) return;
    typename Map::Container larger;
    larger.reserve(std::max<std::size_t>(4, 2 * this->capacity()));
    for (auto& [name, value] : *this) larger.emplace_back(name, std::move(value));
    this->Map::Container::swap(larger);
  }
};

/// JSON that keeps its members in order. Only source files include <nlohmann/json.hpp>.
using Json = nlohmann::basic_json<OrderedObject>;

}  // namespace vorqa::engine
