"""Currency: the 183 codes, the three minor-unit aliases of the name
constructor, the display names and the class-level standard."""
import re
import unicodedata

import pytest

from checks import assert_bad_calls_rejected, assert_members_round_trip, assert_no_entry

INT32_MIN, INT32_MAX = -(2**31), 2**31 - 1

# The codes by value; each line gives the values of its first and last code.
CODES_TEXT = """
  - 0-9: AED AFN ALL AMD ANG AOA ARS AUD AWG AZN
  - 10-25: BAM BBD BDT BGN BHD BIF BMD BND BOB BOV BRL BSD BTN BWP BYN BZD
  - 26-40: CAD CDF CHE CHF CHW CLF CLP CNY COP COU CRC CUC CUP CVE CZK
  - 41-44: DJF DKK DOP DZD
  - 45-49: EGP ERN ETB EUR EUX
  - 50-51: FJD FKP
  - 52-60: GBP GBX GEL GHS GIP GMD GNF GTQ GYD
  - 61-64: HKD HNL HTG HUF
  - 65-70: IDR ILS INR IQD IRR ISK
  - 71-73: JMD JOD JPY
  - 74-82: KES KGS KHR KMF KPW KRW KWD KYD KZT
  - 83-88: LAK LBP LKR LRD LSL LYD
  - 89-103: MAD MDL MGA MKD MMK MNT MOP MRU MUR MVR MWK MXN MXV MYR MZN
  - 104-109: NAD NGN NIO NOK NPR NZD
  - 110: OMR
  - 111-117: PAB PEN PGK PHP PKR PLN PYG
  - 118: QAR
  - 119-122: RON RSD RUB RWF
  - 123-138: SAR SBD SCR SDG SEK SGD SHP SLE SLL SOS SRD SSP STN SVC SYP SZL
  - 139-147: THB TJS TMT TND TOP TRY TTD TWD TZS
  - 148-156: UAH UGX USD USN USX UYI UYU UYW UZS
  - 157-160: VED VES VND VUV
  - 161: WST
  - 162-178: XAF XAG XAU XBA XBB XBC XBD XCD XDR XOF XPD XPF XPT XSU XTS XUA XXX
  - 179: YER
  - 180-182: ZAR ZMW ZWL
"""

# The display names by value, in the same layout.
DISPLAY_NAMES_TEXT = """
  - 0-9: AED "United Arab Emirates dirham"; AFN "Afghan afghani"; ALL "Albanian lek"; AMD "Armenian dram"; ANG "Netherlands Antillean guilder"; AOA "Angolan kwanza"; ARS "Argentine peso"; AUD "Australian dollar"; AWG "Aruban florin"; AZN "Azerbaijani manat".
  - 10-25: BAM "Bosnia and Herzegovina convertible mark"; BBD "Barbados dollar"; BDT "Bangladeshi taka"; BGN "Bulgarian lev"; BHD "Bahraini dinar"; BIF "Burundian franc"; BMD "Bermudian dollar"; BND "Brunei dollar"; BOB "Boliviano"; BOV "Bolivian Mvdol"; BRL "Brazilian real"; BSD "Bahamian dollar"; BTN "Bhutanese ngultrum"; BWP "Botswana pula"; BYN "Belarusian ruble"; BZD "Belize dollar".
  - 26-40: CAD "Canadian dollar"; CDF "Congolese franc"; CHE "WIR euro"; CHF "Swiss franc"; CHW "WIR franc"; CLF "Unidad de Fomento"; CLP "Chilean peso"; CNY "Renminbi"; COP "Colombian peso"; COU "Unidad de Valor Real (UVR)"; CRC "Costa Rican colon"; CUC "Cuban convertible peso"; CUP "Cuban peso"; CVE "Cape Verdean escudo"; CZK "Czech koruna".
  - 41-44: DJF "Djiboutian franc"; DKK "Danish krone"; DOP "Dominican peso"; DZD "Algerian dinar".
  - 45-49: EGP "Egyptian pound"; ERN "Eritrean nakfa"; ETB "Ethiopian birr"; EUR "Euro"; EUX "Euro (cents)".
  - 50-51: FJD "Fiji dollar"; FKP "Falkland Islands pound".
  - 52-60: GBP "Pound sterling"; GBX "Penny sterling"; GEL "Georgian lari"; GHS "Ghanaian cedi"; GIP "Gibraltar pound"; GMD "Gambian dalasi"; GNF "Guinean franc"; GTQ "Guatemalan quetzal"; GYD "Guyanese dollar".
  - 61-64: HKD "Hong Kong dollar"; HNL "Honduran lempira"; HTG "Haitian gourde"; HUF "Hungarian forint".
  - 65-70: IDR "Indonesian rupiah"; ILS "Israeli new shekel"; INR "Indian rupee"; IQD "Iraqi dinar"; IRR "Iranian rial"; ISK "Icelandic króna".
  - 71-73: JMD "Jamaican dollar"; JOD "Jordanian dinar"; JPY "Japanese yen".
  - 74-82: KES "Kenyan shilling"; KGS "Kyrgyzstani som"; KHR "Cambodian riel"; KMF "Comoro franc"; KPW "North Korean won"; KRW "South Korean won"; KWD "Kuwaiti dinar"; KYD "Cayman Islands dollar"; KZT "Kazakhstani tenge".
  - 83-88: LAK "Lao kip"; LBP "Lebanese pound"; LKR "Sri Lankan rupee"; LRD "Liberian dollar"; LSL "Lesotho loti"; LYD "Libyan dinar".
  - 89-103: MAD "Moroccan dirham"; MDL "Moldovan leu"; MGA "Malagasy ariary"; MKD "Macedonian denar"; MMK "Myanmar kyat"; MNT "Mongolian tögrög"; MOP "Macanese pataca"; MRU "Mauritanian ouguiya"; MUR "Mauritian rupee"; MVR "Maldivian rufiyaa"; MWK "Malawian kwacha"; MXN "Mexican peso"; MXV "Mexican Unidad de Inversion"; MYR "Malaysian ringgit"; MZN "Mozambican metical".
  - 104-109: NAD "Namibian dollar"; NGN "Nigerian naira"; NIO "Nicaraguan córdoba"; NOK "Norwegian krone"; NPR "Nepalese rupee"; NZD "New Zealand dollar".
  - 110: OMR "Omani rial".
  - 111-117: PAB "Panamanian balboa"; PEN "Peruvian sol"; PGK "Papua New Guinean kina"; PHP "Philippine peso"; PKR "Pakistani rupee"; PLN "Polish złoty"; PYG "Paraguayan guaraní".
  - 118: QAR "Qatari riyal".
  - 119-122: RON "Romanian leu"; RSD "Serbian dinar"; RUB "Russian ruble"; RWF "Rwandan franc".
  - 123-138: SAR "Saudi riyal"; SBD "Solomon Islands dollar"; SCR "Seychelles rupee"; SDG "Sudanese pound"; SEK "Swedish krona"; SGD "Singapore dollar"; SHP "Saint Helena pound"; SLE "Sierra Leonean leone"; SLL "Sierra Leonean leone"; SOS "Somali shilling"; SRD "Surinamese dollar"; SSP "South Sudanese pound"; STN "São Tomé and Príncipe dobra"; SVC "Salvadoran colón"; SYP "Syrian pound"; SZL "Swazi lilangeni".
  - 139-147: THB "Thai baht"; TJS "Tajikistani somoni"; TMT "Turkmenistan manat"; TND "Tunisian dinar"; TOP "Tongan paʻanga"; TRY "Turkish lira"; TTD "Trinidad and Tobago dollar"; TWD "New Taiwan dollar"; TZS "Tanzanian shilling".
  - 148-156: UAH "Ukrainian hryvnia"; UGX "Ugandan shilling"; USD "United States dollar"; USN "United States dollar"; USX "United States penny"; UYI "Uruguay Peso en Unidades Indexadas"; UYU "Uruguayan peso"; UYW "Unidad previsional"; UZS "Uzbekistan sum".
  - 157-160: VED "Venezuelan digital bolívar"; VES "Venezuelan sovereign bolívar"; VND "Vietnamese đồng"; VUV "Vanuatu vatu".
  - 161: WST "Samoan tala".
  - 162-178: XAF "CFA franc BEAC"; XAG "Silver"; XAU "Gold"; XBA "European Composite Unit"; XBB "European Monetary Unit"; XBC "European Unit of Account 9"; XBD "European Unit of Account 17"; XCD "East Caribbean dollar"; XDR "Special drawing rights"; XOF "CFA franc BCEAO"; XPD "Palladium"; XPF "CFP franc"; XPT "Platinum"; XSU "SUCRE Unified System for Regional Compensation"; XTS "Code reserved for testing"; XUA "ADB Unit of Account"; XXX "No currency".
  - 179: YER "Yemeni rial".
  - 180-182: ZAR "South African rand"; ZMW "Zambian kwacha"; ZWL "Zimbabwean dollar".
"""


def _parse(text, item):
    parsed = []
    for first, last, body in re.findall(r"- (\d+)(?:-(\d+))?: (.*)", text):
        entries = re.findall(item, body)
        assert len(entries) == int(last or first) - int(first) + 1 and len(parsed) == int(first)
        parsed += entries
    return parsed


CODES = _parse(CODES_TEXT, r"[A-Z]{3}")
_PAIRS = _parse(DISPLAY_NAMES_TEXT, r'([A-Z]{3}) "([^"]+)"')
assert len(CODES) == 183 and [code for code, _ in _PAIRS] == CODES
DISPLAY_NAMES = [name for _, name in _PAIRS]
_ANCHORS = {"EUR": 48, "EUX": 49, "GBP": 52, "GBX": 53, "USD": 150, "USN": 151, "USX": 152,
            "XXX": 178, "ZWL": 182}
assert {code: CODES.index(code) for code in _ANCHORS} == _ANCHORS

ALIASES = [("EUr", "EUX", "Euro (cents)"), ("GBp", "GBX", "Penny sterling"),
           ("USd", "USX", "United States penny")]

# The codes whose display names carry letters outside ASCII.
NON_ASCII = {"ISK", "MNT", "NIO", "PLN", "PYG", "STN", "SVC", "TOP", "VED", "VES", "VND"}

SIGNATURE = "currency_name(self: extension.Currency) -> str\n"

NO_ENTRY_VALUES = [183, 1000, -1, INT32_MAX, INT32_MIN]


def test_members_are_the_codes_in_value_order(extension):
    assert_members_round_trip(extension.Currency, CODES)


@pytest.mark.parametrize("alias, code, display_name", ALIASES)
def test_alias_parses_to_its_minor_unit(extension, alias, code, display_name):
    unit = getattr(extension.Currency, code)
    for made in (extension.Currency(alias), extension.Currency(alias.encode())):
        assert made == unit and made.value == CODES.index(code)
        assert (str(made), repr(made), made.name) == (code, f"Currency<{code}>", code)
        assert made.currency_name() == display_name
    assert not hasattr(extension.Currency, alias)
    assert alias not in extension.Currency.__members__


@pytest.mark.parametrize("text", [
    "gbp", "Gbp", "GBx", "eur", "usd", "uSD", "GBP ", " GBP", "GBP\t", "HRK", "", "GB", "GBPX",
    "Pound sterling", "Polish złoty",
])
def test_text_naming_no_member_raises_value_error_with_the_text(extension, text):
    with pytest.raises(ValueError) as raised:
        extension.Currency(text)
    assert str(raised.value) == text


def test_case_decides_between_unit_and_minor_unit(extension):
    assert extension.Currency("GBP").value == 52 and extension.Currency("GBp").value == 53
    assert extension.Currency("USD").value == 150 and extension.Currency("USd").value == 152


def test_every_display_name(extension):
    for value, code in enumerate(CODES):
        assert getattr(extension.Currency, code).currency_name() == DISPLAY_NAMES[value]
        assert extension.Currency(value).currency_name() == DISPLAY_NAMES[value]


def test_display_names_outside_ascii_are_precomposed_utf8(extension):
    names = {code: getattr(extension.Currency, code).currency_name() for code in CODES}
    assert {code for code, name in names.items() if not name.isascii()} == NON_ASCII
    assert all(unicodedata.normalize("NFC", name) == name for name in names.values())
    assert names["TOP"].encode("utf-8") == b"Tongan pa\xca\xbbanga"
    assert names["VND"].encode("utf-8") == b"Vietnamese \xc4\x91\xe1\xbb\x93ng"
    assert names["SVC"].encode("utf-8") == b"Salvadoran col\xc3\xb3n"
    assert names["CRC"] == "Costa Rican colon"
    assert (len(names["TOP"].encode("utf-8")), len(names["VND"].encode("utf-8"))) == (15, 18)


@pytest.mark.parametrize("value", NO_ENTRY_VALUES)
def test_value_with_no_entry(extension, value):
    assert_no_entry(extension.Currency(value), "currency_name")


def test_standard_on_class_and_instance(extension):
    assert extension.Currency.standard == "ISO4217"
    assert type(extension.Currency.standard) is str
    for member in (extension.Currency.AED, extension.Currency("GBp"), extension.Currency(1000)):
        assert member.standard == "ISO4217"


def test_standard_cannot_be_assigned(extension):
    member = extension.Currency.USD
    for target in (extension.Currency, member):
        with pytest.raises(AttributeError):
            target.standard = "ISO 4217"
    assert extension.Currency.standard == "ISO4217" and member.standard == "ISO4217"


def test_method_signature(extension):
    assert extension.Currency.currency_name.__doc__ == SIGNATURE


def test_reference_members_follow_the_members_in_registration_order(extension):
    keys = list(vars(extension.Currency))
    assert keys[keys.index(CODES[-1]) + 1:] == ["currency_name", "standard"]


def test_wrong_self_or_extra_arguments_raise_type_error(extension):
    assert_bad_calls_rejected("currency_name", extension.Currency.USD, extension.CountryCode3.CHE,
                              "(self: extension.Currency) -> str")
