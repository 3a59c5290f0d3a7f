#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
"""The translation checker against small Linguist files with one fault each.

usage: check_translations_test.py LUPDATE CHECKER

Each case writes one .ts file for a small source of three texts, runs CHECKER with the
real LUPDATE and the options of the build (-no-obsolete among them), and expects it to
pass a sound file and to refuse, naming the fault, a file that has one.
"""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path
from xml.sax.saxutils import escape

LUPDATE = CHECKER = ""

SOURCE = """\
#include <QCoreApplication>
void Menu() {
    QCoreApplication::translate("Menu", "&Open");
    QCoreApplication::translate("Menu", "&Save");
    QCoreApplication::translate("Menu", "%1 DVs");
}
"""

# The sound German and Japanese translations of the source's three texts.
GERMAN = {"&Open": "Ö&ffnen", "&Save": "&Speichern", "%1 DVs": "%1-DVs"}
JAPANESE = {"&Open": "開く(&O)", "&Save": "保存(&S)", "%1 DVs": "%1の個体値"}


def linguist_file(language, translations, kinds=None):
    """A .ts file of context Menu: source -> translation, and source -> its type attribute."""
    kinds = kinds or {}
    messages = []
    for source, text in translations.items():
        kind = f' type="{kinds[source]}"' if source in kinds else ""
        messages.append(f"    <message>\n        <source>{escape(source)}</source>\n"
                        f"        <translation{kind}>{escape(text)}</translation>\n    </message>\n")
    return ('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
            f'<TS version="2.1" language="{language}">\n<context>\n    <name>Menu</name>\n'
            f'{"".join(messages)}</context>\n</TS>\n')


# name, language, translations, types, the fault expected in the checker's report (None: it passes)
CASES = [
    ("sound German", "de", GERMAN, {}, None),
    ("sound Japanese", "ja", JAPANESE, {}, None),
    ("an unfinished entry", "de", GERMAN, {"&Save": "unfinished"}, "'&Save': unfinished"),
    ("a text the file lacks", "de", {k: v for k, v in GERMAN.items() if k != "&Save"}, {}, "'&Save': unfinished"),
    ("a text the sources lost", "de", {**GERMAN, "&Close": "&Schließen"}, {}, "'&Close': vanished"),
    ("an obsolete entry", "de", {**GERMAN, "&Close": "&Schließen"}, {"&Close": "obsolete"}, "'&Close': obsolete"),
    ("two mnemonics that differ only in case", "de", {**GERMAN, "&Save": "&Festhalten"}, {},
     "mnemonic 'F' is also that of '&Open'"),
    ("the same mnemonic twice", "de", {**GERMAN, "&Save": "Sp&eichern", "&Open": "Öffn&en"}, {},
     "mnemonic 'e' is also that of"),
    ("a mnemonic left out", "de", {**GERMAN, "&Open": "Öffnen"}, {}, "0 mnemonics in 'Öffnen'"),
    ("a placeholder left out", "de", {**GERMAN, "%1 DVs": "DVs"}, {}, "placeholders [] in 'DVs'"),
    ("a Japanese mnemonic on a letter of the text", "ja", {**JAPANESE, "&Open": "&開く"}, {},
     "is not written (&X) at its end"),
    ("a European mnemonic in brackets", "de", {**GERMAN, "&Open": "Öffnen(&O)"}, {}, "is not a letter of the text"),
]


class CheckTranslations(unittest.TestCase):
    def run_checker(self, language, translations, kinds):
        with tempfile.TemporaryDirectory() as folder:
            folder = Path(folder)
            (folder / "menu.cpp").write_text(SOURCE, encoding="utf-8")
            ts = folder / f"orvane_{language}.ts"
            ts.write_text(linguist_file(language, translations, kinds), encoding="utf-8")
            original = ts.read_bytes()
            run = subprocess.run([sys.executable, CHECKER, LUPDATE, str(folder / "work"), "--options", "-no-obsolete",
                                  "-locations", "none", "--sources", str(folder / "menu.cpp"), "--ts", str(ts)],
                                 capture_output=True, text=True, timeout=60)
            # The checker updates a copy, never the file it checks.
            self.assertEqual(ts.read_bytes(), original)
            return run

    def test_cases(self):
        for name, language, translations, kinds, fault in CASES:
            with self.subTest(name):
                run = self.run_checker(language, translations, kinds)
                if fault is None:
                    self.assertEqual((run.returncode, run.stderr), (0, ""))
                    self.assertIn("3 messages checked", run.stdout)
                else:
                    self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
                    self.assertIn(fault, run.stderr)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    LUPDATE, CHECKER = sys.argv[1], sys.argv[2]
    unittest.main(argv=[sys.argv[0], "-v", *sys.argv[3:]])
