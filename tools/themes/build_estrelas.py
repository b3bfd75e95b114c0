#!/usr/bin/env python3
"""Build data/themes/05-estrelas.txt (proper star names: IAU-approved names,
topped up with well-attested traditional names of bright stars).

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
  * curated/estrelas-exclude.txt: names left out by hand (English words,
    second spellings of a star already listed), IAU ones included.
  * Traditional names (top-up): the same star_names.fab, lines WITHOUT an IAU
    reference, ranked by the brightness of their star.  Magnitudes come from
    stellarium-data's Hipparcos star catalogues
    /usr/share/stellarium/stars/default/stars_0_0v0_8.cat and stars_1_0v0_8.cat
    (binary "Star1" records; V magnitude in 0.05 mag steps).  Rule:
      - a (star, name) line of star_names.fab qualifies if the name never carries
        an IAU reference anywhere in the file, the line cites at least two of the
        sources in reference.fab, and the name is not an English epithet with the
        word "star" (Goat Star, Amazon Star...);
      - its entry must pass the theme rules and not be in the list already;
      - one name per star: a star that has an IAU name gets no traditional
        one (Betelgeux, Shedir, Talita ... are second names of Betelgeuse,
        Shedar, Talitha); otherwise the line with most references (ties:
        first in file);
      - brightest star first (ties: more references, then lower HIP number);
      - take at most as many as the list is short of 485.

Rules applied: components "I"/"II" suffixes dropped (Zubenelgenubi I/II ->
Zubenelgenubi, Nodus I/II -> Nodus); entries outside 4..15 characters dropped
(e.g. Ain, Ran, Asellus Australis, Polaris Australis).  The builder prints the
traditional names it took, with star, magnitude and references.
"""
import json
import re
import struct
import sys
import zlib

import sky_common as sc

FAB = "/usr/share/stellarium/skycultures/western/star_names.fab"
BINARY = "/usr/bin/stellarium"
STAR_CATS = ["/usr/share/stellarium/stars/default/stars_0_0v0_8.cat",
             "/usr/share/stellarium/stars/default/stars_1_0v0_8.cat"]
IAU_REFS = {"4", "6", "12", "36"}
FIRST = ["ABSOLUTNO", "ACAMAR", "ACHERNAR", "ACHIRD"]
TARGET = 485
LO, HI = 4, 15
ALLOWED = set("ABCDEFGHIJKLMNOPQRSTUVWXYZÁÂÃÉÌÍÓÖÚ\u0100")
MIN_TRAD_REFS = 2


def fab_lines(path=FAB):
    """[(hip, name, set of reference numbers)] in file order."""
    out = []
    pat = re.compile(r'\s*(\d+)\|_\("([^"]+)"\)\s*([\d,]*)')
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = pat.match(line)
            if m:
                hip, name, refs = m.groups()
                out.append((int(hip), name, {r for r in refs.split(",") if r}))
    return out


def fab_names(path=FAB):
    names = {}
    for _hip, name, refs in fab_lines(path):
        names.setdefault(name, set()).update(refs)
    return sorted(n for n, refs in names.items() if refs & IAU_REFS)


def hip_magnitudes(paths=STAR_CATS):
    """{HIP number: V magnitude} from Stellarium's Star1 zone catalogues.

    Layout (little endian): 8 int32 header (magic 0x835f040a, data type 0,
    major, minor, level, mag_min, mag_range, mag_steps; magnitudes in
    milli-mag), then one uint32 star count per zone (20 * 4**level zones),
    then 28-byte records: bits 0-23 HIP number, byte 13 magnitude step.
    """
    mags = {}
    for path in paths:
        data = open(path, "rb").read()
        (magic, dtype, _maj, _min, level, mag_min, mag_range,
         mag_steps) = struct.unpack("<8i", data[:32])
        if magic & 0xFFFFFFFF != 0x835F040A or dtype != 0:
            raise SystemExit("%s: not a Star1 catalogue" % path)
        zones = 20 * 4 ** level
        count = sum(struct.unpack("<%dI" % zones, data[32:32 + 4 * zones]))
        off = 32 + 4 * zones
        for i in range(count):
            rec = data[off + 28 * i: off + 28 * i + 28]
            hip = struct.unpack("<I", rec[:4])[0] & 0xFFFFFF
            if hip:
                mag = (mag_min + rec[13] * mag_range / mag_steps) / 1000.0
                mags[hip] = min(mags.get(hip, 99.0), mag)
    return mags


def traditional_names(taken, needed, excluded=(), path=FAB):
    """Best-attested non-IAU name of each star, brightest first, `needed` of them.
    Returns [(entry, name, hip, magnitude, sorted refs)]."""
    lines = fab_lines(path)
    iau = {n for _h, n, refs in lines if refs & IAU_REFS}
    named = {h for h, _n, refs in lines if refs & IAU_REFS}
    best = {}
    for hip, name, refs in lines:
        if name in iau or clean(name) in excluded or len(refs) < MIN_TRAD_REFS:
            continue
        if hip in named:  # a second name or spelling of a star already listed
            continue
        if re.search(r"\bstar\b", name, re.I):
            continue
        e = clean(name)
        if e in taken or not LO <= len(e) <= HI or not set(e) <= ALLOWED:
            continue
        if hip not in best or len(refs) > len(best[hip][2]):
            best[hip] = (hip, name, refs, e)
    mags = hip_magnitudes()
    ranked = sorted(best.values(),
                    key=lambda r: (mags.get(r[0], 99.0), -len(r[2]), r[0]))
    out, seen = [], set()
    for hip, name, refs, e in ranked:
        if len(out) == needed:
            break
        if e in seen:  # e.g. Nodus I / Nodus II
            continue
        seen.add(e)
        out.append((e, name, hip, mags.get(hip, 99.0), sorted(refs, key=int)))
    return out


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
    excluded = set(sc.read_curated("estrelas-exclude.txt"))
    dropped_names = {sc.to_entry(n) for n in excluded}
    entries = [e for e in [clean(n) for n in fab + exo] if e not in dropped_names]
    entries += [sc.to_entry(n) for n in extra]
    iau_kept = {e for e in entries if LO <= len(e) <= HI}
    trad = traditional_names(iau_kept, TARGET - len(iau_kept), dropped_names)
    entries += [t[0] for t in trad]
    final, dropped = sc.finish(entries, FIRST, TARGET, LO, HI, "05-estrelas.txt")
    fab_set = {clean(n) for n in fab}
    exo_set = {clean(n) for n in exo} - fab_set
    extra_set = {sc.to_entry(n) for n in extra} - fab_set - exo_set
    print("star_names.fab IAU names: %d" % len(fab_set & set(final)))
    print("exoplanet catalogue only: %d" % len(exo_set & set(final)))
    print("curated additions: %d" % len(extra_set & set(final)))
    print("traditional names (brightest first): %d" % len(trad))
    for e, name, hip, mag, refs in trad:
        print("  %-15s %-18s HIP %-6d mag %5.2f refs %s"
              % (e, name, hip, mag, ",".join(refs)))
    print("dropped for length: %s" % ", ".join(dropped))
    print("written: %d of %d" % (len(final), TARGET))


if __name__ == "__main__":
    main()
