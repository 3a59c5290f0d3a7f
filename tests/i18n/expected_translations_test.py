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
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "support"))
from testsupport import TranslationError, Translations, arg, spoken  # noqa: E402



class ExpectedTranslationsTest(unittest.TestCase):
    # Every kind of message, in the tree's sample file tests/data/orvane_xx.ts.
    folder = os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "data")

    @classmethod
    def setUpClass(cls):
        cls.t = Translations("xx", cls.folder)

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
        english = Translations("en", self.folder)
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
