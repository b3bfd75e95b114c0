#!/usr/bin/env python3
"""Builds data/themes/15-adverbios.txt: Portuguese adverbs, nearly all in
-mente, seven letters or more.  Every entry is attested: no adverb is made
by rule unless a dictionary or real Portuguese text has it.

Candidates:
  1. -mente adverbs of an adjective: a word ending in -mente that is the
     -mente form of an adjective the sources give (feminine + mente, see
     adverb_of; build_adjetivos.broad_adjectives).  The test keeps out verb
     forms and nouns that merely end in -mente ("alimente", "semente").
  2. curated/adverbios-extra.txt: adverbs added by hand (-mente adverbs
     whose adjective the tagged sources lack, and adverbs without -mente
     such as "depressa", "outrora").

A candidate is kept only when one of these attests it:
  * the European Portuguese dictionary: hunspell-pt-pt gives its -mente
    suffixes (flags m and H of pt_PT.aff) to chosen adjectives only (767 of
    7415 carry m), so its expansion in wportuguese
    (/usr/share/dict/portuguese) is a dictionary's word, not a rule's;
  * real European Portuguese running text shipped by Debian, or the
    mythes-pt-pt thesaurus (ptext.py);
  * the Brazilian word list wbrazilian (/usr/share/dict/brazilian), which
    lists 664 -mente adverbs, not one for every adjective.  The entries
    only it attests are read by hand: check_themes.py fails on any not in
    curated/european-accept.txt, and Brazilian forms go through
    curated/brasileirismos.txt ("embaralhadamente").
The Brazilian hunspell rules are no attestation: they put -mente on nearly
every adjective (hunspell pt_BR accepts "empregadamente", "deitadamente").

The four first entries are the program's named first entries and stay even
when no source here attests them; the build prints which those are.
Nothing stands twice.  Form: upper case, A-Z plus Â Ã Ç Ê Ó, 7 to 20
letters; the words unfit for a classroom are left out (classroom.py).
"""

import unicodedata
from collections import Counter

import build_adjetivos as A
import classroom
import lexsources as L
import ptext

FILENAME = "15-adverbios.txt"
FIRST = ["ATOAMENTE", "ABACALHOADAMENTE", "ABAFADAMENTE", "ABALIZADAMENTE"]
MIN_LEN, MAX_LEN = 7, 20
ALLOWED = set("ABCDEFGHIJKLMNOPQRSTUVWXYZÂÃÇÊÓ")
# Combining acute, grave, circumflex, diaeresis: dropped before -mente.
DROPPED_MARKS = "\u0301\u0300\u0302\u0308"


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


def attestations():
    """[(label, set of words)]: the sources that attest an adverb."""
    return ([("pt_PT dictionary (wportuguese)", L.attested_pt())]
            + [(label, load()) for label, load in ptext.RUNNING_TEXT]
            + [(label, load()) for label, load in ptext.SECOND_DICTIONARY]
            + [("pt_BR word list (wbrazilian)", L.attested_br())])


def build():
    pt, br = L.attested_pt(), L.attested_br()
    sources = attestations()
    everywhere = set().union(*(words for _, words in sources))

    derivable = set()
    known = pt | br
    for adj in A.broad_adjectives():
        adv = adverb_of(adj, known)
        if adv:
            derivable.add(adv)
    candidates = {w for w in everywhere | br if w.endswith("mente") and w in derivable}
    candidates.update(L.read_curated("adverbios-extra.txt"))

    unattested = sorted(w for w in candidates if w not in everywhere)
    brazilian = L.brazilian_only()
    chosen = sorted((w for w in candidates
                     if w in everywhere and fits(w) and w not in brazilian
                     and not classroom.unfit_reason(w)),
                    key=L.pt_sort_key)
    upper = [w.upper() for w in chosen]
    entries = FIRST + [w for w in upper if w not in FIRST]
    L.write_theme(FILENAME, entries)

    print("first entries no source attests:",
          " ".join(w for w in FIRST if w.lower() not in everywhere) or "none")
    print("left out, attested by no source (%d), e.g.:" % len(unattested),
          " ".join(unattested[:40]))
    print("of the %d attested entries, attested by:" % len(chosen))
    only = Counter()
    for w in chosen:
        labels = [label for label, words in sources if w in words]
        if len(labels) == 1:
            only[labels[0]] += 1
    for label, words in sources:
        print("  %-40s %5d (only this source: %d)"
              % (label, sum(1 for w in chosen if w in words), only[label]))
    return entries


if __name__ == "__main__":
    build()
