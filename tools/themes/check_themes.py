#!/usr/bin/env python3
"""Check run after every rebuild of the built-in lists (rebuild_all.py runs
it last; it can also run alone).  Reads only data/themes/*.txt and the
dictionaries named below.

For every list it prints the entry count and the length range, and fails
when an entry is unfit for a classroom (curated/classroom-exclude.txt, see
classroom.py).  It flags spellings Portugal writes otherwise
(european_spelling.py):
  * Elementos: a circumflex on E or O before a nasal consonant that opens
    the next syllable (OXIGÊNIO, ANTIMÔNIO), which European spelling writes
    with an acute (OXIGÉNIO, ANTIMÓNIO); ESTRÔNCIO, whose nasal closes the
    syllable, is the same in both.  This fails the check;
  * Nomes/Apelidos: the same Brazilian circumflex (ANTÔNIO, MÔNICA), the
    acute on EI (ANDRÉIA) and the obsolete accents of
    curated/names-obsolete-accents.txt (CORRÊA, PESSÔA).  This fails the
    check;
  * Verbos, Adjetivos, Advérbios, Geral: entries that the Brazilian word
    list (wbrazilian) holds and the European one (wportuguese) does not;
    these are printed for review, and fail the check unless listed in
    curated/european-accept.txt (words a reviewer has confirmed as used in
    Portugal); and the Brazilian everyday words of
    curated/brasileirismos.txt (geladeira, xícara), which fail the check.
Exit status 0 when nothing fails.  Standard library only; the Brazilian
flags need wportuguese and wbrazilian installed and are skipped, with a
note, when they are not.
"""

import sys
import unicodedata
from pathlib import Path

import classroom
import european_spelling
from curated_files import curated_lines

THEMES = Path(__file__).resolve().parent.parent.parent / "data" / "themes"
if len(sys.argv) > 1:  # another folder holding the lists
    THEMES = Path(sys.argv[1])
WORDLIST_PT = Path("/usr/share/dict/portuguese")
WORDLIST_BR = Path("/usr/share/dict/brazilian")
LEXICON = ("13-verbos.txt", "14-adjetivos.txt", "15-adverbios.txt", "16-geral.txt")


def read_list(path):
    text = path.read_text(encoding="utf-8")
    return text.split("\n")[:-1] if text.endswith("\n") else text.split("\n")


def word_set(path):
    with path.open(encoding="utf-8") as fh:
        return {unicodedata.normalize("NFC", w.strip()).upper() for w in fh if w.strip()}


def main():
    failed = 0
    files = sorted(THEMES.glob("[0-9][0-9]-*.txt"))
    have_dicts = WORDLIST_PT.exists() and WORDLIST_BR.exists()
    if have_dicts:
        pt, br = word_set(WORDLIST_PT), word_set(WORDLIST_BR)
        accepted = {unicodedata.normalize("NFC", w).upper()
                    for line in curated_lines("european-accept.txt", missing_ok=True)
                    for w in line.split()}
    else:
        print("note: wportuguese/wbrazilian not installed, Brazilian-only check skipped")
    brazilian_words = {unicodedata.normalize("NFC", line.split()[0]).upper()
                       for line in curated_lines("brasileirismos.txt")}
    total = 0
    for path in files:
        entries = read_list(path)
        total += len(entries)
        lens = [len(e) for e in entries]
        print("%-24s %6d entries, %d distinct, lengths %d..%d"
              % (path.name, len(entries), len(set(entries)), min(lens), max(lens)))
        unfit = sorted({"%s (%s)" % (e, classroom.unfit_reason(e, path.name))
                        for e in entries if classroom.unfit_reason(e, path.name)})
        if unfit:
            failed += 1
            print("  FAIL unfit for a classroom: " + ", ".join(unfit))
        if path.name == "04-elementos.txt":
            bad = [e for e in entries if european_spelling.brazilian_accent(e)]
            if bad:
                failed += 1
                print("  FAIL Brazilian circumflex before a nasal: " + " ".join(bad))
        if path.name == "08-nomes-apelidos.txt":
            bad = ["%s (%s)" % (e, european_spelling.non_european_name(e))
                   for e in entries if european_spelling.non_european_name(e)]
            if bad:
                failed += 1
                print("  FAIL spelling Portugal writes otherwise: " + ", ".join(bad))
        if path.name in LEXICON:
            brazilian = sorted(e for e in set(entries) if e in brazilian_words)
            if brazilian:
                failed += 1
                print("  FAIL Brazilian everyday word: " + " ".join(brazilian))
        if have_dicts and path.name in LEXICON:
            only_br = sorted({e for e in entries if e in br and e not in pt})
            unreviewed = [e for e in only_br if e not in accepted]
            print("  %d entries only in the Brazilian word list (%d reviewed as used in Portugal)"
                  % (len(only_br), len(only_br) - len(unreviewed)))
            if unreviewed:
                failed += 1
                print("  FAIL Brazilian-only, not reviewed: " + " ".join(unreviewed))
    print("%d lists, %d entries in all; %s" % (len(files), total,
                                               "all checks passed" if not failed else "%d failures" % failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
