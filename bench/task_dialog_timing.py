# SPDX-License-Identifier: MIT
# The dialog «Pyramide aus zwei Angaben» on its first opening, in headless Chromium with the CPU
# slowed down four times: from the click on its button until the dialog is open and a frame has
# been drawn with it; its script fetched from the local server (through the worker, which has
# installed). Fresh profile per visit; the median and the range. The load average goes with the
# figures: the machine is shared.
# Usage: task_dialog_timing.py SITE_FOLDER [VISITS]
import os
import statistics
import sys

from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "web"))
from browser import Browser, SiteServer  # noqa: E402

# Clicks from the page itself, so that the driver's round trips stay out of the time.
OPEN_AND_TIME = """
const done = arguments[arguments.length - 1];
const start = performance.now();
new MutationObserver((_, observer) => {
  const dialog = document.getElementById('task_dialog');
  if (dialog && dialog.open) {
    observer.disconnect();
    requestAnimationFrame(() => setTimeout(() => done(performance.now() - start), 0));
  }
}).observe(document.body, {attributes: true, childList: true, subtree: true});
document.getElementById('task_open').click();
"""


def visit(server):
    browser = Browser("de-DE")
    try:
        browser.driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 4})
        browser.open(server.url, timeout=60)
        WebDriverWait(browser.driver, 60).until(lambda d: d.execute_script(
            "return navigator.serviceWorker.controller !== null"
            " && performance.getEntriesByName('pyramide-warmed-up').length > 0"))
        browser.driver.set_script_timeout(60)
        return browser.driver.execute_async_script(OPEN_AND_TIME)
    finally:
        browser.quit()


def main():
    site = sys.argv[1]
    visits = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    server = SiteServer(site)
    try:
        times = [visit(server) for _ in range(visits)]
    finally:
        server.stop()
    size = os.path.getsize(os.path.join(site, "task_dialog.js"))
    print(f"task_dialog.js {size} bytes; first opening, CPU 4x slower, {visits} visits: "
          f"median {statistics.median(times):.0f} ms (from {min(times):.0f} to {max(times):.0f}); "
          f"load {os.getloadavg()[0]:.1f}")


if __name__ == "__main__":
    main()
