#!/usr/bin/env python3
"""Build data/themes/04-elementos.txt: the 118 chemical elements.

Sources (Debian packages):
  * kdeedu-data  /usr/share/libkdeedu/data/elements.xml  (Blue Obelisk
    element repository, MIT) -- English element names, atomic numbers 1..118;
  * kalzium-data /usr/share/locale/pt/LC_MESSAGES/kalzium.mo (GPL-2+) --
    the European Portuguese names (OXIGÉNIO, ANTIMÓNIO, AZOTO, NÉON, XÉNON),
    keyed by the English names; pt_BR/kalzium.mo is read only to report
    the Brazilian variants (--compare).
Curated file: curated/elementos-correcoes.txt (English|Portuguese), for the
few recent elements whose European catalogue entry is left in English or
misspelt.
"""
import re
import sys

import geo_common as g

ELEMENTS_XML = "/usr/share/libkdeedu/data/elements.xml"
MO_BR = "/usr/share/locale/pt_BR/LC_MESSAGES/kalzium.mo"
MO_PT = "/usr/share/locale/pt/LC_MESSAGES/kalzium.mo"
FIRST = ["ACTÍNIO", "ALUMÍNIO", "AMERÍCIO", "ANTIMÓNIO"]
CHARS = "ÁÂÉÊÍÓÔÚ"


def english_names():
    xml = open(ELEMENTS_XML, encoding="utf-8").read()
    out = []
    for blk in re.findall(r"<atom\b[^>]*>(.*?)</atom>", xml, re.S):
        num = re.search(r'dictRef="bo:atomicNumber">(\d+)<', blk)
        name = re.search(r'dictRef="bo:name" xml:lang="en" value="([^"]+)"', blk)
        if num and name and 1 <= int(num.group(1)) <= 118:
            out.append((int(num.group(1)), name.group(1)))
    return sorted(out)


def main():
    names = english_names()
    if [n for n, _ in names] != list(range(1, 119)):
        sys.exit("elements.xml: expected atomic numbers 1..118")
    ptpt = g.read_po(MO_PT)
    fixes = g.read_map("elementos-correcoes.txt")
    entries = []
    for num, en in names:
        pt = fixes.get(en) or ptpt.get((None, en))
        if not pt:
            sys.exit("no Portuguese name for %s" % en)
        e = g.to_entry(pt)
        if not g.is_valid(e, CHARS, 4, 12):
            sys.exit("unusable entry %s (%s)" % (e, en))
        entries.append(e)
    if "--compare" in sys.argv:
        br = g.read_po(MO_BR)
        for num, en in names:
            a, b = br.get((None, en)), ptpt.get((None, en))
            if a != b:
                print("%3d %-14s pt_BR=%-13s pt=%s" % (num, en, a, b))
    g.write_theme("04-elementos.txt", FIRST, entries, 118)


if __name__ == "__main__":
    main()
