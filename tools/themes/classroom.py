"""Words unfit for a children's puzzle, kept out of every built-in list.

curated/classroom-exclude.txt holds the reviewed vocabulary (sexual,
scatological, drug, insult and slur words, and violence told as the act done
to a body, suicide and gore), one or more a line, lower case:
  word     leaves out exactly that word;
  stem*    leaves out every word that starts with the stem, for the forms
           derived from an unfit word (masturb* takes masturbar,
           masturbação, masturbador ...). A stem is only written where no
           innocent word shares it.
Entries are compared in upper case, NFC. Every builder passes its list
through drop_unfit() before writing it, and check_themes.py fails when a
built list still holds such a word.

curated/classroom-keep.txt names the few entries of one list that merely
share their spelling with an excluded word (a surname such as Negrão):
"<list file> ENTRY ...", one list a line.
"""

import unicodedata
from functools import lru_cache

from curated_files import curated_lines

EXCLUDE_FILE = "classroom-exclude.txt"
KEEP_FILE = "classroom-keep.txt"


def _norm(word):
    return unicodedata.normalize("NFC", word).upper()


@lru_cache(maxsize=None)
def _rules():
    words, stems = set(), []
    for line in curated_lines(EXCLUDE_FILE):
        for item in line.split():
            if item.endswith("*"):
                stems.append(_norm(item[:-1]))
            else:
                words.add(_norm(item))
    return frozenset(words), tuple(stems)


@lru_cache(maxsize=None)
def _kept():
    """{list file name: entries of that list that stay although they match}"""
    out = {}
    for line in curated_lines(KEEP_FILE, missing_ok=True):
        name, *entries = line.split()
        out.setdefault(name, set()).update(_norm(e) for e in entries)
    return out


def unfit_reason(entry, list_name=None):
    """The exclusion rule that matches the entry ('WORD' or 'STEM*'), or
    None when the entry is fit (or is kept in the named list)."""
    words, stems = _rules()
    e = _norm(entry)
    if list_name and e in _kept().get(list_name, ()):
        return None
    if e in words:
        return e
    for s in stems:
        if e.startswith(s):
            return s + "*"
    return None


def drop_unfit(list_name, entries):
    """The entries of the named list (its file name, e.g. '16-geral.txt')
    without the unfit ones, order kept; prints what it left out so that
    every rebuild shows it."""
    kept, dropped = [], []
    for e in entries:
        (dropped if unfit_reason(e, list_name) else kept).append(e)
    if dropped:
        print("%s: left out %d unfit: %s" % (list_name, len(dropped), " ".join(sorted(set(dropped)))))
    return kept
