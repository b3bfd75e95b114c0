"""Shared helpers for the "geo" theme builders (capitais, cidades, elementos,
localidades, paises).

Every builder produces one data file in data/themes/: UTF-8, NFC, one entry a
line, upper case, the theme's first four entries first and the rest in a
Portuguese-aware order (accents and hyphens ignored at the first level).
Python 3 standard library only.
"""
import os
import re
import subprocess
import sys
import unicodedata

import classroom
from curated_files import curated_lines

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
THEMES_DIR = os.path.join(ROOT, "data", "themes")


def nfc(s):
    return unicodedata.normalize("NFC", s)


def to_entry(name, keep_hyphen=False):
    """Turn a place or word name into a puzzle entry: upper case, NFC,
    blanks removed (compound names are joined); hyphens kept only when the
    theme allows them, otherwise the parts are joined as well."""
    s = nfc(name).strip().upper()
    s = re.sub(r"\s+", "", s)
    if not keep_hyphen:
        s = s.replace("-", "")
    return nfc(s)


def is_valid(entry, extra_chars, lo, hi, hyphen=False):
    allowed = set("ABCDEFGHIJKLMNOPQRSTUVWXYZ") | set(extra_chars)
    if hyphen:
        allowed.add("-")
        if entry.startswith("-") or entry.endswith("-") or "--" in entry:
            return False
    return lo <= len(entry) <= hi and all(c in allowed for c in entry)


def sort_key(entry):
    base = "".join(c for c in unicodedata.normalize("NFD", entry)
                   if not unicodedata.combining(c) and c != "-")
    return (base, entry)


def read_lines(name):
    """Lines of a curated text file, NFC; '#' starts a comment, blank lines skipped."""
    return [nfc(line) for line in curated_lines(name)]


def read_map(name):
    """'FROM|TO' lines of a curated file as a dict."""
    out = {}
    for line in read_lines(name):
        a, b = line.split("|", 1)
        out[a.strip()] = b.strip()
    return out


def read_po(mo_path):
    """Read a gettext catalogue through msgunfmt (package gettext) and return
    {(msgctxt or None, msgid): msgstr}."""
    text = subprocess.run(["msgunfmt", "--no-wrap", mo_path], check=True,
                          capture_output=True, text=True).stdout

    def unq(s):
        return re.sub(r'\\(.)', lambda m: {"n": "\n", "t": "\t"}.get(
            m.group(1), m.group(1)), s)

    out = {}
    pat = re.compile(r'(?:msgctxt "((?:[^"\\]|\\.)*)"\n)?msgid "((?:[^"\\]|\\.)*)"\n'
                     r'msgstr "((?:[^"\\]|\\.)*)"')
    for m in pat.finditer(text):
        ctx = unq(m.group(1)) if m.group(1) is not None else None
        out[(ctx, unq(m.group(2)))] = unq(m.group(3))
    return out


def write_theme(filename, first_four, entries, count, allow_repeat=()):
    """Place first_four first, sort the rest, check the count and write.
    Returns the final list. Exits with a message if the count is not met."""
    entries = classroom.drop_unfit(filename, [nfc(e) for e in entries])
    seen = set()
    rest = []
    for e in entries:
        if e in first_four:
            continue
        if e in seen and e not in allow_repeat:
            continue
        seen.add(e)
        rest.append(e)
    rest.sort(key=sort_key)
    final = list(first_four) + rest
    if len(final) != count:
        sys.exit("%s: %d entries, expected %d" % (filename, len(final), count))
    path = os.path.join(THEMES_DIR, filename)
    os.makedirs(THEMES_DIR, exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        for e in final:
            f.write(e + "\n")
    print("wrote %s (%d entries)" % (path, len(final)))
    return final
