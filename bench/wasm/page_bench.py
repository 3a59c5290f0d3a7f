#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
"""Orvane's page against the bare Qt page, in headless Chromium.

    page_bench.py SERVE_PY ORVANE_PAGE BARE_PAGE [RUNS]

For each page, RUNS times (5 unless given), alternating: the bytes over the
wire (the compressed bodies the serve command sends, as the browser's
resource timing counts them) and the time from the request to the window
drawn: the end of the first animation frame after which the middle of the
program's canvas, where both windows sit, shows a window's light face
instead of the screen's dark grey (read from the WebGL canvas in that frame,
so the screen's own drawing is not counted). Prints the medians and their
ratios; the goal is 1.10 or less in both.
"""
import io
import os
import statistics
import sys
import tempfile

from PIL import Image
from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "..", "tests", "support"))
from testsupport import chromium, serve  # noqa: E402

DEADLINE = 120
# Run before the page's own scripts: notes every WebGL context made, and at the
# end of each animation frame reads the middle pixel of each, until one is light.
FIRST_WINDOW_FRAME = """
(() => {
  const contexts = [];
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (type, attributes) {
    const context = getContext.call(this, type, attributes);
    if (context && /webgl/.test(type) && !contexts.includes(context)) contexts.push(context);
    return context;
  };
  const frame = window.requestAnimationFrame;
  window.requestAnimationFrame = (callback) => frame.call(window, (time) => {
    callback(time);
    if (window.orvaneWindowDrawn !== undefined) return;
    for (const gl of contexts) {
      const bound = gl.getParameter(gl.FRAMEBUFFER_BINDING);
      gl.bindFramebuffer(gl.FRAMEBUFFER, null);
      const pixel = new Uint8Array(4);
      gl.readPixels(gl.drawingBufferWidth >> 1, gl.drawingBufferHeight >> 1, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
      gl.bindFramebuffer(gl.FRAMEBUFFER, bound);
      if (pixel[0] > 0x90 && pixel[1] > 0x90 && pixel[2] > 0x90) window.orvaneWindowDrawn = performance.now();
    }
  });
})();
"""


def drawn(driver):
    image = Image.open(io.BytesIO(driver.get_screenshot_as_png())).convert("RGB")
    width, height = image.size
    pixels = image.load()
    return sum(1 for y in range(0, height, 3) for x in range(0, width, 6)
               if (lambda r, g, b: b > 150 and r < 110 and 100 < g < 200)(*pixels[x, y])) > 20


def measure(url, folder):
    driver = chromium(folder)
    try:
        driver.set_page_load_timeout(DEADLINE)
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": FIRST_WINDOW_FRAME})
        driver.get(url)
        WebDriverWait(driver, DEADLINE).until(drawn, f"{url}: no window drawn")
        milliseconds = driver.execute_script("return window.orvaneWindowDrawn")
        if milliseconds is None:
            raise RuntimeError(f"{url}: the window is on the screen, but no frame saw it drawn")
        seconds = milliseconds / 1000
        size = driver.execute_script(
            "return performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'))"
            ".reduce((sum, e) => sum + e.encodedBodySize, 0)")
        return size, seconds
    finally:
        driver.quit()


def main():
    serve_py, orvane, bare = sys.argv[1:4]
    runs = int(sys.argv[4]) if len(sys.argv) > 4 else 5
    servers, urls = [], {}
    try:
        for name, folder in (("orvane", orvane), ("bare", bare)):
            server, urls[name] = serve(serve_py, folder)
            servers.append(server)
        results = {"orvane": [], "bare": []}
        with tempfile.TemporaryDirectory(prefix="orvane-bench-") as home:
            for run in range(runs):
                for name in ("bare", "orvane"):
                    results[name].append(measure(urls[name], f"{home}/{name}-{run}"))
        median = {name: (statistics.median(r[0] for r in rs), statistics.median(r[1] for r in rs))
                  for name, rs in results.items()}
        for name in ("bare", "orvane"):
            print(f"{name:7} {median[name][0] / 1e6:8.3f} MB over the wire  {median[name][1]:7.2f} s to the window drawn")
        print(f"ratio   {median['orvane'][0] / median['bare'][0]:8.3f} bytes          "
              f"{median['orvane'][1] / median['bare'][1]:7.3f} time (goal: 1.10 or less)")
    finally:
        for server in servers:
            server.terminate()


if __name__ == "__main__":
    main()
