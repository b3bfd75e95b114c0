#!/usr/bin/env python3
"""Build data/themes/10-plantas.txt (Plantas).

Reads:
  * gcompris-qt-data: /usr/share/gcompris-qt/rcc/lang.rcc, lesson "plant"
    (pt and pt_BR translations);
  * dict-freedict-eng-por: /usr/share/dictd/freedict-eng-por.dict.dz, the
    Portuguese translations of the English plant names in
    curated/plantas-freedict-en.txt (noisy: only single words known to
    hunspell-pt-pt or wportuguese are taken);
  * curated/plantas.txt (hand-curated plant names);
  * curated/plantas-exclude.txt (source words that are not plant names,
    variants of an entry present, or parts of plants).
Usage: python3 build_plantas.py   (exit status 1 if the list is not exact)
"""
import sys
import nature_common as nc

FIRST = ["ABABAIA", "ABACATEIRO", "ABACAXI", "ABAJÁ"]


def freedict_candidates():
    lex = nc.lexicon()
    heads = [w for w, _ in nc.curated("plantas-freedict-en.txt")]
    return [(w, src) for w, src in nc.freedict_translations(heads)
            if " " not in w.strip() and w.strip().lower() in lex]


if __name__ == "__main__":
    sources = (nc.gcompris_lessons({"plant"}) + freedict_candidates()
               + nc.curated("plantas.txt"))
    sys.exit(nc.build("10-plantas.txt", sources, FIRST, count=382, min_len=4,
                      max_len=13, extra_chars="ÁÂÃÇÉÊÍÓÔÚ", hyphens=8,
                      exclude_file="plantas-exclude.txt"))
