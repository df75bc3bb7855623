"""CountryCode and CountryCode3: the 250 members in their shared order, names in
and out, the conversion between the two forms, the display names and the
class-level standard."""
import re

import pytest

from checks import assert_bad_calls_rejected, assert_members_round_trip, assert_no_entry

INT32_MIN, INT32_MAX = -(2**31), 2**31 - 1

# Value, alpha-2 and alpha-3 code of every country, in value order.
CODES_TEXT = """
- 0 AD AND, 1 AE ARE, 2 AF AFG, 3 AG ATG, 4 AI AIA, 5 AL ALB, 6 AM ARM, 7 AO AGO, 8 AQ ATA, 9 AR ARG, 10 AS ASM, 11 AT AUT, 12 AU AUS, 13 AW ABW, 14 AX ALA, 15 AZ AZE.
- 16 BA BIH, 17 BB BRB, 18 BD BGD, 19 BE BEL, 20 BF BFA, 21 BG BGR, 22 BH BHR, 23 BI BDI, 24 BJ BEN, 25 BL BLM, 26 BM BMU, 27 BN BRN, 28 BO BOL, 29 BQ BES, 30 BR BRA, 31 BS BHS, 32 BT BTN, 33 BV BVT, 34 BW BWA, 35 BY BLR, 36 BZ BLZ.
- 37 CA CAN, 38 CC CCK, 39 CD COD, 40 CF CAF, 41 CG COG, 42 CH CHE, 43 CI CIV, 44 CK COK, 45 CL CHL, 46 CM CMR, 47 CN CHN, 48 CO COL, 49 CR CRI, 50 CU CUB, 51 CV CPV, 52 CW CUW, 53 CX CXR, 54 CY CYP, 55 CZ CZE.
- 56 DE DEU, 57 DJ DJI, 58 DK DNK, 59 DM DMA, 60 DO DOM, 61 DZ DZA.
- 62 EC ECU, 63 EE EST, 64 EG EGY, 65 EH ESH, 66 ER ERI, 67 ES ESP, 68 ET ETH.
- 69 FI FIN, 70 FJ FJI, 71 FK FLK, 72 FM FSM, 73 FO FRO, 74 FR FRA.
- 75 GA GAB, 76 GB GBR, 77 GD GRD, 78 GE GEO, 79 GF GUF, 80 GG GGY, 81 GH GHA, 82 GI GIB, 83 GL GRL, 84 GM GMB, 85 GN GIN, 86 GP GLP, 87 GQ GNQ, 88 GR GRC, 89 GS SGS, 90 GT GTM, 91 GU GUM, 92 GW GNB, 93 GY GUY.
- 94 HK HKG, 95 HM HMD, 96 HN HND, 97 HR HRV, 98 HT HTI, 99 HU HUN.
- 100 ID IDN, 101 IE IRL, 102 IL ISR, 103 IM IMN, 104 IN IND, 105 IO IOT, 106 IQ IRQ, 107 IR IRN, 108 IS ISL, 109 IT ITA.
- 110 JE JEY, 111 JM JAM, 112 JO JOR, 113 JP JPN.
- 114 KE KEN, 115 KG KGZ, 116 KH KHM, 117 KI KIR, 118 KM COM, 119 KN KNA, 120 KP PRK, 121 KR KOR, 122 KW KWT, 123 KY CYM, 124 KZ KAZ.
- 125 LA LAO, 126 LB LBN, 127 LC LCA, 128 LI LIE, 129 LK LKA, 130 LR LBR, 131 LS LSO, 132 LT LTU, 133 LU LUX, 134 LV LVA, 135 LY LBY.
- 136 MA MAR, 137 MC MCO, 138 MD MDA, 139 ME MNE, 140 MF MAF, 141 MG MDG, 142 MH MHL, 143 MK MKD, 144 ML MLI, 145 MM MMR, 146 MN MNG, 147 MO MAC, 148 MP MNP, 149 MQ MTQ, 150 MR MRT, 151 MS MSR, 152 MT MLT, 153 MU MUS, 154 MV MDV, 155 MW MWI, 156 MX MEX, 157 MY MYS, 158 MZ MOZ.
- 159 NA NAM, 160 NC NCL, 161 NE NER, 162 NF NFK, 163 NG NGA, 164 NI NIC, 165 NL NLD, 166 NO NOR, 167 NP NPL, 168 NR NRU, 169 NU NIU, 170 NZ NZL.
- 171 OM OMN.
- 172 PA PAN, 173 PE PER, 174 PF PYF, 175 PG PNG, 176 PH PHL, 177 PK PAK, 178 PL POL, 179 PM SPM, 180 PN PCN, 181 PR PRI, 182 PS PSE, 183 PT PRT, 184 PW PLW, 185 PY PRY.
- 186 QA QAT.
- 187 RE REU, 188 RO ROU, 189 RS SRB, 190 RU RUS, 191 RW RWA.
- 192 SA SAU, 193 SB SLB, 194 SC SYC, 195 SD SDN, 196 SE SWE, 197 SG SGP, 198 SH SHN, 199 SI SVN, 200 SJ SJM, 201 SK SVK, 202 SL SLE, 203 SM SMR, 204 SN SEN, 205 SO SOM, 206 SR SUR, 207 SS SSD, 208 ST STP, 209 SV SLV, 210 SX SXM, 211 SY SYR, 212 SZ SWZ.
- 213 TC TCA, 214 TD TCD, 215 TF ATF, 216 TG TGO, 217 TH THA, 218 TJ TJK, 219 TK TKL, 220 TL TLS, 221 TM TKM, 222 TN TUN, 223 TO TON, 224 TR TUR, 225 TT TTO, 226 TV TUV, 227 TW TWN, 228 TZ TZA.
- 229 UA UKR, 230 UG UGA, 231 UM UMI, 232 US USA, 233 UY URY, 234 UZ UZB.
- 235 VA VAT, 236 VC VCT, 237 VE VEN, 238 VG VGB, 239 VI VIR, 240 VN VNM, 241 VU VUT.
- 242 WF WLF, 243 WS WSM.
- 244 XX XXX.
- 245 YE YEM, 246 YT MYT.
- 247 ZA ZAF, 248 ZM ZMB, 249 ZW ZWE.
"""

# Value, alpha-2 code and display name of every country, in value order.
DISPLAY_NAMES_TEXT = """
- 0 AD "Andorra"; 1 AE "United Arab Emirates"; 2 AF "Afghanistan"; 3 AG "Antigua and Barbuda"; 4 AI "Anguilla"; 5 AL "Albania"; 6 AM "Armenia"; 7 AO "Angola"; 8 AQ "Antarctica"; 9 AR "Argentina"; 10 AS "American Samoa"; 11 AT "Austria"; 12 AU "Australia"; 13 AW "Aruba"; 14 AX "Åland Islands"; 15 AZ "Azerbaijan".
- 16 BA "Bosnia and Herzegovina"; 17 BB "Barbados"; 18 BD "Bangladesh"; 19 BE "Belgium"; 20 BF "Burkina Faso"; 21 BG "Bulgaria"; 22 BH "Bahrain"; 23 BI "Burundi"; 24 BJ "Benin"; 25 BL "Saint Barthélemy"; 26 BM "Bermuda"; 27 BN "Brunei Darussalam"; 28 BO "Bolivia"; 29 BQ "Bonaire"; 30 BR "Brazil"; 31 BS "Bahamas"; 32 BT "Bhutan"; 33 BV "Bouvet Island"; 34 BW "Botswana"; 35 BY "Belarus"; 36 BZ "Belize".
- 37 CA "Canada"; 38 CC "Cocos (Keeling) Islands"; 39 CD "Democratic Republic of the Congo"; 40 CF "Central African Republic"; 41 CG "Congo"; 42 CH "Switzerland"; 43 CI "Côte d'Ivoire"; 44 CK "Cook Islands"; 45 CL "Chile"; 46 CM "Cameroon"; 47 CN "China"; 48 CO "Colombia"; 49 CR "Costa Rica"; 50 CU "Cuba"; 51 CV "Cabo Verde"; 52 CW "Curaçao"; 53 CX "Christmas Island"; 54 CY "Cyprus"; 55 CZ "Czechia".
- 56 DE "Germany"; 57 DJ "Djibouti"; 58 DK "Denmark"; 59 DM "Dominica"; 60 DO "Dominican Republic"; 61 DZ "Algeria".
- 62 EC "Ecuador"; 63 EE "Estonia"; 64 EG "Egypt"; 65 EH "Western Sahara"; 66 ER "Eritrea"; 67 ES "Spain"; 68 ET "Ethiopia".
- 69 FI "Finland"; 70 FJ "Fiji"; 71 FK "Falkland Islands"; 72 FM "Micronesia"; 73 FO "Faroe Islands"; 74 FR "France".
- 75 GA "Gabon"; 76 GB "United Kingdom of Great Britain and Northern Ireland"; 77 GD "Grenada"; 78 GE "Georgia"; 79 GF "French Guiana"; 80 GG "Guernsey"; 81 GH "Ghana"; 82 GI "Gibraltar"; 83 GL "Greenland"; 84 GM "Gambia"; 85 GN "Guinea"; 86 GP "Guadeloupe"; 87 GQ "Equatorial Guinea"; 88 GR "Greece"; 89 GS "South Georgia and the South Sandwich Islands"; 90 GT "Guatemala"; 91 GU "Guam"; 92 GW "Guinea-Bissau"; 93 GY "Guyana".
- 94 HK "Hong Kong"; 95 HM "Heard Island and McDonald Islands"; 96 HN "Honduras"; 97 HR "Croatia"; 98 HT "Haiti"; 99 HU "Hungary".
- 100 ID "Indonesia"; 101 IE "Ireland"; 102 IL "Israel"; 103 IM "Isle of Man"; 104 IN "India"; 105 IO "British Indian Ocean Territory"; 106 IQ "Iraq"; 107 IR "Iran"; 108 IS "Iceland"; 109 IT "Italy".
- 110 JE "Jersey"; 111 JM "Jamaica"; 112 JO "Jordan"; 113 JP "Japan".
- 114 KE "Kenya"; 115 KG "Kyrgyzstan"; 116 KH "Cambodia"; 117 KI "Kiribati"; 118 KM "Comoros"; 119 KN "Saint Kitts and Nevis"; 120 KP "North Korea"; 121 KR "South Korea"; 122 KW "Kuwait"; 123 KY "Cayman Islands"; 124 KZ "Kazakhstan".
- 125 LA "Laos"; 126 LB "Lebanon"; 127 LC "Saint Lucia"; 128 LI "Liechtenstein"; 129 LK "Sri Lanka"; 130 LR "Liberia"; 131 LS "Lesotho"; 132 LT "Lithuania"; 133 LU "Luxembourg"; 134 LV "Latvia"; 135 LY "Libya".
- 136 MA "Morocco"; 137 MC "Monaco"; 138 MD "Moldova"; 139 ME "Montenegro"; 140 MF "Saint Martin"; 141 MG "Madagascar"; 142 MH "Marshall Islands"; 143 MK "North Macedonia"; 144 ML "Mali"; 145 MM "Myanmar"; 146 MN "Mongolia"; 147 MO "Macao"; 148 MP "Northern Mariana Islands"; 149 MQ "Martinique"; 150 MR "Mauritania"; 151 MS "Montserrat"; 152 MT "Malta"; 153 MU "Mauritius"; 154 MV "Maldives"; 155 MW "Malawi"; 156 MX "Mexico"; 157 MY "Malaysia"; 158 MZ "Mozambique".
- 159 NA "Namibia"; 160 NC "New Caledonia"; 161 NE "Niger"; 162 NF "Norfolk Island"; 163 NG "Nigeria"; 164 NI "Nicaragua"; 165 NL "Netherlands"; 166 NO "Norway"; 167 NP "Nepal"; 168 NR "Nauru"; 169 NU "Niue"; 170 NZ "New Zealand".
- 171 OM "Oman".
- 172 PA "Panama"; 173 PE "Peru"; 174 PF "French Polynesia"; 175 PG "Papua New Guinea"; 176 PH "Philippines"; 177 PK "Pakistan"; 178 PL "Poland"; 179 PM "Saint Pierre and Miquelon"; 180 PN "Pitcairn"; 181 PR "Puerto Rico"; 182 PS "Palestine"; 183 PT "Portugal"; 184 PW "Palau"; 185 PY "Paraguay".
- 186 QA "Qatar".
- 187 RE "Réunion"; 188 RO "Romania"; 189 RS "Serbia"; 190 RU "Russian Federation"; 191 RW "Rwanda".
- 192 SA "Saudi Arabia"; 193 SB "Solomon Islands"; 194 SC "Seychelles"; 195 SD "Sudan"; 196 SE "Sweden"; 197 SG "Singapore"; 198 SH "Saint Helena, Ascension and Tristan da Cunha"; 199 SI "Slovenia"; 200 SJ "Svalbard and Jan Mayen"; 201 SK "Slovakia"; 202 SL "Sierra Leone"; 203 SM "San Marino"; 204 SN "Senegal"; 205 SO "Somalia"; 206 SR "Suriname"; 207 SS "South Sudan"; 208 ST "Sao Tome and Principe"; 209 SV "El Salvador"; 210 SX "Sint Maarten"; 211 SY "Syrian Arab Republic"; 212 SZ "Eswatini".
- 213 TC "Turks and Caicos Islands"; 214 TD "Chad"; 215 TF "French Southern Territories"; 216 TG "Togo"; 217 TH "Thailand"; 218 TJ "Tajikistan"; 219 TK "Tokelau"; 220 TL "Timor-Leste"; 221 TM "Turkmenistan"; 222 TN "Tunisia"; 223 TO "Tonga"; 224 TR "Türkiye"; 225 TT "Trinidad and Tobago"; 226 TV "Tuvalu"; 227 TW "Taiwan"; 228 TZ "Tanzania".
- 229 UA "Ukraine"; 230 UG "Uganda"; 231 UM "United States Minor Outlying Islands"; 232 US "United States of America"; 233 UY "Uruguay"; 234 UZ "Uzbekistan".
- 235 VA "Vatican City"; 236 VC "Saint Vincent and the Grenadines"; 237 VE "Venezuela"; 238 VG "British Virgin Islands"; 239 VI "U.S. Virgin Islands"; 240 VN "Viet Nam"; 241 VU "Vanuatu".
- 242 WF "Wallis and Futuna"; 243 WS "Samoa".
- 244 XX "Uncategorized".
- 245 YE "Yemen"; 246 YT "Mayotte".
- 247 ZA "South Africa"; 248 ZM "Zambia"; 249 ZW "Zimbabwe".
"""

_CODES = [(int(v), a2, a3) for v, a2, a3 in re.findall(r"(\d+) ([A-Z]{2}) ([A-Z]{3})", CODES_TEXT)]
_NAMES = [(int(v), a2, name) for v, a2, name in re.findall(r'(\d+) ([A-Z]{2}) "([^"]+)"',
                                                          DISPLAY_NAMES_TEXT)]
assert [v for v, _, _ in _CODES] == list(range(250))
assert [(v, a2) for v, a2, _ in _NAMES] == [(v, a2) for v, a2, _ in _CODES]

ALPHA2 = [a2 for _, a2, _ in _CODES]
ALPHA3 = [a3 for _, _, a3 in _CODES]
DISPLAY_NAMES = [name for _, _, name in _NAMES]
CODES = {"CountryCode": ALPHA2, "CountryCode3": ALPHA3}
OTHER_FORM = {"CountryCode": ("code3", "CountryCode3"), "CountryCode3": ("code", "CountryCode")}

# The display names that carry letters outside ASCII, as UTF-8 bytes.
ACCENTED = {
    14: b"\xc3\x85land Islands",
    25: b"Saint Barth\xc3\xa9lemy",
    43: b"C\xc3\xb4te d'Ivoire",
    52: b"Cura\xc3\xa7ao",
    187: b"R\xc3\xa9union",
    224: b"T\xc3\xbcrkiye",
}

SIGNATURES = {
    ("CountryCode", "code3"): "code3(self: extension.CountryCode) -> velquor::CountryCode3\n",
    ("CountryCode", "country_name"): "country_name(self: extension.CountryCode) -> str\n",
    ("CountryCode3", "code"): "code(self: extension.CountryCode3) -> extension.CountryCode\n",
    ("CountryCode3", "country_name"): "country_name(self: extension.CountryCode3) -> str\n",
}

NO_ENTRY_VALUES = [250, 300, -1, INT32_MAX, INT32_MIN]


@pytest.fixture(params=sorted(CODES))
def cls(request, extension):
    return getattr(extension, request.param)


def test_members_are_the_codes_in_shared_value_order(cls):
    assert_members_round_trip(cls, CODES[cls.__name__])


@pytest.mark.parametrize("class_name, text", [
    ("CountryCode", "us"), ("CountryCode", "Us"), ("CountryCode", "USA"), ("CountryCode", "840"),
    ("CountryCode", "US "), ("CountryCode", " US"), ("CountryCode", ""),
    ("CountryCode", "XK"), ("CountryCode", "UK"), ("CountryCode", "EU"),
    ("CountryCode", "United States of America"),
    ("CountryCode3", "US"), ("CountryCode3", "usa"), ("CountryCode3", "USA "),
    ("CountryCode3", "XKX"), ("CountryCode3", "GB"), ("CountryCode3", ""),
])
def test_text_naming_no_member_raises_value_error_with_the_text(extension, class_name, text):
    with pytest.raises(ValueError) as raised:
        getattr(extension, class_name)(text)
    assert str(raised.value) == text


def test_conversion_to_the_other_form_keeps_the_country(extension, cls):
    method, other_name = OTHER_FORM[cls.__name__]
    other = getattr(extension, other_name)
    back_method = OTHER_FORM[other_name][0]
    for value, name in enumerate(CODES[cls.__name__]):
        member = getattr(cls, name)
        converted = getattr(member, method)()
        assert type(converted) is other
        assert converted == getattr(other, CODES[other_name][value])
        back = getattr(converted, back_method)()
        assert type(back) is cls and back == member


@pytest.mark.parametrize("start, method, expected", [
    ("CountryCode.US", "code3", "CountryCode3.USA"),
    ("CountryCode3.USA", "code", "CountryCode.US"),
    ("CountryCode.XX", "code3", "CountryCode3.XXX"),
    ("CountryCode3.XXX", "code", "CountryCode.XX"),
    ("CountryCode.GS", "code3", "CountryCode3.SGS"),
    ("CountryCode3.MYT", "code", "CountryCode.YT"),
])
def test_conversion_anchors(extension, start, method, expected):
    def member(path):
        class_name, name = path.split(".")
        return getattr(getattr(extension, class_name), name)
    result = getattr(member(start), method)()
    assert type(result) is type(member(expected))
    assert result == member(expected)


@pytest.mark.parametrize("value", NO_ENTRY_VALUES)
def test_conversion_keeps_a_value_naming_no_member(extension, cls, value):
    method, other_name = OTHER_FORM[cls.__name__]
    converted = getattr(cls(value), method)()
    assert type(converted) is getattr(extension, other_name)
    assert converted.value == value


def test_every_display_name(cls):
    for value, name in enumerate(CODES[cls.__name__]):
        assert getattr(cls, name).country_name() == DISPLAY_NAMES[value]
        assert cls(value).country_name() == DISPLAY_NAMES[value]


def test_display_names_outside_ascii_are_precomposed_utf8(cls):
    names = [cls(value).country_name() for value in range(250)]
    assert {v for v, name in enumerate(names) if not name.isascii()} == set(ACCENTED)
    for value, encoded in ACCENTED.items():
        assert names[value].encode("utf-8") == encoded
    assert names[208] == "Sao Tome and Principe"


@pytest.mark.parametrize("value", NO_ENTRY_VALUES)
def test_value_with_no_entry(cls, value):
    assert_no_entry(cls(value), "country_name")


def test_standard_on_class_and_instance(cls):
    assert cls.standard == "ISO3166"
    assert type(cls.standard) is str
    for member in (cls(0), cls(244), cls(249), cls(1000)):
        assert member.standard == "ISO3166"


def test_standard_cannot_be_assigned(cls):
    member = cls(0)
    for target in (cls, member):
        with pytest.raises(AttributeError):
            target.standard = "ISO3166-1"
    assert cls.standard == "ISO3166" and member.standard == "ISO3166"


@pytest.mark.parametrize("class_name, method", sorted(SIGNATURES))
def test_method_signature(extension, class_name, method):
    assert getattr(getattr(extension, class_name), method).__doc__ == SIGNATURES[class_name, method]


def test_reference_members_follow_the_members_in_registration_order(cls):
    keys = list(vars(cls))
    after_members = keys[keys.index(CODES[cls.__name__][-1]) + 1:]
    assert after_members == [OTHER_FORM[cls.__name__][0], "flag", "country_name", "standard"]


@pytest.mark.parametrize("class_name, method", sorted(SIGNATURES))
def test_wrong_self_or_extra_arguments_raise_type_error(extension, class_name, method):
    cls = getattr(extension, class_name)
    other = extension.CountryCode3 if cls is extension.CountryCode else extension.CountryCode
    member = cls.US if cls is extension.CountryCode else cls.USA
    assert_bad_calls_rejected(method, member, other(232),
                              SIGNATURES[class_name, method][len(method):].rstrip("\n"))
