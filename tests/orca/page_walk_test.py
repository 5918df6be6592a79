# SPDX-License-Identifier: MIT
"""What Orca says for the web page in Chromium (its accessibility over AT-SPI), walked by
keyboard as in the Qt program's walk: the fields with their values, a computation, the grid with
its headers and range, where-am-I, the close button and the error dialog.

Usage: page_walk_test.py SITE_FOLDER"""

import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "web"))
from browser import SiteServer  # noqa: E402
from orca_session import wait_for  # noqa: E402
from orca_walk import STEP_SECONDS, OrcaWalk  # noqa: E402

SITE = None
NUMBER = r"36[.,]00"


class PageWalk(OrcaWalk):
    def test_walk(self):
        server = SiteServer(SITE)
        self.addCleanup(server.stop)
        profile = tempfile.mkdtemp(dir=self.session.root)
        self.start(["chromium", "--no-sandbox", "--force-renderer-accessibility", "--no-first-run",
                    "--no-default-browser-check", "--disable-gpu", "--user-data-dir=" + profile,
                    "--lang=de-DE", "--window-size=1000,800", server.url])

        # Start: the height field with its name and its "0".
        words = self.hear(r"Höhe h Eingabefeld 0\b", "the height field with its value at start")
        self.type("4")
        self.key("Tab")
        self.hear(r"Grundkante a Eingabefeld 0\b", "Tab to the edge field")
        self.type("6")
        self.key("Tab")
        self.hear(r"^Berechnen Druckknopf", "Tab to Berechnen")

        # The status region tells the result; the focus stays.
        self.key("Return")
        words = self.hear(r"Grundfläche, " + NUMBER, "the status after Berechnen")
        self.assertIn("Lösungen berechnet", self.joined(words))

        self.key("Tab")
        self.hear(r"^Close Druckknopf", "Tab to the close button")
        self.hear(r"Schließen", "the close button's German description")

        # Into the grid: its name as the desktop programs give it, the current cell with its row
        # header.
        self.key("Tab")
        words = self.hear(r"^" + NUMBER, "Tab into the grid")
        self.assertRegex(self.joined(words),
                         r"Ergebnistabelle\. \| Tabelle mit 6 Zeilen 2 Spalten.*Grundfläche\. \| " + NUMBER)

        self.key("Down")
        self.hear(r"^15[.,]00", "Down")
        self.key("shift+Down")
        words = self.hear(r"Seitenfläche bis Mantelfläche ausgewählt", "Shift+Down, the range")
        self.assertRegex(self.joined(words), r"60[.,]00")

        self.key("KP_Enter")
        words = self.hear(r"Zeile 4 von 6", "where-am-I")
        self.assertRegex(self.joined(words), r"Lösung:.*Mantelfläche.*60[.,]00")

        # The error path.
        self.key("Tab")
        self.hear(r"Höhe h", "Tab round to the height field")
        self.key("Tab")
        self.hear(r"Grundkante a", "Tab to the edge field again")
        self.type("abc")
        self.key("Tab")
        self.hear(r"^Berechnen Druckknopf", "Tab to Berechnen again")
        self.key("Return")
        words = self.hear(r"Press Cancel to kill the program", "the error dialog")
        self.assertRegex(self.joined(words), r'"abc" is an invalid float\..*Press OK to ignore')
        error_text = wait_for(lambda: [line for line in self.probe("Chromium").splitlines()
                                       if "is an invalid float" in line and "\t" in line], STEP_SECONDS,
                              "the error text over AT-SPI")
        self.assertIn("en", [line.split("\t")[2] for line in error_text], error_text)
        self.assert_logged("Close Druckknopf", "Seitenfläche bis Mantelfläche ausgewählt", "Lösung:")


if __name__ == "__main__":
    SITE = sys.argv.pop(1)
    unittest.main(verbosity=2)
