# SPDX-License-Identifier: MIT
# The browser's console in headless Chromium and in WebKitGTK (Firefox's is in firefox_test.js):
# no message about the page's own files at load, after a command, with the error dialog and
# offline, whether the page wrote it or the browser did (a notice, a deprecation, a refusal of
# the Content-Security-Policy); and no `securitypolicyviolation` event.
# Usage: console_test.py SITE_FOLDER [unittest options], with DISPLAY set (xvfb-run).
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

from browser import Browser, SiteServer, WebKitBrowser

SITE = None
# Kept from the page's start on where the engine lets a script run before the page's own
# (Chromium), else from its load on: the refusals of its policy, and what it writes to the console.
WATCH = """
if (!window.pageProblems) {
  window.pageProblems = [];
  document.addEventListener('securitypolicyviolation',
                            (e) => pageProblems.push(`refused: ${e.violatedDirective} ${e.blockedURI}`));
  for (const level of ['error', 'warn']) {
    const write = console[level].bind(console);
    console[level] = (...args) => { pageProblems.push(`${level}: ${args.join(' ')}`); write(...args); };
  }
}
"""


class ConsoleChecks:
    """The visit whose console is read, for a test case with `open_browser(console_log)`."""

    def setUp(self):
        self.server = SiteServer(SITE)
        self.addCleanup(lambda: self.server.stop())
        self.origin = self.server.url.rstrip("/")
        folder = tempfile.mkdtemp(prefix="pyramide-console-")
        self.addCleanup(shutil.rmtree, folder, True)
        self.log = os.path.join(folder, "console.log")
        open(self.log, "w").close()
        self.browser = self.open_browser(self.log)
        self.addCleanup(self.browser.quit)
        self.driver = self.browser.driver

    def wait_for(self, script, timeout=20):
        WebDriverWait(self.driver, timeout).until(lambda d: d.execute_script(script))

    def command(self, edge, height):
        for field, text in (("e_kante", edge), ("e_hoehe", height)):
            element = self.browser.element(field)
            element.clear()
            element.send_keys(text)
        self.browser.element("b_berechnen").click()

    def page_messages(self):
        """The console's lines that name the page's address."""
        with open(self.log, encoding="utf-8", errors="replace") as log:
            return [line.strip() for line in log if "CONSOLE" in line and self.origin in line]

    def visit(self):
        self.browser.open(self.server.url)
        self.driver.execute_script(WATCH)
        self.command("6", "4")
        self.wait_for("return document.getElementById('c15').textContent !== ''")
        self.command("abc", "1")
        self.wait_for("return document.getElementById('error_box').open")
        self.browser.element("error_ok").send_keys(Keys.ENTER)
        self.wait_for("return !document.getElementById('error_box').open")
        self.wait_for("return navigator.serviceWorker.controller !== null")
        problems = self.driver.execute_script("return window.pageProblems")
        self.server.stop()
        try:
            self.browser.open(self.server.url)
            self.driver.execute_script(WATCH)
            self.command("6", "4")
            self.wait_for("return document.getElementById('c15').textContent !== ''")
            problems += self.driver.execute_script("return window.pageProblems")
        finally:
            self.server = SiteServer(SITE)
        return problems

    def test_nothing_about_the_page(self):
        self.assertEqual(self.visit(), [])
        self.assertEqual(self.page_messages(), [])

    def test_a_refused_picture_is_seen(self):
        # What the test above reads: a picture from elsewhere, which the page's policy refuses.
        self.browser.open(self.server.url)
        self.driver.execute_script(WATCH)
        self.driver.execute_script(
            "const image = document.createElement('img'); image.src = 'http://127.0.0.2:9/x.png';"
            "document.body.append(image);")
        self.wait_for("return window.pageProblems.length > 0")
        if self.engine_log:
            WebDriverWait(self.driver, 20).until(lambda _: self.page_messages())


class ChromiumConsole(ConsoleChecks, unittest.TestCase):
    # Chromium's own messages too: its notices, deprecations and refusals.
    engine_log = True

    def open_browser(self, console_log):
        browser = Browser("de-DE", console_log=console_log)
        browser.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": WATCH})
        return browser


class WebKitConsole(ConsoleChecks, unittest.TestCase):
    # The driver's MiniBrowser writes none of its console (its automation view takes no settings
    # from the command line): what the page writes and what its policy refuses from its load on.
    engine_log = False

    def open_browser(self, console_log):
        return WebKitBrowser("de-DE")


class WebKitEngineConsole(unittest.TestCase):
    """WebKit's own messages as well, from a WebKitGTK view that writes its console to its
    standard error (webkit_console.py)."""

    def console(self, *options):
        helper = subprocess.run([sys.executable, os.path.join(os.path.dirname(__file__), "webkit_console.py"),
                                 SITE, *options], capture_output=True, text=True, errors="replace", timeout=120,
                                env={**os.environ, "LANG": "de_DE.UTF-8", "LC_ALL": "de_DE.UTF-8",
                                     "LANGUAGE": "de_DE"})
        self.assertEqual((helper.returncode, helper.stdout), (0, "visited\n"), helper.stderr)
        return [line.strip() for line in helper.stderr.splitlines() if "CONSOLE" in line]

    def test_nothing_about_the_page(self):
        self.assertEqual(self.console(), [])

    def test_a_refused_picture_is_seen(self):
        refused = [line for line in self.console("--refused-picture") if "http://127.0.0.2:9/x.png" in line]
        self.assertEqual(len(refused), 1, refused)


if __name__ == "__main__":
    SITE = sys.argv.pop(1)
    unittest.main()
