# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
"""The games' names of the stats and species in each language, as the test
data (copies of the names files) hold them, for the screen-reader tests."""

import csv
import os

DATA = os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "data")


def names(file, language, rows):
    """The first `rows` names of `language`'s column of a names file."""
    with open(os.path.join(DATA, file), encoding="utf-8") as f:
        table = csv.DictReader((line for line in f if not line.startswith("#")), delimiter="\t")
        return [row[language] for row in table][:rows]
