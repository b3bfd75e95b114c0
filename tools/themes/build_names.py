#!/usr/bin/env python3
"""Build data/themes/08-nomes-apelidos.txt (Portuguese first names and surnames).

Sources read (Debian 12 packages; install them before running):
  * hunspell-pt-pt  /usr/share/hunspell/pt_PT.dic
      - entries tagged SEM=p (person names), minus curated/names-hunspell-exclude.txt
      - entries listed in curated/names-hunspell-other-accept.txt (CAT=np
        entries without SEM=p; each must occur in pt_PT.dic)
    Licence: GPL-2 / LGPL-2.1 / MPL-1.1 (tri-licensed).
  * hunspell-pt-br  /usr/share/hunspell/pt_BR.dic
      Capitalised stems, and the feminine forms its affix flag F derives;
      only names in curated/names-hunspell-ptbr-accept.txt are taken (each
      must occur there).  Licence: LGPL-3 or MPL.
  * apertium-es-pt   /usr/share/apertium/apertium-es-pt/pt-es.automorf.bin
  * apertium-pt-gl   /usr/share/apertium/apertium-pt-gl/pt-gl.automorf.bin
  * apertium-por-cat /usr/share/apertium/apertium-por-cat/por-cat.automorf.bin
      Portuguese analysers; the <np><ant> (first names) and <np><cog>
      (surnames) paths are listed with `lt-paradigm -a` (package
      lttoolbox-dev).  Only names in curated/names-apertium-accept.txt are
      taken (each must occur there).  Licence: GPL-2 (es-pt, pt-gl),
      GPL-2+ (por-cat).
  * wbrazilian     /usr/share/dict/brazilian
      Only names in curated/names-wbrazilian-accept.txt are taken (each must
      occur there).  Licence: GPL-2.
  * wportuguese    /usr/share/dict/portuguese
      Used only to report how many hand-added names it confirms.
      Licence: GPL-2+ or LGPL-2.1+ or MPL-1.1.
Hand-curated additions from general knowledge: curated/names-general-*.txt and
curated/names-required-*.txt.

One European spelling per name (european_spelling.py): the build fails when a
source brings in a Brazilian accent (ANTÔNIO beside ANTÓNIO, ANDRÉIA beside
ANDREIA) or an accent European spelling dropped (CORRÊA,
curated/names-obsolete-accents.txt), and when the European form of an
obsolete spelling is missing.  Such a name is taken out of its curated file,
not filtered here, so that the files say what the list holds.

Output: UPPER CASE, NFC, one entry per line, the four required opening
entries first, the rest in Portuguese order (accents ignored first).

Usage: python3 tools/themes/build_names.py [--out PATH] [--report]
Python 3 standard library only (lt-paradigm is run as a subprocess).
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile
import unicodedata

import classroom
import european_spelling
from curated_files import CURATED, curated_lines

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
OUT_DEFAULT = os.path.join(REPO, "data", "themes", "08-nomes-apelidos.txt")

HUNSPELL_DIC = "/usr/share/hunspell/pt_PT.dic"
APERTIUM_BINS = [
    "/usr/share/apertium/apertium-es-pt/pt-es.automorf.bin",
    "/usr/share/apertium/apertium-pt-gl/pt-gl.automorf.bin",
    "/usr/share/apertium/apertium-por-cat/por-cat.automorf.bin",
]
# lt-paradigm patterns: es-pt and pt-gl tag names as <np><ant> alone,
# por-cat adds gender/number tags and has surnames as <np><cog>.
APERTIUM_PATTERNS = ["*<np><ant>*"] + [
    "*<np><%s><%s><%s>" % (kind, gender, number)
    for kind in ("ant", "cog")
    for gender in ("m", "f", "mf")
    for number in ("sg", "sp")
]
HUNSPELL_BR_DIC = "/usr/share/hunspell/pt_BR.dic"
WBRAZILIAN = "/usr/share/dict/brazilian"
WPORTUGUESE = "/usr/share/dict/portuguese"

TARGET = 3568
MIN_LEN, MAX_LEN = 2, 12
ALLOWED = set("ABCDEFGHIJKLMNOPQRSTUVWXYZÁÂÃÇÉÊÍÓÔÕÚÜ")



def norm(word):
    """Upper-case NFC form of a name; spaces are dropped (joined compounds)."""
    word = unicodedata.normalize("NFC", word.strip()).upper()
    return word.replace(" ", "")


def valid(word):
    return MIN_LEN <= len(word) <= MAX_LEN and not (set(word) - ALLOWED)


def read_list(name):
    """Lines of a curated file, without comments and blank lines, normalised."""
    return [norm(line) for line in curated_lines(name, missing_ok=True)]


def hunspell_names():
    """(SEM=p names, all CAT=np names) from pt_PT.dic, normalised."""
    sem_p, np_all = set(), set()
    with open(HUNSPELL_DIC, encoding="utf-8") as fh:
        for line in fh:
            if "CAT=np" not in line:
                continue
            word = norm(line.split("\t", 1)[0].split("/", 1)[0])
            np_all.add(word)
            if re.search(r"SEM=p[\],]", line):
                sem_p.add(word)
    return sem_p, np_all


def apertium_names():
    """Lemmas tagged <np><ant> or <np><cog> in the Portuguese analysers."""
    names = set()
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as tmp:
        tmp.write("".join(p + "\n" for p in APERTIUM_PATTERNS))
        pattern = tmp.name
    try:
        for binfile in APERTIUM_BINS:
            res = subprocess.run(["lt-paradigm", "-a", binfile, pattern],
                                 capture_output=True, text=True, check=True)
            for line in res.stdout.splitlines():
                if "<np><ant>" in line or "<np><cog>" in line:
                    names.add(norm(line.split("<", 1)[0]))
    finally:
        os.unlink(pattern)
    return names


# Suffix rule "F" of pt_BR.aff (feminine forms): (strip, add, condition).
BR_FEMININE_RULE = [("", "a", r"[lmr]$"), ("ão", "ã", r"ão$"), ("e", "a", r"e$"),
                    ("o", "a", r"[^ã]o$"), ("u", "ia", r"eu$")]


def hunspell_br_names():
    """Capitalised words of the Brazilian hunspell dictionary: the stems and
    the feminine forms that its affix flag F derives from them."""
    out = set()
    with open(HUNSPELL_BR_DIC, encoding="utf-8") as fh:
        for line in fh:
            stem, _, flags = line.strip().partition("/")
            if not stem or not stem[0].isupper():
                continue
            out.add(norm(stem))
            if "F" in flags.split("\t", 1)[0]:
                for strip, add, cond in BR_FEMININE_RULE:
                    if re.search(cond, stem):
                        base = stem[:-len(strip)] if strip else stem
                        out.add(norm(base + add))
    return out


def capitalised_words(path):
    out = set()
    with open(path, encoding="utf-8") as fh:
        for line in fh:
            w = line.strip()
            if w and w[0].isupper() and " " not in w:
                out.add(norm(w))
    return out


def sort_key(word):
    """Portuguese order: letters without accents first, then accents."""
    base = "".join(c for c in unicodedata.normalize("NFD", word)
                   if not unicodedata.combining(c))
    return (base, word)


def must_occur(entries, pool, label):
    missing = [w for w in entries if w not in pool]
    if missing:
        sys.exit("%s: not found in source: %s" % (label, ", ".join(missing)))


def build():
    sem_p, np_all = hunspell_names()
    apertium = apertium_names()
    brazilian = capitalised_words(WBRAZILIAN)
    portuguese = capitalised_words(WPORTUGUESE)
    hunspell_br = hunspell_br_names()

    exclude = set(read_list("names-hunspell-exclude.txt"))
    other_accept = read_list("names-hunspell-other-accept.txt")
    apertium_accept = read_list("names-apertium-accept.txt")
    brazilian_accept = read_list("names-wbrazilian-accept.txt")
    br_accept = read_list("names-hunspell-ptbr-accept.txt")
    must_occur(other_accept, np_all, "names-hunspell-other-accept.txt")
    must_occur(apertium_accept, apertium, "names-apertium-accept.txt")
    must_occur(brazilian_accept, brazilian, "names-wbrazilian-accept.txt")
    must_occur(br_accept, hunspell_br, "names-hunspell-ptbr-accept.txt")

    first = read_list("names-required-first-entries.txt")
    required = read_list("names-required-entries.txt")

    credited = {}  # entry -> source label (first source that gives it)
    dropped = []   # (entry, source) rejected for form/length

    def add(words, label):
        for w in words:
            if w in credited:
                continue
            if not valid(w):
                dropped.append((w, label))
                continue
            credited[w] = label

    add(first, "required")
    add(required, "required")
    add(sorted(w for w in sem_p if w not in exclude), "hunspell-pt-pt SEM=p")
    add(other_accept, "hunspell-pt-pt other np")
    add(apertium_accept, "apertium")
    add(brazilian_accept, "wbrazilian")
    add(br_accept, "hunspell-pt-br")
    for name in sorted(os.listdir(CURATED)):
        if name.startswith("names-general-") and name.endswith(".txt"):
            add(read_list(name), "general knowledge")

    rest = sorted((w for w in credited if w not in first), key=sort_key)
    entries = first + rest
    return entries, credited, dropped, {"portuguese": portuguese,
                                        "brazilian": brazilian,
                                        "hunspell": np_all,
                                        "hunspell-pt-br": hunspell_br,
                                        "apertium": apertium}


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n", 1)[0])
    ap.add_argument("--out", default=OUT_DEFAULT)
    ap.add_argument("--report", action="store_true",
                    help="print counts per source and dropped entries")
    args = ap.parse_args()

    entries, credited, dropped, pools = build()
    entries = classroom.drop_unfit(os.path.basename(args.out), entries)
    foreign = ["%s (%s)" % (w, european_spelling.non_european_name(w))
               for w in entries if european_spelling.non_european_name(w)]
    if foreign:
        sys.exit("spellings Portugal writes otherwise, take them out of the "
                 "curated files: " + ", ".join(foreign))
    kept = set(entries)
    lost = [e for e in european_spelling.obsolete_accents().values() if e not in kept]
    if lost:
        sys.exit("European forms missing from the list: " + ", ".join(lost))
    if len(entries) > TARGET:
        sys.exit("%d entries, more than the target %d: trim the curated lists"
                 % (len(entries), TARGET))
    with open(args.out, "w", encoding="utf-8", newline="\n") as fh:
        fh.write("".join(w + "\n" for w in entries))

    print("wrote %s: %d entries (target %d, shortfall %d)"
          % (args.out, len(entries), TARGET, TARGET - len(entries)))
    if args.report:
        counts = {}
        for label in credited.values():
            counts[label] = counts.get(label, 0) + 1
        for label, n in sorted(counts.items(), key=lambda kv: -kv[1]):
            print("  %-26s %5d" % (label, n))
        hand = [w for w, l in credited.items() if l == "general knowledge"]
        for pool in ("portuguese", "brazilian", "hunspell", "hunspell-pt-br",
                     "apertium"):
            n = sum(1 for w in hand if w in pools[pool])
            print("  hand-added also in %-10s %5d" % (pool, n))
        confirmed = sum(1 for w in hand if any(w in pools[p] for p in pools))
        print("  hand-added confirmed by at least one package: %d of %d"
              % (confirmed, len(hand)))
        for w, label in dropped:
            print("  dropped (form/length) %s [%s]" % (w, label))


if __name__ == "__main__":
    main()
