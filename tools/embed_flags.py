#!/usr/bin/python3
"""Turn the flag list into a C++ header of base64 string constants.

    /usr/bin/python3 tools/embed_flags.py LIST OUTPUT

LIST is library/flags/flags.txt: one line per country, `CODE FILE`, where
CODE is the alpha-2 code and FILE a PNG file relative to the list's
directory, or `-` for a country without an image (the catch-all XX). The
header gets one constant per line, named by the code, in list order:

    inline constexpr char FR[] = "iVBORw0KGgo...";

OUTPUT is rewritten only when its contents change, so that an unchanged
list does not force the library to recompile. Standard library only: the
build runs this.
"""

import base64
import os
import re
import sys

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
LINE = re.compile(r"([A-Z]{2}) (-|[A-Za-z0-9_.-]+(?:/[A-Za-z0-9_.-]+)*)")
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


class ListError(Exception):
    pass


def read_list(list_path):
    """Return [(code, png bytes or None)] in list order."""
    try:
        with open(list_path, "rb") as f:
            text = f.read()
    except OSError as err:
        raise ListError("cannot read %s: %s" % (list_path, err.strerror))
    try:
        text = text.decode("ascii")
    except UnicodeDecodeError:
        raise ListError("%s: not ASCII text" % list_path)

    base = os.path.dirname(os.path.abspath(list_path))
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    entries = []
    seen = {}
    for number, line in enumerate(lines, 1):
        where = "%s:%d" % (list_path, number)
        match = LINE.fullmatch(line)
        if not match:
            raise ListError("%s: malformed line %r (expected 'CODE FILE' or 'CODE -')"
                            % (where, line))
        code, name = match.groups()
        if code in seen:
            raise ListError("%s: %s given twice (first on line %d)" % (where, code, seen[code]))
        seen[code] = number
        if name == "-":
            entries.append((code, None))
            continue
        if name.startswith("/") or ".." in name.split("/"):
            raise ListError("%s: %s must be a path inside the list's directory" % (where, name))
        path = os.path.join(base, name)
        try:
            with open(path, "rb") as f:
                data = f.read()
        except OSError as err:
            raise ListError("%s: cannot read %s: %s" % (where, path, err.strerror))
        if not data.startswith(PNG_SIGNATURE):
            raise ListError("%s: %s is not a PNG file" % (where, path))
        entries.append((code, data))
    if not entries:
        raise ListError("%s: no entries" % list_path)
    return entries


def shown_path(path):
    """The list's path as the header names it: relative to the repository."""
    full = os.path.abspath(path)
    rel = os.path.relpath(full, ROOT)
    if rel.startswith(os.pardir):
        rel = path
    return rel.replace(os.sep, "/")


def render_header(list_path, entries):
    out = ["// Generated from %s by tools/embed_flags.py: do not edit." % shown_path(list_path),
           "#pragma once",
           "namespace velquor::flag_images {"]
    for code, data in entries:
        text = base64.b64encode(data).decode("ascii") if data is not None else ""
        out.append('inline constexpr char %s[] = "%s";' % (code, text))
    out.append("}")
    return "\n".join(out) + "\n"


def write_if_changed(path, text):
    data = text.encode("ascii")
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return False
    except OSError:
        pass
    directory = os.path.dirname(os.path.abspath(path))
    os.makedirs(directory, exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)
    return True


def main(argv):
    if len(argv) != 3:
        sys.stderr.write("usage: embed_flags.py LIST OUTPUT\n")
        return 2
    list_path, output = argv[1], argv[2]
    try:
        entries = read_list(list_path)
    except ListError as err:
        sys.stderr.write("embed_flags: error: %s\n" % err)
        return 1
    try:
        write_if_changed(output, render_header(list_path, entries))
    except OSError as err:
        sys.stderr.write("embed_flags: error: cannot write %s: %s\n" % (output, err))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
