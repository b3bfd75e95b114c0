#!/usr/bin/env python3
"""Build data/themes/03-desportos.txt (Desportos).

Reads:
  * gcompris-qt-data: /usr/share/gcompris-qt/rcc/lang.rcc, lesson "sport"
    (pt and pt_BR translations);
  * curated/desportos.txt (hand-curated sport and martial-art names);
  * curated/desportos-exclude.txt (lesson words that are not sport names).
Spellings are checked against hunspell-pt-pt and wportuguese.
Usage: python3 build_desportos.py   (exit status 1 if the list is not exact)
"""
import sys
import nature_common as nc

FIRST = ["AIRSOFT", "ANDEBOL", "ARTDO", "ATLETISMO"]

if __name__ == "__main__":
    sources = nc.gcompris_lessons({"sport"}) + nc.curated("desportos.txt")
    sys.exit(nc.build("03-desportos.txt", sources, FIRST, count=127, min_len=4,
                      max_len=14, extra_chars="ÁÃÇÉÍÓ", hyphens=2,
                      exclude_file="desportos-exclude.txt"))
