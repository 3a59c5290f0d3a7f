#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
"""Checks the Qt Linguist files against the sources as they are now.

usage: check_translations.py LUPDATE WORK --options OPTION... --sources FILE... --ts FILE...

Each .ts file is updated by lupdate from the sources into a copy in WORK, keeping what
the sources no longer hold, and then every message must be finished: translated, not
unfinished (a new or changed text), not vanished or obsolete (a text the sources lost),
with the same %1 placeholders as its source and a mnemonic of the same kind: none where
the source has none, one where it has one, written "(&X)" after the text in Japanese and
Korean and as "&" before a letter of the text in the other languages, and no two
mnemonics alike within one context.
"""
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

PLACEHOLDER = re.compile(r"%L?\d+|%n")
# A mnemonic: "&" before anything but another "&" ("&&" is a literal "&").
MNEMONIC = re.compile(r"(?<!&)&(?!&)(.)")
# Japanese and Korean write a Latin mnemonic in brackets after the text.
BRACKETED = re.compile(r"\(&([A-Za-z0-9])\)$")
BRACKETED_LANGUAGES = {"ja", "ko"}


def mnemonics(text):
    return MNEMONIC.findall(text.replace("&&", ""))


def check(ts, language):
    faults = []
    root = ET.parse(ts).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        letters = {}
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            where = f"{ts.name}: {name}: {source!r}"
            kind = translation.get("type") if translation is not None else "missing"
            text = (translation.text or "") if translation is not None else ""
            if kind in ("unfinished", "vanished", "obsolete", "missing"):
                faults.append(f"{where}: {kind}")
                continue
            if not text:
                faults.append(f"{where}: empty translation")
                continue
            if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(text)):
                faults.append(f"{where}: placeholders {PLACEHOLDER.findall(text)} in {text!r}")
            want, have = mnemonics(source), mnemonics(text)
            if len(want) != len(have):
                faults.append(f"{where}: {len(have)} mnemonics in {text!r}, the source has {len(want)}")
                continue
            if not have:
                continue
            if language in BRACKETED_LANGUAGES:
                match = BRACKETED.search(text)
                if match is None:
                    faults.append(f"{where}: the mnemonic of {text!r} is not written (&X) at its end")
                    continue
                letter = match.group(1)
            else:
                letter = have[0]
                if not letter.isalpha() or BRACKETED.search(text):
                    faults.append(f"{where}: the mnemonic of {text!r} is not a letter of the text")
                    continue
            other = letters.setdefault(letter.casefold(), source)
            if other != source:
                faults.append(f"{where}: mnemonic {letter!r} is also that of {other!r}")
    return faults


def main(argv):
    lupdate, work = argv[1], Path(argv[2])
    groups = {"--options": [], "--sources": [], "--ts": []}
    current = None
    for arg in argv[3:]:
        if arg in groups:
            current = groups[arg]
        elif current is None:
            sys.exit(f"unexpected argument {arg}")
        else:
            current.append(arg)
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    faults = []
    for ts in map(Path, groups["--ts"]):
        copy = work / ts.name
        shutil.copyfile(ts, copy)
        # Without -no-obsolete: a text the sources lost stays, marked vanished.
        options = [o for o in groups["--options"] if o != "-no-obsolete"]
        run = subprocess.run([lupdate, "-silent", *options, *groups["--sources"], "-ts", str(copy)],
                             capture_output=True, text=True)
        if run.returncode != 0:
            faults.append(f"{ts.name}: lupdate failed: {run.stderr.strip()}")
            continue
        language = ET.parse(copy).getroot().get("language", "").split("_")[0]
        faults += check(copy, language)
        messages = sum(1 for _ in ET.parse(copy).getroot().iter("message"))
        print(f"{ts.name}: {messages} messages checked")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
