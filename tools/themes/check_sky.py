#!/usr/bin/env python3
"""Self-check for the sky-and-water themes: 05-estrelas, 11-praias, 12-rios.

Verifies, per theme file in data/themes/: every line ends with "\\n", no empty
line, count equals the expected count (the target, or target minus the
shortfall documented in NOTES-sky.md), the four first entries, exact minimum and maximum
length, allowed characters, NFC, no repeated entry, required entries, hyphen
count, and that entries after the first four are in accent-insensitive
alphabetical order.

  python3 tools/themes/check_sky.py            # check the data files
  python3 tools/themes/check_sky.py --selftest # prove each check can fail

Exit status 0 only if every check passes.  Standard library only.
"""
import os
import sys
import unicodedata

THEMES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "themes")
AZ = set("ABCDEFGHIJKLMNOPQRSTUVWXYZ")

RULES = {
    "05-estrelas.txt": dict(
        # one name per star, no English words: 470 (see NOTES-sky.md).
        count=485, expected=470, lo=4, hi=15, extra="ÁÂÃÉÌÍÓÖÚ\u0100", hyphens=0,
        first=["ABSOLUTNO", "ACAMAR", "ACHERNAR", "ACHIRD"],
        required=["S\u0100MAYA", "HADAR", "REGOR", "BETELGEUSE"]),
    "11-praias.txt": dict(
        # 457 real beaches, no generic word alone; short of the target by 27
        # (see NOTES-sky.md).
        count=484, expected=457, lo=4, hi=15, extra="ÁÂÃÇÉÊÍÓÔÕÚ-.", hyphens=4,
        first=["ABANO", "ADEGAS", "ADIÇA", "ADRAGA"],
        required=["C.D.S.", "BANDADALÉM"], only_dotted="C.D.S."),
    "12-rios.txt": dict(
        count=664, lo=2, hi=15, extra="ÁÂÃÇÈÉÊÍÑÓÔÕÚ\u0116\u0218-", hyphens=4,
        first=["ABRILONGO", "ABUNÃ", "ACRE", "ADRÃO"],
        required=["OR", "NEMUN\u0116LIS", "MURE\u0218"]),
}


def base(s):
    return "".join(c for c in unicodedata.normalize("NFD", s)
                   if not unicodedata.combining(c)).replace("-", "").replace(".", "")


def check_text(name, text, rule):
    """Return a list of (check name, ok, detail)."""
    res = []
    lines = text.split("\n")
    well_formed = text.endswith("\n") and "\r" not in text and "" not in lines[:-1]
    res.append(("lines end with \\n, no empty line, no CR", well_formed, ""))
    entries = lines[:-1] if text.endswith("\n") else lines
    entries = [e for e in entries if e]
    n = len(entries)
    expected = rule.get("expected", rule["count"])
    res.append(("count", n == expected,
                 "%d of %d%s" % (n, rule["count"],
                                 "" if n == rule["count"] else " (short by %d%s)" % (
                                     rule["count"] - n,
                                     ", as documented" if n == expected else
                                     "; expected %d" % expected))))
    res.append(("first four entries", entries[:4] == rule["first"], " ".join(entries[:4])))
    lens = [len(e) for e in entries] or [0]
    res.append(("min/max length", min(lens) == rule["lo"] and max(lens) == rule["hi"],
                "%d..%d" % (min(lens), max(lens))))
    allowed = AZ | set(rule["extra"])
    bad = sorted({e for e in entries if not set(e) <= allowed})
    res.append(("character set", not bad, " ".join(bad[:5])))
    not_nfc = [e for e in entries if unicodedata.normalize("NFC", e) != e]
    res.append(("NFC", not not_nfc, " ".join(not_nfc[:5])))
    dups = sorted({e for e in entries if entries.count(e) > 1})
    res.append(("no repeated entry", not dups, " ".join(dups[:5])))
    missing = [r for r in rule["required"] if r not in entries]
    res.append(("required entries", not missing, "missing: " + " ".join(missing) if missing else
                " ".join(rule["required"])))
    hy = [e for e in entries if "-" in e]
    res.append(("hyphenated entries", len(hy) == rule["hyphens"],
                "%d: %s" % (len(hy), " ".join(hy))))
    if "only_dotted" in rule:
        dotted = [e for e in entries if "." in e]
        res.append(("only C.D.S. has full stops", dotted == [rule["only_dotted"]], " ".join(dotted)))
    rest = entries[4:]
    out_of_order = [b for a, b in zip(rest, rest[1:]) if base(a) > base(b)]
    res.append(("alphabetical order after first four", not out_of_order, " ".join(out_of_order[:5])))
    return res


def run_files():
    all_ok = True
    for name, rule in RULES.items():
        path = os.path.join(THEMES, name)
        with open(path, encoding="utf-8", newline="") as f:
            text = f.read()
        print(name)
        for check, ok, detail in check_text(name, text, rule):
            all_ok &= ok
            print("  %-4s %-40s %s" % ("ok" if ok else "FAIL", check, detail))
    return all_ok


def selftest():
    """Corrupt a valid file in one way each and confirm the matching check fails."""
    good = "\n".join(["ABRILONGO", "ABUNÃ", "ACRE", "ADRÃO", "AA-B", "ABC", "ITAJAÍ-AÇU",
                      "MURE\u0218", "NEMUN\u0116LIS", "OR", "PA-RA", "XXXXXXXXXXXXXXX", "ZA-Z"]) + "\n"
    rule = dict(RULES["12-rios.txt"], count=13)
    cases = [  # (description, corrupted text, check expected to fail)
        ("missing final newline", good[:-1], "lines end with \\n, no empty line, no CR"),
        ("empty line", good.replace("ABC\n", "ABC\n\n"), "lines end with \\n, no empty line, no CR"),
        ("lower case", good.replace("ABC", "Abc"), "character set"),
        ("space inside", good.replace("ABC", "A BC"), "character set"),
        ("decomposed accent", good.replace("ABUNÃ", unicodedata.normalize("NFD", "ABUNÃ")), "NFC"),
        ("cedilla instead of comma below", good.replace("MURE\u0218", "MURE\u015e"), "required entries"),
        ("repeated entry", good.replace("ABC", "ACRE"), "no repeated entry"),
        ("first entries swapped", good.replace("ABUNÃ\nACRE", "ACRE\nABUNÃ"), "first four entries"),
        ("fifth hyphen", good.replace("ABC", "A-C"), "hyphenated entries"),
        ("too long", good.replace("XXXXXXXXXXXXXXX", "XXXXXXXXXXXXXXXX"), "min/max length"),
        ("shortest missing", good.replace("OR\n", "ORA\n"), "min/max length"),
        ("out of order", good.replace("ZA-Z", "AAAA"), "alphabetical order after first four"),
        ("one entry short", good.replace("ABC\n", ""), "count"),
    ]
    short_rule = dict(rule, expected=12)  # documented shortfall of one
    cases_short = [
        ("more entries than documented", good, "count"),
        ("fewer entries than documented", good.replace("ABC\n", "").replace("PA-RA\n", ""), "count"),
    ]
    base_fail = [c for c, ok, _ in check_text("x", good, rule) if not ok]
    assert not base_fail, "valid sample fails: %s" % base_fail
    failed = 0
    for desc, text, expected in cases:
        failing = {c for c, ok, _ in check_text("x", text, rule) if not ok}
        ok = expected in failing
        failed += not ok
        print("  %-4s %-32s -> %s" % ("ok" if ok else "FAIL", desc, expected))
    short_ok = [c for c, ok, _ in check_text("x", good.replace("ABC\n", ""), short_rule) if not ok]
    assert not short_ok, "sample with its documented shortfall fails: %s" % short_ok
    for desc, text, expected in cases_short:
        failing = {c for c, ok, _ in check_text("x", text, short_rule) if not ok}
        ok = expected in failing
        failed += not ok
        print("  %-4s %-32s -> %s" % ("ok" if ok else "FAIL", desc, expected))
    total = len(cases) + len(cases_short)
    print("%d passed, %d failed" % (total - failed, failed))
    return failed == 0


if __name__ == "__main__":
    ok = selftest() if "--selftest" in sys.argv else run_files()
    sys.exit(0 if ok else 1)
