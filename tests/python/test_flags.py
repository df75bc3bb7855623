"""Flag images of CountryCode and CountryCode3.

Every country's `flag()` is the base64 text of a small indexed-colour PNG;
the catch-all XX / XXX has the empty string. The images are decoded here
chunk by chunk and pixel by pixel, so that a broken encoder, a stale
embedding or a wrong table row shows up as a failure for that country.
"""

import base64
import collections
import os
import re
import struct
import subprocess
import sys
import zlib
from pathlib import Path

import pytest

import extension

ROOT = Path(__file__).resolve().parents[2]
FLAG_DIR = ROOT / "library" / "flags"
FLAG_LIST = FLAG_DIR / "flags.txt"
EMBED = ROOT / "tools" / "embed_flags.py"

# (alpha-2, alpha-3) in value order.
PAIRS = [tuple(p.split("-")) for p in """
AD-AND AE-ARE AF-AFG AG-ATG AI-AIA AL-ALB AM-ARM AO-AGO AQ-ATA AR-ARG AS-ASM
AT-AUT AU-AUS AW-ABW AX-ALA AZ-AZE BA-BIH BB-BRB BD-BGD BE-BEL BF-BFA BG-BGR
BH-BHR BI-BDI BJ-BEN BL-BLM BM-BMU BN-BRN BO-BOL BQ-BES BR-BRA BS-BHS BT-BTN
BV-BVT BW-BWA BY-BLR BZ-BLZ CA-CAN CC-CCK CD-COD CF-CAF CG-COG CH-CHE CI-CIV
CK-COK CL-CHL CM-CMR CN-CHN CO-COL CR-CRI CU-CUB CV-CPV CW-CUW CX-CXR CY-CYP
CZ-CZE DE-DEU DJ-DJI DK-DNK DM-DMA DO-DOM DZ-DZA EC-ECU EE-EST EG-EGY EH-ESH
ER-ERI ES-ESP ET-ETH FI-FIN FJ-FJI FK-FLK FM-FSM FO-FRO FR-FRA GA-GAB GB-GBR
GD-GRD GE-GEO GF-GUF GG-GGY GH-GHA GI-GIB GL-GRL GM-GMB GN-GIN GP-GLP GQ-GNQ
GR-GRC GS-SGS GT-GTM GU-GUM GW-GNB GY-GUY HK-HKG HM-HMD HN-HND HR-HRV HT-HTI
HU-HUN ID-IDN IE-IRL IL-ISR IM-IMN IN-IND IO-IOT IQ-IRQ IR-IRN IS-ISL IT-ITA
JE-JEY JM-JAM JO-JOR JP-JPN KE-KEN KG-KGZ KH-KHM KI-KIR KM-COM KN-KNA KP-PRK
KR-KOR KW-KWT KY-CYM KZ-KAZ LA-LAO LB-LBN LC-LCA LI-LIE LK-LKA LR-LBR LS-LSO
LT-LTU LU-LUX LV-LVA LY-LBY MA-MAR MC-MCO MD-MDA ME-MNE MF-MAF MG-MDG MH-MHL
MK-MKD ML-MLI MM-MMR MN-MNG MO-MAC MP-MNP MQ-MTQ MR-MRT MS-MSR MT-MLT MU-MUS
MV-MDV MW-MWI MX-MEX MY-MYS MZ-MOZ NA-NAM NC-NCL NE-NER NF-NFK NG-NGA NI-NIC
NL-NLD NO-NOR NP-NPL NR-NRU NU-NIU NZ-NZL OM-OMN PA-PAN PE-PER PF-PYF PG-PNG
PH-PHL PK-PAK PL-POL PM-SPM PN-PCN PR-PRI PS-PSE PT-PRT PW-PLW PY-PRY QA-QAT
RE-REU RO-ROU RS-SRB RU-RUS RW-RWA SA-SAU SB-SLB SC-SYC SD-SDN SE-SWE SG-SGP
SH-SHN SI-SVN SJ-SJM SK-SVK SL-SLE SM-SMR SN-SEN SO-SOM SR-SUR SS-SSD ST-STP
SV-SLV SX-SXM SY-SYR SZ-SWZ TC-TCA TD-TCD TF-ATF TG-TGO TH-THA TJ-TJK TK-TKL
TL-TLS TM-TKM TN-TUN TO-TON TR-TUR TT-TTO TV-TUV TW-TWN TZ-TZA UA-UKR UG-UGA
UM-UMI US-USA UY-URY UZ-UZB VA-VAT VC-VCT VE-VEN VG-VGB VI-VIR VN-VNM VU-VUT
WF-WLF WS-WSM XX-XXX YE-YEM YT-MYT ZA-ZAF ZM-ZMB ZW-ZWE
""".split()]
CODES = [a2 for a2, _ in PAIRS]
IMAGE_CODES = [c for c in CODES if c != "XX"]

# Image size (width, height) per country.
SIZE_ROWS = {
    (23, 15): """AF AG AO AT AW AX BB BE BF BJ BL BQ BT BW CF CG CI CL CM CN CO
        CW CY CZ DJ DO DZ EC EE EG ES FR GE GF GG GH GL GM GN GP GQ GR HK ID
        IN IQ IT JP KE KH KN KR LA LB LS MA MF MG ML MM MO MQ MR MT MU MV MW
        MZ NA NL PA PE PF PK PM PR PT RE RO RS RU RW SA SG SK SL SN SO SR SX
        SY SZ TD TF TH TM TN TR TW TZ UA UG UY VC VE VI VN WF YE YT ZA ZM""",
    (23, 12): """AE AI AM AS AU AZ BA BM BN BS BY CA CC CK CU CX DM EH ER ET FJ
        FK FM GB GI GS GU GW HM HN HR HU IE IM IO JM JO KI KP KW KY KZ LC LK
        LR LV LY MD ME MH MK MN MP MS MY NF NG NR NU NZ OM PH PN PS SB SC SD
        SH SI SS ST TC TJ TK TL TO TV UM US UZ VG WS ZW""",
    (23, 14): """AQ AR BD BG BH BI BZ CR CV DE FI GD GT GY HT JE KG KM LI LT LU
        NI PL PW SE TG TT VU""",
    (21, 15): "AL BV FO IL IS NO SJ",
    (20, 15): "CD DK GA PG SM",
    (23, 13): "IR MX PY SV",
    (22, 15): "AD BO BR",
    (16, 16): "CH VA",
    (19, 15): "MC",
    (18, 15): "NE",
    (16, 20): "NP",
    (23, 9): "QA",
    (43, 12): "NC",
}
SIZES = {c: box for box, codes in SIZE_ROWS.items() for c in codes.split()}

SHARED = [
    "FR BL GF GP MF MQ PM RE WF YT",
    "NO BV SJ",
    "US UM",
    "NL BQ",
    "AU HM",
    "GB SH",
]
WITH_TRNS = {"CA", "IT", "ME", "NC", "NP", "PA", "PH", "PS", "TC"}

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
BASE64 = re.compile(r"(?:[A-Za-z0-9+/]{4})*(?:[A-Za-z0-9+/]{2}==|[A-Za-z0-9+/]{3}=)?")


def test_tables_are_complete():
    # Guards the data above, which every other test relies on.
    assert len(PAIRS) == 250 and CODES == sorted(CODES)
    assert sorted(SIZES) == IMAGE_CODES
    assert list(extension.CountryCode.__members__) == CODES


@pytest.fixture(scope="module")
def flags():
    return {code: getattr(extension.CountryCode, code).flag() for code in CODES}


# ---------------------------------------------------------------- decoding

def decode_base64(text):
    assert isinstance(text, str)
    assert BASE64.fullmatch(text), "not one line of padded standard base64"
    data = base64.b64decode(text, validate=True)
    assert base64.b64encode(data).decode("ascii") == text
    return data


def read_chunks(data):
    assert data[:8] == PNG_SIGNATURE
    chunks, pos = [], 8
    while True:
        assert pos + 12 <= len(data), "truncated chunk"
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        assert len(body) == length, "truncated chunk %r" % kind
        (crc,) = struct.unpack(">I", data[pos + 8 + length:pos + 12 + length])
        assert crc == zlib.crc32(kind + body), "bad CRC in %r" % kind
        chunks.append((kind.decode("latin-1"), body))
        pos += 12 + length
        if kind == b"IEND":
            break
    assert pos == len(data), "bytes after IEND"
    return chunks


def unfilter(raw, height, stride):
    rows, prev = [], bytes(stride)
    for y in range(height):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        kind, row = line[0], bytearray(line[1:])
        assert kind <= 4, "filter type %d in row %d" % (kind, y)
        for i in range(stride):
            a = row[i - 1] if i else 0
            b, c = prev[i], (prev[i - 1] if i else 0)
            if kind == 1:
                row[i] = (row[i] + a) & 0xFF
            elif kind == 2:
                row[i] = (row[i] + b) & 0xFF
            elif kind == 3:
                row[i] = (row[i] + (a + b) // 2) & 0xFF
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                row[i] = (row[i] + pred) & 0xFF
        rows.append(bytes(row))
        prev = row
    return rows


Png = collections.namedtuple("Png", "width height depth palette alpha pixels chunks")


def decode_png(text):
    """Decode and check one flag entry; return its parts."""
    chunks = read_chunks(decode_base64(text))
    kinds = [k for k, _ in chunks]
    assert kinds in (["IHDR", "PLTE", "IDAT", "IEND"],
                     ["IHDR", "PLTE", "tRNS", "IDAT", "IEND"]), kinds
    body = dict(chunks)
    assert len(body["IHDR"]) == 13
    width, height, depth, colour, compression, filtering, interlace = \
        struct.unpack(">IIBBBBB", body["IHDR"])
    assert (colour, compression, filtering, interlace) == (3, 0, 0, 0)

    plte = body["PLTE"]
    assert len(plte) % 3 == 0
    palette = [tuple(plte[i:i + 3]) for i in range(0, len(plte), 3)]
    assert 2 <= len(palette) <= 199
    assert depth == min(d for d in (1, 2, 4, 8) if len(palette) <= 1 << d)
    trns = body.get("tRNS")
    if trns is not None:
        assert 1 <= len(trns) <= len(palette)
    alpha = list(trns or b"") + [255] * (len(palette) - len(trns or b""))

    stride = (width * depth + 7) // 8
    inflater = zlib.decompressobj()
    raw = inflater.decompress(body["IDAT"])
    assert inflater.eof and not inflater.unused_data
    assert len(raw) == height * (1 + stride)
    mask = (1 << depth) - 1
    pixels = []
    for row in unfilter(raw, height, stride):
        pixels.append([(row[x * depth // 8] >> (8 - depth - x * depth % 8)) & mask
                       for x in range(width)])
    used = {i for row in pixels for i in row}
    assert max(used) < len(palette), "pixel index beyond the palette"
    assert used == set(range(len(palette))), "palette holds unused entries"
    return Png(width, height, depth, palette, alpha, pixels, kinds)


@pytest.mark.parametrize("code", IMAGE_CODES)
def test_flag_is_indexed_png_of_its_size(flags, code):
    png = decode_png(flags[code])
    assert (png.width, png.height) == SIZES[code]
    assert ("tRNS" in png.chunks) == (code in WITH_TRNS)


def test_catch_all_has_the_only_empty_flag(flags):
    assert extension.CountryCode.XX.flag() == ""
    assert extension.CountryCode3.XXX.flag() == ""
    assert [c for c, text in flags.items() if not text] == ["XX"]


def test_bit_depth_one_only_for_two_colour_flags(flags):
    depth_one = sorted(c for c in IMAGE_CODES if decode_png(flags[c]).depth == 1)
    assert depth_one == ["AT", "PL"]


def test_transparency_only_where_the_flag_has_it(flags):
    for code in WITH_TRNS - {"NP", "NC"}:
        png = decode_png(flags[code])
        assert {png.alpha[i] for row in png.pixels for i in row} == {255}, code

    np_ = decode_png(flags["NP"])
    alpha = [[np_.alpha[i] for i in row] for row in np_.pixels]
    assert alpha[0][15] == 0 and alpha[12][15] == 0      # right of the pennants
    assert alpha[19][0] == 255 and alpha[8][0] == 255    # the hoist

    nc = decode_png(flags["NC"])
    alpha = [[nc.alpha[i] for i in row] for row in nc.pixels]
    clear = [x for x in range(nc.width) if all(row[x] == 0 for row in alpha)]
    assert len(clear) == 1 and 10 < clear[0] < 30, "one transparent gap between two flags"
    assert all(a == 255 for row in alpha for x, a in enumerate(row) if x != clear[0])


# ---------------------------------------------------------------- sharing

@pytest.mark.parametrize("row", SHARED, ids=lambda r: r.split()[0])
def test_shared_images_are_identical(flags, row):
    owner, *others = row.split()
    assert {c: flags[c] for c in others} == {c: flags[owner] for c in others}


def test_no_other_entries_share_an_image(flags):
    groups = collections.defaultdict(set)
    for code in IMAGE_CODES:
        groups[flags[code]].add(code)
    assert len(groups) == 234
    assert sorted(sorted(g) for g in groups.values() if len(g) > 1) == \
        sorted(sorted(r.split()) for r in SHARED)


# ---------------------------------------------------------------- lookup

def test_both_enumerations_read_the_same_entry(flags):
    for value, (a2, a3) in enumerate(PAIRS):
        by_value = extension.CountryCode(value).flag()
        assert by_value == flags[a2], a2
        assert getattr(extension.CountryCode3, a3).flag() == by_value, a3
        assert extension.CountryCode3(value).flag() == by_value, a3


@pytest.mark.parametrize("cls", ["CountryCode", "CountryCode3"])
@pytest.mark.parametrize("value", [250, 251, -1, 2**31 - 1, -2**31])
def test_flag_of_value_without_entry_raises(cls, value):
    instance = getattr(extension, cls)(value)
    pattern = r"%s\b.*(?<![\d-])%d(?!\d)" % (cls, value)
    with pytest.raises(ValueError, match=pattern):
        instance.flag()


def test_embedded_entries_are_the_committed_files(flags):
    lines = FLAG_LIST.read_text(encoding="ascii").splitlines()
    assert [line.split()[0] for line in lines] == CODES
    for line in lines:
        code, name = line.split()
        expected = "" if name == "-" else \
            base64.b64encode((FLAG_DIR / name).read_bytes()).decode("ascii")
        assert flags[code] == expected, code


# ---------------------------------------------------------------- embed_flags.py

def run_embed(list_path, output):
    return subprocess.run([sys.executable, str(EMBED), str(list_path), str(output)],
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)


@pytest.fixture
def small_list(tmp_path):
    """A list of three countries beside copies of two real images."""
    (tmp_path / "img").mkdir()
    for name in ("fr.png", "at.png"):
        (tmp_path / "img" / name).write_bytes((FLAG_DIR / name).read_bytes())
    path = tmp_path / "flags.txt"
    path.write_text("AT img/at.png\nFR img/fr.png\nXX -\nYT img/fr.png\n")
    return path


def test_embed_writes_one_constant_per_line(small_list, tmp_path):
    output = tmp_path / "gen" / "velquor" / "flag_images.h"
    done = run_embed(small_list, output)
    assert done.returncode == 0, done.stderr
    fr = base64.b64encode((FLAG_DIR / "fr.png").read_bytes()).decode()
    at = base64.b64encode((FLAG_DIR / "at.png").read_bytes()).decode()
    lines = output.read_text().splitlines()
    assert re.fullmatch(r"// Generated from .*flags\.txt by tools/embed_flags\.py: do not edit\.",
                        lines[0])
    assert lines[1:] == [
        "#pragma once",
        "namespace velquor::flag_images {",
        'inline constexpr char AT[] = "%s";' % at,
        'inline constexpr char FR[] = "%s";' % fr,
        'inline constexpr char XX[] = "";',
        'inline constexpr char YT[] = "%s";' % fr,
        "}",
    ]


def test_embed_rewrites_output_only_when_it_changes(small_list, tmp_path):
    output = tmp_path / "flag_images.h"
    assert run_embed(small_list, output).returncode == 0
    os.utime(output, (1_000_000, 1_000_000))
    assert run_embed(small_list, output).returncode == 0
    assert output.stat().st_mtime == 1_000_000

    small_list.write_text("AT img/at.png\nXX -\n")
    assert run_embed(small_list, output).returncode == 0
    assert output.stat().st_mtime != 1_000_000
    assert "FR[]" not in output.read_text()


@pytest.mark.parametrize("text, message", [
    ("AT img/at.png\nfr img/fr.png\n", r"flags\.txt:2: malformed"),
    ("AT  img/at.png\n", r":1: malformed"),
    ("AT img/at.png \n", r":1: malformed"),
    ("AT\n", r":1: malformed"),
    ("ATX img/at.png\n", r":1: malformed"),
    ("AT img/at.png extra\n", r":1: malformed"),
    ("AT img/at.png\r\n", r":1: malformed"),
    ("AT img/at.png\n\nXX -\n", r":2: malformed"),
    ("AT img/at.png\nFR img/missing.png\n", r":2: .*missing\.png"),
    ("AT img\n", r":1: .*img"),
    ("AT flags.txt\n", r":1: .*not a PNG"),
    ("AT img/at.png\nXX -\nAT img/fr.png\n", r":3: AT given twice"),
    ("", r"no entries"),
], ids=["lower-case", "two-blanks", "trailing-blank", "no-file", "three-letters",
        "extra-field", "crlf", "blank-line", "missing-file", "directory", "not-png",
        "duplicate", "empty"])
def test_embed_rejects_bad_list(small_list, tmp_path, text, message):
    small_list.write_text(text, newline="")
    output = tmp_path / "flag_images.h"
    done = run_embed(small_list, output)
    assert done.returncode != 0
    assert re.search(message, done.stderr), done.stderr
    assert not output.exists()
