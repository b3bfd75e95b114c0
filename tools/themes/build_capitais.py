#!/usr/bin/env python3
"""Build data/themes/01-capitais.txt: world capitals in Portuguese.

Sources (Debian packages):
  * kgeography-data /usr/share/kgeography/{world,africa,asia,europe,
    ncamerica,southamerica,oceania,caribbean}.kgm -- the <capital> of each
    <division>; GPL-2+;
  * kgeography-data /usr/share/locale/pt/LC_MESSAGES/kgeography.mo -- the
    European Portuguese translations of those names (msgctxt = map file),
    read with msgunfmt (gettext).
Curated files:
  * curated/capitais-correcoes.txt -- English|Portuguese, where the packaged
    translation is missing, too long or not the usual European form;
  * curated/capitais-excluir.txt -- capitals left out (territories, second
    spellings, names that do not fit, and the trim to the theme's count);
  * curated/capitais-extra.txt -- capitals the maps do not hold.
Hyphens are kept (ANDORRA-A-VELHA, PORTO-NOVO, PORT-AU-PRINCE).
"""
import re
import sys

import geo_common as g

MAPS = ["world", "africa", "asia", "europe", "ncamerica", "southamerica",
        "oceania", "caribbean"]
KGM = "/usr/share/kgeography/%s.kgm"
MO = "/usr/share/locale/pt/LC_MESSAGES/kgeography.mo"
FIRST = ["ABIDJÃ", "ABUJA", "ACRA", "AMESTERDÃO"]
CHARS = "ÁÃÇÉÍÓÔ"


def main():
    po = g.read_po(MO)
    fixes = g.read_map("capitais-correcoes.txt")
    drop = set(g.read_lines("capitais-excluir.txt"))
    found = {}
    for m in MAPS:
        xml = open(KGM % m, encoding="utf-8").read()
        for blk in re.findall(r"<division>(.*?)</division>", xml, re.S):
            cap = re.search(r"<capital>([^<]*)</capital>", blk)
            if not cap:
                continue
            en = g.nfc(cap.group(1).strip())
            if en in drop or en in found:
                continue
            pt = po.get((m + ".kgm", en)) or po.get((None, en))
            found[en] = (fixes[en], "curated") if en in fixes else (pt or en, "kgeography")
    unused = [k for k in list(fixes) + list(drop) if k not in found and not any(
        re.search(r"<capital>%s</capital>" % re.escape(k), open(KGM % m, encoding="utf-8").read())
        for m in MAPS)]
    if unused:
        sys.exit("curated names not found in the maps: %s" % unused)
    entries, counts = [], {"kgeography": 0, "curated": 0, "extra": 0}
    for en, (pt, how) in found.items():
        e = g.to_entry(pt, keep_hyphen=True)
        if not g.is_valid(e, CHARS, 4, 15, hyphen=True):
            sys.exit("unusable entry %s (%s)" % (e, en))
        entries.append(e)
        counts[how] += 1
    for pt in g.read_lines("capitais-extra.txt"):
        e = g.to_entry(pt, keep_hyphen=True)
        if not g.is_valid(e, CHARS, 4, 15, hyphen=True):
            sys.exit("unusable extra entry %s" % e)
        entries.append(e)
        counts["extra"] += 1
    print("kgeography pt names: %(kgeography)d, curated corrections: %(curated)d, "
          "added: %(extra)d" % counts)
    g.write_theme("01-capitais.txt", FIRST, entries, 171)


if __name__ == "__main__":
    main()
