"""Shared loaders for the lexicon theme builders (Verbos, Adjetivos,
Advérbios, Geral).

Debian packages and files read (install with apt-get; only needed to rebuild
the lists, never by the program's build):

* hunspell-pt-pt  /usr/share/hunspell/pt_PT.dic
  European Portuguese lemmas with morphological tags, one per line as
  ``lemma/FLAGS<TAB>[tags]``.  Licence: GPL-2 or LGPL-2.1 or MPL-1.1
  (José João de Almeida, Rui Vilela, Alberto Simões, Natura project).
* wportuguese     /usr/share/dict/portuguese
  All inflected forms of the same European Portuguese dictionary, one word a
  line; used to check that a word (or a derived form) is attested.
  Licence: GPL-2+ or LGPL-2.1+ or MPL-1.1.
* wbrazilian      /usr/share/dict/brazilian
  Brazilian Portuguese word list (GPL-2); a word present in both variants'
  lists is taken as more likely to be in general use.
* dict-freedict-eng-por  /usr/share/dictd/freedict-eng-por.dict.dz
* dict-freedict-por-eng  /usr/share/dictd/freedict-por-eng.dict.dz
  FreeDict English-Portuguese / Portuguese-English dictionaries (GPL-2+).
  Only used as a rough "how common is this word" signal: the number of
  times a Portuguese word appears in the translations (plus its presence as
  a headword).  No entry is taken from them that the hunspell/wportuguese
  lists do not also hold.
"""

import gzip
import re
import unicodedata
from collections import Counter
from functools import lru_cache
from pathlib import Path

import classroom
from curated_files import curated_lines

HUNSPELL_DIC = Path("/usr/share/hunspell/pt_PT.dic")
WORDLIST_PT = Path("/usr/share/dict/portuguese")
WORDLIST_BR = Path("/usr/share/dict/brazilian")
FREEDICT_ENG_POR = Path("/usr/share/dictd/freedict-eng-por.dict.dz")
FREEDICT_POR_ENG = Path("/usr/share/dictd/freedict-por-eng.dict.dz")

HERE = Path(__file__).resolve().parent
THEMES = HERE.parent.parent / "data" / "themes"

_WORD_RE = re.compile(r"[a-zà-öø-ÿ]+(?:-[a-zà-öø-ÿ]+)*")


def nfc(s):
    return unicodedata.normalize("NFC", s)


def _require(path, package):
    if not path.exists():
        raise SystemExit(f"{path} missing: apt-get install {package}")


@lru_cache(maxsize=None)
def hunspell_entries():
    """[(lemma, flags, tags)] for every lemma that starts lower-case."""
    _require(HUNSPELL_DIC, "hunspell-pt-pt")
    out = []
    with HUNSPELL_DIC.open(encoding="utf-8") as fh:
        next(fh)  # first line is the entry count
        for line in fh:
            line = nfc(line.rstrip("\n"))
            if not line:
                continue
            head, _, tags = line.partition("\t")
            lemma, _, flags = head.partition("/")
            if not lemma or not lemma[0].islower():
                continue
            out.append((lemma, flags, tags.strip()))
    return out


def hunspell_lemmas(tag):
    """Lemmas (dictionary order, no repeats; value = affix flags) whose own
    tag block holds the tag, e.g. 'CAT=v,T=inf' or 'CAT=adj'.  Only the
    first '$'-separated part of the block describes the lemma itself (later
    parts, and blocks that open with '$base$', describe inflected forms of
    another lemma), and the tag must match whole fields, so that 'CAT=nc'
    does not also match 'CAT=a_nc'."""
    seen = {}
    want = tag.split(",")
    for lemma, flags, tags in hunspell_entries():
        own = tags.strip("[]").split("$")[0]
        fields = own.split(",")
        # the wanted fields must appear consecutively, in order
        for i in range(len(fields) - len(want) + 1):
            if fields[i:i + len(want)] == want:
                if lemma in seen:
                    seen[lemma] += flags
                else:
                    seen[lemma] = flags
                break
    return seen


@lru_cache(maxsize=None)
def wordlist(path=WORDLIST_PT, package="wportuguese"):
    _require(path, package)
    with path.open(encoding="utf-8") as fh:
        return frozenset(nfc(w.strip()) for w in fh if w.strip())


def attested_pt():
    return wordlist(WORDLIST_PT, "wportuguese")


def attested_br():
    return wordlist(WORDLIST_BR, "wbrazilian")


def _dict_body(path, package):
    _require(path, package)
    with gzip.open(path, "rt", encoding="utf-8") as fh:
        return [nfc(l.rstrip("\n")) for l in fh]


@lru_cache(maxsize=None)
def freedict_counts():
    """Counter: Portuguese word -> how often it occurs in the FreeDict
    translations (eng-por translation lines, por-eng headwords)."""
    c = Counter()
    for line in _dict_body(FREEDICT_ENG_POR, "dict-freedict-eng-por"):
        if "/" in line or line.startswith(" ") or not line:
            continue  # headword line (has IPA) or header text
        for w in _WORD_RE.findall(line.lower()):
            c[w] += 1
    for line in _dict_body(FREEDICT_POR_ENG, "dict-freedict-por-eng"):
        m = re.match(r"^(\S+) /", line)
        if m:
            c[m.group(1).lower()] += 1
    return c


def strip_marks(s):
    """Drop every combining mark (for the first-level sort key)."""
    d = unicodedata.normalize("NFD", s)
    return "".join(ch for ch in d if not unicodedata.combining(ch))


def pt_sort_key(word):
    """Portuguese-aware order: letters first with accents ignored, then the
    accented form after the plain one, then the exact string."""
    return (strip_marks(word).upper(), strip_marks(word) != word, word)


def read_curated(name):
    """Words of curated/<name> (blank-separated, any number a line), with
    comments ('#' to end of line) dropped; NFC."""
    out = []
    for line in curated_lines(name, missing_ok=True):
        out.extend(nfc(line).split())
    return out


@lru_cache(maxsize=None)
def brazilian_only():
    """Brazilian everyday words that Portugal says otherwise
    (curated/brasileirismos.txt), lower case."""
    return frozenset(line.split()[0] for line in curated_lines("brasileirismos.txt"))


def write_theme(filename, entries):
    """Writes data/themes/<filename>, one entry a line, without the entries
    unfit for a classroom (classroom.py)."""
    entries = classroom.drop_unfit(filename, entries)
    path = THEMES / filename
    path.parent.mkdir(parents=True, exist_ok=True)
    data = "".join(nfc(e) + "\n" for e in entries)
    path.write_text(data, encoding="utf-8", newline="\n")
    print(f"wrote {path} ({len(entries)} lines)")
    return path


MYTHES_PT = Path("/usr/share/mythes/th_pt_PT_v2.dat")


@lru_cache(maxsize=None)
def thesaurus_counts():
    """Counter: word -> how many times it occurs in the mythes-pt-pt
    thesaurus (/usr/share/mythes/th_pt_PT_v2.dat, GPL-2+, Daniel Naber et
    al.), as headword or synonym.  A rough commonness signal only."""
    _require(MYTHES_PT, "mythes-pt-pt")
    c = Counter()
    with MYTHES_PT.open(encoding="utf-8") as fh:
        next(fh)  # encoding line
        for line in fh:
            line = nfc(line.strip())
            if line.startswith("("):
                parts = line.split("|")[1:]
            else:
                parts = [line.split("|")[0]]
            for p in parts:
                p = p.strip()
                if p and " " not in p:
                    c[p] += 1
    return c


_PT_TO_BR = re.compile(r"[éó](?=[mn])")


_TREMA = re.compile(r"(?<=[gq])u(?=[ei])")


def brazilian_spellings(word):
    """Spellings under which the (pre-2009) Brazilian list may hold the
    word: circumflex instead of acute before m/n ('hidrogénio' ->
    'hidrogênio') and the trema of 'gu'/'qu' before e/i ('pinguim' ->
    'pingüim'), each alone and both together."""
    accent = _PT_TO_BR.sub(lambda m: {"é": "ê", "ó": "ô"}[m.group(0)], word)
    return {accent, _TREMA.sub("ü", word), _TREMA.sub("ü", accent)}


@lru_cache(maxsize=None)
def pre_ao90():
    """dict: current spelling -> spelling before the 1990 agreement, from
    the PREAO90= tags of pt_PT.dic ('ação' -> 'acção').  The thesaurus and
    FreeDict use the older spelling."""
    out = {}
    for lemma, _flags, tags in hunspell_entries():
        m = re.search(r"PREAO90=([^,\]$]+)", tags)
        if m:
            out.setdefault(lemma, m.group(1))
    return out


def commonness(word):
    """A small number, higher for words that more independent sources
    know: FreeDict translations, the thesaurus (both also under the spelling
    before 1990), the Brazilian list (also under its Brazilian accent)."""
    fd, th, br = freedict_counts(), thesaurus_counts(), attested_br()
    old = pre_ao90().get(word, word)
    f = max(fd[word], fd[old])
    t = max(th[word], th[old])
    in_br = word in br or any(v in br for v in brazilian_spellings(word))
    return (3 * (f > 0) + min(f, 5) * 0.2
            + 2 * (t > 0) + min(t, 10) * 0.1
            + 2 * in_br)


@lru_cache(maxsize=None)
def thesaurus_pos():
    """dict: word -> set of the part-of-speech labels ('s.', 'adj.', 'v.',
    'adv.', '-') under which the mythes-pt-pt thesaurus lists it (as the
    headword of such a meaning or as one of its synonyms)."""
    _require(MYTHES_PT, "mythes-pt-pt")
    pos = {}
    with MYTHES_PT.open(encoding="utf-8") as fh:
        next(fh)
        head = None
        for line in fh:
            line = nfc(line.strip())
            if not line.startswith("("):
                head = line.split("|")[0].strip()
                continue
            label = line[1:line.index(")")]
            for p in [head] + line.split("|")[1:]:
                p = (p or "").strip()
                if p and " " not in p:
                    pos.setdefault(p, set()).add(label)
    return pos
