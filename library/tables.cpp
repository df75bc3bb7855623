// Every table of the library, defined in this one unit in build order: the
// language constructs them in the order written here when the image is loaded
// and destroys them in reverse order when it is unloaded.
#include "velquor/velquor.h"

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
// The names table of an enumeration is built just before its parse map.
#define VELQUOR_ENUMERATION_TABLES(Type, prefix, MEMBERS, field)               \
  VELQUOR_NAMES_TABLE(prefix, MEMBERS, field)                                  \
  VELQUOR_PARSE_MAP(Type, prefix, MEMBERS(VELQUOR_PARSE_ENTRY_##field))

namespace velquor {

// Bonds and commodities.
VELQUOR_ENUMERATION_TABLES(BondType, bond_type, VELQUOR_BOND_TYPE_MEMBERS, 1)
VELQUOR_ENUMERATION_TABLES(CommodityType, commodity_type, VELQUOR_COMMODITY_TYPE_MEMBERS, 1)
VELQUOR_ENUMERATION_TABLES(EnergyType, energy_type, VELQUOR_ENERGY_TYPE_MEMBERS, 1)
VELQUOR_ENUMERATION_TABLES(MetalsType, metals_type, VELQUOR_METALS_TYPE_MEMBERS, 1)
VELQUOR_ENUMERATION_TABLES(AgricultureType, agriculture_type, VELQUOR_AGRICULTURE_TYPE_MEMBERS, 1)

// Countries go here: country_code_standard, the CountryCode and CountryCode3
// tables, country_flags, country_display_names.

// Currencies go here: currency_standard, the Currency tables,
// currency_display_names.

// Equities.
VELQUOR_ENUMERATION_TABLES(EquityType, equity_type, VELQUOR_EQUITY_TYPE_MEMBERS, 1)

// Exchanges go here: exchange_code_standard, the ExchangeCode tables,
// exchange_operating_mics, exchange_display_names, exchange_countries.

// Funds, futures, instruments and options.
VELQUOR_ENUMERATION_TABLES(FundType, fund_type, VELQUOR_FUND_TYPE_MEMBERS, 1)
VELQUOR_ENUMERATION_TABLES(FundSubType, fund_sub_type, VELQUOR_FUND_SUB_TYPE_MEMBERS, 1)
VELQUOR_ENUMERATION_TABLES(MutualFundEndedness, mutual_fund_endedness, VELQUOR_MUTUAL_FUND_ENDEDNESS_MEMBERS, 1)
VELQUOR_ENUMERATION_TABLES(FutureType, future_type, VELQUOR_FUTURE_TYPE_MEMBERS, 1)
VELQUOR_ENUMERATION_TABLES(FutureDeliveryType, future_delivery_type, VELQUOR_FUTURE_DELIVERY_TYPE_MEMBERS, 1)
VELQUOR_ENUMERATION_TABLES(InstrumentType, instrument_type, VELQUOR_INSTRUMENT_TYPE_MEMBERS, 1)
VELQUOR_ENUMERATION_TABLES(OptionType, option_type, VELQUOR_OPTION_TYPE_MEMBERS, 1)
VELQUOR_ENUMERATION_TABLES(OptionExerciseType, option_exercise_type, VELQUOR_OPTION_EXERCISE_TYPE_MEMBERS, 1)

// GICS levels and links go here: the Sector, IndustryGroup, Industry and
// SubIndustry tables, then the six link tables.

// Securities, trading and orders.
VELQUOR_ENUMERATION_TABLES(SecurityType, security_type, VELQUOR_SECURITY_TYPE_MEMBERS, 1)
VELQUOR_ENUMERATION_TABLES(TradingType, trading_type, VELQUOR_TRADING_TYPE_MEMBERS, 1)
VELQUOR_ENUMERATION_TABLES(Side, side, VELQUOR_SIDE_MEMBERS, 1)
VELQUOR_ENUMERATION_TABLES(OrderType, order_type, VELQUOR_ORDER_TYPE_MEMBERS, 1)
VELQUOR_ENUMERATION_TABLES(OrderFlag, order_flag, VELQUOR_ORDER_FLAG_MEMBERS, 1)
VELQUOR_ENUMERATION_TABLES(TimeInForce, time_in_force, VELQUOR_TIME_IN_FORCE_MEMBERS, 1)

}  // namespace velquor
