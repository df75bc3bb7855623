/*
 * Fills the module with Python classes for the library's enumerations, giving each registration
 * the functions that build a member from a name and produce its str and repr. Some classes get
 * further methods chained on, which read the reference tables when Python calls them. enter_module
 * runs this as the module's body, so an exception thrown here becomes an ImportError.
 */
#include "bind_module.h"

#include <pybind11/stl.h>

#include "binding_functions.h"
#include "instance_creation.h"
#include "registration.h"

namespace extension {

// Classes are registered in this order; a signature names a class registered
// later by its library type name, so the order shows in the docstrings.
void bind_module(pybind11::module_ module) {
  // Runs before the first registration, so the classes made below inherit the checked creation
  // from pybind11's base type.
  check_instance_creation();
  // enter_module creates the module with a null docstring, so the text is set here.
  module.attr("__doc__") = "C++ bindings to velquor library";
  bind_enumeration(module, bond_type_from_name, bond_type_str, bond_type_repr);
  bind_enumeration(module, commodity_type_from_name, commodity_type_str, commodity_type_repr);
  bind_enumeration(module, energy_type_from_name, energy_type_str, energy_type_repr);
  bind_enumeration(module, metals_type_from_name, metals_type_str, metals_type_repr);
  bind_enumeration(module, agriculture_type_from_name, agriculture_type_str, agriculture_type_repr);
  bind_enumeration(module, equity_type_from_name, equity_type_str, equity_type_repr);
  // The static property's getter must accept one object, the class that pybind11 passes in, even
  // though it ignores it.
  bind_enumeration(module, exchange_code_from_name, exchange_code_str, exchange_code_repr)
      .def("operating_mic", exchange_code_operating_mic)
      .def("exchange_name", exchange_code_exchange_name)
      .def_property_readonly_static("standard", exchange_code_standard_getter);
  bind_enumeration(module, fund_type_from_name, fund_type_str, fund_type_repr);
  bind_enumeration(module, fund_sub_type_from_name, fund_sub_type_str, fund_sub_type_repr);
  bind_enumeration(module, mutual_fund_endedness_from_name, mutual_fund_endedness_str, mutual_fund_endedness_repr);
  bind_enumeration(module, future_type_from_name, future_type_str, future_type_repr);
  bind_enumeration(module, future_delivery_type_from_name, future_delivery_type_str, future_delivery_type_repr);
  bind_enumeration(module, instrument_type_from_name, instrument_type_str, instrument_type_repr);
  bind_enumeration(module, option_type_from_name, option_type_str, option_type_repr);
  bind_enumeration(module, option_exercise_type_from_name, option_exercise_type_str, option_exercise_type_repr);
  // The children come back as a new Python list, converted by pybind11/stl.h, so editing it leaves
  // the library's table unchanged.
  bind_enumeration(module, sector_from_name, sector_str, sector_repr)
      .def("industry_groups", sector_industry_groups);
  // Sector is already registered and Industry is not, so sector() shows a Python class name in its
  // docstring and industries() a library type name.
  bind_enumeration(module, industry_group_from_name, industry_group_str, industry_group_repr)
      .def("sector", industry_group_sector)
      .def("industries", industry_group_industries);
  bind_enumeration(module, industry_from_name, industry_str, industry_repr)
      .def("industry_group", industry_industry_group)
      .def("subindustries", industry_subindustries);
  bind_enumeration(module, security_type_from_name, security_type_str, security_type_repr);
  bind_enumeration(module, trading_type_from_name, trading_type_str, trading_type_repr);
  bind_enumeration(module, side_from_name, side_str, side_repr);
  bind_enumeration(module, order_type_from_name, order_type_str, order_type_repr);
  bind_enumeration(module, order_flag_from_name, order_flag_str, order_flag_repr);
  bind_enumeration(module, time_in_force_from_name, time_in_force_str, time_in_force_repr);
  // code3 is a plain cast with no table lookup: both enumerations number the rows of one list, so
  // value 5 is the same country in each. flag and country_name do look up, and raise ValueError
  // for a value without an entry.
  bind_enumeration(module, country_code_from_name, country_code_str, country_code_repr)
      .def("code3", country_code_convert<velquor::CountryCode, velquor::CountryCode3>)
      .def("flag", country_code_flag<velquor::CountryCode>)
      .def("country_name", country_code_country_name<velquor::CountryCode>)
      .def_property_readonly_static("standard", country_code_standard_getter);
  bind_enumeration(module, country_code3_from_name, country_code3_str, country_code3_repr)
      .def("code", country_code_convert<velquor::CountryCode3, velquor::CountryCode>)
      .def("flag", country_code_flag<velquor::CountryCode3>)
      .def("country_name", country_code_country_name<velquor::CountryCode3>)
      .def_property_readonly_static("standard", country_code_standard_getter);
  // The parse map also holds minor-unit aliases, so a currency built from an alias prints the
  // member's own name.
  bind_enumeration(module, currency_from_name, currency_str, currency_repr)
      .def("currency_name", currency_currency_name)
      .def_property_readonly_static("standard", currency_standard_getter);
  // A sub-industry is the lowest level, so it links only upwards.
  bind_enumeration(module, subindustry_from_name, subindustry_str, subindustry_repr)
      .def("industry", subindustry_industry);
}

}  // namespace extension
