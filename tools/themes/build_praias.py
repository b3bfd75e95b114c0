#!/usr/bin/env python3
"""Build data/themes/11-praias.txt (beaches of Portugal: mainland, Azores, Madeira).

No Debian package lists Portuguese beaches, so every entry comes from the
hand-curated file curated/praias.txt (general knowledge; beaches named by their
place name, e.g. ADRAGA for Praia da Adraga).  Spaces and apostrophes are
dropped ("Ribeira d'Ilhas" -> RIBEIRADILHAS); the hyphen is kept only where it
is the usual spelling (A-Ver-o-Mar, Cova-Gala, Tróia-Mar, Galé-Fontainhas);
"C.D.S." (Costa da Caparica) is the one entry with full stops.
Names shorter than 4 or longer than 15 characters are dropped (e.g. Luz, Fão).
"""
import sky_common as sc

FIRST = ["ABANO", "ADEGAS", "ADIÇA", "ADRAGA"]


def main():
    names = sc.read_curated("praias.txt")
    entries = [sc.to_entry(n) for n in names]
    dups = sorted({e for e in entries if entries.count(e) > 1})
    final, dropped = sc.finish(entries, FIRST, 484, 4, 15, "11-praias.txt")
    print("curated names: %d (repeated names merged: %s)" % (len(names), ", ".join(dups) or "none"))
    print("dropped for length: %s" % ", ".join(dropped))
    print("written: %d of 484" % len(final))


if __name__ == "__main__":
    main()
