#!/usr/bin/env python3
"""Writes the characters the page can show, for the fonts' subsets.

    ShownCharacters.py OUTPUT EXTRA SOURCE...

The set is printable ASCII (what a user can type into a field, the digits
and both decimal separators among it), every character outside ASCII in the
given sources, written as itself or as a \\u or \\U escape, and those of EXTRA
(the maker's address, which the build sets). Taken from whole files rather
than from their string literals alone: a comment's few extra characters
cost a few glyphs, and no way of writing a text can slip past.
"""

import re
import sys
import unicodedata

ESCAPE = re.compile(r"\\u([0-9a-fA-F]{4})|\\U([0-9a-fA-F]{8})")


def characters_of(text):
    found = {c for c in text if ord(c) > 0x7E}
    for match in ESCAPE.finditer(text):
        found.add(chr(int(match.group(1) or match.group(2), 16)))
    return found


def main(output, extra, *sources):
    shown = {chr(c) for c in range(0x20, 0x7F)} | characters_of(extra)
    for source in sources:
        with open(source, encoding="utf-8") as file:
            shown |= characters_of(file.read())
    # A control character or a lone surrogate names no glyph.
    shown = {c for c in shown if unicodedata.category(c) not in ("Cc", "Cs")}
    with open(output, "w", encoding="utf-8") as file:
        file.write("".join(sorted(shown)) + "\n")


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
