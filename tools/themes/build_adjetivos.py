#!/usr/bin/env python3
"""Builds data/themes/14-adjetivos.txt: Portuguese adjectives, masculine
singular (the dictionary form).

Sources (see lexsources.py for paths and licences):
  1. hunspell-pt-pt /usr/share/hunspell/pt_PT.dic: lemmas whose own tag
     block holds CAT=adj (adjectives) or CAT=a_nc (adjective-nouns such as
     "ótimo", "moral").  pt_PT.dic tags many plain nouns as adjective-nouns
     too ("cozinheiro", "travessão"), so an a_nc lemma is taken only when
     the mythes-pt-pt thesaurus lists it as an adjective or it has an
     adjective ending (see a_nc_kind).
  2. mythes-pt-pt /usr/share/mythes/th_pt_PT_v2.dat: words the thesaurus
     lists as adjectives ("injusto", "incrível", "angustiado" are generated
     by affix rules in pt_PT.dic and carry no tag there), kept only when
     wportuguese (/usr/share/dict/portuguese) attests the same spelling
     (the thesaurus uses the pre-1990 spelling; wportuguese the current).
  3. Participial adjectives: past participles (-ado/-ido) of the verb
     lemmas of pt_PT.dic, attested with their feminine in wportuguese, that
     the FreeDict translations or the thesaurus use ("cansado", "ocupado").
  4. curated/adjetivos-extra.txt: adjectives added by hand.
  Removed: curated/adjetivos-exclude.txt, and the words unfit for a
  classroom (curated/classroom-exclude.txt, see classroom.py).

Form: upper case, A-Z plus Á Â Ã Ç É Ê Í Ó Ô Ú, 3 to 18 letters.  The pool
is larger than the target; the most common adjectives are kept (see
lexsources.commonness; an adjective tag or thesaurus label adds to it).
"""

from collections import Counter
from functools import lru_cache

import classroom
import lexsources as L

FILENAME = "14-adjetivos.txt"
TARGET = 3916
FIRST = ["ABACALHOADO", "ABAFADO", "ABALIZADO", "ABANDALHADO"]
REQUIRED = FIRST + ["ANTICONSTITUCIONAL"]
MIN_LEN, MAX_LEN = 3, 18
ALLOWED = set("ABCDEFGHIJKLMNOPQRSTUVWXYZÁÂÃÇÉÊÍÓÔÚ")

# Endings that mark a word as (also) an adjective.
ADJ_SUFFIXES = ("ês", "ense", "ico", "ivo", "oso", "ário", "al", "ar", "nte",
                "vel", "ado", "ido", "udo", "ório", "eo", "uo", "il", "ático")


def fits(word):
    w = word.upper()
    return MIN_LEN <= len(w) <= MAX_LEN and set(w) <= ALLOWED


def participles(common_only=True):
    """Past participles of pt_PT.dic verbs attested (with the feminine) in
    wportuguese; with common_only, only those FreeDict or the thesaurus
    use."""
    pt = L.attested_pt()
    fd, th = L.freedict_counts(), L.thesaurus_counts()
    out = []
    for verb in L.hunspell_lemmas("CAT=v,T=inf"):
        if not verb.isalpha():
            continue
        ending = verb[-2:]
        if ending == "ar":
            p = verb[:-2] + "ado"
        elif ending in ("er", "ir"):
            p = verb[:-2] + "ido"
        else:
            continue
        if p in pt and p[:-1] + "a" in pt and (
                fd[p] or th[p] or not common_only):
            out.append(p)
    return out


def a_nc_kind(word, pos):
    """'label' when the thesaurus lists the adjective-noun as an adjective,
    'suffix' when it has an adjective ending, else None (a noun)."""
    if "adj." in pos.get(word, ()):
        return "label"
    if word.endswith(ADJ_SUFFIXES):
        return "suffix"
    return None


def is_feminine_or_superlative(word, attested):
    if word.endswith(("íssimo", "érrimo")):
        return True
    return word.endswith("a") and word[:-1] + "o" in attested


@lru_cache(maxsize=None)
def other_category_lemmas():
    """pt_PT.dic lemmas of any category but adjective / adjective-noun
    ('menos', 'nenhum', 'folhear', 'silício', ...)."""
    cats = {}
    for lemma, _flags, tags in L.hunspell_entries():
        own = tags.strip("[]").split("$")[0]
        for field in own.split(","):
            if field.startswith("CAT="):
                cats.setdefault(lemma, set()).add(field[4:])
    return frozenset(w for w, c in cats.items() if not c & {"adj", "a_nc"})


def thesaurus_adjectives():
    """Words the thesaurus lists as adjectives, in the current spelling,
    masculine, and not a pt_PT.dic lemma of another category."""
    pos, pt = L.thesaurus_pos(), L.attested_pt()
    others = other_category_lemmas()
    out = []
    for w, labels in sorted(pos.items()):
        if ("adj." in labels and w in pt and w.isalpha() and w.islower()
                and w not in others
                and not is_feminine_or_superlative(w, pt)):
            out.append(w)
    return out


def broad_adjectives():
    """Every adjective the sources give (no commonness filter, no form
    filter): the base for deriving and validating -mente adverbs."""
    out = set()
    out.update(w for w in L.hunspell_lemmas("CAT=adj") if w.isalpha())
    out.update(w for w in L.hunspell_lemmas("CAT=a_nc") if w.isalpha())
    out.update(thesaurus_adjectives())
    out.update(participles(common_only=False))
    out.update(L.read_curated("adjetivos-extra.txt"))
    return out


def adjective_pool():
    """word -> (score, source) for every candidate adjective (lower case,
    filtered for form), before trimming to the target."""
    exclude = set(L.read_curated("adjetivos-exclude.txt"))
    pos = L.thesaurus_pos()

    def score(w, base):
        return L.commonness(w) + base + (0.5 if "adj." in pos.get(w, ()) else 0)

    pool = {}
    for w in L.hunspell_lemmas("CAT=adj"):
        if w.isalpha():
            pool[w] = (score(w, 1), "hunspell adj")
    for w in L.hunspell_lemmas("CAT=a_nc"):
        kind = a_nc_kind(w, pos)
        if w.isalpha() and w not in pool and kind:
            pool[w] = (score(w, 0.5 if kind == "label" else 0), "hunspell a_nc")
    for w in thesaurus_adjectives():
        pool.setdefault(w, (score(w, 0.5), "thesaurus"))
    for w in participles():
        pool.setdefault(w, (score(w, 0), "participle"))
    for w in L.read_curated("adjetivos-extra.txt"):
        pool.setdefault(w, (0, "curated"))
    all_participles = set(participles(common_only=False))
    for w in REQUIRED:
        w = w.lower()
        if w not in pool and w in all_participles:
            pool[w] = (0, "participle")
        if w not in pool:
            raise SystemExit(f"required adjective {w} has no source")
        pool[w] = (99, pool[w][1])
    return {w: v for w, v in pool.items() if w not in exclude and fits(w) and w not in L.brazilian_only()
            and not classroom.unfit_reason(w)}


def choose():
    """(pool, chosen words in rank order, left-out words in rank order)."""
    pool = adjective_pool()
    ranked = sorted(pool, key=lambda w: (-pool[w][0], len(w), L.pt_sort_key(w)))
    return pool, ranked[:TARGET], ranked[TARGET:]


def build():
    pool, chosen, dropped = choose()
    if len(chosen) < TARGET:
        print(f"SHORTFALL: {TARGET - len(chosen)} adjectives missing")
    upper = [w.upper() for w in chosen]
    rest = sorted((w for w in upper if w not in FIRST), key=L.pt_sort_key)
    entries = FIRST + rest
    L.write_theme(FILENAME, entries)
    print("by source:", dict(Counter(pool[w][1] for w in chosen)))
    print("pool:", len(pool), "left out:", len(dropped))
    return entries, dropped


if __name__ == "__main__":
    _, dropped = build()
    print("sample of left-out adjectives:", " ".join(dropped[:20]), "...",
          " ".join(dropped[-10:]))
