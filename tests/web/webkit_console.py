# SPDX-License-Identifier: MIT
# The console visit in a WebKitGTK view of this process's own, which, unlike the MiniBrowser that
# WebKitWebDriver starts, takes the setting that writes every console message out: WebKit's own
# (its refusals, notices, deprecations) as well as the page's, as "CONSOLE ..." lines on the
# standard error of its web process, which it shares with this one. Serves SITE_FOLDER, visits
# it as console_test.py does (a command, the error dialog, the worker, then offline) and prints
# "visited"; with --refused-picture it adds a picture from elsewhere instead, which the page's
# policy refuses.
# Usage: webkit_console.py SITE_FOLDER [--refused-picture], with DISPLAY set.
import os
import sys
import tempfile
import time

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("WebKit2", "4.1")
from gi.repository import GLib, Gtk, WebKit2  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import SiteServer  # noqa: E402

COMMAND = """
for (const [id, text] of [['e_kante', arguments_[0]], ['e_hoehe', arguments_[1]]])
  document.getElementById(id).value = text;
document.getElementById('b_berechnen').click();
"""


class View:
    def __init__(self, data):
        manager = WebKit2.WebsiteDataManager(base_data_directory=os.path.join(data, "data"),
                                             base_cache_directory=os.path.join(data, "cache"))
        self.view = WebKit2.WebView.new_with_context(WebKit2.WebContext.new_with_website_data_manager(manager))
        self.view.get_settings().set_property("enable-write-console-messages-to-stdout", True)
        window = Gtk.Window()
        window.set_default_size(800, 600)
        window.add(self.view)
        window.show_all()

    def js(self, script):
        """The value of the script's last expression, as text."""
        answer = []
        self.view.evaluate_javascript(script, -1, None, None, None,
                                      lambda view, result: answer.append(view.evaluate_javascript_finish(result)))
        while not answer:
            GLib.MainContext.default().iteration(True)
        return answer[0].to_string()

    def wait_for(self, condition, timeout=20):
        deadline = time.monotonic() + timeout
        while self.js(f"Boolean({condition})") != "true":
            if time.monotonic() > deadline:
                sys.exit(f"webkit_console: timed out waiting for {condition}")
            GLib.MainContext.default().iteration(False)

    def open(self, url):
        self.view.load_uri(url)
        self.wait_for("document.body && document.body.dataset.ready === 'true'")

    def command(self, edge, height):
        self.js(f"(() => {{ const arguments_ = ['{edge}', '{height}']; {COMMAND} }})()")


def main():
    site = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="pyramide-webkit-console-") as data:
        server = SiteServer(site)
        url = server.url
        view = View(data)
        try:
            view.open(url)
            if "--refused-picture" in sys.argv:
                view.js("document.addEventListener('securitypolicyviolation', () => { window.refused = true; });"
                        "const image = document.createElement('img'); image.src = 'http://127.0.0.2:9/x.png';"
                        "document.body.append(image);")
                view.wait_for("window.refused")
            else:
                view.command("6", "4")
                view.wait_for("document.getElementById('c15').textContent !== ''")
                view.command("abc", "1")
                view.wait_for("document.getElementById('error_box').open")
                view.js("document.getElementById('error_ok').click()")
                view.wait_for("!document.getElementById('error_box').open")
                view.wait_for("navigator.serviceWorker.controller !== null")
                # Offline only once the document is in the worker's cache as the page sees it:
                # WebKit's cache storage lives in another process than the worker.
                view.js("window.documentCached = false; void (async () => {"
                        " while (!(await caches.match(location.href))) await new Promise((done) => setTimeout(done, 50));"
                        " window.documentCached = true; })()")
                view.wait_for("window.documentCached")
                server.stop()
                server = None
                view.open(url)
                view.command("6", "4")
                view.wait_for("document.getElementById('c15').textContent !== ''")
        finally:
            if server:
                server.stop()
    print("visited", flush=True)


if __name__ == "__main__":
    main()
