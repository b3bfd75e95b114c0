#!/usr/bin/env python3
"""Self-check for data/themes/08-nomes-apelidos.txt (first names and surnames).

Checks: file form (UTF-8, no BOM, no CR, every line ends with "\\n", no
empty line), entry count, the four opening entries in order, exact
minimum and maximum lengths, character set, NFC, no repeats, required
entries, hyphen count and alphabetical order (accents ignored) after the
opening entries.

Usage:
  python3 tools/themes/check_names.py [PATH]   check the theme file
  python3 tools/themes/check_names.py --self-test
      run every check on a table of deliberately broken lists and confirm
      that each one is caught (and that a sound list passes).
Exit status 0 when every check passes, 1 otherwise.  Standard library only.
"""
import os
import sys
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_PATH = os.path.join(os.path.dirname(os.path.dirname(HERE)),
                            "data", "themes", "08-nomes-apelidos.txt")

# 3568 entries by design; 40 Brazilian and obsolete spellings of names the
# list holds in European form went out and no name was added in their place
# (NOTES-names.md).
TARGET_COUNT = 3528
FIRST_FOUR = ["AARÃO", "ABACE", "ABACÍLIO", "ÁBACO"]
MIN_LEN, MAX_LEN = 2, 12
LETTERS = set("ABCDEFGHIJKLMNOPQRSTUVWXYZ")
ACCENTED = set("ÁÂÃÇÉÊÍÓÔÕÚÜ")
REQUIRED = ["JÔ"]
HYPHENS_ALLOWED = 0


def base(word):
    """Letters without accents, for the first level of Portuguese order."""
    return "".join(c for c in unicodedata.normalize("NFD", word)
                   if not unicodedata.combining(c))


def check(raw, target=TARGET_COUNT):
    """Return a list of (name, ok, detail) for the bytes of a theme file."""
    results = []

    def add(name, ok, detail=""):
        results.append((name, bool(ok), detail))

    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as exc:
        add("utf-8", False, str(exc))
        return results
    add("utf-8 without BOM", not text.startswith("\ufeff"))
    add("no carriage return", "\r" not in text)
    add("ends with newline", text.endswith("\n"))
    lines = text.split("\n")[:-1] if text.endswith("\n") else text.split("\n")
    empty = [i + 1 for i, l in enumerate(lines) if l == ""]
    add("no empty line", not empty, "lines %s" % empty[:5] if empty else "")

    entries = [l for l in lines if l != ""]
    add("count == %d" % target, len(entries) == target,
        "found %d (shortfall %d)" % (len(entries), target - len(entries)))
    add("first four entries", entries[:4] == FIRST_FOUR,
        "found %s" % entries[:4])

    lengths = [len(w) for w in entries] or [0]
    add("shortest length == %d" % MIN_LEN, min(lengths) == MIN_LEN,
        "found %d" % min(lengths))
    add("longest length == %d" % MAX_LEN, max(lengths) == MAX_LEN,
        "found %d" % max(lengths))
    out_of_range = [w for w in entries if not MIN_LEN <= len(w) <= MAX_LEN]
    add("all lengths in %d..%d" % (MIN_LEN, MAX_LEN), not out_of_range,
        ", ".join(out_of_range[:5]))

    allowed = LETTERS | ACCENTED | ({"-"} if HYPHENS_ALLOWED else set())
    bad_chars = [w for w in entries if set(w) - allowed]
    add("character set", not bad_chars, ", ".join(bad_chars[:5]))
    not_nfc = [w for w in entries if unicodedata.normalize("NFC", w) != w]
    add("NFC", not not_nfc, ", ".join(not_nfc[:5]))

    seen, dups = set(), []
    for w in entries:
        if w in seen:
            dups.append(w)
        seen.add(w)
    add("no repeats", not dups, ", ".join(dups[:5]))

    missing = [w for w in REQUIRED if w not in seen]
    add("required entries %s" % REQUIRED, not missing, ", ".join(missing))
    hyphens = sum(1 for w in entries if "-" in w)
    add("hyphen count == %d" % HYPHENS_ALLOWED, hyphens == HYPHENS_ALLOWED,
        "found %d" % hyphens)

    rest = entries[4:]
    disorder = [(a, b) for a, b in zip(rest, rest[1:]) if base(a) > base(b)]
    add("alphabetical after the first four", not disorder,
        ", ".join("%s>%s" % p for p in disorder[:3]))
    return results


def report(results):
    failed = 0
    for name, ok, detail in results:
        failed += not ok
        print("%s  %s%s" % ("PASS" if ok else "FAIL", name,
                            ("  [" + detail + "]") if detail else ""))
    print("%d passed, %d failed" % (len(results) - failed, failed))
    return failed


def self_test():
    """Each broken list must fail exactly the check named for it."""
    good = FIRST_FOUR + ["ANA", "HERMENEGILDO", "JÔ", "MARIA"]
    enc = lambda ws: ("".join(w + "\n" for w in ws)).encode("utf-8")
    last = lambda w: enc(good[:7] + [w])   # replace MARIA by w
    cases = [
        ("sound list", enc(good), None),
        ("CRLF endings", enc(good).replace(b"\n", b"\r\n"),
         "no carriage return"),
        ("missing final newline", enc(good)[:-1], "ends with newline"),
        ("empty line", enc(good[:5] + [""] + good[5:]), "no empty line"),
        ("BOM", b"\xef\xbb\xbf" + enc(good), "utf-8 without BOM"),
        ("one entry too many", enc(good + ["RUI"]), "count == 8"),
        ("opening entries swapped",
         enc([FIRST_FOUR[1], FIRST_FOUR[0]] + FIRST_FOUR[2:] + good[4:]),
         "first four entries"),
        ("no 2-letter entry",
         enc(FIRST_FOUR + ["ANA", "HERMENEGILDO", "JOÃO", "MARIA"]),
         "shortest length == 2"),
        ("13 letters", enc(FIRST_FOUR + ["ANA", "HERMENEGILDOS", "JÔ", "MARIA"]),
         "longest length == 12"),
        ("no 12-letter entry", enc(FIRST_FOUR + ["ANA", "HERMENEGILD", "JÔ", "MARIA"]),
         "longest length == 12"),
        ("lower case", last("Maria"), "character set"),
        ("space inside", last("MA RIA"), "character set"),
        ("grave accent", last("MÀRIA"), "character set"),
        ("apostrophe", last("D'ÁVILA"), "character set"),
        ("decomposed accent", last(unicodedata.normalize("NFD", "MÁRIO")), "NFC"),
        ("repeat", enc(good + ["MARIA"]), "no repeats"),
        ("JÔ missing", enc(FIRST_FOUR + ["ANA", "HERMENEGILDO", "MARIA", "ZÉ"]),
         "required entries ['JÔ']"),
        ("hyphen", last("MARI-A"), "hyphen count == 0"),
        ("out of order", enc(FIRST_FOUR + ["MARIA", "JÔ", "ANA", "HERMENEGILDO"]),
         "alphabetical after the first four"),
    ]
    failures = 0
    for label, raw, expected in cases:
        res = check(raw, target=len(good))
        failed = {name for name, ok, _ in res if not ok}
        if expected is None:
            ok = not failed
        else:
            ok = expected in failed
        failures += not ok
        print("%s  self-test: %s%s" % ("PASS" if ok else "FAIL", label,
                                       "" if ok else "  (failed: %s)" % sorted(failed)))
    print("%d passed, %d failed" % (len(cases) - failures, failures))
    return failures


def main(argv):
    if "--self-test" in argv:
        return 1 if self_test() else 0
    path = argv[1] if len(argv) > 1 else DEFAULT_PATH
    with open(path, "rb") as fh:
        raw = fh.read()
    print("checking %s" % path)
    return 1 if report(check(raw)) else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
