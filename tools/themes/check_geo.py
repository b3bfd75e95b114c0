#!/usr/bin/env python3
"""Self-check of the "geo" theme files in data/themes/ (capitais, cidades,
elementos, localidades, paises). Reads only the data files; exits non-zero
if any check fails. Python 3 standard library only."""
import os
import sys
import unicodedata

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
THEMES = os.environ.get("GEO_THEMES_DIR") or os.path.join(ROOT, "data", "themes")
AZ = set("ABCDEFGHIJKLMNOPQRSTUVWXYZ")

# file, count, min, max, extra letters, hyphens allowed, hyphen count,
# first four, entries that must be present, entries allowed to repeat
THEME_TABLE = [
    ("01-capitais.txt", 171, 4, 15, "ÁÃÇÉÍÓÔ", True, 3,
     ["ABIDJÃ", "ABUJA", "ACRA", "AMESTERDÃO"],
     ["ANDORRA-A-VELHA", "PORTO-NOVO", "LISBOA", "BRASÍLIA"], ()),
    ("02-cidades.txt", 803, 4, 15, "ÁÂÃÇÈÉÊÍÓÔÚÜ", False, 0,
     ["AACHEN", "ABAETETUBA", "ABIDJÃ", "ABUJA"],
     ["LISBOA", "PORTO", "SÃOPAULO", "RIODEJANEIRO", "LUANDA", "MAPUTO"], ()),
    ("04-elementos.txt", 118, 4, 12, "ÁÂÉÊÍÓÔÚ", False, 0,
     ["ACTÍNIO", "ALUMÍNIO", "AMERÍCIO", "ANTIMÓNIO"],
     ["HIDROGÉNIO", "OXIGÉNIO", "AZOTO", "NÉON", "XÉNON", "OURO", "FERRO",
      "OGANÉSSON", "RUTHERFÓRDIO"], ()),
    ("07-localidades.txt", 399, 4, 13, "ÁÂÃÇÉÍÓÔÕÚ", False, 0,
     ["ABADES", "ABADIA", "ABILHEIRA", "ABIUL"],
     ["LISBOA", "PORTO", "COIMBRA", "FARO", "FUNCHAL"], ()),
    ("09-paises.txt", 183, 4, 14, "ÁÂÃÇÉÍÓÔÕÚ", False, 0,
     ["AFEGANISTÃO", "ALBÂNIA", "ALEMANHA", "ANDORRA"],
     ["PORTUGAL", "BRASIL", "ANGOLA", "MOÇAMBIQUE", "TIMORLESTE", "SAMOA"],
     ()),
]


def sort_key(entry):
    base = "".join(c for c in unicodedata.normalize("NFD", entry)
                   if not unicodedata.combining(c) and c != "-")
    return (base, entry)


def check_theme(row):
    """Return a list of (check name, problem or None)."""
    (fname, count, lo, hi, extra, hyph_ok, hyph_count, first, required,
     repeats) = row
    path = os.path.join(THEMES, fname)
    raw = open(path, "rb").read()
    text = raw.decode("utf-8")
    lines = text.split("\n")
    res = []

    def chk(name, bad):
        res.append((name, bad or None))

    chk("ends with a newline, no CR, no empty line",
        "" if text.endswith("\n") and "\r" not in text and "" not in lines[:-1]
        else "bad line structure")
    entries = lines[:-1]
    chk("count %d" % count, "" if len(entries) == count else "has %d" % len(entries))
    chk("first four", "" if entries[:4] == first else "got %s" % entries[:4])
    lens = [len(e) for e in entries]
    chk("length range %d..%d exact" % (lo, hi),
        "" if lens and min(lens) == lo and max(lens) == hi
        else "range %d..%d" % (min(lens), max(lens)))
    allowed = AZ | set(extra) | ({"-"} if hyph_ok else set())
    bad = [e for e in entries if not set(e) <= allowed
           or e.startswith("-") or e.endswith("-") or "--" in e]
    chk("character set", ", ".join(bad[:10]))
    chk("NFC", ", ".join(e for e in entries if unicodedata.normalize("NFC", e) != e))
    hy = [e for e in entries if "-" in e]
    chk("hyphen count %d" % hyph_count,
        "" if len(hy) == hyph_count else "%d: %s" % (len(hy), hy))
    seen, dups = {}, []
    for i, e in enumerate(entries):
        if e in seen:
            if e not in repeats or seen[e] != i - 1 or entries.count(e) != 2:
                dups.append(e)
        else:
            seen[e] = i
    for r in repeats:
        if entries.count(r) != 2:
            dups.append("%s must stand twice" % r)
    chk("duplicates rule", ", ".join(dups))
    chk("required entries", ", ".join(r for r in required if r not in entries))
    rest = [e for i, e in enumerate(entries[4:]) if not (e in repeats and entries[4 + i - 1] == e)]
    chk("alphabetical after the first four",
        "" if rest == sorted(rest, key=sort_key) else "not in order")
    return res


def main():
    passed = failed = 0
    for row in THEME_TABLE:
        try:
            results = check_theme(row)
        except (OSError, UnicodeDecodeError) as err:
            results = [("readable UTF-8 file", str(err))]
        for name, problem in results:
            if problem:
                failed += 1
                print("FAIL %-20s %s: %s" % (row[0], name, problem))
            else:
                passed += 1
                print("ok   %-20s %s" % (row[0], name))
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
