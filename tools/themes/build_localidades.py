#!/usr/bin/env python3
"""Build data/themes/07-localidades.txt: localities of Portugal
(municipalities, towns, villages and parishes).

Sources:
  * hunspell-pt-pt /usr/share/hunspell/pt_PT.dic (European Portuguese
    dictionary; GPL-2 / LGPL-2.1 / MPL-1.1): proper nouns tagged SEM=ter
    (territory) or SEM=cid (city). The dictionary mixes Portuguese and
    foreign places, so a packaged name is taken only when it is also in
    curated/localidades-portugal.txt, the list of Portuguese localities kept
    from general knowledge; the rest of that list is added by hand.
Run with --report to print which entries the dictionary attests.
"""
import re
import sys

import geo_common as g

DIC = "/usr/share/hunspell/pt_PT.dic"
FIRST = ["ABADES", "ABADIA", "ABILHEIRA", "ABIUL"]
CHARS = "ÁÂÃÇÉÍÓÔÕÚ"


def dictionary_places():
    out = set()
    with open(DIC, encoding="utf-8") as f:
        for line in f:
            if re.search(r"SEM=(ter|cid)\b", line):
                word = line.split("\t", 1)[0].split("/", 1)[0]
                out.add(g.to_entry(word))
    return out


def main():
    attested = dictionary_places()
    entries, seen, from_dic, by_hand, bad = [], set(), [], [], []
    for name in g.read_lines("localidades-portugal.txt"):
        e = g.to_entry(name)
        if not g.is_valid(e, CHARS, 4, 13):
            bad.append(e)
            continue
        if e in seen:
            continue
        seen.add(e)
        entries.append(e)
        (from_dic if e in attested else by_hand).append(e)
    if bad:
        sys.exit("entries outside the theme's form: %s" % bad)
    print("attested in pt_PT.dic (SEM=ter/cid): %d, added by hand: %d"
          % (len(from_dic), len(by_hand)))
    if "--report" in sys.argv:
        print("from pt_PT.dic:", " ".join(from_dic))
    g.write_theme("07-localidades.txt", FIRST, entries, 399)


if __name__ == "__main__":
    main()
