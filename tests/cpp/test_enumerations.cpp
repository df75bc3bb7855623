// The common shape of every enumeration's two tables.
#include <gtest/gtest.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "velquor/velquor.h"

namespace {

// Proves that a names table and its parse map are inverse. Each position must parse back to its
// own number, and the size check then leaves room for exactly extra_keys further keys, since names
// that parse to different values must be distinct.
template <typename E>
void expect_names_and_parse_map_agree(const char* type,
                                      const std::vector<std::string>& names,
                                      const std::unordered_map<std::string, E>& parse_map,
                                      std::size_t extra_keys) {
  SCOPED_TRACE(type);
  EXPECT_EQ(parse_map.size(), names.size() + extra_keys);
  for (std::size_t value = 0; value < names.size(); ++value) {
    const auto found = parse_map.find(names[value]);
    // Fatal, because the next line dereferences the iterator. It leaves only this helper, so the
    // calling test goes on to the next enumeration.
    ASSERT_NE(found, parse_map.end()) << names[value];
    EXPECT_EQ(static_cast<std::size_t>(found->second), value) << names[value];
  }
}

TEST(Enumerations, NamesTableAndParseMapAgreeForEveryValue) {
#define VELQUOR_ENUMERATION(Type, prefix, MEMBERS, field)                      \
  expect_names_and_parse_map_agree(#Type, velquor::prefix##_names,             \
                                   velquor::prefix##_parse_map,                \
                                   std::string(#Type) == "Currency" ? 3 : 0);
#include "velquor/enumerations.def"
#undef VELQUOR_ENUMERATION
}

TEST(Enumerations, MembersAreNumberedInListOrder) {
  EXPECT_EQ(static_cast<int>(velquor::BondType::Municipal), 2);
  EXPECT_EQ(static_cast<int>(velquor::OrderFlag::ImmediateOrCancel), 3);
  EXPECT_EQ(velquor::bond_type_names.at(2), "Municipal");
  EXPECT_EQ(velquor::agriculture_type_names.at(7), "Cotten");
  EXPECT_EQ(velquor::time_in_force_names.at(2), "GoodTillCanceled");
  EXPECT_EQ(velquor::equity_type_names.at(3), "PreferredConvertibleShares");
}

TEST(Enumerations, KeysAreExactText) {
  const auto& bonds = velquor::bond_type_parse_map;
  EXPECT_EQ(bonds.at("Corporate"), velquor::BondType::Corporate);
  for (const char* text : {"corporate", "CORPORATE", " Corporate", "Corporate ", ""}) {
    EXPECT_EQ(bonds.count(text), 0u) << '"' << text << '"';
  }
}

}  // namespace
