// Tests of the country, currency, exchange and GICS tables of the velquor
// library: names tables, parse maps, reference tables and the GICS links.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "velquor/velquor.h"

namespace {

using namespace velquor;

// Turns an enumerator into its number, so that it can index a names table, be compared with a
// literal and print readably when a check fails.
template <class E>
int V(E e) {
  return static_cast<int>(e);
}

// The inverse of V. It checks no range, so callers pass numbers they have already bounded by a
// table size or a loop limit.
template <class E>
E Of(int v) {
  return static_cast<E>(v);
}

// The cast matters where plain char is signed: byte 0xC3 would then be negative, compare below
// 0x80 and pass as ASCII.
bool IsAscii(const std::string& s) {
  return std::all_of(s.begin(), s.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Checks the shape shared by every names table and parse map: n entries,
// distinct names, each name parsing back to its own value, and no key other
// than the names and the given aliases (alias text -> value).
template <class E>
void ExpectNamesAndParseMap(const char* what, const std::vector<std::string>& names,
                            const std::unordered_map<std::string, E>& parse_map,
                            std::size_t n,
                            const std::map<std::string, int>& aliases = {}) {
  SCOPED_TRACE(what);
  // Fatal, because the loop below indexes names up to n - 1. A failure returns from this helper
  // only, so the test still checks the remaining tables.
  ASSERT_EQ(names.size(), n);
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), n);
  // Together with the two loops this also proves that no alias is absent: the n distinct names
  // take n keys, and the reverse loop accepts nothing but aliases for the remaining aliases.size()
  // keys.
  EXPECT_EQ(parse_map.size(), n + aliases.size());
  for (std::size_t v = 0; v < n; ++v) {
    auto it = parse_map.find(names[v]);
    ASSERT_NE(it, parse_map.end()) << names[v];
    EXPECT_EQ(V(it->second), static_cast<int>(v)) << names[v];
  }
  // The reverse direction, from key to value. An alias is compared with its given number, because
  // the names table holds the main code at that position and not the alias text.
  for (const auto& [key, value] : parse_map) {
    auto alias = aliases.find(key);
    if (alias != aliases.end()) {
      EXPECT_EQ(V(value), alias->second) << key;
    } else {
      // Both bounds are fatal because the value is about to index names.
      ASSERT_GE(V(value), 0) << key;
      ASSERT_LT(V(value), static_cast<int>(n)) << key;
      EXPECT_EQ(names[V(value)], key);
    }
  }
}

// Uses count, which works on a const map and neither inserts nor throws for an absent text. The
// quotes in the message make leading and trailing spaces visible.
template <class E>
void ExpectNotKeys(const std::unordered_map<std::string, E>& parse_map,
                   const std::vector<std::string>& texts) {
  for (const auto& t : texts) EXPECT_EQ(parse_map.count(t), 0u) << '"' << t << '"';
}

// ---------------------------------------------------------------------------
// Names tables and parse maps

TEST(ReferenceNames, EveryNameParsesBackAndNothingElseIsAKey) {
  ExpectNamesAndParseMap("CountryCode", country_code_names, country_code_parse_map, 250);
  ExpectNamesAndParseMap("CountryCode3", country_code3_names, country_code3_parse_map, 250);
  // The aliases share values with main codes, so the map has 183 + 3 = 186 keys. For example, EUr
  // and EUX both give 49, while names[49] is EUX.
  ExpectNamesAndParseMap("Currency", currency_names, currency_parse_map, 183,
                         {{"EUr", 49}, {"GBp", 53}, {"USd", 152}});
  ExpectNamesAndParseMap("ExchangeCode", exchange_code_names, exchange_code_parse_map, 96);
  ExpectNamesAndParseMap("Sector", sector_names, sector_parse_map, 11);
  ExpectNamesAndParseMap("IndustryGroup", industry_group_names, industry_group_parse_map, 25);
  ExpectNamesAndParseMap("Industry", industry_names, industry_parse_map, 74);
  ExpectNamesAndParseMap("SubIndustry", subindustry_names, subindustry_parse_map, 163);
}

TEST(ReferenceNames, StandardNames) {
  EXPECT_EQ(country_code_standard, "ISO3166");
  EXPECT_EQ(currency_standard, "ISO4217");
  EXPECT_EQ(exchange_code_standard, "ISO10383");
}

// ---------------------------------------------------------------------------
// Country codes

TEST(CountryCodes, AnchorsByValue) {
  struct Case {
    int value;
    const char* code;
    const char* code3;
  };
  const Case cases[] = {
      {0, "AD", "AND"},   {1, "AE", "ARE"},   {2, "AF", "AFG"},   {14, "AX", "ALA"},
      {37, "CA", "CAN"},  {42, "CH", "CHE"},  {76, "GB", "GBR"},  {89, "GS", "SGS"},
      {118, "KM", "COM"}, {120, "KP", "PRK"}, {123, "KY", "CYM"}, {179, "PM", "SPM"},
      {189, "RS", "SRB"}, {215, "TF", "ATF"}, {232, "US", "USA"}, {243, "WS", "WSM"},
      {244, "XX", "XXX"}, {245, "YE", "YEM"}, {246, "YT", "MYT"}, {249, "ZW", "ZWE"},
  };
  // The sizes are fatal checks because the cases index both vectors directly, up to value 249.
  ASSERT_EQ(country_code_names.size(), 250u);
  ASSERT_EQ(country_code3_names.size(), 250u);
  for (const auto& c : cases) {
    EXPECT_EQ(country_code_names[c.value], c.code) << c.value;
    EXPECT_EQ(country_code3_names[c.value], c.code3) << c.value;
  }
}

// Checks the two code lists row by row: letter case and length for each code, strict order for the
// alpha-2 list, and the alignment of one list with the other.
TEST(CountryCodes, ShapeAndOrder) {
  ASSERT_EQ(country_code_names.size(), 250u);
  ASSERT_EQ(country_code3_names.size(), 250u);
  auto upper = [](const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
  };
  std::vector<int> first_letters_differ;
  for (int v = 0; v < 250; ++v) {
    const std::string& a2 = country_code_names[v];
    const std::string& a3 = country_code3_names[v];
    EXPECT_TRUE(a2.size() == 2 && upper(a2)) << v << " " << a2;
    EXPECT_TRUE(a3.size() == 3 && upper(a3)) << v << " " << a3;
    // Strictly ascending order also rules out duplicates. Row 0 has no predecessor to compare
    // with.
    if (v > 0) {
      EXPECT_LT(country_code_names[v - 1], a2) << v;
    }
    // The shape checks above do not stop the loop, so an empty code can reach this line and is
    // left out of the comparison.
    if (!a2.empty() && !a3.empty() && a2[0] != a3[0]) first_letters_differ.push_back(v);
  }
  // These are the rows whose two codes start with different letters, such as 89 with GS and SGS.
  // If one list slipped a row against the other, rows where the first letter changes would join
  // the result, so this guards the pairing of the lists.
  EXPECT_EQ(first_letters_differ, (std::vector<int>{89, 118, 120, 123, 179, 189, 215, 246}));
  // The alpha-3 list follows the alpha-2 order, so it is not sorted itself.
  EXPECT_LT(V(country_code3_parse_map.at("ARE")), V(country_code3_parse_map.at("AFG")));
  // The same effect further down: YE is 245 and YT is 246, so YEM comes before MYT.
  EXPECT_LT(V(country_code3_parse_map.at("YEM")), V(country_code3_parse_map.at("MYT")));
}

TEST(CountryCodes, ParseMapsAreExactAndDisjoint) {
  EXPECT_EQ(V(country_code_parse_map.at("US")), 232);
  EXPECT_EQ(V(country_code3_parse_map.at("USA")), 232);
  EXPECT_EQ(V(country_code3_parse_map.at("CHE")), 42);
  // Each map takes codes of its own length only. XX is a key here and XXX a key of the alpha-3
  // map, both for value 244, so each is listed as rejected by the other map.
  ExpectNotKeys(country_code_parse_map,
                {"us", "Us", "USA", "840", "US ", " US", "", "XK", "UK", "EU", "XXX"});
  ExpectNotKeys(country_code3_parse_map, {"US", "usa", "USA ", "", "XKX", "UK", "EU", "XX"});
  for (const auto& kv : country_code_parse_map)
    EXPECT_EQ(country_code3_parse_map.count(kv.first), 0u) << kv.first;
}

// ---------------------------------------------------------------------------
// Country display names and flags

TEST(CountryDisplayNames, AnchorsByValue) {
  // Names are spelled as UTF-8 bytes. A hex escape takes in every hex digit that follows it, so
  // the "a" after \xA7 in value 52 is written \x61; written plainly it would become part of the
  // escape. Letters such as "l" or "r" end an escape by themselves and need no such care.
  const std::pair<int, const char*> cases[] = {
      {0, "Andorra"},
      {14, "\xC3\x85land Islands"},
      {25, "Saint Barth\xC3\xA9lemy"},
      {37, "Canada"},
      {38, "Cocos (Keeling) Islands"},
      {39, "Democratic Republic of the Congo"},
      {41, "Congo"},
      {43, "C\xC3\xB4te d'Ivoire"},
      {52, "Cura\xC3\xA7\x61o"},
      {76, "United Kingdom of Great Britain and Northern Ireland"},
      {147, "Macao"},
      {180, "Pitcairn"},
      {187, "R\xC3\xA9union"},
      {190, "Russian Federation"},
      {198, "Saint Helena, Ascension and Tristan da Cunha"},
      {208, "Sao Tome and Principe"},
      {224, "T\xC3\xBCrkiye"},
      {232, "United States of America"},
      {235, "Vatican City"},
      {239, "U.S. Virgin Islands"},
      {240, "Viet Nam"},
      {244, "Uncategorized"},
      {249, "Zimbabwe"},
  };
  ASSERT_EQ(country_display_names.size(), 250u);
  for (const auto& [v, name] : cases) EXPECT_EQ(country_display_names[v], name) << v;
}

// Gathers facts about the whole table in one pass and compares them afterwards, so that an edit to
// any name shows up as a changed position, length or character class.
TEST(CountryDisplayNames, TextInvariants) {
  ASSERT_EQ(country_display_names.size(), 250u);
  std::set<std::string> distinct;
  std::vector<int> non_ascii, punctuated;
  std::size_t longest = 0;
  int longest_at = -1;
  for (int v = 0; v < 250; ++v) {
    const std::string& name = country_display_names[v];
    EXPECT_FALSE(name.empty()) << v;
    distinct.insert(name);
    // Sizes are bytes, not characters. The strict comparison keeps the first of equally long
    // names, so longest_at is well defined.
    if (name.size() > longest) longest = name.size(), longest_at = v;
    // The two lists exclude each other: a name with a non-ASCII byte is not tested for
    // punctuation. Value 43, Côte d'Ivoire, is therefore listed as non-ASCII only, despite its
    // apostrophe.
    if (!IsAscii(name)) {
      non_ascii.push_back(v);
    } else if (!std::all_of(name.begin(), name.end(), [](char c) {
                 return c == ' ' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
               })) {
      punctuated.push_back(v);
    }
  }
  EXPECT_EQ(distinct.size(), 250u);
  EXPECT_EQ(longest, 52u);
  EXPECT_EQ(longest_at, 76);
  EXPECT_EQ(non_ascii, (std::vector<int>{14, 25, 43, 52, 187, 224}));
  EXPECT_EQ(punctuated, (std::vector<int>{38, 92, 198, 220, 239}));
  // Türkiye: 7 characters in 8 bytes; Åland begins with C3 85.
  EXPECT_EQ(country_display_names[224].size(), 8u);
  // The two bytes of "ü" follow the one-byte "T", so they start at offset 1.
  EXPECT_EQ(country_display_names[224].substr(1, 2), "\xC3\xBC");
  EXPECT_EQ(country_display_names[14].substr(0, 2), "\xC3\x85");
}

TEST(CountryFlags, OnlyTheCatchAllIsEmpty) {
  ASSERT_EQ(country_flags.size(), 250u);
  // Checks both directions at once: value 244, whose code is XX, must have an empty flag, and the
  // other 249 values must not.
  for (int v = 0; v < 250; ++v) EXPECT_EQ(country_flags[v].empty(), v == 244) << v;
}

// ---------------------------------------------------------------------------
// Currencies

TEST(Currencies, AnchorsByValue) {
  struct Case {
    int value;
    const char* code;
    const char* display;
  };
  const Case cases[] = {
      {0, "AED", "United Arab Emirates dirham"},
      {40, "CZK", "Czech koruna"},
      {48, "EUR", "Euro"},
      {49, "EUX", "Euro (cents)"},
      {52, "GBP", "Pound sterling"},
      {53, "GBX", "Penny sterling"},
      {130, "SLE", "Sierra Leonean leone"},
      {131, "SLL", "Sierra Leonean leone"},
      {150, "USD", "United States dollar"},
      {151, "USN", "United States dollar"},
      {152, "USX", "United States penny"},
      {164, "XAU", "Gold"},
      {176, "XTS", "Code reserved for testing"},
      {178, "XXX", "No currency"},
      {182, "ZWL", "Zimbabwean dollar"},
  };
  // Both vectors are indexed by the same number, so their sizes are settled before the cases are
  // read.
  ASSERT_EQ(currency_names.size(), 183u);
  ASSERT_EQ(currency_display_names.size(), 183u);
  for (const auto& c : cases) {
    EXPECT_EQ(currency_names[c.value], c.code) << c.value;
    EXPECT_EQ(currency_display_names[c.value], c.display) << c.value;
  }
  // Strict byte order makes the codes unique as well as sorted. A code inserted in its sorted
  // place moves the numbers of all the codes after it, and with them the numbers written in these
  // tests.
  for (int v = 1; v < 183; ++v) {
    EXPECT_LT(currency_names[v - 1], currency_names[v]) << v;
  }
}

TEST(Currencies, AliasesAndRejectedTexts) {
  // text -> value, covering each alias beside its main code and its minor unit
  const std::pair<const char*, int> parses[] = {
      {"EUR", 48}, {"EUr", 49}, {"EUX", 49},  {"GBP", 52},  {"GBp", 53},
      {"GBX", 53}, {"USD", 150}, {"USN", 151}, {"USd", 152}, {"USX", 152},
  };
  for (const auto& [text, value] : parses) {
    auto it = currency_parse_map.find(text);
    ASSERT_NE(it, currency_parse_map.end()) << text;
    EXPECT_EQ(V(it->second), value) << text;
  }
  // Aliases exist for parsing only. Going from value to text gives the main code, so "GBp" parses
  // to 53 and 53 reads back as "GBX".
  for (const char* alias : {"EUr", "GBp", "USd"})
    EXPECT_EQ(std::count(currency_names.begin(), currency_names.end(), alias), 0) << alias;
  // Only the exact alias spellings are keys. "GBp" is accepted while "GBx" and "Gbp" are not, so
  // lookup must not fold case: GBP and GBp are different values, 52 and 53.
  ExpectNotKeys(currency_parse_map,
                {"gbp", "Gbp", "GBx", "eur", "usd", "GBP ", " GBP", "HRK", ""});
}

TEST(Currencies, DisplayNameText) {
  ASSERT_EQ(currency_display_names.size(), 183u);
  // Two names occur twice, which gives 183 - 2 = 181: SLE and SLL share one, and USD and USN share
  // the other.
  EXPECT_EQ(std::set<std::string>(currency_display_names.begin(), currency_display_names.end())
                .size(),
            181u);
  std::set<std::string> non_ascii;
  for (int v = 0; v < 183; ++v) {
    EXPECT_FALSE(currency_display_names[v].empty()) << v;
    // Collected by code instead of by number, so a failure names the currencies, and the set makes
    // the order irrelevant.
    if (!IsAscii(currency_display_names[v])) non_ascii.insert(currency_names[v]);
  }
  EXPECT_EQ(non_ascii, (std::set<std::string>{"ISK", "MNT", "NIO", "PLN", "PYG", "STN", "SVC",
                                              "TOP", "VED", "VES", "VND"}));
  const auto& top = currency_display_names[V(currency_parse_map.at("TOP"))];
  const auto& vnd = currency_display_names[V(currency_parse_map.at("VND"))];
  EXPECT_EQ(top, "Tongan pa\xCA\xBB\x61nga");  // U+02BB, no apostrophe
  // Counted in bytes: 7 for "Tongan " with its space, 2 for "pa", 2 for U+02BB and 4 for "anga".
  EXPECT_EQ(top.size(), 15u);
  EXPECT_EQ(top.find('\''), std::string::npos);
  EXPECT_EQ(vnd, "Vietnamese \xC4\x91\xE1\xBB\x93ng");  // U+0111 U+1ED3
  // 11 bytes for "Vietnamese " with its space, 2 for U+0111, 3 for U+1ED3 and 2 for "ng".
  EXPECT_EQ(vnd.size(), 18u);
  // CRC is spelled without an accent and SVC with one, which is why SVC alone of the two is in the
  // non-ASCII set above.
  EXPECT_EQ(currency_display_names[V(currency_parse_map.at("CRC"))], "Costa Rican colon");
  EXPECT_EQ(currency_display_names[V(currency_parse_map.at("SVC"))], "Salvadoran col\xC3\xB3n");
}

// ---------------------------------------------------------------------------
// Exchanges

TEST(Exchanges, AnchorsByValue) {
  struct Case {
    int value;
    const char* code;
    const char* operating_mic;
    const char* display;
  };
  const Case cases[] = {
      {0, "XNYS", "XNYS", "New York Stock Exchange"},
      {1, "NYSD", "XNYS", "NYSE Dark"},
      {10, "XNAS", "XNAS", "Nasdaq"},
      {40, "C2OX", "XCBO", "CBOE C2 Options"},
      {43, "GLBX", "XCME", "Globex"},
      {49, "MPRL", "MIHI", "MIAX Pearl"},
      {50, "EPRL", "MIHI", "MIAX Pearl"},
      {75, "LTSE", "LTSE", "Long-Term Stock Exchange"},
      {76, "XCNQ", "XCNQ", "Canadian Securities Exchange"},
      {78, "CSE2", "XCNQ", "CSE CSE2"},
      {81, "VDRK", "XTSX", "TRX Venture Exchange Dark"},
      {82, "XTSX", "XTSX", "TRX Venture Exchange"},
      {87, "XMOD", "XMOD", "Montr\xC3\xA9\x61l Exchange"},
      {88, "XMOC", "XMOD", "Montr\xC3\xA9\x61l Climate Exchange"},
      {89, "NEOE", "NEOE", "NEO Exchange"},
      {91, "NEON", "NEOE", "NEO Exchange"},
      {93, "XXXX", "XXXX", "Uncategorized"},
      {94, "PYPR", "PYPR", "Paper"},
      {95, "SIMU", "SIMU", "Simulation"},
  };
  ASSERT_EQ(exchange_code_names.size(), 96u);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    // Fatal, so that a shifted names table is reported once for the row instead of again through
    // the lookups that depend on the same number.
    ASSERT_EQ(exchange_code_names[c.value], c.code);
    const auto code = Of<ExchangeCode>(c.value);
    // The operating MIC is stored as an enumerator, not as text, so it goes back through the names
    // table: value 1, NYSD, maps to the member whose name is XNYS.
    EXPECT_EQ(exchange_code_names[V(exchange_operating_mics.at(code))], c.operating_mic);
    EXPECT_EQ(exchange_display_names.at(code), c.display);
  }
  // 17 characters in 18 bytes, because "é" takes two.
  EXPECT_EQ(exchange_display_names.at(ExchangeCode::XMOD).size(), 18u);
  ExpectNotKeys(exchange_code_parse_map, {"xnys", "Xnys", "XNYS ", " XNYS", "", "NYSE"});
}

// These three tables are maps keyed by the enumerator, so a matching size alone would not show
// which members are present. With 96 entries and each of the 96 members found, no other key can
// exist.
TEST(Exchanges, EveryTableHasEveryMember) {
  EXPECT_EQ(exchange_operating_mics.size(), 96u);
  EXPECT_EQ(exchange_display_names.size(), 96u);
  EXPECT_EQ(exchange_countries.size(), 96u);
  for (int v = 0; v < 96; ++v) {
    const auto code = Of<ExchangeCode>(v);
    EXPECT_EQ(exchange_operating_mics.count(code), 1u) << v;
    EXPECT_EQ(exchange_display_names.count(code), 1u) << v;
    EXPECT_EQ(exchange_countries.count(code), 1u) << v;
  }
}

TEST(Exchanges, OperatingMicsAreSelfMappedAndGroupedContiguously) {
  ASSERT_EQ(exchange_operating_mics.size(), 96u);
  int self_mapped = 0;
  std::set<int> groups_seen;
  // No member has the value -1, so row 0 always opens a group.
  int previous_group = -1;
  for (int v = 0; v < 96; ++v) {
    const int op = V(exchange_operating_mics.at(Of<ExchangeCode>(v)));
    // The range is fatal because op is looked up as a key next, and at() throws for an absent key.
    ASSERT_GE(op, 0);
    ASSERT_LT(op, 96);
    // Every mapped value is itself an operating MIC.
    EXPECT_EQ(V(exchange_operating_mics.at(Of<ExchangeCode>(op))), op) << v;
    if (op == v) ++self_mapped;
    // A change of operating MIC between neighbouring rows marks the start of a group. Rows inside
    // a group skip this block.
    if (op != previous_group) {
      // A new group never reappears after it ends, and it opens with its
      // operating MIC, except VDRK which stands just before XTSX.
      EXPECT_TRUE(groups_seen.insert(op).second) << "group of " << op << " split at " << v;
      // VDRK is 81 and maps to XTSX at 82, so this group opens one row before its operating MIC.
      // Every other group opens with a row that maps to itself.
      if (v == V(ExchangeCode::VDRK)) {
        EXPECT_EQ(op, v + 1);
      } else {
        EXPECT_EQ(op, v) << "group of " << op << " opens at " << v;
      }
      previous_group = op;
    }
  }
  // The two counts agree because each group is identified by its operating MIC, and that member is
  // the only one in the group that maps to itself.
  EXPECT_EQ(self_mapped, 22);
  EXPECT_EQ(groups_seen.size(), 22u);
}

TEST(Exchanges, DisplayNameText) {
  std::set<std::string> distinct;
  std::vector<int> non_ascii;
  for (int v = 0; v < 96; ++v) {
    const std::string& name = exchange_display_names.at(Of<ExchangeCode>(v));
    EXPECT_FALSE(name.empty()) << v;
    distinct.insert(name);
    if (!IsAscii(name)) non_ascii.push_back(v);
  }
  // Two names occur twice: MPRL and EPRL are both "MIAX Pearl", and NEOE and NEON are both "NEO
  // Exchange", so 96 members give 94 names.
  EXPECT_EQ(distinct.size(), 94u);
  EXPECT_EQ(non_ascii, (std::vector<int>{V(ExchangeCode::XMOD), V(ExchangeCode::XMOC)}));
}

TEST(Exchanges, CountriesByValueRange) {
  for (int v = 0; v < 96; ++v) {
    // The members are numbered by country: LTSE at 75 is the last US one, XCNQ at 76 starts the
    // Canadian ones, and XXXX, PYPR and SIMU at 93 to 95 take the catch-all. A member added in the
    // middle moves these limits.
    const int expected = v <= 75 ? 232 : v <= 92 ? 37 : 244;  // US, CA, XX
    EXPECT_EQ(V(exchange_countries.at(Of<ExchangeCode>(v))), expected) << v;
  }
}

// ---------------------------------------------------------------------------
// GICS levels

TEST(GicsNames, AnchorsByValue) {
  // Each case points to its own names table, so one list can cover four levels of different sizes.
  struct Case {
    const std::vector<std::string>* names;
    int value;
    const char* name;
  };
  const Case cases[] = {
      {&sector_names, 0, "Energy"},
      {&sector_names, 9, "Utilities"},
      {&sector_names, 10, "RealEstate"},
      {&industry_group_names, 0, "Energy"},
      {&industry_group_names, 9, "ConsumerStaplesDistributionAndRetail"},
      {&industry_group_names, 22, "Utilities"},
      {&industry_group_names, 23, "EquityRealEstateInvestmentTrusts"},
      {&industry_group_names, 24, "RealEstateManagementAndDevelopment"},
      {&industry_names, 1, "OilGasAndConsumeableFules"},
      {&industry_names, 31, "ConsumerStaplesDistributionAndRetail"},
      {&industry_names, 47, "MortgageRealEstateInvestmentTrusts"},
      {&industry_names, 49, "ITServices"},
      {&industry_names, 73, "RealEstateManagementAndDevelopment"},
      {&subindustry_names, 6, "CoalAndConsumeableFuels"},
      {&subindustry_names, 18, "Gold"},
      {&subindustry_names, 32, "IndustrialMachinerySuppliesAndComponents"},
      {&subindustry_names, 37, "DiviersifiedSupportServices"},
      {&subindustry_names, 39, "HumanResourcesAndEmploymentServices"},
      {&subindustry_names, 56, "HomeFurnishings"},
      {&subindustry_names, 73, "ComputerAndElectronicsretail"},
      {&subindustry_names, 77, "HomefurnishingRetail"},
      {&subindustry_names, 112, "MortgageRealEstateInvestmentTrusts"},
      {&subindustry_names, 115, "MultilineInsurance"},
      {&subindustry_names, 151, "MultiFamilyResidentialREITs"},
      {&subindustry_names, 162, "RealEstateServices"},
  };
  for (const auto& c : cases) {
    // The bound is checked per case because the tables differ in length: 73 is valid for
    // industries but not for the 25 industry groups.
    ASSERT_LT(c.value, static_cast<int>(c.names->size())) << c.name;
    EXPECT_EQ((*c.names)[c.value], c.name) << c.value;
  }
}

// The same text may name members of several levels with different numbers, such as Utilities at 9
// as a sector and 22 as an industry group. A text therefore has a meaning only together with the
// map it is looked up in.
TEST(GicsNames, SharedNamesParsePerLevel) {
  EXPECT_EQ(V(sector_parse_map.at("Energy")), 0);
  EXPECT_EQ(V(industry_group_parse_map.at("Energy")), 0);
  EXPECT_EQ(V(sector_parse_map.at("Utilities")), 9);
  EXPECT_EQ(V(industry_group_parse_map.at("Utilities")), 22);
  EXPECT_EQ(V(industry_group_parse_map.at("ConsumerStaplesDistributionAndRetail")), 9);
  EXPECT_EQ(V(industry_parse_map.at("ConsumerStaplesDistributionAndRetail")), 31);
  EXPECT_EQ(V(industry_parse_map.at("MortgageRealEstateInvestmentTrusts")), 47);
  EXPECT_EQ(V(subindustry_parse_map.at("MortgageRealEstateInvestmentTrusts")), 112);
  EXPECT_EQ(V(subindustry_parse_map.at("Gold")), 18);
  EXPECT_EQ(V(metals_type_parse_map.at("Gold")), 0);
  ExpectNotKeys(industry_parse_map, {"Energy", "OilGasAndConsumableFuels",
                                     "OilGasAndConsumeableFuels", "Oil, Gas & Consumable Fuels"});
  ExpectNotKeys(subindustry_parse_map,
                {"Energy", "ComputerAndElectronicsRetail", "DiversifiedSupportServices"});
  // Member names contain no spaces, so the spaced form "Real Estate" is not a key although
  // "RealEstate" is.
  ExpectNotKeys(sector_parse_map, {"energy", "ENERGY", " Energy", "Energy ", "",
                                   "Consumer Discretionary", "Real Estate"});
  ExpectNotKeys(industry_group_parse_map,
                {"Food, Beverage & Tobacco", "FoodBeverage&Tobacco", ""});
}

TEST(GicsNames, NamesAreInOnlyAdjacentLevels) {
  const std::vector<std::string>* levels[] = {&sector_names, &industry_group_names,
                                              &industry_names, &subindustry_names};
  // Row is the upper level and column the lower one. Cells marked -1 are never read, since b
  // starts at a + 1. The zeros say that levels further apart share no name: Energy is a sector and
  // an industry group, but not an industry.
  const int expected_shared[4][4] = {
      {-1, 3, 0, 0}, {-1, -1, 6, 0}, {-1, -1, -1, 35}, {-1, -1, -1, -1}};
  for (int a = 0; a < 4; ++a)
    for (int b = a + 1; b < 4; ++b) {
      // Counts the names of the lower level that also occur in the upper one. Names are distinct
      // within a level, as the ReferenceNames test checks, so each shared name counts once.
      std::set<std::string> upper(levels[a]->begin(), levels[a]->end());
      const int shared = static_cast<int>(std::count_if(
          levels[b]->begin(), levels[b]->end(),
          [&](const std::string& s) { return upper.count(s) != 0; }));
      EXPECT_EQ(shared, expected_shared[a][b]) << "levels " << a << " and " << b;
    }
}

// ---------------------------------------------------------------------------
// GICS links

// Checks one pair of link tables against the invariants of the tree and the
// expected child count of every parent, in parent order.
template <class P, class C>
void ExpectLinks(const char* what, const std::unordered_map<P, std::vector<C>>& children,
                 const std::unordered_map<C, P>& parent, const std::vector<int>& counts,
                 int child_n) {
  SCOPED_TRACE(what);
  const int parent_n = static_cast<int>(counts.size());
  ASSERT_EQ(children.size(), static_cast<std::size_t>(parent_n));
  ASSERT_EQ(parent.size(), static_cast<std::size_t>(child_n));
  // Map order is unspecified, so this loop checks only the range of the keys. With parent_n keys,
  // all in range, each parent value occurs exactly once.
  for (const auto& kv : children) {
    EXPECT_GE(V(kv.first), 0);
    EXPECT_LT(V(kv.first), parent_n);
  }
  int next = 0;  // each run starts one after the previous run
  for (int p = 0; p < parent_n; ++p) {
    auto it = children.find(Of<P>(p));
    ASSERT_NE(it, children.end()) << "parent " << p;
    const auto& list = it->second;
    // The counts fix where each run lies. Sector counts starting 1, 1, 3 give sector 0 the group
    // 0, sector 1 the group 1, and sector 2 the groups 2, 3 and 4.
    EXPECT_EQ(static_cast<int>(list.size()), counts[p]) << "parent " << p;
    ASSERT_FALSE(list.empty()) << "parent " << p;
    for (const C c : list) {
      EXPECT_EQ(V(c), next) << "parent " << p;  // contiguous and strictly ascending
      // Continues from the child actually found, so that a single gap causes one failure here and
      // not one for every later child.
      next = V(c) + 1;
      auto up = parent.find(c);
      ASSERT_NE(up, parent.end()) << "child " << V(c);
      EXPECT_EQ(V(up->second), p) << "child " << V(c);
    }
  }
  EXPECT_EQ(next, child_n);  // partition: every child listed, none twice
  // The same links from the child's side: the parent named by the second table must list this
  // child exactly once. An edit to one table without the other fails in one of the two directions.
  for (int c = 0; c < child_n; ++c) {
    auto up = parent.find(Of<C>(c));
    ASSERT_NE(up, parent.end()) << "child " << c;
    const auto& list = children.at(up->second);
    EXPECT_EQ(std::count(list.begin(), list.end(), Of<C>(c)), 1) << "child " << c;
  }
}

// Each list holds one count per parent and must add up to the number of children, for example
// 1+1+3+4+3+2+3+3+2+1+2 = 25. The children of one level are the parents of the next, so the second
// list has 25 entries and the third has 74. Moving a child means changing two counts.
TEST(GicsLinks, TreeInvariantsAndChildCounts) {
  ExpectLinks("Sector -> IndustryGroup", sector_children, industry_group_parent,
              {1, 1, 3, 4, 3, 2, 3, 3, 2, 1, 2}, 25);
  ExpectLinks("IndustryGroup -> Industry", industry_group_children, industry_parent,
              {2, 5, 7, 2, 5, 2, 3, 2, 3, 1, 3, 2, 3, 3, 1, 4, 1, 2, 3, 1, 2, 3, 5, 8, 1}, 74);
  ExpectLinks("Industry -> SubIndustry", industry_children, subindustry_parent,
              {2, 5, 5, 1, 2, 7, 2, 1, 1, 1, 2, 1, 3, 1, 5, 3, 1, 1, 1, 3, 3, 2, 2, 5, 1,
               3, 4, 2, 1, 1, 6, 4, 3, 2, 1, 1, 1, 2, 4, 1, 1, 1, 1, 2, 5, 1, 4, 1, 5, 2,
               2, 1, 1, 4, 2, 2, 1, 4, 2, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 2, 1, 5, 4},
              163);
}

// One overload per child level. They turn enumerators into numbers, so that lists compare with
// plain integers and failures print values.
std::vector<int> Values(const std::vector<IndustryGroup>& v) {
  std::vector<int> out;
  for (auto x : v) out.push_back(V(x));
  return out;
}
std::vector<int> Values(const std::vector<Industry>& v) {
  std::vector<int> out;
  for (auto x : v) out.push_back(V(x));
  return out;
}
std::vector<int> Values(const std::vector<SubIndustry>& v) {
  std::vector<int> out;
  for (auto x : v) out.push_back(V(x));
  return out;
}

TEST(GicsLinks, Anchors) {
  EXPECT_EQ(Values(sector_children.at(Sector::Energy)), (std::vector<int>{0}));
  EXPECT_EQ(Values(sector_children.at(Sector::Industrials)), (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(Values(sector_children.at(Sector::ConsumerDiscretionary)),
            (std::vector<int>{5, 6, 7, 8}));
  EXPECT_EQ(Values(industry_group_children.at(IndustryGroup::EquityRealEstateInvestmentTrusts)),
            (std::vector<int>{65, 66, 67, 68, 69, 70, 71, 72}));
  EXPECT_EQ(Values(industry_group_children.at(IndustryGroup::Banks)), (std::vector<int>{43}));
  EXPECT_EQ(Values(industry_group_children.at(IndustryGroup::Insurance)), (std::vector<int>{48}));
  // A run starts at the sum of the counts before it. This is industry 5, and the earlier counts
  // are 2+5+5+1+2 = 15, so its 7 children are 15 to 21.
  EXPECT_EQ(Values(industry_children.at(Industry::MetalsAndMining)),
            (std::vector<int>{15, 16, 17, 18, 19, 20, 21}));
  EXPECT_EQ(Values(industry_children.at(Industry::ConstructionMaterials)),
            (std::vector<int>{12}));
  EXPECT_EQ(Values(industry_children.at(Industry::Insurance)),
            (std::vector<int>{113, 114, 115, 116, 117}));

  // child value -> parent value, for each parent table
  const std::pair<int, int> group_parents[] = {{0, 0}, {22, 9}, {24, 10}};
  for (const auto& [c, p] : group_parents)
    EXPECT_EQ(V(industry_group_parent.at(Of<IndustryGroup>(c))), p) << c;
  const std::pair<int, int> industry_parents[] = {{0, 0}, {31, 9}, {43, 14}, {48, 16}, {73, 24}};
  for (const auto& [c, p] : industry_parents)
    EXPECT_EQ(V(industry_parent.at(Of<Industry>(c))), p) << c;
  // The last pair completes a path through all the levels: sub-industry 162 belongs to industry
  // 73, that to industry group 24, and that to sector 10, each the last member of its level.
  const std::pair<int, int> sub_parents[] = {{0, 0}, {12, 3}, {18, 5}, {73, 30}, {112, 47},
                                             {162, 73}};
  for (const auto& [c, p] : sub_parents)
    EXPECT_EQ(V(subindustry_parent.at(Of<SubIndustry>(c))), p) << c;
}

TEST(GicsLinks, SingleChildParents) {
  std::vector<int> sectors, groups;
  int industries = 0;
  for (const auto& kv : sector_children)
    if (kv.second.size() == 1) sectors.push_back(V(kv.first));
  for (const auto& kv : industry_group_children)
    if (kv.second.size() == 1) groups.push_back(V(kv.first));
  // The comparison adds 1 or 0. For industries only the number is kept, since 35 positions would
  // be long to list.
  for (const auto& kv : industry_children) industries += kv.second.size() == 1;
  // The maps are walked in an unspecified order, so the values are sorted before they are compared
  // with ordered lists.
  std::sort(sectors.begin(), sectors.end());
  std::sort(groups.begin(), groups.end());
  EXPECT_EQ(sectors, (std::vector<int>{0, 1, 9}));
  EXPECT_EQ(groups, (std::vector<int>{9, 14, 16, 19, 24}));
  EXPECT_EQ(industries, 35);
}

}  // namespace
