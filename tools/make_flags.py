#!/usr/bin/python3
"""Regenerate the country flag images in library/flags/.

Run by a developer, not by the build:

    /usr/bin/python3 tools/make_flags.py [--artwork DIR]

The artwork is the npm package svg-country-flags (public-domain SVG files
taken from Wikimedia Commons). Without --artwork the package is installed
with npm into a temporary directory outside the repository; with --artwork
DIR an already installed copy of the package (the directory holding svg/)
is used instead, so no network is needed.

Every flag is rendered with rsvg-convert at exactly the size the table
below gives, flattened to its real colours and written as a small
indexed-colour PNG (signature, IHDR, PLTE, optional tRNS, one IDAT, IEND).
The chunks are written here with zlib and struct so that the palette holds
exactly the colours used and the files are byte-identical from one run to
the next. Needs: npm (unless --artwork), rsvg-convert (librsvg2-bin),
Pillow (python3-pil) for reading rsvg-convert's output.
"""

import argparse
import io
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

from PIL import Image

PACKAGE = "svg-country-flags"
PACKAGE_VERSION = "1.2.10"

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT_DIR = os.path.join(ROOT, "library", "flags")
LIST_NAME = "flags.txt"

# The 250 CountryCode members in value order; XX (244) is the catch-all and
# has no image.
COUNTRIES = """
AD AE AF AG AI AL AM AO AQ AR AS AT AU AW AX AZ
BA BB BD BE BF BG BH BI BJ BL BM BN BO BQ BR BS BT BV BW BY BZ
CA CC CD CF CG CH CI CK CL CM CN CO CR CU CV CW CX CY CZ
DE DJ DK DM DO DZ
EC EE EG EH ER ES ET
FI FJ FK FM FO FR
GA GB GD GE GF GG GH GI GL GM GN GP GQ GR GS GT GU GW GY
HK HM HN HR HT HU
ID IE IL IM IN IO IQ IR IS IT
JE JM JO JP
KE KG KH KI KM KN KP KR KW KY KZ
LA LB LC LI LK LR LS LT LU LV LY
MA MC MD ME MF MG MH MK ML MM MN MO MP MQ MR MS MT MU MV MW MX MY MZ
NA NC NE NF NG NI NL NO NP NR NU NZ
OM
PA PE PF PG PH PK PL PM PN PR PS PT PW PY
QA
RE RO RS RU RW
SA SB SC SD SE SG SH SI SJ SK SL SM SN SO SR SS ST SV SX SY SZ
TC TD TF TG TH TJ TK TL TM TN TO TR TT TV TW TZ
UA UG UM US UY UZ
VA VC VE VG VI VN VU
WF WS
XX
YE YT
ZA ZM ZW
""".split()
CATCH_ALL = "XX"

# Image size (width, height) of every country. Most flags are 23 pixels wide
# with the height their proportions give; square and tall flags are narrower.
SIZES_BY_BOX = {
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
SIZES = {code: box for box, codes in SIZES_BY_BOX.items() for code in codes.split()}

# Territories that fly another country's flag. The package's own files for
# some of them (SH, BQ, ...) show local flags, so they are not used.
SHARED = {
    "FR": "BL GF GP MF MQ PM RE WF YT",
    "NO": "BV SJ",
    "US": "UM",
    "NL": "BQ",
    "AU": "HM",
    "GB": "SH",
}
IMAGE_OF = {code: owner for owner, codes in SHARED.items() for code in codes.split()}

# Images that carry a tRNS chunk. Only NP (its pennant shape) and NC (the gap
# between its two flags) keep real transparency; the others are opaque but
# still carry the chunk.
WITH_TRNS = {"CA", "IT", "ME", "NC", "NP", "PA", "PH", "PS", "TC"}
KEEPS_ALPHA = {"NP"}

# New Caledonia flies the French tricolour beside its own flag: both are
# drawn at their true proportions (3:2 and 2:1 at 12 pixels high) with a
# transparent column between them.
NC_PARTS = (("FR", 0, 18), ("NC", 19, 24))

MAX_COLOURS = 199
# Edge pixels are recoloured from a rendering this many times larger.
SUPERSAMPLE = 8
ZLIB_LEVEL = 9


def fail(message):
    sys.exit("make_flags: " + message)


# ---------------------------------------------------------------- artwork

def install_artwork(prefix):
    """Install the pinned package with npm under prefix; return its directory."""
    wanted = "%s@%s" % (PACKAGE, PACKAGE_VERSION)
    cmd = ["npm", "install", "--prefix", prefix, "--no-audit", "--no-fund",
           "--no-save", "--loglevel=error", wanted]
    try:
        subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL)
    except (OSError, subprocess.CalledProcessError) as err:
        fail("could not install %s with npm: %s" % (wanted, err))
    return os.path.join(prefix, "node_modules", PACKAGE)


def check_artwork(directory):
    meta_path = os.path.join(directory, "package.json")
    try:
        with open(meta_path, encoding="utf-8") as f:
            meta = json.load(f)
    except (OSError, ValueError) as err:
        fail("cannot read %s: %s" % (meta_path, err))
    if meta.get("name") != PACKAGE or meta.get("version") != PACKAGE_VERSION:
        fail("%s is %s %s, expected %s %s" % (directory, meta.get("name"),
             meta.get("version"), PACKAGE, PACKAGE_VERSION))
    if meta.get("license") != "PD":
        fail("unexpected licence %r in %s" % (meta.get("license"), meta_path))


def read_svg(artwork, code):
    path = os.path.join(artwork, "svg", code.lower() + ".svg")
    try:
        with open(path, "rb") as f:
            svg = f.read()
    except OSError as err:
        fail("missing artwork for %s: %s" % (code, err))
    # Text is drawn with whatever fonts the machine has; drop it so that the
    # output is the same everywhere (it only concerns GS, unreadable at this
    # size anyway).
    return re.sub(rb"<text\b.*?</text>|<text\b[^>]*/>", b"", svg, flags=re.S)


def render(artwork, code, width, height):
    """Render one SVG to exactly width x height; return rows of RGBA tuples."""
    cmd = ["rsvg-convert", "-f", "png", "-w", str(width), "-h", str(height)]
    try:
        done = subprocess.run(cmd, input=read_svg(artwork, code),
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                              check=True)
    except OSError as err:
        fail("cannot run rsvg-convert: %s" % err)
    except subprocess.CalledProcessError as err:
        fail("rsvg-convert failed on %s: %s" % (code, err.stderr.decode(errors="replace")))
    image = Image.open(io.BytesIO(done.stdout)).convert("RGBA")
    if image.size != (width, height):
        fail("rsvg-convert gave %s a size of %s, not %s" % (code, image.size, (width, height)))
    pixels = list(image.getdata())
    return [pixels[y * width:(y + 1) * width] for y in range(height)]


# ---------------------------------------------------------------- pixels

def flatten(artwork, code, rows):
    """Make a flag without transparency of its own fully opaque.

    Where stripes are drawn as separate shapes, antialiasing leaves their
    shared edges partly transparent, and the colour there leans towards the
    shape drawn last. Such a pixel takes instead the average colour of the
    shapes under it, from a rendering at SUPERSAMPLE times the size
    (weighted by coverage, so the uncovered part does not count).
    """
    height, width = len(rows), len(rows[0])
    partial = [(x, y) for y in range(height) for x in range(width) if rows[y][x][3] < 255]
    if not partial:
        return rows
    k = SUPERSAMPLE
    big = render(artwork, code, width * k, height * k)
    out = [list(row) for row in rows]
    for x, y in partial:
        block = [big[y * k + j][x * k + i] for j in range(k) for i in range(k)]
        cover = sum(p[3] for p in block)
        if cover == 0:
            fail("%s has an uncovered pixel at %d,%d" % (code, x, y))
        out[y][x] = tuple((sum(p[n] * p[3] for p in block) + cover // 2) // cover
                          for n in range(3)) + (255,)
    return out


def clean_alpha(rows):
    """Tidy a flag whose shape is not a rectangle (NP).

    Near-opaque and near-transparent values are antialiasing noise of
    touching shapes; they are snapped, and every fully transparent pixel
    becomes the same palette entry.
    """
    out = []
    for row in rows:
        new_row = []
        for r, g, b, a in row:
            if a <= 7:
                new_row.append((0, 0, 0, 0))
            elif a >= 248:
                new_row.append((r, g, b, 255))
            else:
                new_row.append((r, g, b, a))
        out.append(new_row)
    return out


def limit_colours(rows, limit):
    """Merge the closest colours until at most limit remain.

    The rarer colour of the closest pair is replaced by the commoner one, so
    every colour that remains is one the renderer produced.
    """
    counts = {}
    for row in rows:
        for p in row:
            counts[p] = counts.get(p, 0) + 1
    if len(counts) <= limit:
        return rows
    replace = {}
    while len(counts) > limit:
        colours = sorted(counts)
        best = None
        for i, p in enumerate(colours):
            for q in colours[i + 1:]:
                d = sum((u - v) * (u - v) for u, v in zip(p, q))
                if best is None or d < best[0]:
                    best = (d, p, q)
        _, p, q = best
        keep, drop = (p, q) if (counts[p], q) >= (counts[q], p) else (q, p)
        counts[keep] += counts.pop(drop)
        replace[drop] = keep
        for k, v in list(replace.items()):
            if v == drop:
                replace[k] = keep

    return [[replace.get(p, p) for p in row] for row in rows]


def compose_nc(artwork):
    width, height = SIZES["NC"]
    rows = [[(0, 0, 0, 0)] * width for _ in range(height)]
    for code, left, part_width in NC_PARTS:
        part = flatten(artwork, code, render(artwork, code, part_width, height))
        for y in range(height):
            rows[y][left:left + part_width] = part[y]
    return rows


def make_pixels(artwork, code):
    if code == "NC":
        rows = compose_nc(artwork)
    else:
        width, height = SIZES[code]
        rows = render(artwork, code, width, height)
        rows = clean_alpha(rows) if code in KEEPS_ALPHA else flatten(artwork, code, rows)
    return limit_colours(rows, MAX_COLOURS)


# ---------------------------------------------------------------- PNG

def chunk(kind, body):
    crc = zlib.crc32(kind + body) & 0xFFFFFFFF
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", crc)


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def filter_row(kind, row, prev):
    # Indexed images have less than one byte per pixel or exactly one, so
    # the filters look one byte back.
    out = bytearray()
    for i, x in enumerate(row):
        a = row[i - 1] if i else 0
        b = prev[i]
        c = prev[i - 1] if i else 0
        if kind == 0:
            pred = 0
        elif kind == 1:
            pred = a
        elif kind == 2:
            pred = b
        elif kind == 3:
            pred = (a + b) // 2
        else:
            pred = paeth(a, b, c)
        out.append((x - pred) & 0xFF)
    return bytes(out)


def filtered(packed_rows, choose):
    prev = bytes(len(packed_rows[0]))
    out = bytearray()
    for row in packed_rows:
        kinds = range(5) if choose is None else (choose,)
        # Per-row choice: the filter with the smallest sum of absolute
        # differences, the usual heuristic.
        best = min((sum(v if v < 128 else 256 - v for v in filter_row(k, row, prev)), k)
                   for k in kinds)[1]
        out.append(best)
        out += filter_row(best, row, prev)
        prev = row
    return bytes(out)


def compress(raw):
    """Smallest zlib stream over a fixed set of settings (deterministic)."""
    best = None
    for strategy in (zlib.Z_DEFAULT_STRATEGY, zlib.Z_FILTERED, zlib.Z_RLE, zlib.Z_FIXED):
        z = zlib.compressobj(ZLIB_LEVEL, zlib.DEFLATED, 15, 9, strategy)
        data = z.compress(raw) + z.flush()
        if best is None or len(data) < len(best):
            best = data
    return best


def encode_png(code, rows):
    height, width = len(rows), len(rows[0])
    counts = {}
    for row in rows:
        for p in row:
            counts[p] = counts.get(p, 0) + 1
    # Transparent entries first, so that tRNS stays short; then the commonest
    # colours first (which deflates a little better), ties by colour.
    palette = sorted(counts, key=lambda p: (p[3] == 255, -counts[p], p))
    if not 2 <= len(palette) <= MAX_COLOURS:
        fail("%s has %d colours" % (code, len(palette)))
    index = {p: i for i, p in enumerate(palette)}
    depth = next(d for d in (1, 2, 4, 8) if len(palette) <= 1 << d)
    per_byte = 8 // depth

    packed = []
    for row in rows:
        out = bytearray()
        for start in range(0, width, per_byte):
            byte = 0
            for k, p in enumerate(row[start:start + per_byte]):
                byte |= index[p] << (8 - depth * (k + 1))
            out.append(byte)
        packed.append(bytes(out))

    idat = min((compress(filtered(packed, choose)) for choose in (0, 1, 2, 3, 4, None)),
               key=len)

    translucent = [p[3] for p in palette if p[3] < 255]
    if translucent and code not in WITH_TRNS:
        fail("%s has transparency but is not meant to" % code)
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, depth, 3, 0, 0, 0))
    png += chunk(b"PLTE", b"".join(bytes(p[:3]) for p in palette))
    if code in WITH_TRNS:
        png += chunk(b"tRNS", bytes(translucent or [255]))
    png += chunk(b"IDAT", idat)
    png += chunk(b"IEND", b"")
    return png


# ---------------------------------------------------------------- main

def generate(artwork, out_dir):
    check_artwork(artwork)
    missing = sorted(set(COUNTRIES) - set(SIZES) - {CATCH_ALL})
    if missing or len(COUNTRIES) != 250 or len(SIZES) != 249:
        fail("country tables are inconsistent: %s" % missing)

    os.makedirs(out_dir, exist_ok=True)
    files = {}
    for code in COUNTRIES:
        if code == CATCH_ALL or code in IMAGE_OF:
            continue
        name = code.lower() + ".png"
        png = encode_png(code, make_pixels(artwork, code))
        path = os.path.join(out_dir, name)
        with open(path, "wb") as f:
            f.write(png)
        files[code] = name

    for code, owner in IMAGE_OF.items():
        if SIZES[code] != SIZES[owner]:
            fail("%s and %s share an image but differ in size" % (code, owner))

    # Drop images left over from an earlier run.
    for name in sorted(os.listdir(out_dir)):
        if name.endswith(".png") and name not in files.values():
            os.remove(os.path.join(out_dir, name))

    lines = []
    for code in COUNTRIES:
        if code == CATCH_ALL:
            lines.append("%s -" % code)
        else:
            lines.append("%s %s" % (code, files[IMAGE_OF.get(code, code)]))
    with open(os.path.join(out_dir, LIST_NAME), "w", encoding="ascii", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    return len(files)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--artwork", metavar="DIR",
                        help="installed %s package to use instead of installing it" % PACKAGE)
    parser.add_argument("--output", metavar="DIR", default=OUT_DIR,
                        help="directory to write (default: library/flags)")
    args = parser.parse_args()
    if shutil.which("rsvg-convert") is None:
        fail("rsvg-convert not found (Debian package librsvg2-bin)")

    if args.artwork:
        count = generate(os.path.abspath(args.artwork), args.output)
    else:
        with tempfile.TemporaryDirectory(prefix="make_flags.") as tmp:
            count = generate(install_artwork(tmp), args.output)
    print("make_flags: wrote %d images and %s to %s" % (count, LIST_NAME, args.output))


if __name__ == "__main__":
    main()
