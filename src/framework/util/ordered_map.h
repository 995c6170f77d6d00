/*
 * Holds its pairs in a vector and searches them from the front, so a lookup takes time in
 * proportion to the size. Iteration is read-only; values are changed through operator[], which
 * adds a missing key at the end.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "framework/fwd.h"

namespace vorqa::framework {

/// A small map that keeps its entries in the order they were added, as a JSON object does.
template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<Key, Value>;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) : entries_(entries) {}

  Value& operator[](const Key& key) {
    // An index outlasts the reallocation that adding may cause, unlike the iterator. With two
    // entries, a missing key gives 2, which is then the new entry's place.
    const auto index = find(key) - begin();
    if (index == std::ssize(entries_)) entries_.emplace_back(key, Value());
    return entries_[index].second;
  }
  const_iterator find(const Key& key) const {
    return std::ranges::find(entries_, key, &value_type::first);
  }
  bool contains(const Key& key) const { return find(key) != end(); }

  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  // Order counts: the same pairs added in another order compare unequal.
  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<value_type> entries_;
};

}  // namespace vorqa::framework
