#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
"""Orvane's page against the bare Qt page, in headless Chromium.

    page_bench.py SERVE_PY ORVANE_PAGE BARE_PAGE [RUNS]

For each page, RUNS times (5 unless given), alternating: the bytes over the
wire (the compressed bodies the serve command sends, as the browser's
resource timing counts them) and the time from the request to the window
drawn (its title bar's blue on the screen). Prints the medians and their
ratios; the goal is 1.10 or less in both.
"""
import io
import re
import statistics
import subprocess
import sys
import tempfile
import time

from PIL import Image
from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

DEADLINE = 120


def drawn(driver):
    image = Image.open(io.BytesIO(driver.get_screenshot_as_png())).convert("RGB")
    width, height = image.size
    pixels = image.load()
    return sum(1 for y in range(0, height, 3) for x in range(0, width, 6)
               if (lambda r, g, b: b > 150 and r < 110 and 100 < g < 200)(*pixels[x, y])) > 20


def measure(url, folder):
    options = Options()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox", "--window-size=1024,768", "--force-device-scale-factor=1",
                     "--enable-unsafe-swiftshader", "--no-first-run", f"--user-data-dir={folder}", "--lang=en-US"):
        options.add_argument(argument)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    try:
        driver.set_page_load_timeout(DEADLINE)
        start = time.monotonic()
        driver.get(url)
        WebDriverWait(driver, DEADLINE, poll_frequency=0.05).until(drawn, f"{url}: no window drawn")
        seconds = time.monotonic() - start
        size = driver.execute_script(
            "return performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'))"
            ".reduce((sum, e) => sum + e.encodedBodySize, 0)")
        return size, seconds
    finally:
        driver.quit()


def main():
    serve, orvane, bare = sys.argv[1:4]
    runs = int(sys.argv[4]) if len(sys.argv) > 4 else 5
    servers, urls = [], {}
    try:
        for name, folder in (("orvane", orvane), ("bare", bare)):
            server = subprocess.Popen([sys.executable, serve, folder, "0"], stdout=subprocess.PIPE, text=True)
            servers.append(server)
            urls[name] = re.search(r"http://127\.0\.0\.1:\d+/", server.stdout.readline()).group(0)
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
