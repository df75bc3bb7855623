// Checked reads of the library's tables. A Python instance can hold any
// signed 32-bit value, while the tables hold entries for members only, so
// every read by value goes through these and yields null for "no entry".
#pragma once

#include <cstddef>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace extension {

template <typename T, typename E>
const T* table_entry(const std::vector<T>& table, E value) {
  const auto index = static_cast<std::underlying_type_t<E>>(value);
  if (index < 0 || static_cast<std::size_t>(index) >= table.size()) return nullptr;
  return &table[static_cast<std::size_t>(index)];
}

template <typename K, typename T>
const T* table_entry(const std::unordered_map<K, T>& table, K key) {
  const auto found = table.find(key);
  return found == table.end() ? nullptr : &found->second;
}

// The member an exact text names in a parse map, or null.
template <typename E>
const E* parse_entry(const std::unordered_map<std::string, E>& parse_map,
                     const std::string& text) {
  const auto found = parse_map.find(text);
  return found == parse_map.end() ? nullptr : &found->second;
}

}  // namespace extension
