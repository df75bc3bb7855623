"""A short tour of the module: names in and out, reference data, errors."""
import base64
import struct

import extension
from extension import (BondType, CountryCode, CountryCode3, Currency, ExchangeCode, Industry,
                       OrderFlag, Sector, SecurityType, Side, SubIndustry)

print(extension.__doc__)
print("members of BondType:", list(BondType.__members__))
print("BondType('Municipal') ->", repr(BondType("Municipal")), "value", BondType("Municipal").value)
print("str(SecurityType.PerpetualFuture) ->", str(SecurityType.PerpetualFuture))
print("Side('None') ->", repr(Side("None")), "| OrderFlag(3) ->", repr(OrderFlag(3)))

print()
us = CountryCode.US
print(f"{us!r}: {us.country_name()}, code3 {us.code3()!r}, standard {CountryCode.standard}")
print(f"{CountryCode3.TUR!r}.code() -> {CountryCode3.TUR.code()!r}: {CountryCode3.TUR.country_name()}")
png = base64.b64decode(CountryCode.NC.flag(), validate=True)
width, height = struct.unpack(">II", png[16:24])
print(f"flag of NC: {len(png)} bytes of PNG, {width} x {height} pixels")

print()
penny = Currency("GBp")
print(f"Currency('GBp') -> {penny!r}: {penny.currency_name()} ({Currency.standard})")
print(f"{ExchangeCode.VDRK!r}: {ExchangeCode.VDRK.exchange_name()}, operated by "
      f"{ExchangeCode.VDRK.operating_mic()!r} ({ExchangeCode.standard})")

print()
services = SubIndustry.RealEstateServices
print("up from", repr(services), "->", repr(services.industry()), "->",
      repr(services.industry().industry_group()), "->",
      repr(services.industry().industry_group().sector()))
print("Sector.Industrials.industry_groups() ->", Sector.Industrials.industry_groups())
print("Industry.SpecialtyRetail.subindustries() ->", Industry.SpecialtyRetail.subindustries())

print()
for attempt in (lambda: BondType("municipal"), lambda: Currency(500).currency_name()):
    try:
        attempt()
    except ValueError as error:
        print("ValueError:", error)
print("a value that names no member prints as", repr(BondType(7)))
