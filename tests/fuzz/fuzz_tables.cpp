// Fuzzes every read of a table by value through the module's checked accessor
// with arbitrary 32-bit values (each 4 bytes of input are one value). A value
// naming a member gives that member's entry; any other value gives null and
// reads nothing.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "table_lookup.h"
#include "velquor/velquor.h"

namespace {

// The member count of each enumeration: the size of its names table.
template <typename E>
std::size_t member_count();
#define VELQUOR_ENUMERATION(Type, prefix, MEMBERS, field)                      \
  template <>                                                                  \
  std::size_t member_count<velquor::Type>() {                                  \
    return velquor::prefix##_names.size();                                     \
  }
#include "velquor/enumerations.def"
#undef VELQUOR_ENUMERATION

[[noreturn]] void fail(const char* table, const char* what, std::int32_t value) {
  std::fprintf(stderr, "%s: %s for value %d\n", table, what, value);
  std::abort();
}

template <typename E>
bool names_member(std::int32_t value) {
  return value >= 0 && static_cast<std::size_t>(value) < member_count<E>();
}

template <typename E, typename T>
void check(const char* table_name, const std::vector<T>& table, std::int32_t value) {
  if (table.size() != member_count<E>()) fail(table_name, "is not one entry per member", value);
  const T* entry = extension::table_entry(table, static_cast<E>(value));
  if (names_member<E>(value)) {
    if (entry != &table[static_cast<std::size_t>(value)]) fail(table_name, "wrong entry", value);
  } else if (entry != nullptr) {
    fail(table_name, "entry for a value naming no member", value);
  }
}

template <typename E, typename T>
void check(const char* table_name, const std::unordered_map<E, T>& table, std::int32_t value) {
  const E key = static_cast<E>(value);
  const T* entry = extension::table_entry(table, key);
  if (names_member<E>(value)) {
    // Every member has an entry in each reference table of its enumeration.
    if (entry == nullptr || entry != &table.at(key)) fail(table_name, "wrong entry", value);
  } else if (entry != nullptr) {
    fail(table_name, "entry for a value naming no member", value);
  }
}

void check_every_table(std::int32_t value) {
  using namespace velquor;
#define VELQUOR_ENUMERATION(Type, prefix, MEMBERS, field)                      \
  check<Type>(#prefix "_names", prefix##_names, value);
#include "velquor/enumerations.def"
#undef VELQUOR_ENUMERATION
  // CountryCode v and CountryCode3 v read the same country entries.
  check<CountryCode>("country_flags", country_flags, value);
  check<CountryCode3>("country_flags", country_flags, value);
  check<CountryCode>("country_display_names", country_display_names, value);
  check<CountryCode3>("country_display_names", country_display_names, value);
  check<Currency>("currency_display_names", currency_display_names, value);
  check("exchange_operating_mics", exchange_operating_mics, value);
  check("exchange_display_names", exchange_display_names, value);
  check("exchange_countries", exchange_countries, value);
  check("sector_children", sector_children, value);
  check("industry_group_parent", industry_group_parent, value);
  check("industry_group_children", industry_group_children, value);
  check("industry_parent", industry_parent, value);
  check("industry_children", industry_children, value);
  check("subindustry_parent", subindustry_parent, value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (std::size_t offset = 0; offset < size; offset += 4) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, data + offset, size - offset < 4 ? size - offset : 4);
    std::int32_t value;
    std::memcpy(&value, &bits, sizeof value);
    check_every_table(value);
  }
  return 0;
}
