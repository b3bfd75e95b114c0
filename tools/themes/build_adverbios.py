#!/usr/bin/env python3
"""Builds data/themes/15-adverbios.txt: Portuguese adverbs, nearly all in
-mente, seven letters or more.

Sources (see lexsources.py for paths and licences):
  1. Attested -mente adverbs: words ending -mente in wportuguese
     (/usr/share/dict/portuguese) or wbrazilian (/usr/share/dict/brazilian)
     that are the -mente form of an adjective that the sources give (see
     build_adjetivos.broad_adjectives).  The test keeps out verb forms and
     nouns that merely end in -mente ("alimente", "semente").
  2. curated/adverbios-extra.txt: adverbs added by hand (attested -mente
     adverbs whose adjective the tagged sources lack, and real adverbs
     without -mente such as "depressa", "outrora").
  3. Derived adverbs: feminine of an adjective + MENTE (-o -> -a, -ão -> -ã,
     -eu -> -eia, -u -> -ua, -ês -> -esa, -or -> -ora; the feminine must be
     attested in the word lists; two-gender adjectives unchanged), then
     acute, grave and circumflex accents dropped (Ã and Ç kept), as
     Portuguese spelling does ("rápido" -> "rapidamente").  Adjectives are
     taken in the order of the Adjetivos list's ranking (its chosen words
     first, most common first), so every derived adverb comes from a real
     adjective.  Gentilic adjectives (-ês, -ense) are not used for
     unattested derivations, nor are agent words in -dor/-tor/-sor, nor the
     adjective-nouns of pt_PT.dic (CAT=a_nc, mostly read as nouns).
  4. curated/adverbios-duplicates.txt: the 25 words that stand twice.

Form: upper case, A-Z plus Â Ã Ç Ê Ó, 7 to 20 letters.  3882 distinct
words, 25 of them twice, each repeat right after its twin: 3907 lines.
"""

import unicodedata
from collections import Counter

import lexsources as L
import build_adjetivos as A

FILENAME = "15-adverbios.txt"
DISTINCT = 3882
FIRST = ["ATOAMENTE", "ABACALHOADAMENTE", "ABAFADAMENTE", "ABALIZADAMENTE"]
REQUIRED = FIRST + ["ANONIMAMENTE"]
DUPLICATES = 25
MIN_LEN, MAX_LEN = 7, 20
ALLOWED = set("ABCDEFGHIJKLMNOPQRSTUVWXYZÂÃÇÊÓ")
# Combining acute, grave, circumflex, diaeresis: dropped before -mente.
DROPPED_MARKS = "\u0301\u0300\u0302\u0308"


# Adjectives with these endings are gentilics or agent nouns: an adverb is
# derived from them only when a word list attests it.
NO_DERIVE_ENDINGS = ("ês", "ense", "dor", "tor", "sor")


def fits(word):
    w = word.upper()
    return MIN_LEN <= len(w) <= MAX_LEN and set(w) <= ALLOWED


def drop_accents(word):
    d = unicodedata.normalize("NFD", word)
    d = "".join(ch for ch in d if ch not in DROPPED_MARKS)
    return unicodedata.normalize("NFC", d)


def feminine(adj, attested):
    """Feminine singular of an adjective, or None when the rule's result is
    not attested (and the adjective itself is, i.e. the rule may be wrong
    for it)."""
    if adj == "bom":
        return "boa"
    if adj.endswith("ior") or adj in ("melhor", "pior"):
        return adj  # comparatives are two-gender
    if adj.endswith("ão"):
        options = [adj[:-2] + "ã", adj[:-2] + "ona"]
    elif adj.endswith("eu"):
        options = [adj[:-2] + "eia", adj[:-2] + "ia"]
    elif adj.endswith("o"):
        options = [adj[:-1] + "a"]
    elif adj.endswith("u"):
        options = [adj + "a"]
    elif adj.endswith("ês"):
        options = [adj[:-2] + "esa", adj]
    elif adj.endswith("or"):
        options = [adj + "a", adj]
    else:
        return adj  # two-gender: -e, -l, -z, -r, -s, -m, -ar ...
    for f in options:
        if f in attested:
            return f
    if adj not in attested:  # hand-added adjective: trust the rule
        return options[0]
    return None


def adverb_of(adj, attested):
    f = feminine(adj, attested)
    return None if f is None else drop_accents(f) + "mente"


def build():
    pt, br = L.attested_pt(), L.attested_br()
    attested = pt | br
    exclude = set(L.read_curated("lexicon-vulgar-exclude.txt"))

    broad = A.broad_adjectives()
    derivable = {}
    for adj in sorted(broad):
        adv = adverb_of(adj, attested)
        if adv:
            derivable.setdefault(adv, adj)

    pool = {}  # adverb -> (rank key, source)
    for w in attested:
        if w.endswith("mente") and w in derivable:
            pool[w] = ((0, -L.commonness(w)), "attested")
    for w in L.read_curated("adverbios-extra.txt"):
        pool.setdefault(w, ((0, 0), "curated"))

    pool_adj, chosen_adj, other_adj = A.choose()
    order = chosen_adj + other_adj
    for i, adj in enumerate(order):
        adv = adverb_of(adj, attested)
        if not adv or adv in pool:
            continue
        if adj.endswith(NO_DERIVE_ENDINGS):
            continue  # "francesamente", "aparadoramente": not made up by us
        if pool_adj.get(adj, (0, ""))[1] == "hunspell a_nc":
            continue  # adjective-nouns read mostly as nouns ("deputado")
        pool[adv] = ((1, i), "derived")

    dup = L.read_curated("adverbios-duplicates.txt")
    for w in [x.lower() for x in REQUIRED] + dup:
        if w not in pool:
            raise SystemExit(f"required adverb {w} has no source")
        pool[w] = ((-1, 0), pool[w][1])

    words = {w: v for w, v in pool.items() if w not in exclude and fits(w)}
    ranked = sorted(words, key=lambda w: (words[w][0], L.pt_sort_key(w)))
    chosen = ranked[:DISTINCT]
    if len(chosen) < DISTINCT:
        print(f"SHORTFALL: {DISTINCT - len(chosen)} adverbs missing")

    upper = [w.upper() for w in chosen]
    rest = sorted((w for w in upper if w not in FIRST), key=L.pt_sort_key)
    twice = {w.upper() for w in dup}
    assert len(twice) == DUPLICATES and not twice & set(FIRST)
    entries = []
    for w in FIRST + rest:
        entries.append(w)
        if w in twice:
            entries.append(w)
    L.write_theme(FILENAME, entries)
    print("by source:", dict(Counter(words[w][1] for w in chosen)))
    return entries


if __name__ == "__main__":
    build()
