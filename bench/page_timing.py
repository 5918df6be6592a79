# SPDX-License-Identifier: MIT
# The page's first visit in headless Chromium: the bytes it transfers (on an emulated phone),
# and the time from navigation until it has answered a first "Berechnen", against the same
# markup and style with a plain script (plain_page.js), alternating, at desktop size, with the
# CPU slowed down four times, and on a phone so slowed down. Fresh profile per visit; medians.
# Usage: page_timing.py SITE_FOLDER [RUNS]
import os
import shutil
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "web"))
from browser import Browser, SiteServer  # noqa: E402

# Installed before the page's own scripts run: presses "Berechnen" as soon as the page says
# it is ready and keeps performance.now() (time since navigation start) from when the first
# result cell is written. Pressing from the page itself keeps the driver's round trips out of
# the time.
PRESS_WHEN_READY = """
(() => {
  const press = () => {
    const cell = document.getElementById('c11');
    new MutationObserver((_, o) => {
      if (cell.textContent !== '') { o.disconnect(); window.firstAnswerMs = performance.now(); }
    }).observe(cell, {childList: true, characterData: true, subtree: true});
    document.getElementById('b_berechnen').click();
  };
  const watch = new MutationObserver(() => {
    if (document.body && document.body.dataset.ready === 'true') { watch.disconnect(); press(); }
  });
  watch.observe(document, {attributes: true, childList: true, subtree: true});
})();
"""
FIRST_ANSWER = """
const done = arguments[arguments.length - 1];
const poll = () => (window.firstAnswerMs !== undefined ? done(window.firstAnswerMs) : setTimeout(poll, 10));
poll();
"""

# Name, screen (width, height, touch) or None for the browser's own window, CPU slow-down.
SETTINGS = (("desktop 800x600", None, 1), ("desktop 800x600, CPU 4x slower", None, 4),
            ("phone 390x844, CPU 4x slower", (390, 844, True), 4))

PAGE_SCRIPT = '<script src="pyramide.js" defer></script>'
PLAIN_SCRIPT = '<script src="plain_page.js" defer></script>'
PLAIN_FILES = ("pyramide.css", "pyramid.svg", "door.svg", "icon.svg", "manifest.webmanifest")


def plain_site(site, folder):
    """Writes into `folder` the page's markup and files with the plain script in place of the
    WebAssembly one."""
    with open(os.path.join(site, "index.html"), encoding="utf-8") as source:
        markup = source.read()
    if PAGE_SCRIPT not in markup:
        sys.exit(f"page_timing: {PAGE_SCRIPT} not found in the page's index.html")
    with open(os.path.join(folder, "index.html"), "w", encoding="utf-8") as target:
        target.write(markup.replace(PAGE_SCRIPT, PLAIN_SCRIPT))
    for name in PLAIN_FILES:
        shutil.copy(os.path.join(site, name), folder)
    shutil.copy(os.path.join(os.path.dirname(os.path.abspath(__file__)), "plain_page.js"), folder)


def one_visit(site, screen=None, throttle=1, service_worker=True):
    server = SiteServer(site)
    browser = Browser("de-DE")
    try:
        browser.driver.set_script_timeout(60)
        if screen:
            browser.emulate(*screen)
        if throttle != 1:
            browser.driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": throttle})
        browser.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": PRESS_WHEN_READY})
        browser.driver.get(server.url)
        answered_ms = browser.driver.execute_async_script(FIRST_ANSWER)
        if service_worker:
            # The service worker's own fetches belong to the first visit as well.
            browser.driver.execute_async_script(
                "const done = arguments[0]; navigator.serviceWorker.ready.then(() => done(true));")
        return answered_ms, dict(server.bytes_sent)
    finally:
        browser.quit()
        server.stop()


def main():
    site = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 7
    with tempfile.TemporaryDirectory(prefix="pyramide-plain-page-") as plain:
        plain_site(site, plain)
        # Warm-up: the disk cache of the system, not of the browser.
        one_visit(site)
        one_visit(plain, service_worker=False)
        times, transfers = {}, []
        for run in range(runs):
            for name, screen, throttle in SETTINGS:
                # Each pair in the other order than the one before.
                order = ("page", "plain") if run % 2 == 0 else ("plain", "page")
                for which in order:
                    answered_ms, sent = one_visit(site if which == "page" else plain, screen, throttle,
                                                  service_worker=which == "page")
                    times.setdefault(name, {}).setdefault(which, []).append(answered_ms)
                    if screen and which == "page":
                        transfers.append(sent)
    script = os.path.getsize(os.path.join(site, "pyramide.js"))
    print(f"script, the WebAssembly inside: {script} bytes ({script / 1024:.1f} KiB) uncompressed")
    totals = [sum(sent.values()) for sent in transfers]
    print(f"first visit on a phone, all bytes served: median {statistics.median(totals)} bytes "
          f"(min {min(totals)}, max {max(totals)}), requests per path in the last run:")
    for path, size in sorted(transfers[-1].items()):
        print(f"  {path}: {size}")
    print(f"navigation to the first answered \"Berechnen\", medians of {runs} alternating visits each:")
    print("| Setting | Page (ms) | Plain page (ms) | Ratio |")
    print("|---|---|---|---|")
    for name, measured in times.items():
        page, plain_ms = statistics.median(measured["page"]), statistics.median(measured["plain"])
        print(f"| {name} | {page:.0f} ({min(measured['page']):.0f} to {max(measured['page']):.0f}) | "
              f"{plain_ms:.0f} ({min(measured['plain']):.0f} to {max(measured['plain']):.0f}) | "
              f"{page / plain_ms:.2f}x |")


if __name__ == "__main__":
    main()
