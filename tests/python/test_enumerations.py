"""The instrument, order and trading classes: members, pybind11's surface,
construction from a name, str and repr."""
import copy
import pickle

import pytest

# Member names in value order, letter for letter.
MEMBERS = {
    "BondType": ["Corporate", "Government", "Municipal"],
    "CommodityType": ["Energy", "Metals", "Agriculture"],
    "EnergyType": ["Crude", "NaturalGas"],
    "MetalsType": ["Gold", "Silver", "Copper", "Platinum", "Palladium"],
    "AgricultureType": ["Corn", "Wheat", "Oats", "Soybean", "Cocoa", "Coffee", "Sugar",
                        "Cotten", "OrangeJuice", "Cattle", "Hogs"],
    "EquityType": ["Shares", "PreferredShares", "ConvertibleShares",
                   "PreferredConvertibleShares", "DepositoryReceipt"],
    "FundType": ["ETF", "MutualFund", "REIT"],
    "FundSubType": ["Index", "Sector", "Active", "Passive"],
    "MutualFundEndedness": ["Open", "Close"],
    "FutureType": ["Financial", "Commodity"],
    "FutureDeliveryType": ["Physical", "Cash"],
    "InstrumentType": ["Spot", "Option", "Forward", "Future", "Right", "Spread", "Pair",
                       "Basket"],
    "OptionType": ["Call", "Put"],
    "OptionExerciseType": ["American", "European", "Bermudan"],
    "SecurityType": ["Equity", "Option", "Bond", "Forward", "Future", "PerpetualFuture",
                     "Spread", "Fund", "Commodity", "Currency", "Pair", "Index"],
    "TradingType": ["Live", "Simulation", "Sandbox", "Backtest"],
    "Side": ["None", "Buy", "Sell"],
    "OrderType": ["Limit", "Market", "Stop"],
    "OrderFlag": ["None", "FillOrKill", "AllOrNone", "ImmediateOrCancel"],
    "TimeInForce": ["None", "Day", "GoodTillCanceled"],
}

INT32_MIN, INT32_MAX = -(2**31), 2**31 - 1


@pytest.fixture(params=sorted(MEMBERS))
def cls(request, extension):
    return getattr(extension, request.param)


def test_class_identity(cls):
    assert cls.__module__ == "extension"
    assert cls.__qualname__ == cls.__name__
    assert list(cls.__members__) == MEMBERS[cls.__name__]


def test_every_member_round_trips(cls):
    for value, name in enumerate(MEMBERS[cls.__name__]):
        member = getattr(cls, name)
        assert (member.value, int(member), hash(member), member.name) == (value, value, value, name)
        assert str(member) == name
        assert repr(member) == f"{cls.__name__}<{name}>"
        for made in (cls(name), cls(name.encode()), cls(bytearray(name.encode())), cls(value),
                     pickle.loads(pickle.dumps(member)), copy.copy(member)):
            assert made == member and made is not member
            assert (str(made), repr(made), made.name) == (str(member), repr(member), name)


def test_class_docstring_lists_members(cls):
    assert cls.__doc__ == "Members:" + "".join(f"\n\n  {n}" for n in MEMBERS[cls.__name__])


@pytest.mark.parametrize("value", [-1, 3, 7, 1000, INT32_MIN, INT32_MAX])
def test_value_naming_no_member_prints_marker(extension, value):
    for made in (extension.BondType(value), pickle.loads(pickle.dumps(extension.BondType(value)))):
        assert made.value == value
        assert (made.name, str(made), repr(made)) == ("???", "???", "BondType<???>")


def test_value_outside_int32_matches_no_constructor(extension):
    for bad in (INT32_MAX + 1, INT32_MIN - 1, 1.0):
        with pytest.raises(TypeError):
            extension.BondType(bad)


def test_index_like_arguments_use_the_integer_constructor(extension):
    assert extension.BondType(True) == extension.BondType.Government
    assert extension.BondType(extension.CommodityType.Metals) == extension.BondType.Government


@pytest.mark.parametrize("text", [
    "corporate", "CORPORATE", " Corporate", "Corporate ", "", "Corp", "Government\n",
])
def test_text_naming_no_member_raises_value_error_with_the_text(extension, text):
    with pytest.raises(ValueError) as caught:
        extension.BondType(text)
    assert caught.value.args == (text,)


@pytest.mark.parametrize("text, message", [
    ("Corporate\x00trailing", None),
    (b"Corporate\x00trailing", None),
    ("\x00Corporate", ""),
    ("Muni\x00cipal", "Muni"),
    (b"\xff\xfeCorporate", "\\xff\\xfeCorporate"),
    ("Caf\u00e9", "Caf\u00e9"),
])
def test_text_ends_at_its_first_nul(extension, text, message):
    if message is None:
        assert extension.BondType(text) == extension.BondType.Corporate
    else:
        with pytest.raises(ValueError) as caught:
            extension.BondType(text)
        assert caught.value.args == (message,)


def test_none_is_refused_with_type_error(extension):
    with pytest.raises(TypeError, match="BondType.*None"):
        extension.BondType(None)


def test_constructor_overloads_integer_first(extension):
    doc = extension.BondType.__init__.__doc__
    assert "1. __init__(self: extension.BondType, value: int) -> None" in doc
    assert "2. __init__(self: extension.BondType, arg0: str) -> None" in doc
    with pytest.raises(TypeError) as caught:
        extension.BondType([])
    message = str(caught.value)
    assert message.index("extension.BondType(value: int)") < message.index(
        "extension.BondType(arg0: str)")


def test_own_str_and_repr_head_their_chains(extension):
    assert extension.BondType.__str__.__doc__.splitlines()[3] == (
        "1. __str__(self: extension.BondType) -> str")
    assert extension.BondType.__repr__.__doc__.splitlines()[3] == (
        "1. __repr__(self: extension.BondType) -> str")
    assert isinstance(vars(extension.BondType)["name"], property)


@pytest.mark.parametrize("cls_name, text, value", [
    ("CommodityType", "Energy", 0),
    ("FundSubType", "Index", 0),
    ("SecurityType", "Index", 11),
    ("InstrumentType", "Option", 1),
    ("SecurityType", "Option", 1),
    ("InstrumentType", "Future", 3),
    ("SecurityType", "Future", 4),
    ("FutureType", "Commodity", 1),
    ("SecurityType", "Commodity", 8),
    ("Side", "None", 0),
    ("OrderFlag", "None", 0),
    ("TimeInForce", "None", 0),
    ("OrderFlag", "ImmediateOrCancel", 3),
])
def test_one_text_parses_in_each_class_to_its_own_member(extension, cls_name, text, value):
    cls = getattr(extension, cls_name)
    member = cls(text)
    assert member.value == value and member == getattr(cls, text) == cls(value)
    assert repr(member) == f"{cls_name}<{text}>"


def test_comparisons_are_strict(extension):
    bond, commodity = extension.BondType, extension.CommodityType
    assert bond.Corporate < bond.Government
    assert bond.Corporate != 0 and not (bond.Corporate == 0)
    assert commodity.Energy != bond.Corporate
    with pytest.raises(TypeError, match="Expected an enumeration of matching type!"):
        bond.Corporate < 1  # noqa: B015
    with pytest.raises(TypeError):
        extension.OrderFlag.FillOrKill | extension.OrderFlag.AllOrNone  # noqa: B018
    assert [10, 11, 12][bond.Municipal] == 12


def test_members_are_not_module_attributes(extension):
    for names in MEMBERS.values():
        for name in names:
            # Sector and Currency are member names and class names both.
            attribute = getattr(extension, name, None)
            assert attribute is None or (isinstance(attribute, type) and attribute.__name__ == name)


def test_every_member_of_every_class_names_itself(extension):
    # `name` stays pybind11's property on every class, beside the prepended __str__.
    classes = [v for v in vars(extension).values() if isinstance(v, type)]
    assert len(classes) == 28
    for cls in classes:
        assert isinstance(vars(cls)["name"], property), cls
        for value, (name, member) in enumerate(cls.__members__.items()):
            assert (member.value, member.name, str(member)) == (value, name, name)
            assert repr(member) == f"{cls.__name__}<{name}>"
            assert cls(name) == member
        outside = cls(len(cls.__members__))
        assert (outside.name, str(outside), repr(outside)) == ("???", "???", f"{cls.__name__}<???>")
