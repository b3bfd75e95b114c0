#!/usr/bin/env python3
"""Check run after every rebuild of the built-in lists (rebuild_all.py runs
it last; it can also run alone).  Reads only data/themes/*.txt and the
dictionaries named below.

For every list it prints the entry count and the length range, and fails
when an entry is unfit for a classroom (curated/classroom-exclude.txt, see
classroom.py: sexual, scatological, drug, insult, slur, violent and
gruesome vocabulary), or when an entry that curated/retired-entries.txt
names for that list comes back (stale country names, second spellings of a
star, generic beach names, a corrected misspelling).  It flags spellings
Portugal writes otherwise (european_spelling.py):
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

  python3 check_themes.py [FOLDER]     check data/themes (or FOLDER)
  python3 check_themes.py --self-test  plant one entry of each kind above
                                       (PLANTED) into a copy of the lists
                                       and confirm each one fails
Exit status 0 when nothing fails.  Standard library only; the Brazilian
flags need wportuguese and wbrazilian installed and are skipped, with a
note, when they are not.
"""

import shutil
import sys
import tempfile
import unicodedata
from pathlib import Path

import classroom
import european_spelling
from curated_files import curated_lines

THEMES = Path(__file__).resolve().parent.parent.parent / "data" / "themes"
WORDLIST_PT = Path("/usr/share/dict/portuguese")
WORDLIST_BR = Path("/usr/share/dict/brazilian")
LEXICON = ("13-verbos.txt", "14-adjetivos.txt", "15-adverbios.txt", "16-geral.txt")

# --self-test: one planted entry of each kind the check must catch, with
# the list it goes into and the failure it must cause.
PLANTED = [
    ("13-verbos.txt", "ESQUARTEJAR", "unfit for a classroom"),
    ("16-geral.txt", "SUICÍDIO", "unfit for a classroom"),
    ("16-geral.txt", "CHACINA", "unfit for a classroom"),
    ("16-geral.txt", "CAMISINHA", "unfit for a classroom"),
    ("14-adjetivos.txt", "OBSCENO", "unfit for a classroom"),
    ("16-geral.txt", "BESTEIRA", "Brazilian everyday word"),
    ("14-adjetivos.txt", "NAZISTA", "Brazilian everyday word"),
    ("08-nomes-apelidos.txt", "ANTÔNIO", "spelling Portugal writes otherwise"),
    ("08-nomes-apelidos.txt", "ANDRÉIA", "spelling Portugal writes otherwise"),
    ("08-nomes-apelidos.txt", "CORRÊA", "spelling Portugal writes otherwise"),
    ("04-elementos.txt", "OXIGÊNIO", "Brazilian circumflex before a nasal"),
    ("09-paises.txt", "MACEDÓNIA", "stale, second or generic name back in"),
    ("09-paises.txt", "SUAZILÂNDIA", "stale, second or generic name back in"),
    ("05-estrelas.txt", "DHENEB", "stale, second or generic name back in"),
    ("11-praias.txt", "GRANDE", "stale, second or generic name back in"),
    ("07-localidades.txt", "ABIÚL", "stale, second or generic name back in"),
]


def read_list(path):
    text = path.read_text(encoding="utf-8")
    return text.split("\n")[:-1] if text.endswith("\n") else text.split("\n")


def word_set(path):
    with path.open(encoding="utf-8") as fh:
        return {unicodedata.normalize("NFC", w.strip()).upper() for w in fh if w.strip()}


def retired_entries():
    """{list file name: entries that must not come back}"""
    out = {}
    for line in curated_lines("retired-entries.txt"):
        name, *entries = line.split()
        out.setdefault(name, set()).update(unicodedata.normalize("NFC", e) for e in entries)
    return out


def check(folder, say=print):
    """Runs every check on the lists in folder; returns the failures as
    (list file name, what failed), and says what it finds through say."""
    failures = []

    def fail(path, what, entries):
        failures.append((path.name, what))
        say("  FAIL %s: %s" % (what, entries))

    retired = retired_entries()
    files = sorted(Path(folder).glob("[0-9][0-9]-*.txt"))
    have_dicts = WORDLIST_PT.exists() and WORDLIST_BR.exists()
    if have_dicts:
        pt, br = word_set(WORDLIST_PT), word_set(WORDLIST_BR)
        accepted = {unicodedata.normalize("NFC", w).upper()
                    for line in curated_lines("european-accept.txt", missing_ok=True)
                    for w in line.split()}
    else:
        say("note: wportuguese/wbrazilian not installed, Brazilian-only check skipped")
    brazilian_words = {unicodedata.normalize("NFC", line.split()[0]).upper()
                       for line in curated_lines("brasileirismos.txt")}
    total = 0
    for path in files:
        entries = read_list(path)
        total += len(entries)
        lens = [len(e) for e in entries]
        say("%-24s %6d entries, %d distinct, lengths %d..%d"
            % (path.name, len(entries), len(set(entries)), min(lens), max(lens)))
        unfit = sorted({"%s (%s)" % (e, classroom.unfit_reason(e, path.name))
                        for e in entries if classroom.unfit_reason(e, path.name)})
        if unfit:
            fail(path, "unfit for a classroom", ", ".join(unfit))
        back = sorted(set(entries) & retired.get(path.name, set()))
        if back:
            fail(path, "stale, second or generic name back in", " ".join(back))
        if path.name == "04-elementos.txt":
            bad = [e for e in entries if european_spelling.brazilian_accent(e)]
            if bad:
                fail(path, "Brazilian circumflex before a nasal", " ".join(bad))
        if path.name == "08-nomes-apelidos.txt":
            bad = ["%s (%s)" % (e, european_spelling.non_european_name(e))
                   for e in entries if european_spelling.non_european_name(e)]
            if bad:
                fail(path, "spelling Portugal writes otherwise", ", ".join(bad))
        if path.name in LEXICON:
            brazilian = sorted(e for e in set(entries) if e in brazilian_words)
            if brazilian:
                fail(path, "Brazilian everyday word", " ".join(brazilian))
        if have_dicts and path.name in LEXICON:
            only_br = sorted({e for e in entries if e in br and e not in pt})
            unreviewed = [e for e in only_br if e not in accepted]
            say("  %d entries only in the Brazilian word list (%d reviewed as used in Portugal)"
                % (len(only_br), len(only_br) - len(unreviewed)))
            if unreviewed:
                fail(path, "Brazilian-only, not reviewed", " ".join(unreviewed))
    say("%d lists, %d entries in all; %s" % (len(files), total,
                                             "all checks passed" if not failures
                                             else "%d failures" % len(failures)))
    return failures


def self_test():
    """Plants each entry of PLANTED alone into a copy of the lists and
    confirms that it causes its failure, and that the copy without a
    planted entry passes."""
    quiet = lambda _text: None
    bad = 0
    with tempfile.TemporaryDirectory() as tmp:
        for path in THEMES.glob("[0-9][0-9]-*.txt"):
            shutil.copy(path, tmp)
        clean = check(tmp, quiet)
        print("  %-4s %-40s -> %s" % ("ok" if not clean else "FAIL", "the lists as built",
                                      "no failure" if not clean else clean))
        bad += bool(clean)
        for name, entry, expected in PLANTED:
            target = Path(tmp) / name
            original = target.read_bytes()
            target.write_bytes(original + (entry + "\n").encode("utf-8"))
            got = check(tmp, quiet)
            target.write_bytes(original)
            ok = (name, expected) in got
            bad += not ok
            print("  %-4s %-40s -> %s" % ("ok" if ok else "FAIL", "%s in %s" % (entry, name),
                                          "; ".join(what for _, what in got) or "no failure"))
    print("self-test: %d of %d cases caught" % (len(PLANTED) + 1 - bad, len(PLANTED) + 1))
    return 1 if bad else 0


def main():
    if "--self-test" in sys.argv:
        return self_test()
    folders = [a for a in sys.argv[1:] if not a.startswith("--")]
    return 1 if check(folders[0] if folders else THEMES) else 0


if __name__ == "__main__":
    sys.exit(main())
