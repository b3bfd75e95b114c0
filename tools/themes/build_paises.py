#!/usr/bin/env python3
"""Build data/themes/09-paises.txt: country names in Portuguese.

Sources (Debian packages):
  * iso-codes /usr/share/iso-codes/json/iso_3166-1.json (English names and
    alpha-2 codes) and /usr/share/locale/pt/LC_MESSAGES/iso_3166-1.mo
    (European Portuguese names, read with msgunfmt from gettext); LGPL-2.1+.
Curated files:
  * curated/paises-estados.txt -- which alpha-2 codes are countries of the
    theme (member states of the United Nations that fit the theme);
  * curated/paises-formas.txt -- the usual short or European Portuguese form
    where the packaged name is an official long form or too long.
Each country stands once.
"""
import json
import sys

import geo_common as g

ISO_JSON = "/usr/share/iso-codes/json/iso_3166-1.json"
ISO_MO = "/usr/share/locale/pt/LC_MESSAGES/iso_3166-1.mo"
FIRST = ["AFEGANISTÃO", "ALBÂNIA", "ALEMANHA", "ANDORRA"]
CHARS = "ÁÂÃÇÉÍÓÔÕÚ"


def main():
    iso = {e["alpha_2"]: e for e in json.load(open(ISO_JSON))["3166-1"]}
    po = g.read_po(ISO_MO)
    codes = " ".join(g.read_lines("paises-estados.txt")).split()
    forms = g.read_map("paises-formas.txt")
    entries, from_pkg, from_curated = [], 0, 0
    for code in codes:
        if code not in iso:
            sys.exit("unknown ISO code %s" % code)
        if code in forms:
            name = forms[code]
            from_curated += 1
        else:
            name = po.get((None, iso[code]["name"]))
            if not name:
                sys.exit("no Portuguese name for %s" % code)
            from_pkg += 1
        e = g.to_entry(name)
        if not g.is_valid(e, CHARS, 4, 14):
            sys.exit("unusable entry %s (%s)" % (e, code))
        entries.append(e)
    if len(set(entries)) != len(entries):
        sys.exit("duplicate country names")
    print("iso-codes pt names: %d, curated forms: %d" % (from_pkg, from_curated))
    g.write_theme("09-paises.txt", FIRST, entries, 183)


if __name__ == "__main__":
    main()
