#!/usr/bin/env python3
"""Self-check of the "nature" theme word lists (Animais, Desportos,
Frutas/Legumes, Plantas) in data/themes/.  Standard library only and
independent of the build scripts, so that it catches their faults.

For each list it verifies: file form (UTF-8, every line ends with a newline,
no empty line, no blank or stray characters), NFC, the allowed character set,
the exact length range (shortest and longest entry), the four first entries
in order, Portuguese-style order of the rest (accents and hyphens ignored),
no repeated entry, the required entries, the hyphen rules and the count.
A documented shortfall (real names ran out) is reported as SHORT, not as a
pass; any other difference is a FAIL and makes the exit status 1.
"""
import os
import sys
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
THEMES = os.path.normpath(os.path.join(HERE, "..", "..", "data", "themes"))

# file, count, documented shortfall (entries missing), min, max, accented
# letters allowed, hyphenated entries, first four, required entries
THEMES_TABLE = [
    ("00-animais.txt", 484, 0, 4, 14, "ÁÂÃÇÉÊÍÓÔÚ", 12,
     ["ABELHA", "ABELHÃO", "ABELHEIRO", "ABÉSPERA"],
     ["VIÚVA-NEGRA", "BEIJA-FLOR"]),
    ("03-desportos.txt", 127, 0, 4, 14, "ÁÃÇÉÍÓ", 2,
     ["AIRSOFT", "ANDEBOL", "ARTDO", "ATLETISMO"],
     ["ANDEBOL"]),
    ("06-frutas-legumes.txt", 374, 3, 3, 16, "ÁÂÃÇÉÊÍÑÓÔÚ", 8,
     ["ABACATE", "ABACAXI", "ABIU", "ABÓBORA"],
     ["CASTANHA-DO-PARÁ"]),
    ("10-plantas.txt", 382, 0, 4, 13, "ÁÂÃÇÉÊÍÓÔÚ", 8,
     ["ABABAIA", "ABACATEIRO", "ABACAXI", "ABAJÁ"],
     []),
]
# Brazilian spellings that must not replace the European Portuguese ones.
FORBIDDEN = {"03-desportos.txt": ["HANDEBOL", "BASQUETE", "VÔLEI", "TÊNIS", "JUDÔ"]}


def primary(entry):
    plain = "".join(c for c in unicodedata.normalize("NFD", entry)
                    if not unicodedata.combining(c))
    return plain.replace("-", "")


def check(fname, count, short, lo, hi, accents, hyphens, first, required):
    fails, notes = [], []
    raw = open(os.path.join(THEMES, fname), "rb").read()
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as exc:
        return [f"not UTF-8: {exc}"], notes
    if not text.endswith("\n"):
        fails.append("last line does not end with a newline")
    if "\r" in text:
        fails.append("carriage return found")
    lines = text[:-1].split("\n") if text.endswith("\n") else text.split("\n")
    allowed = set("ABCDEFGHIJKLMNOPQRSTUVWXYZ-") | set(accents)
    for n, e in enumerate(lines, 1):
        if not e:
            fails.append(f"line {n}: empty line")
            continue
        if unicodedata.normalize("NFC", e) != e:
            fails.append(f"line {n}: {e!r} is not NFC")
        bad = sorted({c for c in e if c not in allowed})
        if bad:
            fails.append(f"line {n}: {e!r} has characters {''.join(bad)!r}")
        if e.startswith("-") or e.endswith("-") or "--" in e:
            fails.append(f"line {n}: {e!r} misplaced hyphen")
        if not lo <= len(e) <= hi:
            fails.append(f"line {n}: {e!r} length {len(e)} outside {lo}-{hi}")
    entries = [e for e in lines if e]
    if entries:
        lens = [len(e) for e in entries]
        if min(lens) != lo or max(lens) != hi:
            fails.append(f"length range {min(lens)}-{max(lens)}, wanted exactly {lo}-{hi}")
    if entries[:4] != first:
        fails.append(f"first four {entries[:4]} != {first}")
    seen, dups = set(), []
    for e in entries:
        if e in seen:
            dups.append(e)
        seen.add(e)
    if dups:
        fails.append(f"repeated entries: {dups}")
    rest = entries[4:]
    for a, b in zip(rest, rest[1:]):
        if primary(a) > primary(b):
            fails.append(f"order: {a} before {b}")
    missing = [r for r in required if r not in seen]
    if missing:
        fails.append(f"required entries missing: {missing}")
    wrong = [w for w in FORBIDDEN.get(fname, []) if w in seen]
    if wrong:
        fails.append(f"Brazilian spellings present: {wrong}")
    n_h = sum("-" in e for e in entries)
    if n_h != hyphens:
        fails.append(f"hyphenated entries {n_h}, wanted {hyphens}")
    if len(entries) != count:
        if short and len(entries) == count - short:
            notes.append(f"SHORT {len(entries)}/{count}: documented shortfall of {short}")
        else:
            fails.append(f"count {len(entries)}, wanted {count}"
                         + (f" (documented shortfall {short})" if short else ""))
    notes.insert(0, f"{len(entries)} entries, {n_h} hyphenated, lengths {lo}-{hi}")
    return fails, notes


def main():
    status = 0
    for row in THEMES_TABLE:
        fails, notes = check(*row)
        label = "FAIL" if fails else ("SHORT" if len(notes) > 1 else "ok")
        print(f"{label:5} {row[0]}: " + "; ".join(notes))
        for f in fails[:20]:
            print(f"     - {f}")
        if len(fails) > 20:
            print(f"     ... {len(fails) - 20} more")
        status |= bool(fails)
    print("nature check:", "FAILED" if status else "passed")
    return status


if __name__ == "__main__":
    sys.exit(main())
