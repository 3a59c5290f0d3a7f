# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
"""The window as a person with Orca meets it: the real screen reader runs
beside the program under a window manager, the keyboard alone drives the
window (keys synthesized on the X server), and what Orca says is read from
its debug file ("SPEECH OUTPUT: ..." lines).

Run by run_atspi_test.sh, which provides the X server and the buses:
    orca_test.py ORVANE_BINARY [LANGUAGE]

English by default. With LANGUAGE (de, ja) the program and Orca run in that
language's locale, as on a desktop of that language, and the test checks a
calculation's announcement, a refusal's alert and the chosen species in the
words of that language, spoken in a voice of that language (the voice that
the speech server's espeak-ng module logs for each utterance). Orca 43 takes
the language of its voice from its own locale (LC_ALL, LC_CTYPE, LANG, then
LANGUAGE), not from the program, so the locale must exist: for a locale that
the C library lacks, Python sets LC_CTYPE=C.UTF-8, which Orca takes for
English, and speech-dispatcher does not start. The test suite builds the
locales for LOCPATH.

Orca speaks through a speech-dispatcher of the test's own, whose audio goes
to ALSA's null device: nothing is heard and no sound server is needed.
Everything the test writes lives in a temporary folder; every process it
starts is ended by its PID.
"""

import gettext
import html
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unicodedata

sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "support"))
from testsupport import (ANNOUNCER, FORM, LOCALES, REQUEST, STATS, Translations, arg, check,  # noqa: E402
                         failures, names, spoken)

# Orca writes its debug file through a block-buffered file; this launcher
# opens it line-buffered, so every line is on disk as soon as it is said.
# Orca also refuses to start while another Orca of the same user runs (found
# by the process name it gives itself): the test's Orca keeps the name
# python3, and the pgrep on its PATH finds no other, so that the test runs
# beside any other Orca of the machine.
ORCA_LAUNCHER = r"""
import builtins, runpy, sys, types
sys.modules["setproctitle"] = types.SimpleNamespace(setproctitle=lambda name: None)
target = sys.argv[1]
real_open = builtins.open
def line_buffered(file, mode="r", *args, **kwargs):
    if file == target and "w" in mode:
        return real_open(file, mode, buffering=1, encoding="utf-8", errors="replace")
    return real_open(file, mode, *args, **kwargs)
builtins.open = line_buffered
sys.argv = ["orca", "--debug-file", target]
runpy.run_path("/usr/bin/orca", run_name="__main__")
"""

SPEECHD_CONF = """\
AudioOutputMethod "alsa"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
LanguageDefaultModule "en" "espeak-ng"
"""

# ALSA's default device discards what it is given.
ASOUNDRC = "pcm.!default { type null }\nctl.!default { type hw card 0 }\n"


# Orca's note that it has handled a key's release.
KEY_RELEASED = "^^^^^ PROCESS ATSPI_KEY_RELEASED_EVENT"

# "SPEECH OUTPUT: 'text'", then the voice's name and settings, if any.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)?(?: ?\{[^{}]*\})?\s*$")

# What the speech server's espeak-ng module logs with its Debug setting on:
# the text (SSML) of each utterance, then the voice it sets, if it changes.
SYNTHESIZED = re.compile(r"Espeak-ng: Requested data: \|(.*)\| \d+ \d+\s*$")
VOICE_SET = re.compile(r'Espeak-ng: Successfully set voice to "([^"]*)"')


def comparable(text):
    """A text as the speech server passes it on: Unicode's compatibility
    forms ("：" is ":"), single spaces."""
    return " ".join(unicodedata.normalize("NFKC", text).split())


class Session:
    """The processes of the test, each ended by its PID at the close."""

    def __init__(self, binary, language="en"):
        self.binary = binary
        self.work = tempfile.mkdtemp(prefix="orvane-orca-")
        self.processes = []
        self.debug_file = os.path.join(self.work, "orca-debug.txt")
        self.read_upto = 0
        home = os.path.join(self.work, "home")
        for sub in ("config/speech-dispatcher/modules", "data", "cache", "log"):
            os.makedirs(os.path.join(home, sub))
        with open(os.path.join(home, ".asoundrc"), "w", encoding="utf-8") as f:
            f.write(ASOUNDRC)
        speechd_dir = os.path.join(home, "config/speech-dispatcher")
        with open(os.path.join(speechd_dir, "speechd.conf"), "w", encoding="utf-8") as f:
            f.write(SPEECHD_CONF)
        # The module's log (Debug 1) names the voice of each utterance.
        with open("/etc/speech-dispatcher/modules/espeak-ng.conf", encoding="utf-8") as f:
            module_conf = re.sub(r"(?m)^Debug 0$", "Debug 1", f.read())
        with open(os.path.join(speechd_dir, "modules", "espeak-ng.conf"), "w", encoding="utf-8") as f:
            f.write(module_conf)
        self.module_log = os.path.join(home, "log", "espeak-ng.log")
        self.socket = os.path.join(self.work, "speechd.sock")
        tools = os.path.join(self.work, "bin")
        os.makedirs(tools)
        with open(os.path.join(tools, "pgrep"), "w", encoding="utf-8") as f:
            f.write("#!/bin/sh\nexit 1\n")
        os.chmod(os.path.join(tools, "pgrep"), 0o755)
        self.env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                        XDG_DATA_HOME=os.path.join(home, "data"), XDG_CACHE_HOME=os.path.join(home, "cache"),
                        SPEECHD_ADDRESS="unix_socket:" + self.socket, GTK_A11Y="atspi", LC_ALL="C.UTF-8",
                        LANG="C.UTF-8", LANGUAGE="en", PATH=tools + os.pathsep + os.environ.get("PATH", ""))
        self.env.pop("PULSE_SERVER", None)
        if language != "en":
            # The desktop of a player of that language.
            for name in [name for name in self.env if name.startswith("LC_")]:
                del self.env[name]
            self.env.update(LANG=LOCALES[language], LANGUAGE=language)

    def start(self, args, **kwargs):
        log = open(os.path.join(self.work, os.path.basename(args[0]) + ".log"), "ab")
        process = subprocess.Popen(args, env=self.env, stdout=log, stderr=subprocess.STDOUT,
                                   stdin=subprocess.DEVNULL, **kwargs)
        log.close()
        self.processes.append(process)
        return process

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
        deadline = time.monotonic() + 5
        for process in reversed(self.processes):
            try:
                process.wait(max(0.1, deadline - time.monotonic()))
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        if failures and os.path.exists(self.debug_file):
            print("---- what Orca said:")
            for line in self.spoken_since(0):
                print("   ", line)
        keep = os.environ.get("ORVANE_ORCA_DEBUG_COPY")  # where to keep Orca's debug file, for a person to read
        if keep and os.path.exists(self.debug_file):
            shutil.copy(self.debug_file, keep)
        shutil.rmtree(self.work, ignore_errors=True)

    def debug_lines(self):
        try:
            with open(self.debug_file, encoding="utf-8", errors="replace") as f:
                return f.read().splitlines()
        except FileNotFoundError:
            return []

    def spoken_since(self, start):
        """The texts Orca spoke from line `start` of its debug file on."""
        lines = self.debug_lines()
        said = []
        for line in lines[start:]:
            match = SPOKEN.search(line)
            if match:
                said.append(match.group(1))
        return said

    def mark(self):
        """From now on: only what is spoken after this call counts."""
        self.read_upto = len(self.debug_lines())

    def heard(self):
        return self.spoken_since(self.read_upto)

    def wait_for(self, predicate, seconds=30):
        deadline = time.monotonic() + seconds
        while True:
            said = self.heard()
            if predicate(said):
                return True
            if time.monotonic() >= deadline:
                return False
            time.sleep(0.05)

    def synthesized(self):
        """(text, voice) of each utterance the synthesizer was given."""
        try:
            with open(self.module_log, encoding="utf-8", errors="replace") as f:
                lines = f.read().splitlines()
        except FileNotFoundError:
            return []
        utterances = []
        voice = None
        for line in lines:
            if match := SYNTHESIZED.search(line):
                text = html.unescape(re.sub(r"<[^>]*>", "", match.group(1)))
                utterances.append([comparable(text), voice])
            elif match := VOICE_SET.search(line):
                voice = match.group(1)
                if utterances:
                    utterances[-1][1] = voice
        return utterances

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True, timeout=20)

    def keys_released(self):
        return sum(1 for line in self.debug_lines() if line.startswith(KEY_RELEASED))

    def key(self, *keys):
        """Types each of `keys` (xdotool's names, "shift+Tab" one), once Orca
        has handled the release of each key before it: the program gets a
        key only once Orca has seen it, so it has the one before."""
        for k in keys:
            released = self.keys_released()
            self.xdotool("key", "--clearmodifiers", k)
            pressed = len(k.split("+"))
            # A key that closes a menu can take the keyboard's grab with it,
            # and its release then never reaches Orca: past the deadline the
            # test goes on, and what Orca says next tells whether it had the key.
            deadline = time.monotonic() + 3
            while self.keys_released() < released + pressed and time.monotonic() < deadline:
                time.sleep(0.02)

    def wait_for_window(self, name, seconds=20):
        """Waits until the window `name` has the keyboard."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            focused = subprocess.run(["xdotool", "getwindowfocus", "getwindowname"], env=self.env,
                                     capture_output=True, text=True, timeout=20)
            if focused.stdout.strip() == name:
                return True
            time.sleep(0.05)
        return check(False, f"the window {name} has the keyboard")


def main():
    signal.alarm(280)  # never hang the suite, whatever Orca does
    language = sys.argv[2] if len(sys.argv) > 2 else "en"
    session = Session(os.path.realpath(sys.argv[1]), language)
    try:
        if language == "en":
            run(session)
        else:
            run_translated(session, language)
    finally:
        session.close()


def said(s, step, wanted, keys=(), seconds=30):
    """Presses `keys`, then waits until Orca has said a line that holds each
    of `wanted`, in order, among the lines spoken since the keys. The wait is
    long, for a machine that runs the sanitized suite in parallel: a passing
    step ends as soon as Orca has said it."""
    s.mark()
    s.key(*keys)

    def spoken(lines):
        at = 0
        for text in wanted:
            at = next((i + 1 for i in range(at, len(lines)) if text in lines[i]), None)
            if at is None:
                return False
        return True

    ok = s.wait_for(spoken, seconds)
    return check(ok, f"{step}: Orca says {wanted}" + ("" if ok else f" (it said {s.heard()})"))


def voice_of(s, step, text, language, seconds=30):
    """Waits until the synthesizer has been given `text` and checks that it
    spoke it in a voice of `language` (espeak-ng's voices are named by their
    language: "de", "de-de", "ja")."""
    wanted = comparable(text)

    def voices():
        return [voice for said_text, voice in s.synthesized() if wanted in said_text]

    deadline = time.monotonic() + seconds
    while not voices() and time.monotonic() < deadline:
        time.sleep(0.05)
    found = voices()
    ok = bool(found) and all(voice is not None and voice.split("-")[0] == language for voice in found)
    return check(ok, f"{step}: spoken in a voice of {language!r}" + (
        f" (voices {found})" if found else f" (the synthesizer was given only {s.synthesized()[-5:]})"))


def start_orca(s, started_message):
    """The window manager, the speech server and Orca; True once Orca has
    said `started_message`."""
    started = os.path.join(s.work, "wm-started")
    s.start(["openbox", "--sm-disable", "--startup", "touch " + started])
    deadline = time.monotonic() + 20
    while not os.path.exists(started) and time.monotonic() < deadline:
        time.sleep(0.05)
    if not check(os.path.exists(started), "the window manager runs"):
        return
    s.start(["speech-dispatcher", "--run-single", "--timeout", "0", "--communication-method", "unix_socket",
             "--socket-path", s.socket, "--config-dir", os.path.join(s.env["XDG_CONFIG_HOME"], "speech-dispatcher"),
             "--log-dir", os.path.join(s.env["HOME"], "log")])
    s.start(["/usr/bin/python3", "-c", ORCA_LAUNCHER, s.debug_file])
    return check(s.wait_for(lambda lines: started_message in lines, 60), "Orca starts and speaks")


def run(s):
    if not start_orca(s, "Screen reader on."):
        return
    s.mark()
    s.start([s.binary])
    if not said(s, "start", ["Pokemon combo box."], seconds=60) or not s.wait_for_window("Orvane"):
        return

    # The species list: the arrow keys on the closed list say the new species,
    # and a visit says the one chosen.
    said(s, "Down on the closed list", ["Bulbasaur"], ["Down"])
    said(s, "Down again", ["Ivysaur"], ["Down"])
    said(s, "Up", ["Bulbasaur"], ["Up"])

    # The first visit of every box is announced.
    said(s, "first visit of Level", ["Level text."], ["Tab"])
    said(s, "back on the species list", ["Pokemon combo box.", "Bulbasaur"], ["shift+Tab"])
    said(s, "second visit of Level", ["Level text."], ["Tab"])
    s.key("1", "0")
    said(s, "Tab to the option", ["Wild."], ["Tab"])
    for stat, value in zip(STATS, ["14", "15", "18", "18", "14"]):
        if stat != STATS[0]:
            s.key(*value_of_previous)
        said(s, f"first visit of {stat}", [f"{stat} text.", f"{stat} DVs: none."], ["Tab"])
        value_of_previous = list(value)
    s.key(*value_of_previous)

    # A box's value is read whole.
    said(s, "Special Defense read back", ["Special Defense text.", "18 selected."], ["shift+Tab"])

    # A calculation's announcement: Speed, then the button (the effort boxes are off).
    said(s, "Tab to the button", ["Calculate DV push button"], ["Tab", "Tab"])
    said(s, "a calculation", ["Attack DVs: 0. Defense DVs: 1, 2, 3, 4, 5. Special Attack DVs: 0, 1, 2, 3, 4."],
         ["space"])

    # A refusal's alert: Speed 1000 is too high; its value is read whole too.
    said(s, "Speed read back", ["Speed text.", "14 selected."], ["shift+Tab"])
    s.key("1", "0", "0", "0")
    said(s, "Tab to the button again", ["Calculate DV push button"], ["Tab"])
    said(s, "a refusal", ["One of your stats is too high. Please set it right."], ["space"])
    said(s, "the alert closes", ["Calculate DV push button"], ["Escape"])
    said(s, "Speed holds 1000", ["Speed text.", "1000 selected."], ["shift+Tab"])

    # Alt+O opens Options every time, on its first item; its check items say
    # their state, and a mode chosen is confirmed.
    opened = 0
    for _ in range(10):
        if said(s, "Alt+O", ["Recalculate check box not checked."], ["alt+o"], seconds=15):
            opened += 1
        said(s, "Escape twice", ["Speed text."], ["Escape", "Escape"], seconds=15)
    check(opened == 10, f"Alt+O opened Options {opened} times of 10")
    said(s, "the menu", ["Recalculate check box not checked."], ["alt+o"])
    said(s, "Simple", ["Simple check box checked."], ["Down"])
    said(s, "Complex", ["Complex check box not checked."], ["Down"])
    said(s, "choosing Complex", ["Complex mode: type the effort points of each stat."], ["Return"])
    said(s, "the menu again", ["Recalculate check box not checked."], ["alt+o"])
    said(s, "Complex now", ["Complex check box checked."], ["Up"])
    said(s, "choosing Simple", ["Simple mode: choose Wild or Fully Trained."], ["Up", "Return"])

    # Reset: Speed, the button, Reset.
    said(s, "Tab to Reset", ["Reset push button"], ["Tab", "Tab"])
    said(s, "Reset", ["Reset: no DVs shown."], ["space"])


def run_translated(s, language):
    """A calculation and a refusal by keyboard in the window of `language`,
    in its words as its Qt Linguist file has them."""
    t = Translations(language)
    stats = names("stat-names.tsv", language, 5)
    species = names("species-names.tsv", language, 2)
    calculate = t.changed(FORM, "Calculate DV")

    def row(stat, dvs):
        return arg(t.changed(ANNOUNCER, "%1 DVs: %2", "a row's DVs: the stat, then its DVs or none"), stat,
                   t(ANNOUNCER, ", ", "between two DVs").join(dvs) if dvs else t(ANNOUNCER, "none", "no DV"))

    answer = [[0], [1, 2, 3, 4, 5], [0, 1, 2, 3, 4], [0, 1, 2, 3, 4], [0, 1, 2, 3, 4]]
    sentence = t(ANNOUNCER, "%1.", "a row's DVs as a sentence")
    announced = t(ANNOUNCER, " ", "between two sentences").join(
        arg(sentence, row(stat, [str(dv) for dv in dvs])) for stat, dvs in zip(stats, answer))
    # The box shows a refusal's second sentence after a Japanese full stop as
    # its informative text: Orca reads the two texts one after the other.
    first, stop, rest = t.changed(REQUEST, "One of your stats is too high. Please set it right.").partition("。")
    too_high = f"{first}{stop} {rest}" if stop and rest else first + stop + rest

    probe = subprocess.run(["/usr/bin/python3", "-c", "import locale; locale.setlocale(locale.LC_ALL, '')"],
                           env=s.env, capture_output=True, timeout=20)
    if not check(probe.returncode == 0, f"the locale {LOCALES[language]} exists (LOCPATH={os.environ.get('LOCPATH')})"):
        return
    # Orca's own start message, in its translation if it has one.
    started = gettext.translation("orca", languages=[language], fallback=True).gettext("Screen reader on.")
    if not start_orca(s, started):
        return
    s.mark()
    s.start([s.binary])
    if not said(s, "start", [t(FORM, "Pokemon")], seconds=60) or not s.wait_for_window("Orvane"):
        return

    # The species chosen by the arrow keys, by its name in that language.
    said(s, "Down on the closed list", [species[0]], ["Down"])
    voice_of(s, "the chosen species", species[0], language)
    said(s, "Down again", [species[1]], ["Down"])
    said(s, "Up", [species[0]], ["Up"])

    # The README's Bulbasaur: level 10, stats 14 15 18 18 14, wild.
    said(s, "Level", [t(FORM, "Level")], ["Tab"])
    s.key("1", "0")
    said(s, "Tab to the option", [t(FORM, "Wild")], ["Tab"])
    for stat, value in zip(stats, ["14", "15", "18", "18", "14"]):
        said(s, f"first visit of {stat}", [row(stat, [])], ["Tab"])
        s.key(*value)

    said(s, "Tab to the button", [calculate], ["Tab"])
    said(s, "a calculation", [announced], ["space"])
    voice_of(s, "the calculation's announcement", announced, language)

    # A refusal's alert: Speed 1000 is too high.
    said(s, "Speed read back", [stats[4], "14"], ["shift+Tab"])
    s.key("1", "0", "0", "0")
    said(s, "Tab to the button again", [calculate], ["Tab"])
    said(s, "a refusal", [too_high], ["space"])
    voice_of(s, "the refusal's alert", too_high, language)
    said(s, "the alert closes", [calculate], ["Escape"])

    # Options by Alt+O: its first item read by its word, without the
    # bracketed letter of the mnemonic ("再計算(&R)" is "再計算").
    if said(s, "Alt+O", [spoken(t(FORM, "&Recalculate"))], ["alt+o"]):
        heard = s.heard()
        check(not any(f"({letter})" in line for line in heard for letter in "ORSC"),
              f"Options is read without its mnemonics ({heard})")
    said(s, "Escape twice", [calculate], ["Escape", "Escape"])


if __name__ == "__main__":
    main()
    # The failures again after Orca's transcript, where a log cut short keeps them.
    print(f"{len(failures)} failed: " + "; ".join(failures) if failures else "all Orca checks passed", flush=True)
    sys.exit(1 if failures else 0)
