// The velquor enumeration library: the enumerations and the tables built for
// them when the image is loaded. Every table is read-only once built.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "velquor/defs/instruments.def"

// Item macros that pick the member name out of a list row.
#define VELQUOR_MEMBER_FIELD_1(member, ...) member
#define VELQUOR_MEMBER_FIELD_2(first, member, ...) member
#define VELQUOR_ENUMERATOR_1(...) VELQUOR_MEMBER_FIELD_1(__VA_ARGS__),
#define VELQUOR_ENUMERATOR_2(...) VELQUOR_MEMBER_FIELD_2(__VA_ARGS__),

namespace velquor {

// Scoped, signed 32-bit, members numbered 0 to n-1 in list order.
#define VELQUOR_ENUMERATION(Type, prefix, MEMBERS, field)                      \
  enum class Type : std::int32_t { MEMBERS(VELQUOR_ENUMERATOR_##field) };
#include "velquor/enumerations.def"
#undef VELQUOR_ENUMERATION

// Entry v of prefix_names is the name of member v; prefix_parse_map maps each
// exact name back to its member.
#define VELQUOR_ENUMERATION(Type, prefix, MEMBERS, field)                      \
  extern const std::vector<std::string> prefix##_names;                        \
  extern const std::unordered_map<std::string, Type> prefix##_parse_map;
#include "velquor/enumerations.def"
#undef VELQUOR_ENUMERATION

}  // namespace velquor
