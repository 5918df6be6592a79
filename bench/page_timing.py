# SPDX-License-Identifier: MIT
# The page's first visit in headless Chromium: the bytes it transfers (on an emulated phone),
# and the time from navigation until it has answered a first "Berechnen", at desktop size and
# on a phone with the CPU slowed down four times. Fresh profile per run; medians.
# Usage: page_timing.py SITE_FOLDER [RUNS]
import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "web"))
from browser import Browser, SiteServer  # noqa: E402

# Waits until the page is ready, presses "Berechnen" and returns performance.now() (time since
# navigation start) once the first result cell is written.
FIRST_ANSWER = """
const done = arguments[arguments.length - 1];
const answered = () => document.getElementById('c11').textContent !== '';
const press = () => {
  new MutationObserver(() => { if (answered()) done(performance.now()); })
      .observe(document.getElementById('c11'), {childList: true, characterData: true, subtree: true});
  document.getElementById('b_berechnen').click();
};
if (document.body.dataset.ready === 'true') press();
else new MutationObserver((_, o) => { if (document.body.dataset.ready === 'true') { o.disconnect(); press(); } })
    .observe(document.body, {attributes: true});
"""


# Name, screen (width, height, touch) or None for the browser's own window, CPU slow-down.
SETTINGS = (("desktop 800x600", None, 1), ("desktop 800x600, CPU 4x slower", None, 4),
            ("phone 390x844, CPU 4x slower", (390, 844, True), 4))


def one_visit(site, screen=None, throttle=1):
    server = SiteServer(site)
    browser = Browser("de-DE")
    try:
        browser.driver.set_script_timeout(60)
        if screen:
            browser.emulate(*screen)
        if throttle != 1:
            browser.driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": throttle})
        browser.driver.get(server.url)
        answered_ms = browser.driver.execute_async_script(FIRST_ANSWER)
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
    one_visit(site)  # warm-up: the disk cache of the system, not of the browser
    times, transfers = {}, []
    for _ in range(runs):
        for name, screen, throttle in SETTINGS:
            answered_ms, sent = one_visit(site, screen, throttle)
            times.setdefault(name, []).append(answered_ms)
            if screen:
                transfers.append(sent)
    sizes = {name: os.path.getsize(os.path.join(site, name)) for name in ("pyramide.js", "pyramide.wasm")}
    print(f"script + wasm: {sizes['pyramide.js']} + {sizes['pyramide.wasm']} = "
          f"{sum(sizes.values())} bytes ({sum(sizes.values()) / 1024:.1f} KiB) uncompressed")
    totals = [sum(sent.values()) for sent in transfers]
    print(f"first visit on a phone, all bytes served: median {statistics.median(totals)} bytes "
          f"(min {min(totals)}, max {max(totals)}), requests per path in the last run:")
    for path, size in sorted(transfers[-1].items()):
        print(f"  {path}: {size}")
    for name, measured in times.items():
        print(f"{name}: navigation to first answer median {statistics.median(measured):.0f} ms "
              f"(min {min(measured):.0f}, max {max(measured):.0f}, {runs} runs)")


if __name__ == "__main__":
    main()
