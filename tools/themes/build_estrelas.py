#!/usr/bin/env python3
"""Build data/themes/05-estrelas.txt (IAU-approved proper star names).

Sources (Debian 12 packages):
  * stellarium-data: /usr/share/stellarium/skycultures/western/star_names.fab
    Names are kept when at least one of their references is an IAU one
    (reference numbers in that skyculture's reference.fab: 4 = NameExoWorlds 2015,
    6 = IAU Catalog of Star Names, 12 = IAU Naming Stars, 36 = IAU100 NameExoWorlds).
    Licence of the sky-culture data: CC BY-SA 4.0.
  * stellarium: /usr/bin/stellarium.  The exoplanet catalogue (exoplanets.json,
    field "starProperName") is built into the program as a zlib-compressed Qt
    resource; this script finds and inflates it.  GPL-2+.
  * curated/estrelas-extra.txt: IAU names missing from both (hand-added).

Rules applied: components "I"/"II" suffixes dropped (Zubenelgenubi I/II ->
Zubenelgenubi); entries outside 4..15 characters dropped (e.g. Ain, Ran,
Asellus Australis, Polaris Australis).
"""
import json
import re
import sys
import zlib

import sky_common as sc

FAB = "/usr/share/stellarium/skycultures/western/star_names.fab"
BINARY = "/usr/bin/stellarium"
IAU_REFS = {"4", "6", "12", "36"}
FIRST = ["ABSOLUTNO", "ACAMAR", "ACHERNAR", "ACHIRD"]


def fab_names(path=FAB):
    names = {}
    pat = re.compile(r'\s*(\d+)\|_\("([^"]+)"\)\s*([\d,]*)')
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = pat.match(line)
            if not m:
                continue
            _hip, name, refs = m.groups()
            names.setdefault(name, set()).update(r for r in refs.split(",") if r)
    return sorted(n for n, refs in names.items() if refs & IAU_REFS)


def exoplanet_hosts(path=BINARY):
    data = open(path, "rb").read()
    for m in re.finditer(rb"\x78[\x01\x5e\x9c\xda]", data):
        try:
            raw = zlib.decompressobj().decompress(data[m.start():m.start() + 8000000])
        except zlib.error:
            continue
        if b'"starProperName"' in raw:
            stars = json.loads(raw.decode("utf-8"))["stars"]
            return sorted({v["starProperName"] for v in stars.values()
                           if "starProperName" in v})
    raise SystemExit("exoplanet catalogue not found in %s" % path)


def clean(name):
    name = re.sub(r"\s+(I|II|III)$", "", name)
    return sc.to_entry(name)


def main():
    fab = fab_names()
    exo = exoplanet_hosts(sys.argv[1] if len(sys.argv) > 1 else BINARY)
    extra = sc.read_curated("estrelas-extra.txt")
    entries = [clean(n) for n in fab + exo] + [sc.to_entry(n) for n in extra]
    final, dropped = sc.finish(entries, FIRST, 485, 4, 15, "05-estrelas.txt")
    fab_set = {clean(n) for n in fab}
    exo_set = {clean(n) for n in exo} - fab_set
    extra_set = {sc.to_entry(n) for n in extra} - fab_set - exo_set
    print("star_names.fab IAU names: %d" % len(fab_set & set(final)))
    print("exoplanet catalogue only: %d" % len(exo_set & set(final)))
    print("curated additions: %d" % len(extra_set & set(final)))
    print("dropped for length: %s" % ", ".join(dropped))
    print("written: %d of 485" % len(final))


if __name__ == "__main__":
    main()
