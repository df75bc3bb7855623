"""ExchangeCode: the 96 codes, their operating MICs and display names, and the
class-level standard."""
import re

import pytest

from checks import assert_bad_calls_rejected, assert_members_round_trip, assert_no_entry

INT32_MIN, INT32_MAX = -(2**31), 2**31 - 1

# Value, code, operating MIC, country and display name of every exchange.
EXCHANGES_TEXT = """
| 0 | `XNYS` | `XNYS` | `US` | "New York Stock Exchange" |
| 1 | `NYSD` | `XNYS` | `US` | "NYSE Dark" |
| 2 | `XCIS` | `XNYS` | `US` | "NYSE National" |
| 3 | `CISD` | `XNYS` | `US` | "NYSE National Dark" |
| 4 | `XCHI` | `XNYS` | `US` | "NYSE Chicago" |
| 5 | `ARCX` | `XNYS` | `US` | "NYSE ARCA" |
| 6 | `ARCD` | `XNYS` | `US` | "NYSE ARCA Dark" |
| 7 | `ARCO` | `XNYS` | `US` | "NYSE ARCA Options" |
| 8 | `XASE` | `XNYS` | `US` | "NYSE AMEX" |
| 9 | `AMXO` | `XNYS` | `US` | "NYSE AMEX Options" |
| 10 | `XNAS` | `XNAS` | `US` | "Nasdaq" |
| 11 | `XNGS` | `XNAS` | `US` | "Nasdaq Global Select" |
| 12 | `XNCM` | `XNAS` | `US` | "Nasdaq Capital Markets" |
| 13 | `XNMS` | `XNAS` | `US` | "Nasdaq Global Markets" |
| 14 | `NASD` | `XNAS` | `US` | "Nasdaq Dark" |
| 15 | `XNDQ` | `XNAS` | `US` | "Nasdaq Options" |
| 16 | `XBOS` | `XNAS` | `US` | "Nasdaq BX" |
| 17 | `BOSD` | `XNAS` | `US` | "Nasdaq BX Dark" |
| 18 | `XBXO` | `XNAS` | `US` | "Nasdaq BX Options" |
| 19 | `XPHL` | `XNAS` | `US` | "Nasdaq PHLX" |
| 20 | `XPSX` | `XNAS` | `US` | "Nasdaq PSX" |
| 21 | `PSXD` | `XNAS` | `US` | "Nasdaq PSX Dark" |
| 22 | `XPHO` | `XNAS` | `US` | "Nasdaq PSX Options" |
| 23 | `XPBT` | `XNAS` | `US` | "Philadelphia Board of Trade" |
| 24 | `XPOR` | `XNAS` | `US` | "Nasdaq Portal" |
| 25 | `XNFI` | `XNAS` | `US` | "Nasdaq Fixed Income" |
| 26 | `XISE` | `XNAS` | `US` | "ISE Equities" |
| 27 | `GMNI` | `XNAS` | `US` | "ISE Gemini Options" |
| 28 | `MCRY` | `XNAS` | `US` | "ISE Mercury Options" |
| 29 | `XCBO` | `XCBO` | `US` | "CBOE Global Markets" |
| 30 | `EDGA` | `XCBO` | `US` | "CBOE EDGA" |
| 31 | `EDGD` | `XCBO` | `US` | "CBOE EDGA Dark" |
| 32 | `EDGX` | `XCBO` | `US` | "CBOE EDGX" |
| 33 | `EDDP` | `XCBO` | `US` | "CBOE EDGX Dark" |
| 34 | `EDGO` | `XCBO` | `US` | "CBOE EDGX Options" |
| 35 | `BATS` | `XCBO` | `US` | "CBOE BZX" |
| 36 | `BZXD` | `XCBO` | `US` | "CBOE BZX Dark" |
| 37 | `BATO` | `XCBO` | `US` | "CBOE BZX Options" |
| 38 | `BATY` | `XCBO` | `US` | "CBOE BYX" |
| 39 | `BYXD` | `XCBO` | `US` | "CBOE BYX Dark" |
| 40 | `C2OX` | `XCBO` | `US` | "CBOE C2 Options" |
| 41 | `XCME` | `XCME` | `US` | "Chicago Mercantile Exchange" |
| 42 | `FCME` | `XCME` | `US` | "CME Floor" |
| 43 | `GLBX` | `XCME` | `US` | "Globex" |
| 44 | `XCBT` | `XCBT` | `US` | "Chicago Board of Trade" |
| 45 | `FCBT` | `XCBT` | `US` | "CBOT Floor" |
| 46 | `XKBT` | `XCBT` | `US` | "Kansas City Board of Trade" |
| 47 | `XNYM` | `XNYM` | `US` | "New York Mercantile Exchange" |
| 48 | `MIHI` | `MIHI` | `US` | "MIAX" |
| 49 | `MPRL` | `MIHI` | `US` | "MIAX Pearl" |
| 50 | `EPRL` | `MIHI` | `US` | "MIAX Pearl" |
| 51 | `EPRD` | `MIHI` | `US` | "MIAX Pearl Dark" |
| 52 | `XMIO` | `MIHI` | `US` | "MIAX Options" |
| 53 | `EMLD` | `MIHI` | `US` | "MIAX Emerald" |
| 54 | `OTCM` | `OTCM` | `US` | "OTC Markets" |
| 55 | `CAVE` | `OTCM` | `US` | "OTC Caveat Emptor" |
| 56 | `OTCB` | `OTCM` | `US` | "OTC QB Marketplace" |
| 57 | `OTCQ` | `OTCM` | `US` | "OTC QX Marketplace" |
| 58 | `PINL` | `OTCM` | `US` | "OTC Pink Limited" |
| 59 | `PINI` | `OTCM` | `US` | "OTC Pink No Information" |
| 60 | `PINX` | `OTCM` | `US` | "OTC Pink Marketplace" |
| 61 | `PSGM` | `OTCM` | `US` | "OTC Grey Market" |
| 62 | `PINC` | `OTCM` | `US` | "OTC Pink Current" |
| 63 | `FINR` | `FINR` | `US` | "FINRA" |
| 64 | `FINN` | `FINR` | `US` | "FINRA NASDAQ TRF (NJ)" |
| 65 | `FINC` | `FINR` | `US` | "FINRA NASDAQ TRF (Chicago)" |
| 66 | `FINY` | `FINR` | `US` | "FINRA NYSE TRF" |
| 67 | `XADF` | `FINR` | `US` | "FINRA ADF" |
| 68 | `FINO` | `FINR` | `US` | "FINRA ORF" |
| 69 | `OOTC` | `FINR` | `US` | "FINRA Other OTC" |
| 70 | `OPRA` | `OPRA` | `US` | "Options Price Reporting Authority" |
| 71 | `MEMX` | `MEMX` | `US` | "Members Exchange" |
| 72 | `MEMD` | `MEMX` | `US` | "MEMX Dark" |
| 73 | `MXOP` | `MEMX` | `US` | "MEMX Options" |
| 74 | `IEXG` | `IEXG` | `US` | "Investors Exchange" |
| 75 | `LTSE` | `LTSE` | `US` | "Long-Term Stock Exchange" |
| 76 | `XCNQ` | `XCNQ` | `CA` | "Canadian Securities Exchange" |
| 77 | `PURE` | `XCNQ` | `CA` | "CSE Pure" |
| 78 | `CSE2` | `XCNQ` | `CA` | "CSE CSE2" |
| 79 | `XTSE` | `XTSE` | `CA` | "Toronto Stock Exchange" |
| 80 | `XDRK` | `XTSE` | `CA` | "TSE Dark" |
| 81 | `VDRK` | `XTSX` | `CA` | "TRX Venture Exchange Dark" |
| 82 | `XTSX` | `XTSX` | `CA` | "TRX Venture Exchange" |
| 83 | `XTNX` | `XTSX` | `CA` | "TRX Venture Nex" |
| 84 | `XATS` | `XATS` | `CA` | "Alpha Exchange" |
| 85 | `XATX` | `XATS` | `CA` | "Alpha Exchange X" |
| 86 | `ADRK` | `XATS` | `CA` | "Alpha Exchange Dark" |
| 87 | `XMOD` | `XMOD` | `CA` | "Montréal Exchange" |
| 88 | `XMOC` | `XMOD` | `CA` | "Montréal Climate Exchange" |
| 89 | `NEOE` | `NEOE` | `CA` | "NEO Exchange" |
| 90 | `NEOD` | `NEOE` | `CA` | "NEO Exchange Dark" |
| 91 | `NEON` | `NEOE` | `CA` | "NEO Exchange" |
| 92 | `NEOC` | `NEOE` | `CA` | "NEO Connect" |
| 93 | `XXXX` | `XXXX` | `XX` | "Uncategorized" |
| 94 | `PYPR` | `PYPR` | `XX` | "Paper" |
| 95 | `SIMU` | `SIMU` | `XX` | "Simulation" |
"""

_ROWS = re.findall(r'\| (\d+) \| `(\w{4})` \| `(\w{4})` \| `(\w\w)` \| "([^"]+)" \|',
                   EXCHANGES_TEXT)
assert [int(row[0]) for row in _ROWS] == list(range(96))
CODES = [code for _, code, _, _, _ in _ROWS]
OPERATING_MICS = [mic for _, _, mic, _, _ in _ROWS]
DISPLAY_NAMES = [name for _, _, _, _, name in _ROWS]

SIGNATURES = {
    "operating_mic": "operating_mic(self: extension.ExchangeCode) -> extension.ExchangeCode\n",
    "exchange_name": "exchange_name(self: extension.ExchangeCode) -> str\n",
}

NO_ENTRY_VALUES = [96, 1000, -1, INT32_MAX, INT32_MIN]


def test_members_are_the_codes_in_value_order(extension):
    assert_members_round_trip(extension.ExchangeCode, CODES)


@pytest.mark.parametrize("text", ["xnys", "Xnys", "XNYS ", " XNYS", "", "XNY", "XNYSX", "Nasdaq",
                                  "c2ox", "MIC"])
def test_text_naming_no_member_raises_value_error_with_the_text(extension, text):
    with pytest.raises(ValueError) as raised:
        extension.ExchangeCode(text)
    assert str(raised.value) == text


def test_every_operating_mic_is_a_new_instance_of_its_member(extension):
    cls = extension.ExchangeCode
    for code, mic in zip(CODES, OPERATING_MICS):
        expected = getattr(cls, mic)
        for member in (getattr(cls, code), cls(code)):
            first, second = member.operating_mic(), member.operating_mic()
            assert type(first) is cls
            assert first == expected and hash(first) == hash(expected)
            assert first is not expected and second is not first and second == first


@pytest.mark.parametrize("code, mic", [
    ("XNYS", "XNYS"), ("NYSD", "XNYS"), ("GLBX", "XCME"), ("VDRK", "XTSX"), ("XTNX", "XTSX"),
    ("XTSX", "XTSX"), ("XNAS", "XNAS"), ("XXXX", "XXXX"), ("PYPR", "PYPR"), ("SIMU", "SIMU"),
])
def test_operating_mic_anchors(extension, code, mic):
    assert getattr(extension.ExchangeCode, code).operating_mic() == getattr(extension.ExchangeCode,
                                                                            mic)


def test_every_display_name(extension):
    cls = extension.ExchangeCode
    for value, code in enumerate(CODES):
        assert getattr(cls, code).exchange_name() == DISPLAY_NAMES[value]
        assert cls(value).exchange_name() == DISPLAY_NAMES[value]


def test_shared_and_accented_display_names(extension):
    cls = extension.ExchangeCode
    assert cls.MPRL.exchange_name() == cls.EPRL.exchange_name() == "MIAX Pearl"
    assert cls.NEOE.exchange_name() == cls.NEON.exchange_name() == "NEO Exchange"
    names = {code: getattr(cls, code).exchange_name() for code in CODES}
    assert {code for code, name in names.items() if not name.isascii()} == {"XMOD", "XMOC"}
    assert names["XMOD"].encode("utf-8") == b"Montr\xc3\xa9al Exchange"
    assert (len(names["XMOD"]), len(names["XMOD"].encode("utf-8"))) == (17, 18)
    assert names["XMOC"].encode("utf-8") == b"Montr\xc3\xa9al Climate Exchange"


@pytest.mark.parametrize("value", NO_ENTRY_VALUES)
def test_value_with_no_entry(extension, value):
    for method in SIGNATURES:
        assert_no_entry(extension.ExchangeCode(value), method)


def test_standard_on_class_and_instance(extension):
    assert extension.ExchangeCode.standard == "ISO10383"
    assert type(extension.ExchangeCode.standard) is str
    for member in (extension.ExchangeCode.XNYS, extension.ExchangeCode.SIMU,
                   extension.ExchangeCode(1000)):
        assert member.standard == "ISO10383"


def test_standard_cannot_be_assigned(extension):
    member = extension.ExchangeCode.XNAS
    for target in (extension.ExchangeCode, member):
        with pytest.raises(AttributeError):
            target.standard = "ISO 10383"
    assert extension.ExchangeCode.standard == "ISO10383" and member.standard == "ISO10383"


@pytest.mark.parametrize("method", sorted(SIGNATURES))
def test_method_signature(extension, method):
    assert getattr(extension.ExchangeCode, method).__doc__ == SIGNATURES[method]


def test_reference_members_follow_the_members_in_registration_order(extension):
    keys = list(vars(extension.ExchangeCode))
    assert keys[keys.index(CODES[-1]) + 1:] == ["operating_mic", "exchange_name", "standard"]


@pytest.mark.parametrize("method", sorted(SIGNATURES))
def test_wrong_self_or_extra_arguments_raise_type_error(extension, method):
    assert_bad_calls_rejected(method, extension.ExchangeCode.XNYS, extension.Currency.AED,
                              SIGNATURES[method][len(method):].rstrip("\n"))
