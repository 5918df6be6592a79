# SPDX-License-Identifier: MIT
# The built page served on 127.0.0.1 and opened in headless Chromium or in WebKitGTK, for the
# tests and the measurements.
import contextlib
import functools
import http.server
import os
import shutil
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

CHROMIUM = shutil.which("chromium") or "/usr/bin/chromium"
CHROMEDRIVER = shutil.which("chromedriver") or "/usr/bin/chromedriver"
WEBKITDRIVER = shutil.which("WebKitWebDriver") or "/usr/bin/WebKitWebDriver"
MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
PHONE_AGENT = ("Mozilla/5.0 (Linux; Android 13; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) "
               "Chrome/120.0.0.0 Mobile Safari/537.36")


class _Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".webmanifest": "application/manifest+json",
        ".svg": "image/svg+xml",
    }

    def log_message(self, *args):
        pass

    def copyfile(self, source, outputfile):
        data = source.read()
        outputfile.write(data)
        path = self.path.split("?")[0]
        self.server.bytes_sent[path] = self.server.bytes_sent.get(path, 0) + len(data)


class SiteServer:
    """Serves `folder` on a free port of 127.0.0.1 until stopped."""

    def __init__(self, folder):
        handler = functools.partial(_Handler, directory=folder)
        self._server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self._server.bytes_sent = {}  # body bytes per path, for the measurements
        self._thread = threading.Thread(target=self._server.serve_forever, daemon=True)
        self._thread.start()
        self.url = f"http://127.0.0.1:{self._server.server_address[1]}/"

    @property
    def bytes_sent(self):
        return self._server.bytes_sent

    def stop(self):
        self._server.shutdown()
        self._server.server_close()
        self._thread.join()


class WebKitBrowser:
    """WebKitGTK's MiniBrowser driven by WebKitWebDriver, in the X display of DISPLAY, its
    language set to `language` through the environment."""

    def __init__(self, language):
        locale = language.replace("-", "_") + ".UTF-8"
        options = webdriver.WebKitGTKOptions()
        options.binary_location = MINIBROWSER
        options.add_argument("--automation")
        # This Selenium starts the driver with the environment of this process only.
        saved = dict(os.environ)
        os.environ.update({"LANG": locale, "LC_ALL": locale, "LANGUAGE": language.replace("-", "_")})
        try:
            self.driver = webdriver.WebKitGTK(executable_path=WEBKITDRIVER, options=options)
        finally:
            os.environ.clear()
            os.environ.update(saved)

    def open(self, url, timeout=30):
        self.driver.get(url)
        self.wait_ready(timeout)

    def wait_ready(self, timeout=30):
        WebDriverWait(self.driver, timeout).until(
            lambda d: d.execute_script("return document.body.dataset.ready === 'true'"))
        # The first screenshot can otherwise show the page before its first paint.
        self.driver.execute_async_script("requestAnimationFrame(() => requestAnimationFrame(arguments[0]))")

    def element(self, element_id):
        return self.driver.find_element(By.ID, element_id)

    def quit(self):
        with contextlib.suppress(Exception):
            self.driver.quit()


class Browser:
    """Headless Chromium with a fresh profile, its language set to `language`; with
    `console_log`, every console message Chromium shows goes to that file, its own notices and
    refusals included ("CONSOLE" lines)."""

    def __init__(self, language, console_log=None):
        self._profile = tempfile.mkdtemp(prefix="pyramide-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for flag in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--window-size=800,600", f"--user-data-dir={self._profile}", f"--lang={language}"):
            options.add_argument(flag)
        if console_log:
            options.add_argument("--enable-logging=stderr")
            options.add_argument("--v=0")
        options.add_experimental_option("prefs", {"intl.accept_languages": language})
        service = Service(CHROMEDRIVER, log_path=console_log,
                          service_args=["--enable-chrome-logs"] if console_log else None)
        self.driver = webdriver.Chrome(service=service, options=options)
        self.driver.execute_cdp_cmd("Emulation.setFocusEmulationEnabled", {"enabled": True})

    def emulate(self, width, height, touch):
        """A screen of `width` x `height` CSS pixels: with `touch` a phone or tablet (mobile
        viewport, three device pixels to the CSS pixel, fingers instead of a mouse), else a
        desktop. Takes effect at once, as a rotation or a resized browser window does."""
        portrait = height >= width
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 3 if touch else 1, "mobile": touch,
            "screenOrientation": {"type": "portraitPrimary" if portrait else "landscapePrimary",
                                  "angle": 0 if portrait else 90},
        })
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                    {"enabled": touch, "maxTouchPoints": 5 if touch else 1})
        self.driver.execute_cdp_cmd("Emulation.setUserAgentOverride", {"userAgent": PHONE_AGENT if touch else ""})

    def touch(self, *points, hold=0.0, frames=False):
        """A finger down at the first point, moved through the others and lifted after `hold`
        seconds; points in CSS pixels of the viewport. With `frames`, the page draws a frame
        after each step before the next."""
        dispatch = functools.partial(self.driver.execute_cdp_cmd, "Input.dispatchTouchEvent")
        (x, y), rest = points[0], points[1:]
        dispatch({"type": "touchStart", "touchPoints": [{"x": x, "y": y, "id": 1}]})
        for x, y in rest:
            if frames:
                self.driver.execute_async_script("requestAnimationFrame(() => requestAnimationFrame(arguments[0]))")
            dispatch({"type": "touchMove", "touchPoints": [{"x": x, "y": y, "id": 1}]})
        if hold:
            time.sleep(hold)
        dispatch({"type": "touchEnd", "touchPoints": []})

    def grant_clipboard(self, origin):
        self.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": origin.rstrip("/"),
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"],
        })

    def open(self, url, timeout=20):
        """Loads the page and waits until the calculator answers."""
        self.driver.get(url)
        self.wait_ready(timeout)

    def wait_ready(self, timeout=20):
        WebDriverWait(self.driver, timeout).until(
            lambda d: d.execute_script("return document.body.dataset.ready === 'true'"))

    def element(self, element_id):
        return self.driver.find_element(By.ID, element_id)

    def quit(self):
        with contextlib.suppress(Exception):
            self.driver.quit()
        shutil.rmtree(self._profile, ignore_errors=True)
