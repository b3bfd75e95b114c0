#!/usr/bin/env python3
"""Builds data/themes/16-geral.txt: common Portuguese words, mostly nouns,
plus common adjectives, verbs and adverbs, 4 to 18 letters.

Sources (see lexsources.py for paths and licences):
  1. hunspell-pt-pt /usr/share/hunspell/pt_PT.dic: lemmas whose own tag
     block holds CAT=nc (common nouns), CAT=a_nc (adjective-nouns),
     CAT=adj, CAT=v,T=inf or CAT=adv; each must also be attested in
     wportuguese (/usr/share/dict/portuguese).
  2. curated/geral-extra.txt: European everyday words added by hand
     (utilizador, andebol ...); each must be in wportuguese.
  Removed: the words unfit for a classroom (curated/classroom-exclude.txt,
  see classroom.py) and Brazilian everyday words where Portugal says
  something else (curated/brasileirismos.txt: geladeira, xícara ...).

Form: upper case, A-Z plus À Á Â Ã Ç È É Ê Í Ó Ô Õ Ú, 4 to 18 letters, no
hyphenated compound.  Ranking: by commonness (FreeDict
translations, mythes-pt-pt thesaurus, wbrazilian; see
lexsources.commonness, plus a little for derivational affix flags in
pt_PT.dic, minus a penalty for unadapted loans such as "jazz"), with a
bonus for nouns, which make the heart of the list.  A word that none of
FreeDict, the thesaurus and wbrazilian knows comes last.  The pool is
larger than the target; the least common words are left out.
"""

import hashlib
import re
from collections import Counter

import classroom
import lexsources as L

FILENAME = "16-geral.txt"
TARGET = 21430
FIRST = ["ABACAXI", "ABAIXO", "ABALAR", "ABALROAR"]
MIN_LEN, MAX_LEN = 4, 18
ALLOWED = set("ABCDEFGHIJKLMNOPQRSTUVWXYZÀÁÂÃÇÈÉÊÍÓÔÕÚ")

# Category -> base score added to commonness.  Nouns are the heart of the
# list; the other categories need a good commonness score to get in.
CATEGORIES = [("CAT=nc", "noun", 1.5), ("CAT=a_nc", "adjective-noun", 1.0),
              ("CAT=adj", "adjective", 0.0), ("CAT=v,T=inf", "verb", 0.0),
              ("CAT=adv", "adverb", 0.0)]


_FOREIGN = re.compile(
    r"[kwy]|sh|ff|tt|pp|zz|ll|nn|bb|dd|gg|mm|^s[^aeiouáéíóúâêôãõ]"
    r"|[^aeiouáéíóúâêôãõlrszmxn]$")


def looks_foreign(word):
    """Unadapted loans ('jazz', 'flash', 'skate', 'chip') are real entries of
    the dictionary but poor puzzle words; they go to the end of the
    queue."""
    return bool(_FOREIGN.search(word))


def tie_break(word):
    """A stable order for words of equal score that does not favour any
    letter of the alphabet (plain alphabetical order would drop whole
    initials at the cut)."""
    return hashlib.sha1(word.encode("utf-8")).hexdigest()


def fits(word):
    w = word.upper()
    return MIN_LEN <= len(w) <= MAX_LEN and set(w) <= ALLOWED


def build():
    pt = L.attested_pt()
    pool = {}
    for tag, name, base in CATEGORIES:
        for w, flags in L.hunspell_lemmas(tag).items():
            if w.isalpha() and w in pt and w not in pool:
                common = L.commonness(w)
                # a word no other source knows goes to the very end
                score = common + base if common > 0 else -10
                # affix flags beyond the plural: the word has a family of
                # derived forms in the dictionary
                score += min(len(set(flags) - {"p"}), 4) * 0.1
                if looks_foreign(w):
                    score -= 1.5
                pool[w] = (score, name)
    for w in L.read_curated("geral-extra.txt"):
        if w not in pt:
            raise SystemExit(f"geral-extra.txt: {w} is not in wportuguese")
        pool[w] = (99, "curated")
    for w in FIRST:
        w = w.lower()
        if w not in pool:
            raise SystemExit(f"required word {w} has no source")
        pool[w] = (99, pool[w][1])
    brazilian = L.brazilian_only()
    words = {w: v for w, v in pool.items()
             if fits(w) and w not in brazilian and not classroom.unfit_reason(w)}
    ranked = sorted(words, key=lambda w: (-words[w][0], tie_break(w)))
    chosen = ranked[:TARGET]
    if len(chosen) < TARGET:
        print(f"SHORTFALL: {TARGET - len(chosen)} words missing")
    upper = [w.upper() for w in chosen]
    rest = sorted((w for w in upper if w not in FIRST), key=L.pt_sort_key)
    entries = FIRST + rest
    L.write_theme(FILENAME, entries)
    print("by category:", dict(Counter(words[w][1] for w in chosen)))
    print("pool:", len(words), "left out:", len(ranked) - len(chosen))
    print("last kept:", " ".join(ranked[TARGET - 15:TARGET]))
    print("first left out:", " ".join(ranked[TARGET:TARGET + 15]))
    return entries


if __name__ == "__main__":
    build()
