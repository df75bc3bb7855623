// Every table of the library, defined in this one unit in build order: the
// language constructs them in the order written here when the image is loaded
// and destroys them in reverse order when it is unloaded.
#include "velquor/velquor.h"

#include "velquor/flag_images.h"

// Two steps, so that the picked member is expanded before it is stringized.
#define VELQUOR_STRINGIZE_TOKEN(token) #token
#define VELQUOR_STRINGIZE(token) VELQUOR_STRINGIZE_TOKEN(token)
#define VELQUOR_NAME_1(...) VELQUOR_STRINGIZE(VELQUOR_MEMBER_FIELD_1(__VA_ARGS__)),
#define VELQUOR_NAME_2(...) VELQUOR_STRINGIZE(VELQUOR_MEMBER_FIELD_2(__VA_ARGS__)),
// Parse-map entries name the enumerator, so a name that is no member fails to
// compile; E is the enumeration of the map being built.
#define VELQUOR_PARSE_ENTRY_1(...)                                             \
  {VELQUOR_STRINGIZE(VELQUOR_MEMBER_FIELD_1(__VA_ARGS__)),                     \
   E::VELQUOR_MEMBER_FIELD_1(__VA_ARGS__)},
#define VELQUOR_PARSE_ENTRY_2(...)                                             \
  {VELQUOR_STRINGIZE(VELQUOR_MEMBER_FIELD_2(__VA_ARGS__)),                     \
   E::VELQUOR_MEMBER_FIELD_2(__VA_ARGS__)},

#define VELQUOR_NAMES_TABLE(prefix, MEMBERS, field)                            \
  const std::vector<std::string> prefix##_names{MEMBERS(VELQUOR_NAME_##field)};
#define VELQUOR_PARSE_MAP(Type, prefix, ...)                                   \
  const std::unordered_map<std::string, Type> prefix##_parse_map = [] {        \
    using E = Type;                                                            \
    return std::unordered_map<std::string, E>{__VA_ARGS__};                    \
  }();
#define VELQUOR_ALIAS_ENTRY(alias, member) {alias, E::member},
// The names table of an enumeration is built just before its parse map.
#define VELQUOR_ENUMERATION_TABLES(Type, prefix, MEMBERS, field)               \
  VELQUOR_NAMES_TABLE(prefix, MEMBERS, field)                                  \
  VELQUOR_PARSE_MAP(Type, prefix, MEMBERS(VELQUOR_PARSE_ENTRY_##field))

// Reference-table entries, picked out of the area lists.
#define VELQUOR_COUNTRY_FLAG(alpha2, alpha3, display_name) flag_images::alpha2,
#define VELQUOR_COUNTRY_DISPLAY_NAME(alpha2, alpha3, display_name) display_name,
#define VELQUOR_CURRENCY_DISPLAY_NAME(code, display_name) display_name,
#define VELQUOR_EXCHANGE_OPERATING_MIC(code, operating_mic, country, display_name) \
  {ExchangeCode::code, ExchangeCode::operating_mic},
#define VELQUOR_EXCHANGE_DISPLAY_NAME(code, operating_mic, country, display_name) \
  {ExchangeCode::code, display_name},
#define VELQUOR_EXCHANGE_COUNTRY(code, operating_mic, country, display_name) \
  {ExchangeCode::code, CountryCode::country},

// Both directions of a GICS link table come from one list of (child, parent)
// rows; Child and Parent are the levels of the table being built.
#define VELQUOR_LINK(child, parent) {Child::child, Parent::parent},
#define VELQUOR_PARENT_TABLE(name, ChildLevel, ParentLevel, LINKS)             \
  const std::unordered_map<ChildLevel, ParentLevel> name = [] {                \
    using Child = ChildLevel;                                                  \
    using Parent = ParentLevel;                                                \
    return std::unordered_map<Child, Parent>{LINKS(VELQUOR_LINK)};             \
  }();
#define VELQUOR_CHILDREN_TABLE(name, ParentLevel, ChildLevel, LINKS)           \
  const std::unordered_map<ParentLevel, std::vector<ChildLevel>> name = [] {   \
    using Child = ChildLevel;                                                  \
    using Parent = ParentLevel;                                                \
    return children_by_parent<Parent, Child>({LINKS(VELQUOR_LINK)});           \
  }();

namespace velquor {
namespace {

// Rows come in child value order, so every list is ascending.
template <typename Parent, typename Child>
std::unordered_map<Parent, std::vector<Child>> children_by_parent(
    std::initializer_list<std::pair<Child, Parent>> links) {
  std::unordered_map<Parent, std::vector<Child>> children;
  for (const auto& [child, parent] : links) children[parent].push_back(child);
  return children;
}

}  // namespace

// Bonds and commodities.
VELQUOR_ENUMERATION_TABLES(BondType, bond_type, VELQUOR_BOND_TYPE_MEMBERS, 1)
VELQUOR_ENUMERATION_TABLES(CommodityType, commodity_type, VELQUOR_COMMODITY_TYPE_MEMBERS, 1)
VELQUOR_ENUMERATION_TABLES(EnergyType, energy_type, VELQUOR_ENERGY_TYPE_MEMBERS, 1)
VELQUOR_ENUMERATION_TABLES(MetalsType, metals_type, VELQUOR_METALS_TYPE_MEMBERS, 1)
VELQUOR_ENUMERATION_TABLES(AgricultureType, agriculture_type, VELQUOR_AGRICULTURE_TYPE_MEMBERS, 1)

// Countries.
const std::string country_code_standard = "ISO3166";
VELQUOR_ENUMERATION_TABLES(CountryCode, country_code, VELQUOR_COUNTRIES, 1)
VELQUOR_ENUMERATION_TABLES(CountryCode3, country_code3, VELQUOR_COUNTRIES, 2)
const std::vector<std::string> country_flags{VELQUOR_COUNTRIES(VELQUOR_COUNTRY_FLAG)};
const std::vector<std::string> country_display_names{
    VELQUOR_COUNTRIES(VELQUOR_COUNTRY_DISPLAY_NAME)};

// Currencies; the parse map also holds the aliases of the minor units.
const std::string currency_standard = "ISO4217";
VELQUOR_NAMES_TABLE(currency, VELQUOR_CURRENCIES, 1)
VELQUOR_PARSE_MAP(Currency, currency,
                  VELQUOR_CURRENCIES(VELQUOR_PARSE_ENTRY_1)
                  VELQUOR_CURRENCY_ALIASES(VELQUOR_ALIAS_ENTRY))
const std::vector<std::string> currency_display_names{
    VELQUOR_CURRENCIES(VELQUOR_CURRENCY_DISPLAY_NAME)};

// Equities.
VELQUOR_ENUMERATION_TABLES(EquityType, equity_type, VELQUOR_EQUITY_TYPE_MEMBERS, 1)

// Exchanges.
const std::string exchange_code_standard = "ISO10383";
VELQUOR_ENUMERATION_TABLES(ExchangeCode, exchange_code, VELQUOR_EXCHANGES, 1)
const std::unordered_map<ExchangeCode, ExchangeCode> exchange_operating_mics{
    VELQUOR_EXCHANGES(VELQUOR_EXCHANGE_OPERATING_MIC)};
const std::unordered_map<ExchangeCode, std::string> exchange_display_names{
    VELQUOR_EXCHANGES(VELQUOR_EXCHANGE_DISPLAY_NAME)};
const std::unordered_map<ExchangeCode, CountryCode> exchange_countries{
    VELQUOR_EXCHANGES(VELQUOR_EXCHANGE_COUNTRY)};

// Funds, futures, instruments and options.
VELQUOR_ENUMERATION_TABLES(FundType, fund_type, VELQUOR_FUND_TYPE_MEMBERS, 1)
VELQUOR_ENUMERATION_TABLES(FundSubType, fund_sub_type, VELQUOR_FUND_SUB_TYPE_MEMBERS, 1)
VELQUOR_ENUMERATION_TABLES(MutualFundEndedness, mutual_fund_endedness, VELQUOR_MUTUAL_FUND_ENDEDNESS_MEMBERS, 1)
VELQUOR_ENUMERATION_TABLES(FutureType, future_type, VELQUOR_FUTURE_TYPE_MEMBERS, 1)
VELQUOR_ENUMERATION_TABLES(FutureDeliveryType, future_delivery_type, VELQUOR_FUTURE_DELIVERY_TYPE_MEMBERS, 1)
VELQUOR_ENUMERATION_TABLES(InstrumentType, instrument_type, VELQUOR_INSTRUMENT_TYPE_MEMBERS, 1)
VELQUOR_ENUMERATION_TABLES(OptionType, option_type, VELQUOR_OPTION_TYPE_MEMBERS, 1)
VELQUOR_ENUMERATION_TABLES(OptionExerciseType, option_exercise_type, VELQUOR_OPTION_EXERCISE_TYPE_MEMBERS, 1)

// GICS levels, then the links between adjacent levels.
VELQUOR_ENUMERATION_TABLES(Sector, sector, VELQUOR_SECTORS, 1)
VELQUOR_ENUMERATION_TABLES(IndustryGroup, industry_group, VELQUOR_INDUSTRY_GROUPS, 1)
VELQUOR_ENUMERATION_TABLES(Industry, industry, VELQUOR_INDUSTRIES, 1)
VELQUOR_ENUMERATION_TABLES(SubIndustry, subindustry, VELQUOR_SUBINDUSTRIES, 1)
VELQUOR_CHILDREN_TABLE(sector_children, Sector, IndustryGroup, VELQUOR_INDUSTRY_GROUPS)
VELQUOR_PARENT_TABLE(industry_group_parent, IndustryGroup, Sector, VELQUOR_INDUSTRY_GROUPS)
VELQUOR_CHILDREN_TABLE(industry_group_children, IndustryGroup, Industry, VELQUOR_INDUSTRIES)
VELQUOR_PARENT_TABLE(industry_parent, Industry, IndustryGroup, VELQUOR_INDUSTRIES)
VELQUOR_CHILDREN_TABLE(industry_children, Industry, SubIndustry, VELQUOR_SUBINDUSTRIES)
VELQUOR_PARENT_TABLE(subindustry_parent, SubIndustry, Industry, VELQUOR_SUBINDUSTRIES)

// Securities, trading and orders.
VELQUOR_ENUMERATION_TABLES(SecurityType, security_type, VELQUOR_SECURITY_TYPE_MEMBERS, 1)
VELQUOR_ENUMERATION_TABLES(TradingType, trading_type, VELQUOR_TRADING_TYPE_MEMBERS, 1)
VELQUOR_ENUMERATION_TABLES(Side, side, VELQUOR_SIDE_MEMBERS, 1)
VELQUOR_ENUMERATION_TABLES(OrderType, order_type, VELQUOR_ORDER_TYPE_MEMBERS, 1)
VELQUOR_ENUMERATION_TABLES(OrderFlag, order_flag, VELQUOR_ORDER_FLAG_MEMBERS, 1)
VELQUOR_ENUMERATION_TABLES(TimeInForce, time_in_force, VELQUOR_TIME_IN_FORCE_MEMBERS, 1)

}  // namespace velquor
