"""Spellings that European Portuguese writes otherwise, for the lists that
must use the European form: Elementos (OXIGÉNIO, not OXIGÊNIO) and
Nomes/Apelidos (ANTÓNIO, not ANTÔNIO).

Two rules and a list:
  * a circumflex on E or O before a nasal consonant that opens the next
    syllable (ANTÔNIO, MÔNICA, EUGÊNIO, ANTIMÔNIO) is the Brazilian accent;
    European spelling writes an acute (ANTÓNIO).  FLORÊNCIO and ESTÔMAGO,
    where the nasal closes the syllable or the vowel is closed in both
    variants, are not touched by the rule;
  * an acute on the open diphthong EI before A or O (ANDRÉIA, OZÉIAS) is
    the Brazilian spelling of before 2009; European spelling never wrote it
    (ANDREIA);
  * curated/names-obsolete-accents.txt: surnames with an accent that
    European spelling dropped long ago (CORRÊA, PESSÔA), each with the form
    that stands instead (CORREIA, PESSOA).
Spellings without an accent that people in Portugal bear (SOUZA, LUIZ,
MELLO) are names in their own right and are not touched.
"""

import re
from functools import lru_cache

from curated_files import curated_lines

NASAL_CIRCUMFLEX = re.compile("[ÊÔ](?=[MN][AEIOUÁÉÍÓÚÂÊÔÃÕ])")
ACUTE_EI = re.compile("É(?=I[AO])")
OBSOLETE_FILE = "names-obsolete-accents.txt"


@lru_cache(maxsize=None)
def obsolete_accents():
    """{old spelling: European spelling} of curated/names-obsolete-accents.txt."""
    pairs = {}
    for line in curated_lines(OBSOLETE_FILE):
        old, european = line.split()
        pairs[old] = european
    return pairs


def brazilian_accent(entry):
    """The entry with the European accent when it carries the Brazilian
    circumflex before a nasal or the acute on EI (ANTÔNIO -> ANTÓNIO,
    ANDRÉIA -> ANDREIA), else None."""
    fixed = NASAL_CIRCUMFLEX.sub(lambda m: {"Ê": "É", "Ô": "Ó"}[m.group(0)], entry)
    fixed = ACUTE_EI.sub("E", fixed)
    return fixed if fixed != entry else None


def non_european_name(entry):
    """The European spelling of a name written otherwise in Portugal, or
    None when the name's spelling is European (or borne in Portugal)."""
    return obsolete_accents().get(entry) or brazilian_accent(entry)
