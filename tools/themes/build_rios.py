#!/usr/bin/env python3
"""Build data/themes/12-rios.txt (rivers of Portugal, Brazil and the world,
Portuguese names).

Sources:
  * kgeography-data (GPL-2+): /usr/share/kgeography/waters_world-class.kgm gives
    the world's major rivers; their Portuguese names come from
    /usr/share/locale/pt/LC_MESSAGES/kgeography.mo (context
    "waters_world-class.kgm"), corrected by curated/rios-kgeography.txt
    (oceans and lakes dropped, misspellings and English leftovers fixed).
  * hunspell-pt-pt (GPL-2 / LGPL-2.1 / MPL-1.1): /usr/share/hunspell/pt_PT.dic,
    words tagged SEM=rio (Ródão is left out: it is a place on the Tejo, not a
    river).
  * curated/rios.txt: hand-curated rivers (general knowledge).
"""
import gettext
import re

import sky_common as sc

KGM = "/usr/share/kgeography/waters_world-class.kgm"
MO = "/usr/share/locale/pt/LC_MESSAGES/kgeography.mo"
DIC = "/usr/share/hunspell/pt_PT.dic"
CTX = "waters_world-class.kgm"
HUNSPELL_REJECT = {"Ródão"}
FIRST = ["ABRILONGO", "ABUNÃ", "ACRE", "ADRÃO"]


def kgeography_rivers():
    text = open(KGM, encoding="utf-8").read()
    names = []
    for block in re.findall(r"<division>(.*?)</division>", text, re.S):
        name = re.search(r"<name>(.*?)</name>", block).group(1).replace("&amp;", "&")
        if "<ignore>yes</ignore>" not in block:
            names.append(name)
    catalog = gettext.GNUTranslations(open(MO, "rb"))._catalog
    fixes = {}
    for line in sc.read_curated("rios-kgeography.txt"):
        en, pt = (x.strip() for x in line.split("=", 1))
        fixes[en] = [] if pt == "-" else [x.strip() for x in pt.split(";")]
    out = []
    for en in names:
        if en in fixes:
            out.extend(fixes[en])
        else:
            out.append(catalog.get(CTX + "\x04" + en, en))
    return out


def hunspell_rivers():
    out = []
    with open(DIC, encoding="utf-8") as f:
        for line in f:
            word, _, tags = line.partition("\t")
            word = word.split("/")[0]
            if "SEM=rio" in tags and word not in HUNSPELL_REJECT:
                out.append(word)
    return out


def main():
    kg = kgeography_rivers()
    hs = hunspell_rivers()
    cur = sc.read_curated("rios.txt")
    entries = [sc.to_entry(n) for n in kg + hs + cur]
    final, dropped = sc.finish(entries, FIRST, 664, 2, 15, "12-rios.txt")
    fs = set(final)
    kg_set = {sc.to_entry(n) for n in kg} & fs
    hs_set = ({sc.to_entry(n) for n in hs} & fs) - kg_set
    cur_set = ({sc.to_entry(n) for n in cur} & fs) - kg_set - hs_set
    print("kgeography: %d, hunspell-pt-pt (new): %d, curated (new): %d"
          % (len(kg_set), len(hs_set), len(cur_set)))
    print("dropped for length: %s" % ", ".join(dropped))
    print("written: %d of 664" % len(final))


if __name__ == "__main__":
    main()
