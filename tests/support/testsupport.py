# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
"""What the Python tests share: their checks and the record of what failed;
what the window must say, from the files it is made of: the English stat
names, the games' names of the stats and species in each language as the
test data (copies of the names files) hold them, and the window's words in
each language as its Qt Linguist file (ui/translations/) has them; the
locale a test runs a desktop of a language in; and, for the browser build's
test and bench, their Chromium and the serve command."""

import csv
import os
import re
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.realpath(__file__))
DATA = os.path.join(HERE, "..", "data")
TRANSLATIONS = os.path.join(HERE, "..", "..", "ui", "translations")

STATS = ["Attack", "Defense", "Special Attack", "Special Defense", "Speed"]

# The locale of a desktop of each language that the tests run the window and
# the screen reader in.
LOCALES = {"de": "de_DE.UTF-8", "ja": "ja_JP.UTF-8"}

# The contexts of the window's texts.
FORM = "orvane::OrvaneForm"
ANNOUNCER = "Announcer"
REQUEST = "RequestMessage"

failures = []


def check(condition, what):
    """Prints the check's outcome; a failed one is added to `failures`."""
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)
    return condition


def names(file, language, rows):
    """The first `rows` names of `language`'s column of a names file."""
    with open(os.path.join(DATA, file), encoding="utf-8") as f:
        table = csv.DictReader((line for line in f if not line.startswith("#")), delimiter="\t")
        return [row[language] for row in table][:rows]


def arg(template, *values):
    """The template with %1, %2 ... replaced by the values, as QString::arg does."""
    return re.sub(r"%(\d)", lambda match: values[int(match.group(1)) - 1], template)


def spoken(text):
    """A menu's or an item's text as a screen reader names it: without the
    mnemonic's "&", nor the bracketed letter that Japanese and Korean add for
    it ("再計算モード(&R)" is "再計算モード")."""
    return re.sub(r"\(&[^)]\)$", "", text).replace("&", "")


class TranslationError(Exception):
    """The Qt Linguist file lacks a finished translation that a test expects."""


class Translations:
    """What a language's Qt Linguist file, which the build compiles into the
    program, says the window shows for an English source text. A text that
    the file lacks, or holds only unfinished (which the program would show
    all the same) or obsolete, raises TranslationError: a test must not pass
    on a translation nobody finished. English is the source text itself."""

    def __init__(self, language, folder=TRANSLATIONS):
        self.language = language
        self.messages = []
        if language == "en":
            return
        path = os.path.join(folder, f"orvane_{language}.ts")
        for context in ET.parse(path).getroot().iter("context"):
            for message in context.iter("message"):
                translation = message.find("translation")
                self.messages.append((context.findtext("name"), message.findtext("source"),
                                      message.findtext("comment"),
                                      translation.text if translation is not None else None,
                                      translation is not None and translation.get("type") is None))
        if not self.messages:
            raise TranslationError(f"{path} holds no translation")

    def __call__(self, context, source, comment=None):
        """The text for `source` in `context` (with `comment`, where the
        context holds the same source twice)."""
        if self.language == "en":
            return source
        found = [m for m in self.messages if m[0] == context and m[1] == source and comment in (None, m[2])]
        if len(found) > 1:
            raise TranslationError(f"orvane_{self.language}.ts holds {source!r} twice in {context}: name its comment")
        if not found or not found[0][3]:
            raise TranslationError(f"orvane_{self.language}.ts has no translation of {source!r} in {context}")
        if not found[0][4]:
            raise TranslationError(f"orvane_{self.language}.ts has the translation of {source!r} in {context} "
                                   "unfinished")
        return found[0][3]

    def changed(self, context, source, comment=None):
        """The translation of a sentence or a button's caption, which in no
        language but English reads as the English: the English left in its
        place raises TranslationError."""
        text = self(context, source, comment)
        if self.language != "en" and text == source:
            raise TranslationError(f"orvane_{self.language}.ts translates {source!r} in {context} as the English")
        return text


def first_sentence(language):
    """The first sentence of what the window announces after the README's
    Bulbasaur in `language`: its Attack row, DV 0."""
    t = Translations(language)
    attack = names("stat-names.tsv", language, 1)[0]
    row = arg(t.changed(ANNOUNCER, "%1 DVs: %2", "a row's DVs: the stat, then its DVs or none"), attack, "0")
    return arg(t(ANNOUNCER, "%1.", "a row's DVs as a sentence"), row)


# The browser build's tests and bench: Debian's Chromium and its WebDriver,
# through Debian's Selenium, imported only by those that drive it.

def chromium(folder, languages="en-US"):
    """A headless Chromium of its own (its profile in `folder`) at 1024x768
    and scale 1, in the browser languages `languages` ("de-CH,en"), through
    Selenium."""
    from selenium import webdriver
    from selenium.webdriver.chrome.options import Options
    from selenium.webdriver.chrome.service import Service

    options = Options()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox", "--window-size=1024,768", "--force-device-scale-factor=1",
                     "--enable-unsafe-swiftshader", "--no-first-run", f"--user-data-dir={folder}",
                     f"--lang={languages.split(',')[0]}"):
        options.add_argument(argument)
    options.add_experimental_option("prefs", {"intl.accept_languages": languages})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def serve(serve_py, folder):
    """Serves `folder` by the serve command on a free port of 127.0.0.1:
    the server's process and its address."""
    import subprocess
    import sys

    server = subprocess.Popen([sys.executable, serve_py, folder, "0"], stdout=subprocess.PIPE, text=True)
    line = server.stdout.readline()
    match = re.search(r"http://127\.0\.0\.1:\d+/", line)
    if not match:
        server.kill()
        raise RuntimeError(f"the serve command did not give its address: {line!r}")
    return server, match.group(0)
