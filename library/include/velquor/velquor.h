// The velquor enumeration library: the enumerations and the tables built for
// them when the image is loaded. Every table is read-only once built.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "velquor/defs/countries.def"
#include "velquor/defs/currencies.def"
#include "velquor/defs/exchanges.def"
#include "velquor/defs/gics.def"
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

// Countries: entry v of each table belongs to CountryCode v and CountryCode3 v.
extern const std::string country_code_standard;
extern const std::vector<std::string> country_flags;  // base64 PNG text; XX's is empty
extern const std::vector<std::string> country_display_names;

// Currencies: entry v belongs to Currency v.
extern const std::string currency_standard;
extern const std::vector<std::string> currency_display_names;

// Exchanges.
extern const std::string exchange_code_standard;
extern const std::unordered_map<ExchangeCode, ExchangeCode> exchange_operating_mics;
extern const std::unordered_map<ExchangeCode, std::string> exchange_display_names;
extern const std::unordered_map<ExchangeCode, CountryCode> exchange_countries;

// GICS links: each parent's children in ascending order, each child's parent.
extern const std::unordered_map<Sector, std::vector<IndustryGroup>> sector_children;
extern const std::unordered_map<IndustryGroup, Sector> industry_group_parent;
extern const std::unordered_map<IndustryGroup, std::vector<Industry>> industry_group_children;
extern const std::unordered_map<Industry, IndustryGroup> industry_parent;
extern const std::unordered_map<Industry, std::vector<SubIndustry>> industry_children;
extern const std::unordered_map<SubIndustry, Industry> subindustry_parent;

}  // namespace velquor
