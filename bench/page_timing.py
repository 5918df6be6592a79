# SPDX-License-Identifier: MIT
# The page's first visit in headless Chromium: the bytes it transfers (on an emulated phone),
# and the time from navigation until it has answered a first "Berechnen", against the same
# markup and style with a plain script (plain_page.js), alternating, at desktop size, with the
# CPU slowed down four times, and on a phone so slowed down. Fresh profile per visit; medians,
# and each ratio with its 95 % interval.
# Then the first click's own time (click to answer) once the page is idle, with and without the
# page's warm-up, and the page's own marks of its start. The load average goes with the figures:
# the machine is shared.
# Usage: page_timing.py SITE_FOLDER [VISITS [IDLE_VISITS]]
import os
import random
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
    window.clickMs = performance.now();
    document.getElementById('b_berechnen').click();
  };
  const watch = new MutationObserver(() => {
    if (document.body && document.body.dataset.ready === 'true') { watch.disconnect(); LATER(press); }
  });
  watch.observe(document, {attributes: true, childList: true, subtree: true});
})();
"""
# The press as soon as the page is ready, or as a person's would come: once the page has run
# what it leaves for when it is idle (its warm-up and the service worker's registration), and
# the browser is idle again.
AT_ONCE = "((press) => press())"
WHEN_IDLE = """((press) => {
  const done = (name) => performance.getEntriesByName(`pyramide-${name}`).length > 0;
  const poll = () => (done('warmed-up') && done('service-worker') ? requestIdleCallback(press)
                                                                   : setTimeout(poll, 20));
  poll();
})"""
# The page's marks, and where its script finished arriving, in ms since navigation start.
MARKS = """
const script = performance.getEntriesByType('resource').find((entry) => entry.name.endsWith('.js'));
const paint = performance.getEntriesByName('first-contentful-paint')[0];
const navigation = performance.getEntriesByType('navigation')[0];
return Object.assign({'script arrived': script.responseEnd, 'first contentful paint': paint && paint.startTime,
                      'load event end': navigation.loadEventEnd},
                     ...performance.getEntriesByType('mark').filter((m) => m.name.startsWith('pyramide-'))
                         .map((m) => ({[m.name.slice(9)]: m.startTime})));
"""
FIRST_ANSWER = """
const done = arguments[arguments.length - 1];
const poll = () => (window.firstAnswerMs !== undefined ? done([window.firstAnswerMs, window.clickMs])
                                                        : setTimeout(poll, 10));
poll();
"""

# Name, screen (width, height, touch) or None for the browser's own window, CPU slow-down.
SETTINGS = (("desktop 800x600", None, 1), ("desktop 800x600, CPU 4x slower", None, 4),
            ("phone 390x844, CPU 4x slower", (390, 844, True), 4))

PAGE_SCRIPT = '<script src="pyramide.js" defer></script>'
PLAIN_SCRIPT = '<script src="plain_page.js" defer></script>'
PLAIN_FILES = ("pyramide.css", "pyramid.svg", "door.svg", "icon.svg", "manifest.webmanifest")
# The page's warm-up, in the built script, and what stands for it in the copy without it.
WARM_UP = "await warmUp(...warmUpTexts())"
NO_WARM_UP = "false"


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


def cold_site(site, folder):
    """Writes into `folder` a copy of the page whose warm-up does nothing."""
    shutil.copytree(site, folder, dirs_exist_ok=True)
    path = os.path.join(folder, "pyramide.js")
    with open(path, encoding="utf-8") as source:
        script = source.read()
    if script.count(WARM_UP) != 1:
        sys.exit(f"page_timing: {WARM_UP} not found once in the page's script")
    with open(path, "w", encoding="utf-8") as target:
        target.write(script.replace(WARM_UP, NO_WARM_UP))


def one_visit(site, screen=None, throttle=1, service_worker=True, when=AT_ONCE, marks=False):
    """(navigation to the first answer, click to answer) in ms, the bytes served per path, and
    with `marks` the page's marks."""
    server = SiteServer(site)
    browser = Browser("de-DE")
    try:
        browser.driver.set_script_timeout(60)
        if screen:
            browser.emulate(*screen)
        if throttle != 1:
            browser.driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": throttle})
        browser.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                       {"source": PRESS_WHEN_READY.replace("LATER", when)})
        browser.driver.get(server.url)
        answered_ms, click_ms = browser.driver.execute_async_script(FIRST_ANSWER)
        if service_worker:
            # The service worker's own fetches belong to the first visit as well.
            browser.driver.execute_async_script(
                "const done = arguments[0]; navigator.serviceWorker.ready.then(() => done(true));")
        page_marks = browser.driver.execute_script(MARKS) if marks else None
        return (answered_ms, answered_ms - click_ms), dict(server.bytes_sent), page_marks
    finally:
        browser.quit()
        server.stop()


def spread(values):
    """Median (quartiles; min to max) of `values`."""
    q1, q2, q3 = statistics.quantiles(values, n=4, method="inclusive") if len(values) > 1 else values * 3
    return f"{q2:.1f} ({q1:.1f}-{q3:.1f}; {min(values):.1f} to {max(values):.1f})"


def ratio_interval(page, plain, rounds=2000):
    """The 95 % interval of the ratio of the two medians, by resampling the visits: how far one
    run's ratio can be trusted."""
    draw = random.Random(0)
    ratios = sorted(statistics.median(draw.choices(page, k=len(page))) /
                    statistics.median(draw.choices(plain, k=len(plain))) for _ in range(rounds))
    return ratios[int(0.025 * rounds)], ratios[int(0.975 * rounds) - 1]


def load_average():
    return "/".join(f"{value:.1f}" for value in os.getloadavg())


def main():
    site = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 7
    # The first click once the page is idle, with and without its warm-up: fewer visits.
    idle_runs = int(sys.argv[3]) if len(sys.argv) > 3 else max(3, runs // 5)
    print(f"load average (1/5/15 min) at the start: {load_average()}")
    with tempfile.TemporaryDirectory(prefix="pyramide-plain-page-") as plain, \
            tempfile.TemporaryDirectory(prefix="pyramide-cold-page-") as cold:
        plain_site(site, plain)
        cold_site(site, cold)
        # Warm-up: the disk cache of the system, not of the browser.
        one_visit(site)
        one_visit(plain, service_worker=False)
        times, clicks, transfers, marks = {}, {}, [], {}
        for run in range(runs):
            for name, screen, throttle in SETTINGS:
                # Each pair in the other order than the one before.
                order = ("page", "plain") if run % 2 == 0 else ("plain", "page")
                for which in order:
                    (answered_ms, click_ms), sent, page_marks = one_visit(
                        site if which == "page" else plain, screen, throttle, service_worker=which == "page",
                        marks=True)
                    times.setdefault(name, {}).setdefault(which, []).append(answered_ms)
                    clicks.setdefault(name, {}).setdefault(which, []).append(click_ms)
                    page_marks["answer"] = answered_ms
                    marks.setdefault(name, {}).setdefault(which, []).append(page_marks)
                    if screen and which == "page":
                        transfers.append(sent)
        idle_clicks = {}
        for run in range(idle_runs):
            for name, screen, throttle in SETTINGS:
                order = ("page", "cold") if run % 2 == 0 else ("cold", "page")
                for which in order:
                    (_, click_ms), _, _ = one_visit(site if which == "page" else cold, screen, throttle,
                                                    when=WHEN_IDLE)
                    idle_clicks.setdefault(name, {}).setdefault(which, []).append(click_ms)
    print(f"load average (1/5/15 min) at the end: {load_average()}")
    script = os.path.getsize(os.path.join(site, "pyramide.js"))
    print(f"script, the WebAssembly inside: {script} bytes ({script / 1024:.1f} KiB) uncompressed")
    totals = [sum(sent.values()) for sent in transfers]
    print(f"first visit on a phone, all bytes served: median {statistics.median(totals)} bytes "
          f"(min {min(totals)}, max {max(totals)}), requests per path in the last run:")
    for path, size in sorted(transfers[-1].items()):
        print(f"  {path}: {size}")
    print(f"navigation to the first answered \"Berechnen\", medians of {runs} alternating visits each:")
    print("| Setting | Page (ms) | Plain page (ms) | Ratio | 95 % interval |")
    print("|---|---|---|---|---|")
    for name, measured in times.items():
        page, plain_ms = statistics.median(measured["page"]), statistics.median(measured["plain"])
        low, high = ratio_interval(measured["page"], measured["plain"])
        print(f"| {name} | {page:.0f} ({min(measured['page']):.0f} to {max(measured['page']):.0f}) | "
              f"{plain_ms:.0f} ({min(measured['plain']):.0f} to {max(measured['plain']):.0f}) | "
              f"{page / plain_ms:.2f}x | {low:.2f}x to {high:.2f}x |")
    print(f"click to answer in ms, median (quartiles; min to max): the press as soon as the page is ready "
          f"({runs} visits), and once it is idle ({idle_runs} visits, with and without the page's warm-up):")
    print("| Setting | Page, at once | Plain page, at once | Page, idle | Page without warm-up, idle |")
    print("|---|---|---|---|---|")
    for name in times:
        print(f"| {name} | {spread(clicks[name]['page'])} | {spread(clicks[name]['plain'])} | "
              f"{spread(idle_clicks[name]['page'])} | {spread(idle_clicks[name]['cold'])} |")
    print("where the two differ, medians in ms: the script's start, and from there to the answer:")
    print("| Setting | Script arrived: page / plain | Script started | Start to answer |")
    print("|---|---|---|---|")
    for name, pages in marks.items():
        def median(which, key):
            return statistics.median(v[key] for v in pages[which] if v.get(key) is not None)

        def in_script(which):
            return statistics.median(v["answer"] - v["script"] for v in pages[which])

        print(f"| {name} | {median('page', 'script arrived'):.0f} / {median('plain', 'script arrived'):.0f} | "
              f"{median('page', 'script'):.0f} / {median('plain', 'script'):.0f} | "
              f"{in_script('page'):.0f} / {in_script('plain'):.0f} |")
    print("the page's marks, ms since navigation start, medians:")
    for name, pages in marks.items():
        visits = pages["page"]
        keys = sorted(visits[0], key=lambda key: statistics.median(v[key] for v in visits if v.get(key) is not None))
        print(f"  {name}: " + ", ".join(
            f"{key} {statistics.median(v[key] for v in visits if v.get(key) is not None):.0f}" for key in keys))


if __name__ == "__main__":
    main()
