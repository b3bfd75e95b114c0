#!/usr/bin/env python3
"""Build data/themes/00-animais.txt (Animais).

Reads:
  * gcompris-qt-data: /usr/share/gcompris-qt/rcc/lang.rcc, lesson "animal"
    (pt and pt_BR translations);
  * kdeedu-kvtml-data: /usr/share/apps/kvtml/{pt,pt_BR}/animals.kvtml;
  * curated/animais.txt (hand-curated names from general knowledge);
  * curated/animais-exclude.txt (source words that are not animal names,
    are misspelt or duplicate a variant).
Spellings are checked against hunspell-pt-pt and wportuguese.
Usage: python3 build_animais.py   (exit status 1 if the list is not exact)
"""
import sys
import nature_common as nc

FIRST = ["ABELHA", "ABELHÃO", "ABELHEIRO", "ABÉSPERA"]

if __name__ == "__main__":
    sources = nc.gcompris_lessons({"animal"}) + nc.kvtml_animals() + nc.curated("animais.txt")
    sys.exit(nc.build("00-animais.txt", sources, FIRST, count=484, min_len=4,
                      max_len=14, extra_chars="ÁÂÃÇÉÊÍÓÔÚ", hyphens=12,
                      exclude_file="animais-exclude.txt"))
