"""Words of real European Portuguese running text shipped by Debian, used
to attest words that a dictionary rule would only derive (the -mente
adverbs).  Each source gives the set of lower-case word forms (NFC) that
occur in it; only the Portuguese ("pt", not "pt_BR") parts are read.

Sources (install with apt-get; a missing package is an error):
  libreoffice-help-pt   /usr/share/libreoffice/help/pt/**/*.html
                        the LibreOffice help, MPL-2.0
  libreoffice-l10n-pt   /usr/lib/libreoffice/program/resource/pt/LC_MESSAGES/*.mo
                        the LibreOffice interface, MPL-2.0
  debian-reference-pt   /usr/share/debian-reference/*.pt.html, GPL-2+
  (every package)       /usr/share/locale/pt/LC_MESSAGES/*.mo and
                        /usr/share/man/pt/: the European Portuguese
                        translations installed on the machine (programs'
                        messages and manual pages), each under its
                        package's own licence
  mythes-pt-pt          /usr/share/mythes/th_pt_PT_v2.dat, a thesaurus (a
                        second dictionary, not running text), GPL-2+
Only single words are taken from them, to check that a word is in use.
"""

import glob
import gettext
import gzip
import html
import os
import re
import unicodedata
from functools import lru_cache

_WORD = re.compile(r"[a-zà-öø-ÿ]+")
_TAG = re.compile(r"<[^>]*>")


def _words(text):
    return set(_WORD.findall(unicodedata.normalize("NFC", text).lower()))


def _require(paths, package):
    if not paths:
        raise SystemExit(f"no files of {package}: apt-get install {package}")
    return paths


def _html_words(paths):
    out = set()
    for p in paths:
        with open(p, encoding="utf-8", errors="replace") as f:
            out |= _words(html.unescape(_TAG.sub(" ", f.read())))
    return out


def _mo_words(paths):
    out = set()
    for p in paths:
        with open(p, "rb") as f:
            try:
                catalog = gettext.GNUTranslations(f)._catalog
            except OSError:
                continue  # not a catalogue gettext can read
        for value in catalog.values():
            out |= _words(value)
    return out


@lru_cache(maxsize=None)
def libreoffice_help():
    return frozenset(_html_words(_require(
        glob.glob("/usr/share/libreoffice/help/pt/**/*.html", recursive=True),
        "libreoffice-help-pt")))


@lru_cache(maxsize=None)
def libreoffice_ui():
    return frozenset(_mo_words(_require(
        glob.glob("/usr/lib/libreoffice/program/resource/pt/LC_MESSAGES/*.mo"),
        "libreoffice-l10n-pt")))


@lru_cache(maxsize=None)
def debian_reference():
    return frozenset(_html_words(_require(
        glob.glob("/usr/share/debian-reference/*.pt.html"), "debian-reference-pt")))


@lru_cache(maxsize=None)
def translations():
    words = _mo_words(glob.glob("/usr/share/locale/pt/LC_MESSAGES/*.mo"))
    for p in glob.glob("/usr/share/man/pt/**/*", recursive=True):
        if os.path.isfile(p):
            opener = gzip.open if p.endswith(".gz") else open
            with opener(p, "rt", encoding="utf-8", errors="replace") as f:
                words |= _words(f.read())
    return frozenset(words)


@lru_cache(maxsize=None)
def thesaurus():
    paths = _require(glob.glob("/usr/share/mythes/th_pt_PT_v2.dat"), "mythes-pt-pt")
    with open(paths[0], encoding="utf-8", errors="replace") as f:
        return frozenset(_words(f.read()))


# (label, loader) in the order the reports list them
RUNNING_TEXT = [("LibreOffice help", libreoffice_help),
                ("LibreOffice interface", libreoffice_ui),
                ("Debian reference", debian_reference),
                ("program translations and manual pages", translations)]
SECOND_DICTIONARY = [("mythes-pt-pt thesaurus", thesaurus)]
