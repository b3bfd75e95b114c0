#!/usr/bin/env python3
"""Builds data/themes/13-verbos.txt: Portuguese verbs in the infinitive.

Sources (see lexsources.py for paths and licences):
  1. hunspell-pt-pt /usr/share/hunspell/pt_PT.dic: lemmas whose own tag
     block holds CAT=v,T=inf (the dictionary's verb lemmas).
  2. wportuguese /usr/share/dict/portuguese: more infinitives, i.e. words
     ending -ar/-er/-ir whose gerund (-ndo) and third-person singular
     preterite (-ou/-eu/-iu) are present too; only those that the Brazilian
     list (wbrazilian) or the FreeDict translations also know, so that the
     spelling-checker's prefix generator does not bring in made-up verbs.
  3. curated/verbos-extra.txt: verbs added by hand.
  Removed: curated/verbos-exclude.txt, and the words unfit for a
  classroom (curated/classroom-exclude.txt, see classroom.py).

Form: upper case, A-Z plus Ç, 4 to 20 letters, no hyphenated compound.
When the pool holds more than the target, the least common verbs are left
out (commonness = FreeDict translations, the mythes-pt-pt thesaurus,
presence in the Brazilian list, number of derivational affix flags in
pt_PT.dic; see lexsources.commonness).
"""

import classroom
import lexsources as L

FILENAME = "13-verbos.txt"
TARGET = 6129
FIRST = ["ABACELAR", "ABACINAR", "ABAFAR", "ABAIRRAR"]
REQUIRED = FIRST + ["DESGOVERNAMENTALIZAR"]
MIN_LEN, MAX_LEN = 4, 20
ALLOWED = set("ABCDEFGHIJKLMNOPQRSTUVWXYZÇ")

PRETERITE = {"ar": "ou", "er": "eu", "ir": "iu"}


def fits(word):
    w = word.upper()
    return MIN_LEN <= len(w) <= MAX_LEN and set(w) <= ALLOWED


def wordlist_infinitives(known, common_only=True):
    pt, br, fd = L.attested_pt(), L.attested_br(), L.freedict_counts()
    out = []
    for w in sorted(pt):
        if not (w.islower() and w.isalpha() and w[-2:] in PRETERITE):
            continue
        if w in known:
            continue
        gerund = w[:-1] + "ndo"
        preterite = w[:-2] + PRETERITE[w[-2:]]
        if gerund in pt and preterite in pt and (
                w in br or fd[w] or not common_only):
            out.append(w)
    return out


def build():
    exclude = set(L.read_curated("verbos-exclude.txt"))
    hun = L.hunspell_lemmas("CAT=v,T=inf")
    pool = {}  # word -> (score, source)
    for w, flags in hun.items():
        if w.isalpha() and w[-2:] in ("ar", "er", "ir", "or"):
            deriv = len(set(flags) - set("XYZKPL"))  # derivation flags
            pool[w] = (L.commonness(w) + 1 + min(deriv, 4) * 0.25, "hunspell")
    for w in wordlist_infinitives(set(hun)):
        pool.setdefault(w, (L.commonness(w), "wportuguese"))
    for w in L.read_curated("verbos-extra.txt"):
        pool[w] = (99, "curated")
    attested = set(wordlist_infinitives(set(hun), common_only=False))
    for w in REQUIRED:
        w = w.lower()
        if w not in pool and w in attested:
            pool[w] = (99, "wportuguese")
        if w in pool:
            pool[w] = (99, pool[w][1])
        else:
            raise SystemExit(f"required verb {w} has no source")
    words = {w: v for w, v in pool.items() if w not in exclude and fits(w) and w not in L.brazilian_only()
             and not classroom.unfit_reason(w)}
    ranked = sorted(words, key=lambda w: (-words[w][0], len(w), L.pt_sort_key(w)))
    chosen = ranked[:TARGET]
    if len(chosen) < TARGET:
        print(f"SHORTFALL: {TARGET - len(chosen)} verbs missing")
    upper = [w.upper() for w in chosen]
    rest = sorted((w for w in upper if w not in FIRST), key=L.pt_sort_key)
    entries = FIRST + rest
    L.write_theme(FILENAME, entries)
    from collections import Counter
    print("by source:", dict(Counter(words[w][1] for w in chosen)))
    print("left out (least common):", len(ranked) - len(chosen))
    return entries, ranked[TARGET:]


if __name__ == "__main__":
    _, dropped = build()
    print("sample of left-out verbs:", " ".join(dropped[:15]), "...",
          " ".join(dropped[-15:]))
