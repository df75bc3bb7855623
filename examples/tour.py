"""A short tour of the module: names in and out, values, errors."""
import extension
from extension import BondType, OrderFlag, SecurityType, Side

print(extension.__doc__)
print("members of BondType:", list(BondType.__members__))
print("BondType('Municipal') ->", repr(BondType("Municipal")), "value", BondType("Municipal").value)
print("str(SecurityType.PerpetualFuture) ->", str(SecurityType.PerpetualFuture))
print("Side('None') ->", repr(Side("None")), "| OrderFlag(3) ->", repr(OrderFlag(3)))
try:
    BondType("municipal")
except ValueError as error:
    print("BondType('municipal') -> ValueError:", error)
