#!/usr/bin/env python3
"""Shared helpers for the "nature" theme builders (Animais, Desportos,
Frutas/Legumes, Plantas).  Python 3 standard library only.

Debian packages read (only at build time; the program does not need them):
  * gcompris-qt-data (GPL-3+):
      /usr/share/gcompris-qt/rcc/lang.rcc -> lang/resource/words.json
      (lesson word lists) and content-pt.json / content-pt_BR.json
      (their Portuguese translations).
  * kdeedu-kvtml-data (GPL-2+):
      /usr/share/apps/kvtml/pt/animals.kvtml, /usr/share/apps/kvtml/pt_BR/animals.kvtml
  * hunspell-pt-pt (GPL-2 / LGPL-2.1 / MPL-1.1): /usr/share/hunspell/pt_PT.dic
  * wportuguese (GPL-2): /usr/share/dict/portuguese
  * dict-freedict-eng-por (GPL-2+): /usr/share/dictd/freedict-eng-por.dict.dz
The two spelling dictionaries are used only to confirm spellings.
"""
import gzip
import json
import os
import re
import sys
import unicodedata

import classroom
from curated_files import curated_lines

HERE = os.path.dirname(os.path.abspath(__file__))
THEMES_DIR = os.path.normpath(os.path.join(HERE, "..", "..", "data", "themes"))

GCOMPRIS_RCC = "/usr/share/gcompris-qt/rcc/lang.rcc"
KVTML_FILES = ["/usr/share/apps/kvtml/pt/animals.kvtml",
               "/usr/share/apps/kvtml/pt_BR/animals.kvtml"]
HUNSPELL_DIC = "/usr/share/hunspell/pt_PT.dic"
WORDLIST = "/usr/share/dict/portuguese"
FREEDICT = "/usr/share/dictd/freedict-eng-por.dict.dz"


def need(path, package):
    if not os.path.exists(path):
        sys.exit(f"missing {path}: run 'apt-get install {package}' first")


# ---------------------------------------------------------------- sources
def gcompris_lessons(lessons):
    """Portuguese words of the given GCompris vocabulary lessons.

    Returns a list of (word, origin) where origin is e.g. 'gcompris:pt'.
    """
    need(GCOMPRIS_RCC, "gcompris-qt-data")
    sys.path.insert(0, HERE)
    from rcc_nature import read_rcc
    res = read_rcc(GCOMPRIS_RCC)
    base = "/gcompris/src/activities/lang/resource/"
    words = json.loads(res[base + "words.json"])
    out = []
    for loc in ("pt", "pt_BR"):
        trans = json.loads(res[base + f"content-{loc}.json"])
        for chapter in words:
            for lesson in chapter["content"]:
                if lesson["name"] not in lessons:
                    continue
                for item in lesson["content"]:
                    key = os.path.basename(item["voice"]).replace(".$CA", ".ogg")
                    if key in trans:
                        out.append((trans[key], f"gcompris:{loc}"))
    return out


def kvtml_animals():
    out = []
    for path in KVTML_FILES:
        need(path, "kdeedu-kvtml-data")
        loc = path.split("/")[-2]
        text = open(path, encoding="utf-8").read()
        # each <translation id="0"> holds the word; id="1" (pt_BR) a comment
        for m in re.finditer(r'<translation id="0"\s*>\s*<text>([^<]*)</text>', text):
            out.append((m.group(1), f"kvtml:{loc}"))
    return out


def freedict_translations(headwords):
    """Portuguese translations of English headwords in FreeDict eng-por."""
    need(FREEDICT, "dict-freedict-eng-por")
    text = gzip.open(FREEDICT).read().decode("utf-8")
    out = []
    for head in headwords:
        m = re.search(r"\n" + re.escape(head) + r" /[^/\n]*/[^\n]*\n((?:[^\n]*\n){1,6})", text)
        if not m:
            continue
        block = []
        for line in m.group(1).splitlines():
            if "/" in line:  # next headword starts
                break
            block.append(re.sub(r"^\d+\.\s*", "", line))
        for part in ",".join(block).split(","):
            part = part.strip()
            if part:
                out.append((part, f"freedict:{head}"))
    return out


def curated(name):
    """Lines of curated/<name> without comments and blank lines, with their source."""
    return [(line, f"curated:{name}") for line in curated_lines(name)]


# ---------------------------------------------------------------- lexicon
_LEX = None


def lexicon():
    """Lower-case word forms known to hunspell-pt-pt or wportuguese."""
    global _LEX
    if _LEX is None:
        need(HUNSPELL_DIC, "hunspell-pt-pt")
        need(WORDLIST, "wportuguese")
        lex = set()
        with open(HUNSPELL_DIC, encoding="utf-8") as fh:
            next(fh)
            for line in fh:
                stem = line.split("\t")[0].split("/")[0].strip()
                if stem:
                    lex.add(unicodedata.normalize("NFC", stem.lower()))
        with open(WORDLIST, encoding="utf-8") as fh:
            for line in fh:
                lex.add(unicodedata.normalize("NFC", line.strip().lower()))
        _LEX = lex
    return _LEX


# ---------------------------------------------------------------- form
def to_entry(word):
    """Upper-case NFC entry; spaces of multi-word names are joined."""
    word = unicodedata.normalize("NFC", word.strip())
    word = re.sub(r"\s+", "", word)
    return unicodedata.normalize("NFC", word.upper())


def base_letters(entry):
    return "".join(c for c in unicodedata.normalize("NFD", entry)
                   if not unicodedata.combining(c))


def sort_key(entry):
    """Portuguese-style order: accents and hyphens ignored at first level."""
    plain = base_letters(entry)
    return (plain.replace("-", ""), plain, entry)


def build(theme, sources, first_four, count, min_len, max_len, extra_chars,
          hyphens, exclude_file, allow_short=False):
    """Merge sources, filter, sort and write data/themes/<theme>.

    sources: list of (word, origin).  Words listed in curated/<exclude_file>
    (as written in the source, any case) are dropped: they are not members of
    the theme, are misspelt, or are a variant of an entry already present.
    allow_short: write the list even when real entries run out before the
    target count (the shortfall is printed and documented in the notes);
    every other rule must still hold.
    """
    allowed = set("ABCDEFGHIJKLMNOPQRSTUVWXYZ-") | set(extra_chars)
    excluded = {to_entry(w) for w, _ in curated(exclude_file)}
    lex = lexicon()
    entries, origin, unknown, rejected = [], {}, [], []
    for word, src in [(w, "first") for w in first_four] + sources:
        e = to_entry(word)
        if e in origin:
            continue
        if e in excluded and src != "first":
            continue
        bad = [c for c in e if c not in allowed]
        if bad or not (min_len <= len(e) <= max_len) or e.startswith("-") or e.endswith("-"):
            rejected.append((e, src, "".join(bad) or f"len {len(e)}"))
            continue
        origin[e] = src
        entries.append(e)
        if word.strip().lower() not in lex and src != "first":
            unknown.append((e, src))
    head = list(first_four)
    rest = sorted((e for e in entries if e not in head), key=sort_key)
    final = head + classroom.drop_unfit(theme, rest)
    # report
    tally = {}
    for e in final:
        kind = origin[e].split(":")[0]
        tally[kind] = tally.get(kind, 0) + 1
    n_hyph = sum("-" in e for e in final)
    print(f"{theme}: {len(final)} entries (target {count}), hyphenated {n_hyph} (target {hyphens})")
    print("  by origin:", ", ".join(f"{k} {v}" for k, v in sorted(tally.items())))
    for e, src, why in rejected:
        print(f"  rejected {e} ({src}): {why}")
    if unknown:
        print("  not in hunspell-pt-pt/wportuguese (kept, checked by hand):",
              " ".join(e for e, _ in unknown))
    problems = []
    if len(final) != count:
        problems.append(f"count {len(final)} != {count}")
    if n_hyph != hyphens:
        problems.append(f"hyphenated {n_hyph} != {hyphens}")
    lens = [len(e) for e in final]
    if min(lens) != min_len or max(lens) != max_len:
        problems.append(f"length range {min(lens)}-{max(lens)} != {min_len}-{max_len}")
    out_path = os.path.join(THEMES_DIR, theme)
    short = len(final) < count
    if allow_short and short:
        print(f"  SHORTFALL: {count - len(final)} entries (no more real names; nothing padded)")
        problems = [p for p in problems if not p.startswith("count ")]
    if problems:
        print("  NOT WRITTEN:", "; ".join(problems))
        return 1
    os.makedirs(THEMES_DIR, exist_ok=True)
    with open(out_path, "w", encoding="utf-8", newline="\n") as fh:
        fh.write("".join(e + "\n" for e in final))
    print(f"  wrote {out_path}")
    return 0
