"""Shared helpers for the sky-and-water theme builders (Estrelas, Praias, Rios).

Python 3 standard library only.  Each builder turns source names into word-search
entries: NFC, upper case, spaces and apostrophes dropped (compound names joined),
then sorts them with an accent-insensitive (Portuguese-style) order and writes the
theme file with one entry per line.
"""
import os
import unicodedata

import classroom
from curated_files import curated_lines

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
THEMES_DIR = os.path.join(REPO, "data", "themes")


def to_entry(name):
    """'Rigil Kentaurus' -> 'RIGILKENTAURUS'; keeps accents, hyphens and full stops."""
    s = unicodedata.normalize("NFC", name.strip())
    for ch in (" ", "'", "\u2019", "\u00a0"):
        s = s.replace(ch, "")
    # str.upper() maps 'ß' to 'SS' and similar; none of our sources need more.
    return unicodedata.normalize("NFC", s.upper())


def base_letters(entry):
    """Entry with diacritics removed (first sort level)."""
    decomposed = unicodedata.normalize("NFD", entry)
    return "".join(c for c in decomposed if not unicodedata.combining(c))


def sort_key(entry):
    """Accents ignored at first level, hyphen/full stop ignored too; ties broken
    so that the unaccented form comes first."""
    base = base_letters(entry).replace("-", "").replace(".", "")
    return (base, base_letters(entry), entry)


def read_curated(filename):
    """Plain text list: one name per line, '#' starts a comment, blank lines skipped."""
    return curated_lines(filename)


def finish(entries, first_four, target, lo, hi, filename):
    """De-duplicate, drop entries outside [lo, hi], order (first four fixed, rest
    sorted), cap at target and write.  Returns (written list, dropped-for-length)."""
    seen = set()
    uniq = []
    for e in entries:
        if e not in seen:
            seen.add(e)
            uniq.append(e)
    uniq = classroom.drop_unfit(filename, uniq)
    too_long_or_short = [e for e in uniq if not lo <= len(e) <= hi]
    kept = [e for e in uniq if lo <= len(e) <= hi]
    missing_first = [e for e in first_four if e not in kept]
    if missing_first:
        raise SystemExit("first entries not found in sources: %s" % missing_first)
    rest = sorted((e for e in kept if e not in first_four), key=sort_key)
    final = list(first_four) + rest
    if len(final) > target:
        raise SystemExit("%s: %d entries, more than the target %d; trim the sources"
                         % (filename, len(final), target))
    path = os.path.join(THEMES_DIR, filename)
    os.makedirs(THEMES_DIR, exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        for e in final:
            f.write(e + "\n")
    return final, too_long_or_short
