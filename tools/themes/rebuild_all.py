#!/usr/bin/env python3
"""Rebuilds every built-in list (data/themes/*.txt) from its sources and
curated files, then runs the checks: each group's own check and
check_themes.py (classroom exclusion on every list, Brazilian-only
spellings, count and length range of each list).  Stops at the first
builder or check that fails.  The packages each builder reads are named in
its docstring and in NOTES-*.md; `tools/setup.sh --themes` installs them all.

  python3 tools/themes/rebuild_all.py          # rebuild and check
  python3 tools/themes/rebuild_all.py --check  # checks only
"""

import subprocess
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent

BUILDERS = ["build_animais.py", "build_capitais.py", "build_cidades.py",
            "build_desportos.py", "build_elementos.py", "build_estrelas.py",
            "build_frutas_legumes.py", "build_localidades.py", "build_names.py",
            "build_paises.py", "build_plantas.py", "build_praias.py",
            "build_rios.py", "build_verbos.py", "build_adjetivos.py",
            "build_adverbios.py", "build_geral.py"]
CHECKS = ["check_geo.py", "check_sky.py", "check_nature.py", "check_names.py",
          "check_lexicon.py", "check_themes.py"]


def run(script):
    print("==", script, flush=True)
    return subprocess.run([sys.executable, str(HERE / script)], cwd=HERE).returncode == 0


def main():
    steps = CHECKS if "--check" in sys.argv else BUILDERS + CHECKS
    for script in steps:
        if not run(script):
            print("FAILED:", script)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
