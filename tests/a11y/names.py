# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
"""What the screen-reader tests expect the window to say: the English stat
names, the games' names of the stats and species in each language, as the
test data (copies of the names files) hold them, and the window's words
that both tests meet in German and Japanese."""

import csv
import os

DATA = os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "data")

STATS = ["Attack", "Defense", "Special Attack", "Special Defense", "Speed"]

# The locale a test runs the window and the screen reader in, and the names
# of the controls it finds by name.
WINDOW_WORDS = {
    "de": {
        "locale": "de_DE.UTF-8",
        "species list": "Pokémon",
        "Level": "Level",
        "Calculate DV": "DVs berechnen",
        "Options": "Optionen",
        "Recalculate": "Neu berechnen",
    },
    "ja": {
        "locale": "ja_JP.UTF-8",
        "species list": "ポケモン",
        "Level": "レベル",
        "Calculate DV": "個体値を計算",
        "Options": "オプション",
        "Recalculate": "再計算モード",
    },
}


def names(file, language, rows):
    """The first `rows` names of `language`'s column of a names file."""
    with open(os.path.join(DATA, file), encoding="utf-8") as f:
        table = csv.DictReader((line for line in f if not line.startswith("#")), delimiter="\t")
        return [row[language] for row in table][:rows]
