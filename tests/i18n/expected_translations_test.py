#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
"""The reader of the translations that the Python tests expect
(tests/support/testsupport.py): a finished translation is the one expected;
a missing, empty, unfinished, vanished or obsolete one, a source held twice
without its comment, or (where asked) the English left in place, is refused,
so that a test that expects it fails rather than pass."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "support"))
from testsupport import TranslationError, Translations, arg, spoken  # noqa: E402

TS = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="xx">
<context>
    <name>Form</name>
    <message><source>Finished</source><translation>Fertig</translation></message>
    <message><source>Unfinished</source><translation type="unfinished">Halb</translation></message>
    <message><source>Vanished</source><translation type="vanished">Weg</translation></message>
    <message><source>Obsolete</source><translation type="obsolete">Alt</translation></message>
    <message><source>Empty</source><translation></translation></message>
    <message><source>Level</source><translation>Level</translation></message>
    <message><source>Spaced&amp;</source><translation>mit&#xa0;Raum &amp;</translation></message>
    <message><source>%1 %2</source><comment>first</comment><translation>%1, %2</translation></message>
    <message><source>%1 %2</source><comment>second</comment><translation>%2 %1</translation></message>
</context>
<context>
    <name>Other</name>
    <message><source>Elsewhere</source><translation>Anderswo</translation></message>
</context>
</TS>
"""


class ExpectedTranslationsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory(prefix="orvane-ts-")
        with open(os.path.join(cls.folder.name, "orvane_xx.ts"), "w", encoding="utf-8") as f:
            f.write(TS)
        cls.t = Translations("xx", cls.folder.name)

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_finished_translations_are_read(self):
        for context, source, comment, expected in (("Form", "Finished", None, "Fertig"),
                                                   ("Form", "Spaced&", None, "mit\u00a0Raum &"),
                                                   ("Other", "Elsewhere", None, "Anderswo"),
                                                   ("Form", "%1 %2", "second", "%2 %1"),
                                                   ("Form", "Level", None, "Level")):
            with self.subTest(source=source):
                self.assertEqual(self.t(context, source, comment), expected)

    def test_no_finished_translation_is_refused(self):
        for context, source, comment in (("Form", "Unfinished", None), ("Form", "Vanished", None),
                                         ("Form", "Obsolete", None), ("Form", "Empty", None),
                                         ("Form", "Missing", None), ("Form", "Elsewhere", None),
                                         ("Form", "%1 %2", None), ("Form", "%1 %2", "third")):
            with self.subTest(source=source, comment=comment):
                with self.assertRaisesRegex(TranslationError, "orvane_xx.ts"):
                    self.t(context, source, comment)

    def test_a_changed_text_is_refused_as_the_english(self):
        self.assertEqual(self.t.changed("Form", "Finished"), "Fertig")
        with self.assertRaisesRegex(TranslationError, "as the English"):
            self.t.changed("Form", "Level")

    def test_english_is_the_source(self):
        english = Translations("en", self.folder.name)
        self.assertEqual(english("Form", "Missing"), "Missing")
        self.assertEqual(english.changed("Form", "Missing"), "Missing")

    def test_every_language_of_the_tree_has_its_file(self):
        for language in ("ja", "de", "fr", "it", "es", "ko"):
            with self.subTest(language=language):
                self.assertNotEqual(Translations(language).changed("orvane::OrvaneForm", "Calculate DV"), "")

    def test_placeholders_and_mnemonics(self):
        self.assertEqual(arg("%2 de %1", "a", "b"), "b de a")
        self.assertEqual(spoken("再計算モード(&R)"), "再計算モード")
        self.assertEqual(spoken("&Neu berechnen"), "Neu berechnen")


if __name__ == "__main__":
    unittest.main(verbosity=2)
