#!/usr/bin/env python3
"""Build data/themes/02-cidades.txt: cities of the world, of Brazil and of
Portugal, in their Portuguese names.

Sources (Debian packages):
  * libgeonames0 /usr/lib/x86_64-linux-gnu/libgeonames.so.0 -- the GeoNames
    cities of over 15 000 inhabitants (id, name, country code, population),
    read through the library's own C functions with ctypes; data CC-BY-4.0
    (geonames.org), library GPL-3;
  * libgeonames-common /usr/share/locale/pt/LC_MESSAGES/geonames.mo -- the
    Portuguese names of those cities, keyed by GeoNames id (msgunfmt);
  * hunspell-pt-pt /usr/share/hunspell/pt_PT.dic -- proper nouns tagged
    SEM=cid, used to pick foreign cities that have a usual Portuguese name.
Selection:
  * Portugal: every GeoNames city of Portugal;
  * Portuguese-speaking countries (AO, CV, GW, MZ, ST, TL): every city;
  * rest of the world (not Brazil): cities with a Portuguese name in
    geonames.mo and at least WORLD_MIN inhabitants, plus cities whose name
    (Portuguese or English) is a SEM=cid noun of pt_PT.dic;
  * Brazil: the most populous cities, as many as the count needs.
Curated files:
  * curated/cidades-correcoes.txt -- id|name: the name to use where the
    packaged one is wrong, English-only or not the usual Portuguese form;
  * curated/cidades-excluir.txt -- ids left out (districts and boroughs,
    wrong translations, forms a Portuguese reader would not know);
  * curated/cidades-extra.txt -- id lines for required or well-known
    cities below the thresholds.
Names are joined (no blank or hyphen); names with letters outside the
theme's set or outside 4..15 letters are left out.
"""
import ctypes
import re
import sys

import geo_common as g

GEO_MO = "/usr/share/locale/pt/LC_MESSAGES/geonames.mo"
DIC = "/usr/share/hunspell/pt_PT.dic"
FIRST = ["AACHEN", "ABAETETUBA", "ABIDJÃ", "ABUJA"]
CHARS = "ÁÂÃÇÈÉÊÍÓÔÚÜ"
COUNT = 803
WORLD_MIN = 1000000
LUSOPHONE = {"AO", "CV", "GW", "MZ", "ST", "TL"}


def geonames_cities():
    lib = ctypes.CDLL("libgeonames.so.0")
    glib = ctypes.CDLL("libglib-2.0.so.0")
    lib.geonames_get_n_cities.restype = ctypes.c_int
    lib.geonames_get_city.restype = ctypes.c_void_p
    lib.geonames_get_city.argtypes = [ctypes.c_int]
    glib.g_variant_get_child_value.restype = ctypes.c_void_p
    glib.g_variant_get_child_value.argtypes = [ctypes.c_void_p, ctypes.c_size_t]
    glib.g_variant_get_string.restype = ctypes.c_char_p
    glib.g_variant_get_string.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
    glib.g_variant_get_uint32.restype = ctypes.c_uint32
    glib.g_variant_get_uint32.argtypes = [ctypes.c_void_p]
    glib.g_variant_unref.argtypes = [ctypes.c_void_p]
    # each city is a GVariant (sssssssudd): id, name, admin code, state,
    # country code, country, timezone, population, latitude, longitude
    out = []
    for i in range(lib.geonames_get_n_cities()):
        city = lib.geonames_get_city(i)
        fields = []
        for k in (0, 1, 4):
            child = glib.g_variant_get_child_value(city, k)
            fields.append(glib.g_variant_get_string(child, None).decode("utf-8"))
            glib.g_variant_unref(child)
        child = glib.g_variant_get_child_value(city, 7)
        pop = glib.g_variant_get_uint32(child)
        glib.g_variant_unref(child)
        glib.g_variant_unref(city)
        out.append({"id": fields[0], "en": g.nfc(fields[1]), "cc": fields[2],
                    "pop": pop})
    return out


def dictionary_cities():
    out = set()
    with open(DIC, encoding="utf-8") as f:
        for line in f:
            if re.search(r"SEM=cid\b", line):
                out.add(g.nfc(line.split("\t", 1)[0].split("/", 1)[0]))
    return out


def curated_ids(name):
    return {line.split("|", 1)[0].strip() for line in g.read_lines(name)}


def main():
    cities = geonames_cities()
    pt = {k[1]: v for k, v in g.read_po(GEO_MO).items() if v}
    cid = dictionary_cities()
    fixes = g.read_map("cidades-correcoes.txt")
    drop = curated_ids("cidades-excluir.txt")
    extra = curated_ids("cidades-extra.txt")
    by_id = {c["id"]: c for c in cities}
    for i in list(fixes) + list(drop) + list(extra):
        if i not in by_id:
            sys.exit("curated id %s is not a GeoNames city of the package" % i)

    def name_of(c):
        if c["id"] in fixes:
            return fixes[c["id"]], "curated"
        if c["id"] in pt:
            return pt[c["id"]], "geonames.mo"
        return c["en"], "geonames"

    groups = {"PT": [], "luso": [], "world": [], "BR": []}
    for c in sorted(cities, key=lambda c: -c["pop"]):
        if c["id"] in drop:
            continue
        if c["cc"] == "PT":
            groups["PT"].append(c)
        elif c["cc"] in LUSOPHONE:
            groups["luso"].append(c)
        elif c["cc"] == "BR":
            groups["BR"].append(c)
        elif c["id"] in extra or (c["id"] in pt and c["pop"] >= WORLD_MIN) \
                or pt.get(c["id"]) in cid or c["en"] in cid:
            groups["world"].append(c)
    for c in groups["BR"]:
        c["extra"] = c["id"] in extra

    entries, seen, stats = [], set(), {}

    def take(c, group):
        name, how = name_of(c)
        e = g.to_entry(name)
        if "'" in e or not g.is_valid(e, CHARS, 4, 15) or e in seen:
            return False
        seen.add(e)
        entries.append(e)
        stats[(group, how)] = stats.get((group, how), 0) + 1
        if "--list" in sys.argv:
            print("LIST", group, c["id"], c["cc"], c["pop"], c["en"], "->", e)
        return True

    for group in ("PT", "luso", "world"):
        for c in groups[group]:
            take(c, group)
    for c in groups["BR"]:
        if c["extra"]:
            take(c, "BR")
    for c in groups["BR"]:
        if len(entries) >= COUNT:
            break
        if not c["extra"]:
            if take(c, "BR"):
                last_br = c
    for k in sorted(stats):
        print("%-6s %-12s %d" % (k[0], k[1], stats[k]))
    print("last Brazilian city taken by population: %s (%d)" % (last_br["en"], last_br["pop"]))
    missing = [f for f in FIRST if f not in seen]
    if missing:
        sys.exit("first entries missing: %s" % missing)
    g.write_theme("02-cidades.txt", FIRST, entries, COUNT)


if __name__ == "__main__":
    main()
