#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
"""The page in headless Chromium, driven through Selenium by keyboard and pointer.

    page_test.py SERVE_PY PAGE_FOLDER SCREENSHOT_FOLDER

Serves the page with the serve command on a free port of 127.0.0.1 and opens it
in a Chromium of its own (its own profile, home and XDG folders). What the
window says is read where a screen reader reads it in the browser: the page's
live region, which the program fills with each announcement and message. The
window's pixels are the canvas's. Every wait has a deadline; nothing sleeps.
"""
import io
import os
import sys
import tempfile
import unittest
import urllib.request

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "support"))
from testsupport import chromium, first_sentence, serve  # noqa: E402

SERVE, PAGE, SHOTS = sys.argv[1:4]
os.makedirs(SHOTS, exist_ok=True)
# Loading compiles 13 MB of wasm, which a loaded machine's software WebGL
# and single core take long over.
LOAD_SECONDS = 120
STEP_SECONDS = 30
# The README's calculation: a wild Bulbasaur at level 10, then at level 20.
BULBASAUR_10 = ("10", ["14", "15", "18", "18", "14"])
BULBASAUR_20 = ("20", ["24", "25", "32", "32", "23"])
WILD_AT_10 = ("Attack DVs: 0. Defense DVs: 1, 2, 3, 4, 5. Special Attack DVs: 0, 1, 2, 3, 4. "
              "Special Defense DVs: 0, 1, 2, 3, 4. Speed DVs: 0, 1, 2, 3, 4.")
NARROWED = ("Attack DVs: 0. Defense DVs: 1, 2, 3. Special Attack DVs: 3, 4. "
            "Special Defense DVs: 3, 4. Speed DVs: 0, 1, 2.")


class Page:
    """One Chromium with the page loaded, in the browser languages given."""

    def __init__(self, url, languages, folder):
        self.driver = chromium(f"{folder}/profile", languages)
        self.driver.set_page_load_timeout(LOAD_SECONDS)
        self.driver.set_script_timeout(STEP_SECONDS)
        self.driver.get(url)
        WebDriverWait(self.driver, LOAD_SECONDS).until(
            lambda d: d.execute_script("return document.getElementById('loading').hidden"),
            "the page did not show the program's screen")
        # The window is drawn once its title bar's blue is on the canvas.
        WebDriverWait(self.driver, LOAD_SECONDS).until(lambda d: self.window_box() is not None,
                                                       "the window was not drawn")

    def quit(self):
        self.driver.quit()

    def screenshot(self):
        from PIL import Image  # Debian's python3-pil, which Selenium's tests take too
        return Image.open(io.BytesIO(self.driver.get_screenshot_as_png())).convert("RGB")

    def title_bars(self):
        """The title bars on the canvas, widest first: (left, top, right) each,
        found as runs of rows of the title bar's blue."""
        image = self.screenshot()
        width, height = image.size
        pixels = image.load()
        bars = []
        for y in range(height):
            xs = [x for x in range(0, width, 2) if _is_title_blue(pixels[x, y])]
            if len(xs) < 20:
                continue
            row = (min(xs), max(xs))
            bar = next((b for b in bars if b[3] == y - 1 and abs(b[0] - row[0]) < 4 and abs(b[2] - row[1]) < 4), None)
            if bar:
                bar[3] = y
            else:
                bars.append([row[0], y, row[1], y])
        return sorted(((b[0], b[1], b[2]) for b in bars if b[3] - b[1] >= 8), key=lambda b: b[0] - b[2])

    def window_box(self):
        """The main window's title bar (left, top, right), or None before it is drawn."""
        bars = self.title_bars()
        return bars[0] if bars else None

    def message_box_shown(self):
        """Whether a window narrower than the main one (the message box) is on the canvas."""
        return len(self.title_bars()) > 1

    def said(self):
        return self.driver.execute_script("return document.getElementById('said').textContent")

    def wait_said(self, text, message):
        WebDriverWait(self.driver, STEP_SECONDS).until(lambda d: self.said() == text,
                                                       f"{message}: the page said {self.said()!r}")

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def chord(self, modifier, key):
        ActionChains(self.driver).key_down(modifier).send_keys(key).key_up(modifier).perform()

    def click_at(self, x, y):
        """A left click at page pixel (x, y)."""
        body = self.driver.find_element("tag name", "body")
        size = body.size
        ActionChains(self.driver).move_to_element_with_offset(body, x - size["width"] // 2,
                                                              y - size["height"] // 2).click().perform()


def _is_title_blue(pixel):
    r, g, b = pixel
    return b > 150 and r < 110 and 100 < g < 200 and b - r > 80


class PageTest(unittest.TestCase):
    url = None
    server = None

    @classmethod
    def setUpClass(cls):
        cls.home = tempfile.TemporaryDirectory(prefix="orvane-wasm-")
        home = cls.home.name
        os.environ.update(HOME=home, XDG_CONFIG_HOME=f"{home}/config", XDG_CACHE_HOME=f"{home}/cache",
                          XDG_DATA_HOME=f"{home}/data", XDG_RUNTIME_DIR=f"{home}/run", LANGUAGE="en", LC_ALL="C.UTF-8")
        os.makedirs(f"{home}/run", mode=0o700)
        cls.server, cls.url = serve(SERVE, PAGE)

    @classmethod
    def tearDownClass(cls):
        cls.server.terminate()
        cls.server.wait(timeout=STEP_SECONDS)
        cls.home.cleanup()

    def open(self, languages="en-US,en"):
        page = Page(self.url, languages, tempfile.mkdtemp(dir=self.home.name))
        self.addCleanup(page.quit)
        return page

    def enter(self, page, level, stats):
        """Level, Wild and the five stats, from the species list on, by Tab:
        Tab selects a box's text, which the typing replaces; it ends on Calculate."""
        page.keys(Keys.TAB, level, Keys.TAB, Keys.TAB, *[k for stat in stats for k in (stat, Keys.TAB)])

    def test_calculation_recalculation_and_reset_by_keyboard_and_pointer(self):
        page = self.open()
        # The species list has the focus at start: typing a name picks it.
        page.keys("Bulbasaur")
        self.enter(page, *BULBASAUR_10)
        # Tab has reached Calculate (the effort boxes are off); the pointer presses it.
        left, top, right = page.window_box()
        page.click_at(right - 168, top + 86)
        page.wait_said(WILD_AT_10, "the README's calculation")
        page.driver.save_screenshot(os.path.join(SHOTS, "wasm-en.png"))

        # Options by its mnemonic, Recalculate by its own; then back by
        # Shift+Tab from the button to the species list, which kept
        # Bulbasaur, the same creature at level 20, and Enter on the button.
        page.chord(Keys.ALT, "o")
        page.keys("r")
        ActionChains(page.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB * 8).key_up(Keys.SHIFT).perform()
        self.enter(page, *BULBASAUR_20)
        page.keys(Keys.ENTER)
        page.wait_said(NARROWED, "Recalculate")

        # Reset, by Tab to it and Space.
        page.keys(Keys.TAB, Keys.SPACE)
        page.wait_said("Reset: no DVs shown.", "Reset")

    def test_a_refusal_shows_its_message_box_until_it_is_closed(self):
        page = self.open()
        self.assertFalse(page.message_box_shown())
        # Bulbasaur, but no level: Calculate (focus on it after the stats) refuses.
        page.keys("Bulbasaur", Keys.TAB * 8, Keys.ENTER)
        page.wait_said("Please enter a level amount.", "the refusal")
        WebDriverWait(page.driver, STEP_SECONDS).until(lambda d: page.message_box_shown(), "no message box was drawn")
        page.driver.save_screenshot(os.path.join(SHOTS, "wasm-refusal.png"))
        # Enter presses the box's OK: the box goes, the window takes keys again.
        page.keys(Keys.ENTER)
        WebDriverWait(page.driver, STEP_SECONDS).until(lambda d: not page.message_box_shown(), "the message box stayed")
        page.driver.save_screenshot(os.path.join(SHOTS, "wasm-closed.png"))
        page.keys(Keys.TAB, Keys.SPACE)
        page.driver.save_screenshot(os.path.join(SHOTS, "wasm-reset.png"))
        page.wait_said("Reset: no DVs shown.", "Reset after the message box")

    def test_the_page_is_orvanes_and_carries_its_licences(self):
        page = self.open()
        self.assertEqual(page.driver.title, "Orvane")
        icon = page.driver.execute_script("return document.querySelector('link[rel=icon]').href")
        self.assertEqual(urllib.request.urlopen(icon, timeout=STEP_SECONDS).headers["Content-Type"], "image/png")
        notice = urllib.request.urlopen(self.url + "licences/README.txt", timeout=STEP_SECONDS).read().decode()
        # How to build the program again with another Qt: Qt's exact configure line.
        self.assertIn("GNU Lesser General Public License", notice)
        self.assertRegex(notice, r"cmake -S qtbase -B build .*-DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten")
        for name in ("MIT.txt", "LGPL-3.txt", "GPL-3.txt", "BSD-3-Clause.txt", "Noto-CJK.txt"):
            with self.subTest(licence=name):
                self.assertGreater(len(urllib.request.urlopen(self.url + "licences/" + name,
                                                              timeout=STEP_SECONDS).read()), 500)

    def test_the_page_speaks_the_first_browser_language_the_program_has(self):
        # The browser's languages in its order, the species' name typed, the
        # start of what the page says (as the language's Qt Linguist file has
        # it), and the fonts it fetched: Esperanto
        # first, which Orvane has not, then German, which needs no font;
        # Japanese typed in Latin letters; Korean before Japanese.
        for languages, species, said, fonts, shot in (
                ("eo,de-CH,en", "Bisasam", first_sentence("de"), [], "wasm-de.png"),
                ("ja-JP,en", "fushigidane", first_sentence("ja"), ["orvane-ja.otf"], "wasm-ja.png"),
                ("ko-KR,ja", "이상해씨", first_sentence("ko"), ["orvane-ko.otf"], "wasm-ko.png")):
            with self.subTest(languages=languages):
                page = self.open(languages)
                page.keys(species)
                self.enter(page, *BULBASAUR_10)
                page.keys(Keys.ENTER)
                WebDriverWait(page.driver, STEP_SECONDS).until(lambda d: page.said().startswith(said),
                                                               f"{languages}: the page said {page.said()!r}")
                page.driver.save_screenshot(os.path.join(SHOTS, shot))
                fetched = page.driver.execute_script(
                    "return performance.getEntriesByType('resource').map((e) => e.name.split('/').pop())")
                self.assertEqual([f for f in fetched if f.endswith(".otf")], fonts, languages)
                page.quit()


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
