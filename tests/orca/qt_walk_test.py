# SPDX-License-Identifier: MIT
"""What Orca says for the Qt program, walked by keyboard as a blind user would: the fields with
their values, a computation, the table with its headers and range, where-am-I, the close
button and the error box. Orca runs in German; each step waits for the words it causes.

Usage: qt_walk_test.py PYRAMIDE"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_walk import STEP_SECONDS, OrcaWalk  # noqa: E402
from orca_session import wait_for  # noqa: E402

PROGRAM = None


class QtWalk(OrcaWalk):
    def assert_name_before_value(self, words, name, value):
        """Nothing of the field is said before its name; the value follows it, selected."""
        texts = [text for language, text in words]
        named = next(index for index, text in enumerate(texts) if text.startswith(name + " Text"))
        self.assertFalse([text for text in texts[:named] if text.startswith(value)], texts)
        self.assertEqual(texts[named + 1], value + " ausgewählt.", texts)

    def test_walk(self):
        self.start([PROGRAM])
        # Start: the window is a frame; the height field is read with its name and its "0".
        self.hear(r"^Pyramidenberechnung Rahmen", "the window at start")
        words = self.hear(r"^0\b", "the height field's value at start")
        self.assertIn("Höhe h", self.joined(words))

        self.type("4")
        self.key("Tab")
        # The name first, then the value, «ausgewählt» once.
        words = self.hear(r"Grundkante a", "Tab to the edge field")
        words += self.hear(r"^0\b", "the edge field's value")
        self.assert_name_before_value(words, "Grundkante a", "0")
        self.type("6")
        self.key("Tab")
        self.hear(r"^Berechnen Druckknopf", "Tab to Berechnen")

        # The result is told without moving the focus.
        self.key("Return")
        words = self.hear(r"36,00", "the announcement after Berechnen")
        self.assertIn("Lösungen berechnet", self.joined(words))

        # Label in name: the caption the screen shows.
        self.key("Tab")
        words = self.hear(r"Druckknopf", "Tab to the close button")
        self.assertRegex(self.joined(words), r"^Close Druckknopf")
        words = self.hear(r"Schließen", "the close button's German description")

        # Into the table: the current cell with its row header.
        self.key("Tab")
        words = self.hear(r"^36,00", "Tab into the table")
        self.assertRegex(self.joined(words), r"Tabelle.*Grundfläche\. \| 36,00")
        self.assertNotRegex(self.joined(words), r"^\d\b|\| \d\.")

        self.key("Down")
        words = self.hear(r"^15,00", "Down")
        self.assertIn("Seitenfläche", self.joined(words))

        self.key("shift+Down")
        words = self.hear(r"Seitenfläche bis Mantelfläche ausgewählt", "Shift+Down, the range")
        self.assertIn("60,00", self.joined(words))

        # Where am I (the keypad's Enter): the column header is "Lösung:", the row's label.
        self.key("KP_Enter")
        words = self.hear(r"Zeile 4 von 6", "where-am-I")
        self.assertRegex(self.joined(words), r"Lösung:.*Mantelfläche.*60,00")

        # The drawing is an image with its name; the error text will be marked English.
        tree = self.probe("pyramide")
        self.assertRegex(tree, r"(?m)^image\tZeichnung der Pyramide\t")
        self.assertRegex(tree, r"(?m)^frame\tPyramidenberechnung\t")

        # The error path.
        self.key("Tab")
        words = self.hear(r"^4 ausgewählt", "Tab round to the height field")
        self.assert_name_before_value(words, "Höhe h", "4")
        self.key("Tab")
        self.hear(r"Grundkante a", "Tab to the edge field again")
        self.type("abc")
        self.key("Tab")
        self.hear(r"^Berechnen Druckknopf", "Tab to Berechnen again")
        self.key("Return")
        words = self.hear(r"Press Cancel to kill the program", "the error box")
        self.assertRegex(self.joined(words), r'"abc" is an invalid float\..*Press OK to ignore and risk data corruption\.')
        error_text = wait_for(lambda: [line for line in self.probe("pyramide").splitlines()
                                       if "is an invalid float" in line], STEP_SECONDS,
                              "the error text over AT-SPI")
        self.assertEqual(error_text[0].split("\t")[2], "en", error_text)
        self.assert_logged("Close Druckknopf", "Seitenfläche bis Mantelfläche ausgewählt", "Lösung:")

        self.key("Return")
        self.hear(r"Berechnen Druckknopf", "OK, back in the window")
        # Closed by a click: a key that ends the program leaves Qt's copy of its release behind,
        # still waiting for the screen reader's answer, which LeakSanitizer would report.
        close = [line.split("\t") for line in self.probe("pyramide").splitlines()
                 if line.startswith("push button\tClose\t")][0]
        x, y, width, height = (int(part) for part in close[3].split(","))
        self.click(x + width // 2, y + height // 2)
        self.assertEqual(self.program.wait(timeout=STEP_SECONDS), 0, self.program_error_text())

    def test_task_dialog(self):
        """The dialog for other given quantities: its choices and fields by their names, the
        message line said when it appears, the results with the quantity of each row."""
        self.start([PROGRAM])
        self.hear(r"^Pyramidenberechnung Rahmen", "the window at start")
        self.hear(r"^0\b", "the height field at start")
        self.key("Tab", "Tab", "Tab", "Tab")
        self.hear(r"Tabelle", "Tab into the table")
        # The menu opens with no item current; Down makes the first that can be chosen current.
        self.key("Menu")
        self.key("Down")
        self.hear(r"Aufgabe mit anderen Angaben", "the table's menu")
        self.key("Return")
        # Orca speaks "1." apart from the rest of the name.
        words = self.hear(r"Angabe: Größe Kombinationsfeld", "the dialog's first choice")
        self.assertRegex(self.joined(words), r"Pyramide aus zwei Angaben Dialog.*1\. \|  ?Angabe: Größe")
        self.type("O")
        self.hear(r"O – Oberfläche", "O typed into the choice")
        self.key("Tab")
        self.hear(r"Wert von O", "the first value field by its quantity")
        self.type("96")
        self.key("Tab")
        words = self.hear(r"Angabe: Größe Kombinationsfeld", "the second choice")
        self.assertIn("2.", self.joined(words))
        self.type("V")
        self.hear(r"V – Volumen", "V typed into the choice")
        self.key("Tab")
        self.hear(r"Wert von V", "the second value field")
        self.type("500")
        self.key("Return")
        self.hear(r"Das Volumen V darf höchstens", "the message line, said when it appears")
        self.key("ctrl+a")
        self.type("48")
        self.key("Return")
        # Into the results by a click on the first value, once it is there: Tab's way there
        # passes sixteen controls, whose words Orca may still be saying when the next key comes.
        def first_value():
            cells = [line.split("\t") for line in self.probe("pyramide").splitlines()
                     if line.startswith("table cell\t3,46\t")]
            return cells[0] if cells else None
        cell = wait_for(first_value, STEP_SECONDS, "the results over AT-SPI")
        x, y, width, height = (int(part) for part in cell[3].split(","))
        self.click(x + width // 2, y + height // 2)
        # Orca reads a row whole when it is entered: its quantity, then its values.
        words = self.hear(r"^3,46", "the first result cell")
        self.assertRegex(self.joined(words), r"Ergebnisse der Aufgabe.*a – Grundkante\. \| 3,46")
        self.key("Down")
        words = self.hear(r"^12,00", "Down to the next quantity")
        self.assertRegex(self.joined(words), r"h – Höhe\. \| 12,00")
        # Along the row only the column header is new; where-am-I names both headers.
        self.key("Right")
        words = self.hear(r"Spaltenkopf 4,00", "Right to the second solution")
        self.assertRegex(self.joined(words), r"2\. \|\s+Lösung Spaltenkopf 4,00")
        self.key("KP_Enter")
        words = self.hear(r"Zeile 3 von 12", "where-am-I in the results")
        self.assertRegex(self.joined(words), r"2\. \|\s+Lösung\. \| h – Höhe\. \| Tabellenzelle\. \| 4,00")
        self.key("Escape")
        self.hear(r"Tabelle|Pyramidenberechnung", "back in the main window")


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main(verbosity=2)
