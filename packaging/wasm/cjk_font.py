#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
"""Cuts a CJK font down to the characters Orvane shows in one language.

    cjk_font.py OUTPUT FONT FONT_NUMBER LANGUAGE_COLUMN SPECIES_CPP TS...

The characters are those of the translations in the Qt Linguist files TS
(Orvane's and Qt's own for the language) and the species' names in the given
column of the species table (0 Japanese ... 5 Korean), besides ASCII, which
the program's own fonts draw. The font's other glyphs, its hinting and its
names but the family's are dropped; a character the font has not fails the
cut. The output repeats to the byte.
"""
import re
import sys
import xml.etree.ElementTree as ET

from fontTools import subset
from fontTools.ttLib import TTFont


def translations(path):
    texts = []
    for message in ET.parse(path).getroot().iter("message"):
        for translation in message.iter("translation"):
            texts.extend(t for t in translation.itertext())
    return "".join(texts)


def species_names(path, column):
    table = open(path, encoding="utf-8").read()
    names = re.findall(r'\{"[^"]*", \{[^}]*\}, \{((?:"[^"]*"(?:, )?){6})\}', table)
    if len(names) != 251:
        sys.exit(f"{path}: {len(names)} species' names found, not 251")
    return "".join(re.findall(r'"([^"]*)"', entry)[column] for entry in names)


def main():
    output, font_path, number, column, species = sys.argv[1:6]
    text = species_names(species, int(column)) + "".join(translations(ts) for ts in sys.argv[6:])
    characters = sorted({c for c in text if ord(c) > 0x7F})
    options = subset.Options()
    options.hinting = False
    options.name_IDs = [1, 2]  # the family and style, by which the program finds it
    options.notdef_outline = True
    font = TTFont(font_path, fontNumber=int(number), recalcTimestamp=False, lazy=False)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in characters])
    subsetter.subset(font)
    missing = [c for c in characters if ord(c) not in font.getBestCmap()]
    if missing:
        sys.exit(f"{font_path} (font {number}) has no glyph for {''.join(missing)}")
    font.save(output, reorderTables=True)
    print(f"{output}: {len(characters)} characters")


if __name__ == "__main__":
    main()
