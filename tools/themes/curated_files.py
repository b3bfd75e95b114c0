"""Reading the hand-curated lists in curated/, shared by every builder."""

import os

CURATED = os.path.join(os.path.dirname(os.path.abspath(__file__)), "curated")


def curated_lines(name, missing_ok=False):
    """Lines of curated/<name>: '#' starts a comment (whole line or after an
    entry), surrounding blanks are trimmed, empty lines skipped. A missing
    file is an error unless missing_ok, when it gives no lines."""
    path = os.path.join(CURATED, name)
    if missing_ok and not os.path.exists(path):
        return []
    out = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if line:
                out.append(line)
    return out
