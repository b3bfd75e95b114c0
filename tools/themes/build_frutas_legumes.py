#!/usr/bin/env python3
"""Build data/themes/06-frutas-legumes.txt (Frutas/Legumes).

Reads:
  * gcompris-qt-data: /usr/share/gcompris-qt/rcc/lang.rcc, lessons "fruit"
    and "vegetables" (pt and pt_BR translations);
  * curated/frutas-legumes.txt (hand-curated fruit and vegetable names; a
    name may be followed by "# ..." giving its source and meaning);
  * curated/frutas-legumes-exclude.txt (lesson words that are not entries).
Spellings are checked against hunspell-pt-pt and wportuguese.
The names of the third curated round were found in installed Debian packages
(hunspell-pt-pt, hunspell-pt-br, mythes-pt-pt, dict-freedict-*-por,
unicode-cldr-core); the curated file names the package for each of them.
This script does not read those packages.
Real fruit and vegetable names ran out before the target of 374: the list is
written short (see NOTES-nature.md) rather than padded.
Usage: python3 build_frutas_legumes.py   (exit status 1 if a rule is broken)
"""
import sys
import nature_common as nc

FIRST = ["ABACATE", "ABACAXI", "ABIU", "ABÓBORA"]

if __name__ == "__main__":
    sources = nc.gcompris_lessons({"fruit", "vegetables"}) + nc.curated("frutas-legumes.txt")
    sys.exit(nc.build("06-frutas-legumes.txt", sources, FIRST, count=374, min_len=3,
                      max_len=16, extra_chars="ÁÂÃÇÉÊÍÑÓÔÚ", hyphens=8,
                      exclude_file="frutas-legumes-exclude.txt",
                      allow_short=True))
