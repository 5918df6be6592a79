#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Black-box tests of the dialog «Pyramide aus zwei Angaben» in pyramide.exe, with gui_test.py's
# harness (Xvfb, openbox, xdotool, window_probe.exe, the +seh trace): opened from the table's
# menu by keyboard and mouse, a pair typed and computed with Enter, the results read from the
# list view, the worked solution compared with pyramide-aufgabe's output, every refusal on the
# message line, Escape, and the main window as it was.
# Usage: task_dialog_gui_test.py PYRAMIDE_EXE WINDOW_PROBE_EXE [unittest arguments]; the
# environment names the command-line program in PYRAMIDE_AUFGABE.
import os
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gui_test  # noqa: E402
from gui_test import APPLICATION_TITLE, SECONDS, T_AUSGABE, TITLE, WORKED_6_4, ProgramTest, run, until  # noqa: E402

DIALOG = "Pyramide aus zwei Angaben"
# The dialog's controls, as src/win32/resource_ids.h numbers them.
CHOICES, VALUES, UNIT = (202, 205), (203, 206), 208
COMPUTE, COPY, CLOSE, MESSAGE, RESULTS = 210, 211, 2, 212, 213
# The check boxes of «Gesucht», one per quantity in the results' order.
QUANTITIES = ["a", "h", "hₐ", "s", "d", "G", "S", "M", "O", "V", "α", "β", "γ"]
SOUGHT = {symbol: 220 + i for i, symbol in enumerate(QUANTITIES)}

# O = 96, V = 48: the 6 x 4 pyramid and a tall one.
TWO_PYRAMIDS = ["Größe|1. Lösung|2. Lösung",
                "a – Grundkante|3,46|6,00",
                "h – Höhe|12,00|4,00",
                "hₐ – Seitenhöhe|12,12|5,00",
                "s – Seitenkante|12,25|5,83",
                "d – Diagonale der Grundfläche|4,90|8,49",
                "G – Grundfläche|12,00|36,00",
                "S – Seitenfläche|21,00|15,00",
                "M – Mantelfläche|84,00|60,00",
                "α – Neigungswinkel der Seitenflächen|81,79°|53,13°",
                "β – Neigungswinkel der Seitenkanten|78,46°|43,31°",
                "γ – Winkel an der Spitze einer Seitenfläche|16,26°|61,93°"]


def unescaped(line):
    """A probe's line with its \\r, \\n and \\t written out."""
    return line.replace("\\r", "\r").replace("\\n", "\n").replace("\\t", "\t")


class DialogTest(ProgramTest):
    def command_line(self, program, *arguments):
        """pyramide-aufgabe's standard output for `arguments`, as bytes decoded, under the
        program's locale."""
        answer = subprocess.run(["wine", os.environ["PYRAMIDE_AUFGABE"], *arguments], env=program.env,
                                capture_output=True, timeout=SECONDS, check=True)
        return answer.stdout.decode("utf-8")

    # The table's menu.
    def wait_for_menu(self, program):
        self.assertNotEqual(until(lambda: program.probe("menu"), lambda items: bool(items)), [], "no menu")

    def open_by_keyboard(self, program):
        program.tab_to(T_AUSGABE)
        program.keys("shift+F10")
        self.wait_for_menu(program)
        program.keys("a")
        return self.wait_for_dialog(program)

    def open_by_mouse(self, program):
        run("xdotool", "mousemove", "--window", program.window, "525", "205", "click", "3")
        rect = until(lambda: program.ask_probe("menurect"), lambda answer: answer.returncode == 0)
        left, top, right, bottom = map(int, rect.stdout.split())
        # «Aufgabe mit anderen Angaben…» is the last item but one: four items of one height,
        # a separator of half of it, inside a thin frame.
        item = (bottom - top - 6) / 4.5
        run("xdotool", "mousemove", str((left + right) // 2), str(int(bottom - 3 - 1.5 * item)), "click", "1")
        return self.wait_for_dialog(program)

    def wait_for_dialog(self, program):
        dialog = program.wait_for_window(DIALOG)
        self.assertEqual(until(lambda: self.focus(program), CHOICES[0]), CHOICES[0])
        return dialog

    def dialog_gone(self, program):
        return until(lambda: run("xdotool", "search", "--onlyvisible", "--name", f"^{DIALOG}$",
                                 check=False).stdout.strip(), "") == ""

    # The dialog's state, read inside Wine.
    def focus(self, program):
        lines = program.probe("focus", DIALOG)
        return int(lines[0].split("|")[1]) if lines and lines[0] != "none" else None

    def text(self, program, identifier):
        for line in program.probe("texts", DIALOG):
            fields = line.split("|")
            if int(fields[1]) == identifier:
                return fields[2]
        raise AssertionError(f"no control {identifier} in the dialog")

    def shown(self, program):
        return {int(line.split("|")[1]) for line in program.probe("texts", DIALOG)}

    def disabled(self, program):
        return {int(line) for line in program.probe("disabled", DIALOG)}

    def results(self, program):
        return program.probe("listview", DIALOG, str(RESULTS))

    def results_become(self, program, rows):
        return until(lambda: self.results(program), rows)

    def give(self, program, row, symbol, value):
        """From the focus on row `row`'s choice: the quantity picked by typing its symbol, Tab,
        the value typed over the field's selected text; the focus stays in the field."""
        choice = CHOICES[row]
        self.assertEqual(self.focus(program), choice)
        for _ in range(3):
            if self.text(program, choice).startswith(symbol + " "):
                break
            program.keys(symbol)
            until(lambda: self.text(program, choice).startswith(symbol + " "), True)
        self.assertTrue(self.text(program, choice).startswith(symbol + " "))
        program.keys("Tab")
        self.assertEqual(until(lambda: self.focus(program), VALUES[row]), VALUES[row])
        program.type(value) if value else program.keys("BackSpace")
        self.assertEqual(until(lambda: self.text(program, VALUES[row]), value), value)

    def give_pair(self, program, first, second):
        """Both rows from the focus on the first choice, then Enter in the second field."""
        self.give(program, 0, *first)
        program.keys("Tab")
        self.give(program, 1, *second)
        program.keys("Return")

    def tab_to_copy(self, program):
        """From the second field along the reading order to «Rechenweg kopieren»."""
        offered = [SOUGHT[q] for q in QUANTITIES if SOUGHT[q] in self.shown(program)]
        for expected in [UNIT] + offered + [COMPUTE, COPY]:
            program.keys("Tab")
            self.assertEqual(until(lambda: self.focus(program), expected), expected)

    def copy_worked_solution(self, program):
        self.tab_to_copy(program)
        program.probe("setclipboard", "vorher")
        program.keys("space")
        copied = until(program.clipboard, lambda text: text not in (None, ["vorher"]))
        self.assertEqual(len(copied), 1)
        return unescaped(copied[0])

    # The main window's fields, the table's cells and its worked solution.
    def main_window(self, program):
        fields = [line.split("|")[:3] for line in program.probe("texts", TITLE)]
        cells = program.solutions()
        program.probe("setclipboard", "vorher")
        program.keys("shift+F10")
        self.wait_for_menu(program)
        program.keys("r")
        until(lambda: program.probe("menu"), [])
        # A message sent to the window is answered once the menu's command is done.
        program.probe("texts", TITLE)
        worked = program.clipboard()
        return fields, cells, worked

    @staticmethod
    def ink(left, top, width, height):
        """(background, text): the commonest colour of a screen box and the one farthest from it."""
        raw = subprocess.run(["import", "-window", "root", "-crop", f"{width}x{height}+{left}+{top}", "-depth", "8",
                              "rgb:-"], capture_output=True, check=True, timeout=SECONDS).stdout
        counts = {}
        for i in range(0, len(raw) - 2, 3):
            colour = tuple(raw[i:i + 3])
            counts[colour] = counts.get(colour, 0) + 1
        background = max(counts, key=counts.get)
        return background, max(counts, key=lambda colour: gui_test.contrast(colour, background))

    def screen_box(self, program, dialog, identifier, inset):
        """A control's rectangle on the screen, `inset` pixels inside its edges."""
        geometry = run("xwininfo", "-id", dialog).stdout
        x, y = [int(line.split(":")[1]) for line in geometry.splitlines()
                if line.strip().startswith(("Absolute upper-left X", "Absolute upper-left Y"))]
        left, top, right, bottom = map(int, program.probe("rect", DIALOG, str(identifier))[0].split())
        return x + left + inset, y + top + inset, right - left - 2 * inset, bottom - top - 2 * inset

    def assertNoErrorBox(self, program):
        self.assertTrue(program.running())
        self.assertNotEqual(program.ask_probe("box", APPLICATION_TITLE).returncode, 0, "an error box is up")


class TaskDialogOpening(DialogTest):
    def test_keyboard_opens_it_enter_computes_and_the_copy_is_the_command_lines(self):
        program = self.compute(self.locale, "6", "4")
        before = self.main_window(program)
        dialog = self.open_by_keyboard(program)
        self.assertEqual([self.text(program, c) for c in CHOICES + (UNIT,)],
                         ["a – Grundkante", "h – Höhe", "ohne"])
        self.assertEqual([self.text(program, v) for v in VALUES], ["", ""])
        self.assertIn(COPY, self.disabled(program))
        self.assertEqual(self.results(program), ["Größe|Lösung"])
        # The given two are not offered as sought.
        self.assertNotIn(SOUGHT["a"], self.shown(program))
        self.assertIn(SOUGHT["O"], self.shown(program))

        # Typing a symbol picks the item that begins with it, case and all; again, the next one.
        for key, item in [("S", "S – Seitenfläche"), ("s", "s – Seitenkante"), ("h", "h – Höhe"),
                          ("h", "hₐ – Seitenhöhe"), ("h", "h – Höhe")]:
            program.keys(key)
            self.assertEqual(until(lambda: self.text(program, CHOICES[0]), item), item)
        self.give_pair(program, ("O", "96"), ("V", "48"))
        self.assertEqual(self.results_become(program, TWO_PYRAMIDS), TWO_PYRAMIDS)
        # Every check box offered shows its text on the screen, after the boxes have moved.
        for symbol in QUANTITIES:
            if SOUGHT[symbol] in self.shown(program):
                with self.subTest(sought=symbol):
                    background, text = self.ink(*self.screen_box(program, dialog, SOUGHT[symbol], 1))
                    self.assertGreaterEqual(gui_test.contrast(text, background), 4.5, (background, text))
        self.assertEqual(self.focus(program), VALUES[1])
        self.assertEqual(self.text(program, MESSAGE), "")
        self.assertNotIn(COPY, self.disabled(program))
        self.assertEqual(set(self.shown(program)) & {SOUGHT["O"], SOUGHT["V"]}, set())
        program.screenshot("task-dialog-two-pyramids")

        expected = self.command_line(program, "O=96", "V=48")
        self.assertEqual(self.copy_worked_solution(program), expected.replace("\n", "\r\n"))
        # What X is offered has LF again: the command line's bytes.
        self.assertEqual(run("xclip", "-o", "-selection", "clipboard").stdout, expected)

        program.keys("Escape")
        self.assertTrue(self.dialog_gone(program))
        self.assertEqual(program.focus_becomes(T_AUSGABE), T_AUSGABE)
        self.assertEqual(self.main_window(program), before)
        self.assertNoErrorBox(program)

    def test_mouse_opens_it_rows_show_their_steps_and_ctrl_c_copies_the_selected_rows(self):
        program = self.start()
        before = self.main_window(program)
        dialog = self.open_by_mouse(program)
        self.give_pair(program, ("a", "6"), ("h", "4"))
        rows = self.results_become(program, lambda rows: len(rows) == 12)
        self.assertEqual(rows[:3], ["Größe|Lösung", "hₐ – Seitenhöhe|5,00", "s – Seitenkante|5,83"])
        self.assertEqual(rows[-1], "γ – Winkel an der Spitze einer Seitenfläche|61,93°")

        # The first row's tooltip: its step of the command line's worked solution.
        step = [line for line in self.command_line(program, "a=6", "h=4").splitlines()
                if line.startswith("Seitenhöhe")]
        left, top, right, bottom = map(int, program.probe("rect", DIALOG, str(RESULTS))[0].split())
        # Below the header (about 20 pixels), in the first row (about 14).
        x, y = (left + right) // 2, top + 27
        shown = []
        deadline = time.monotonic() + SECONDS
        while time.monotonic() < deadline and shown != step:
            run("xdotool", "mousemove", "--window", dialog, str(x), str(y - 3))
            time.sleep(0.1)
            run("xdotool", "mousemove", "--window", dialog, str(x), str(y))
            time.sleep(1)
            shown = program.probe("tooltip")
        self.assertEqual(shown, step)

        # A click selects the first row, Shift+Down adds the second.
        run("xdotool", "click", "1")
        program.keys("shift+Down")
        self.assertEqual(until(lambda: [r for r in self.results(program) if r.startswith("*")], lambda r: len(r) == 2),
                         ["*hₐ – Seitenhöhe|5,00", "*s – Seitenkante|5,83"])
        program.keys("ctrl+c")
        self.assertEqual(program.clipboard_becomes("5,00\\r\\n5,83\\r\\n"), ["5,00\\r\\n5,83\\r\\n"])

        run("xdotool", "mousemove", "--window", program.window, "10", "10")
        program.keys("Escape")
        self.assertTrue(self.dialog_gone(program))
        self.assertEqual(self.main_window(program), before)
        self.assertNoErrorBox(program)


class TaskDialogRefusals(DialogTest):
    CASES = [
        ("no pyramid", ("s", "4"), ("a", "6"), "Die Seitenkante s muss länger sein als die halbe Diagonale d/2 ≈ 4,24."),
        ("dependent", ("a", "6"), ("G", "36"), "a und G legen nur die Grundfläche fest; es fehlt eine Angabe zur Höhe."),
        ("not a number", ("a", "6"), ("V", "abc"), "\"abc\" is an invalid float."),
        ("overflow", ("a", "1e400"), ("V", "1"), "Floating point overflow."),
    ]

    def test_each_refusal_on_the_message_line_clears_the_results(self):
        program = self.compute(self.locale, "6", "4")
        before = self.main_window(program)
        self.open_by_keyboard(program)
        for name, first, second, message in self.CASES:
            with self.subTest(name):
                # A result first, which the refusal must clear.
                self.give_pair(program, ("a", "6"), ("V", "48"))
                self.assertEqual(len(self.results_become(program, lambda rows: len(rows) == 12)), 12)
                program.keys("shift+Tab", "shift+Tab", "shift+Tab")
                self.assertEqual(until(lambda: self.focus(program), CHOICES[0]), CHOICES[0])
                self.give_pair(program, first, second)
                self.assertEqual(until(lambda: self.text(program, MESSAGE), message), message)
                self.assertEqual(self.results(program), ["Größe|Lösung"])
                self.assertIn(COPY, self.disabled(program))
                self.assertEqual(self.focus(program), VALUES[1])
                program.keys("shift+Tab", "shift+Tab", "shift+Tab")
                self.assertEqual(until(lambda: self.focus(program), CHOICES[0]), CHOICES[0])
        # 64 KiB pasted into a field is read and refused, quoted at the error box's bound. (A
        # megabyte keeps Wine's edit control busy for minutes, see NOTES.md.)
        program.probe("setclipboard", "7" * 1024, "64", "x")
        self.give(program, 0, "a", "6")
        program.keys("Tab", "Tab")
        self.assertEqual(until(lambda: self.focus(program), VALUES[1]), VALUES[1])
        program.keys("ctrl+v")
        started = time.monotonic()
        length = until(lambda: len(self.text(program, VALUES[1])), 64 * 1024 + 1)
        program.keys("Return")
        said = until(lambda: self.text(program, MESSAGE), lambda text: text.startswith("\"7777"))
        print(f"64 KiB pasted: read and refused in {time.monotonic() - started:.2f} s", file=sys.stderr)
        self.assertEqual(length, 64 * 1024 + 1)
        self.assertTrue(said.endswith("…\" is an invalid float."), said[-40:])
        self.assertLess(len(said), 1100)
        program.screenshot("task-dialog-refusal")
        program.keys("Escape")
        self.assertTrue(self.dialog_gone(program))
        self.assertEqual(self.main_window(program), before)
        self.assertNoErrorBox(program)


class TaskDialogUnit(DialogTest):
    def choose_unit(self, program, key):
        program.tab_to(T_AUSGABE)
        program.keys("shift+F10")
        self.wait_for_menu(program)
        program.keys("e")
        # The submenu is a second menu window.
        until(lambda: program.probe("menu"), lambda items: len(items) == 2)
        program.keys(key)
        self.assertEqual(until(lambda: program.probe("menu"), []), [])

    def test_the_unit_reaches_the_main_worked_solution_and_the_dialog(self):
        program = self.compute(self.locale, "6", "4")
        self.choose_unit(program, "c")
        fields, cells, worked = self.main_window(program)
        self.assertEqual(cells, "36,00\n15,00\n60,00\n96,00\n48,00\n")
        self.assertEqual(len(worked), 1)
        self.assertTrue(worked[0].startswith("Gegeben: a = 6 cm; h = 4 cm\\r\\n"), worked)
        self.assertIn("Grundfläche: G = a² = (6 cm)² = 36,00 cm²\\r\\n", worked[0])

        # The dialog starts with the window's unit, and its worked solution is the command line's.
        self.open_by_keyboard(program)
        self.assertEqual(self.text(program, UNIT), "cm")
        self.give_pair(program, ("a", "6"), ("h", "4"))
        rows = self.results_become(program, lambda rows: len(rows) == 12)
        self.assertIn("G – Grundfläche|36,00 cm²", rows)
        self.assertIn("V – Volumen|48,00 cm³", rows)
        expected = self.command_line(program, "--einheit", "cm", "a=6", "h=4")
        self.assertEqual(self.copy_worked_solution(program), expected.replace("\n", "\r\n"))
        # The dialog's unit stays in the dialog.
        program.keys("Escape")
        self.assertTrue(self.dialog_gone(program))
        self.assertEqual(self.main_window(program), (fields, cells, worked))

        self.choose_unit(program, "o")
        self.assertEqual(self.main_window(program)[2], [WORKED_6_4])


class FieldColours(DialogTest):
    """The fields' colours as the screen shows them, by the main window's rule."""

    def field_ink(self, program, dialog):
        # Inside the field's border.
        return self.ink(*self.screen_box(program, dialog, VALUES[0], 3))

    def fill_first_field(self, program, dialog):
        self.give(program, 0, "a", "8888")
        program.keys("Tab")
        until(lambda: self.focus(program), CHOICES[1])
        return until(lambda: self.field_ink(program, dialog), lambda ink: ink[1] != ink[0])


class TaskDialogFields(FieldColours):
    def test_the_fields_are_yellow_with_black_text(self):
        program = self.start()
        dialog = self.open_by_keyboard(program)
        self.assertEqual(self.fill_first_field(program, dialog), ((255, 255, 0), (0, 0, 0)))


class TaskDialogHighContrast(FieldColours):
    """A test build that answers "on", with High Contrast Black in the registry as
    gui_test.HighContrast sets it up."""

    setUp = gui_test.HighContrast.setUp

    def test_the_fields_take_the_systems_window_colours(self):
        program = self.start(program=os.environ["PYRAMIDE_HIGH_CONTRAST"])
        program.window = program.wait_for_window(TITLE)
        run("xdotool", "windowactivate", "--sync", program.window, check=False)
        until(program.focus, lambda focus: focus is not None)
        dialog = self.open_by_keyboard(program)
        self.assertEqual(self.fill_first_field(program, dialog), ((0, 0, 0), (255, 255, 255)))
        program.screenshot("task-dialog-high-contrast")


def main():
    gui_test.PROGRAM, gui_test.PROBE = sys.argv[1], sys.argv[2]
    gui_test.make_prefix()
    subprocess.run(["wineserver", "-p"], env=dict(os.environ, WINEDEBUG="-all"), check=False, timeout=SECONDS)
    try:
        unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)
    finally:
        gui_test.WindowManager.stop()
        subprocess.run(["wineserver", "-k"], check=False)


if __name__ == "__main__":
    main()
