// The functions behind the members of the Python classes. Each is a thin
// instance of the generic path in enumeration.h.
#pragma once

#include <string>
#include <vector>

#include "enumeration.h"

namespace extension {

// prefix_from_name, prefix_str and prefix_repr of every enumeration.
#define VELQUOR_ENUMERATION(Type, prefix, MEMBERS, field)                      \
  inline velquor::Type prefix##_from_name(const char* text) {                  \
    return from_name<velquor::Type>(text);                                     \
  }                                                                            \
  inline std::string prefix##_str(const velquor::Type& value) { return str(value); } \
  inline std::string prefix##_repr(const velquor::Type& value) { return repr(value); }
#include "velquor/enumerations.def"
#undef VELQUOR_ENUMERATION

// Exchanges.
inline velquor::ExchangeCode exchange_code_operating_mic(const velquor::ExchangeCode& code) {
  return reference_entry(velquor::exchange_operating_mics, code);
}
inline std::string exchange_code_exchange_name(const velquor::ExchangeCode& code) {
  return reference_entry(velquor::exchange_display_names, code);
}
inline std::string exchange_code_standard_getter(const pybind11::object&) {
  return velquor::exchange_code_standard;
}

// Countries: CountryCode v and CountryCode3 v are one country, so both classes
// read the same entries, and converting keeps the value.
template <typename From, typename To>
To country_code_convert(const From& country) {
  return static_cast<To>(country);
}
template <typename Country>
std::string country_code_flag(const Country& country) {
  return reference_entry(velquor::country_flags, country);
}
template <typename Country>
std::string country_code_country_name(const Country& country) {
  return reference_entry(velquor::country_display_names, country);
}
inline std::string country_code_standard_getter(const pybind11::object&) {
  return velquor::country_code_standard;
}

// Currencies.
inline std::string currency_currency_name(const velquor::Currency& currency) {
  return reference_entry(velquor::currency_display_names, currency);
}
inline std::string currency_standard_getter(const pybind11::object&) {
  return velquor::currency_standard;
}

// GICS navigation: one level down (a new list) or up.
inline std::vector<velquor::IndustryGroup> sector_industry_groups(const velquor::Sector& sector) {
  return reference_entry(velquor::sector_children, sector);
}
inline velquor::Sector industry_group_sector(const velquor::IndustryGroup& group) {
  return reference_entry(velquor::industry_group_parent, group);
}
inline std::vector<velquor::Industry> industry_group_industries(
    const velquor::IndustryGroup& group) {
  return reference_entry(velquor::industry_group_children, group);
}
inline velquor::IndustryGroup industry_industry_group(const velquor::Industry& industry) {
  return reference_entry(velquor::industry_parent, industry);
}
inline std::vector<velquor::SubIndustry> industry_subindustries(
    const velquor::Industry& industry) {
  return reference_entry(velquor::industry_children, industry);
}
inline velquor::Industry subindustry_industry(const velquor::SubIndustry& subindustry) {
  return reference_entry(velquor::subindustry_parent, subindustry);
}

}  // namespace extension
