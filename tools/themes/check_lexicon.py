#!/usr/bin/env python3
"""Self-check of the lexicon group's theme files (Verbos, Adjetivos,
Advérbios, Geral) in data/themes/.  Independent of the build scripts: it
reads only the data files.  Exit status 0 when every check passes.

Checks per file: raw form (UTF-8, NFC, LF line ends, last line ends with
"\\n", no empty line, no blank), entry count, the four first entries, exact
shortest/longest length, character set, repeats rule, required entries,
hyphen count, alphabetical order after the first four (accents ignored at
first level), and forms that only one theme asks for (infinitive endings
for verbs).
"""

import sys
import unicodedata
from pathlib import Path

THEMES = Path(__file__).resolve().parent.parent.parent / "data" / "themes"
if len(sys.argv) > 1:  # another folder holding the same four files
    THEMES = Path(sys.argv[1])
AZ = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"

CASES = [
    dict(file="13-verbos.txt", count=6129, lengths=(4, 20), extra="Ç",
         first=["ABACELAR", "ABACINAR", "ABAFAR", "ABAIRRAR"],
         required=["DESGOVERNAMENTALIZAR"], doubled=0,
         endings=("AR", "ER", "IR", "OR")),
    dict(file="14-adjetivos.txt", count=3916, lengths=(3, 18),
         extra="ÁÂÃÇÉÊÍÓÔÚ",
         first=["ABACALHOADO", "ABAFADO", "ABALIZADO", "ABANDALHADO"],
         required=[], doubled=0, endings=None),
    dict(file="15-adverbios.txt", count=1833, lengths=(7, 20), extra="ÃÇ",
         first=["ATOAMENTE", "ABACALHOADAMENTE", "ABAFADAMENTE",
                "ABALIZADAMENTE"],
         required=["ANONIMAMENTE"], doubled=0,
         endings=None),
    dict(file="16-geral.txt", count=21430, lengths=(4, 18),
         extra="ÀÁÂÃÇÈÉÊÍÓÔÕÚ",
         first=["ABACAXI", "ABAIXO", "ABALAR", "ABALROAR"],
         required=[], doubled=0, endings=None),
]


def first_level(word):
    d = unicodedata.normalize("NFD", word)
    return "".join(ch for ch in d if not unicodedata.combining(ch))


def check_file(case):
    """Yields (name, ok, detail) for each check of one file."""
    path = THEMES / case["file"]
    raw = path.read_bytes()
    text = raw.decode("utf-8")  # raises on bad UTF-8
    yield ("raw form", text.endswith("\n") and "\r" not in text
           and "\n\n" not in text and not text.startswith("\n")
           and unicodedata.normalize("NFC", text) == text,
           "LF endings, final newline, no empty line, NFC")
    lines = text.split("\n")[:-1]

    yield ("count", len(lines) == case["count"],
           f"{len(lines)} lines, want {case['count']}")
    yield ("first four", lines[:4] == case["first"], " ".join(lines[:4]))

    lens = [len(w) for w in lines]
    lo, hi = case["lengths"]
    yield ("lengths", lines and min(lens) == lo and max(lens) == hi,
           f"shortest {min(lens)}, longest {max(lens)}, want {lo}..{hi}")

    allowed = set(AZ + case["extra"])
    bad = sorted({w for w in lines if not set(w) <= allowed})
    yield ("characters", not bad,
           f"{len(bad)} entries outside A-Z+{case['extra']}" +
           (f": {bad[:5]}" if bad else ""))

    hyphens = sum(w.count("-") for w in lines)
    yield ("hyphens", hyphens == 0, f"{hyphens} hyphens")

    # repeats: which words stand more than once, and are repeats adjacent?
    seen, doubled, apart = {}, [], []
    for i, w in enumerate(lines):
        if w in seen:
            doubled.append(w)
            if seen[w] != i - 1:
                apart.append(w)
        seen[w] = i
    counts = {}
    for w in lines:
        counts[w] = counts.get(w, 0) + 1
    more_than_twice = [w for w, c in counts.items() if c > 2]
    ok = (len(doubled) == case["doubled"] and not apart and not more_than_twice
          and all(w in doubled for w in case.get("doubled_required", [])))
    yield ("repeats", ok,
           f"{len(doubled)} words twice (want {case['doubled']}), "
           f"{len(apart)} not next to their twin, "
           f"{len(more_than_twice)} more than twice")

    missing = [w for w in case["required"] if w not in seen]
    yield ("required entries", not missing,
           "missing: " + " ".join(missing) if missing else
           "present: " + (" ".join(case["required"]) or "(none besides first four)"))

    rest = lines[4:]
    keys = [(first_level(w), w) for w in rest]
    inversions = sum(1 for a, b in zip(keys, keys[1:]) if a > b)
    yield ("order", inversions == 0,
           f"{inversions} neighbours out of order after the first four")

    if case["endings"]:
        wrong = [w for w in lines if not w.endswith(case["endings"])]
        yield ("infinitive endings", not wrong,
               f"{len(wrong)} entries not ending in "
               f"{'/'.join(case['endings'])}" + (f": {wrong[:5]}" if wrong else ""))


def main():
    passed = failed = 0
    for case in CASES:
        print(case["file"])
        for name, ok, detail in check_file(case):
            print(f"  {'ok  ' if ok else 'FAIL'} {name}: {detail}")
            if ok:
                passed += 1
            else:
                failed += 1
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
