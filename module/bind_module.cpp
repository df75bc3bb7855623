#include "bind_module.h"

#include "binding_functions.h"
#include "registration.h"

namespace extension {

// Classes are registered in this order; a signature names a class registered
// later by its library type name, so the order shows in the docstrings.
void bind_module(pybind11::module_ module) {
  module.attr("__doc__") = "C++ bindings to velquor library";
  bind_enumeration(module, bond_type_from_name, bond_type_str, bond_type_repr);
  bind_enumeration(module, commodity_type_from_name, commodity_type_str, commodity_type_repr);
  bind_enumeration(module, energy_type_from_name, energy_type_str, energy_type_repr);
  bind_enumeration(module, metals_type_from_name, metals_type_str, metals_type_repr);
  bind_enumeration(module, agriculture_type_from_name, agriculture_type_str, agriculture_type_repr);
  bind_enumeration(module, equity_type_from_name, equity_type_str, equity_type_repr);
  // ExchangeCode goes here.
  bind_enumeration(module, fund_type_from_name, fund_type_str, fund_type_repr);
  bind_enumeration(module, fund_sub_type_from_name, fund_sub_type_str, fund_sub_type_repr);
  bind_enumeration(module, mutual_fund_endedness_from_name, mutual_fund_endedness_str, mutual_fund_endedness_repr);
  bind_enumeration(module, future_type_from_name, future_type_str, future_type_repr);
  bind_enumeration(module, future_delivery_type_from_name, future_delivery_type_str, future_delivery_type_repr);
  bind_enumeration(module, instrument_type_from_name, instrument_type_str, instrument_type_repr);
  bind_enumeration(module, option_type_from_name, option_type_str, option_type_repr);
  bind_enumeration(module, option_exercise_type_from_name, option_exercise_type_str, option_exercise_type_repr);
  // Sector, IndustryGroup and Industry go here.
  bind_enumeration(module, security_type_from_name, security_type_str, security_type_repr);
  bind_enumeration(module, trading_type_from_name, trading_type_str, trading_type_repr);
  bind_enumeration(module, side_from_name, side_str, side_repr);
  bind_enumeration(module, order_type_from_name, order_type_str, order_type_repr);
  bind_enumeration(module, order_flag_from_name, order_flag_str, order_flag_repr);
  bind_enumeration(module, time_in_force_from_name, time_in_force_str, time_in_force_repr);
  // CountryCode, CountryCode3, Currency and SubIndustry go here.
}

}  // namespace extension
