// What every Python class of the module does with its enumeration's tables:
// construction from a name, str and repr, and checked reads of its
// reference tables.
#pragma once

#include <pybind11/pybind11.h>

#include <cstdint>
#include <string>

#include "table_lookup.h"
#include "velquor/velquor.h"

namespace extension {

// The Python class name and the two tables of each enumeration.
template <typename E>
struct Enumeration;

#define VELQUOR_ENUMERATION(Type, prefix, MEMBERS, field)                      \
  template <>                                                                  \
  struct Enumeration<velquor::Type> {                                          \
    static constexpr const char* name = #Type;                                 \
    static const std::vector<std::string>& names() { return velquor::prefix##_names; } \
    static const std::unordered_map<std::string, velquor::Type>& parse_map() { \
      return velquor::prefix##_parse_map;                                      \
    }                                                                          \
  };
#include "velquor/enumerations.def"
#undef VELQUOR_ENUMERATION

// The name shown for a value that names no member; pybind11's `name` property
// uses the same marker.
inline constexpr const char* no_member_marker = "???";

// Raises ValueError whose message is `text` itself (decoded from UTF-8; bytes
// that are not UTF-8 appear as backslash escapes).
[[noreturn]] void raise_no_member(const char* text);

[[noreturn]] void raise_no_entry(const char* class_name, std::int32_t value);

template <typename E>
E from_name(const char* text) {
  // pybind11's converting pass hands None on as a null text.
  if (text == nullptr) {
    throw pybind11::type_error(std::string(Enumeration<E>::name) +
                               "() takes a member name (str or bytes), not None");
  }
  if (const E* member = parse_entry(Enumeration<E>::parse_map(), text)) return *member;
  raise_no_member(text);
}

template <typename E>
std::string str(const E& value) {
  const std::string* name = table_entry(Enumeration<E>::names(), value);
  return name ? *name : no_member_marker;
}

template <typename E>
std::string repr(const E& value) {
  std::string text = Enumeration<E>::name;
  text += '<';
  text += str(value);
  text += '>';
  return text;
}

// The entry of `value` in a reference table of E; a value with no entry raises
// ValueError naming the class and the value.
template <typename E, typename Table>
const auto& reference_entry(const Table& table, E value) {
  if (const auto* entry = table_entry(table, value)) return *entry;
  raise_no_entry(Enumeration<E>::name, static_cast<std::int32_t>(value));
}

}  // namespace extension
