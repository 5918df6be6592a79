#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Black-box tests of pyramide.exe: the real program under Wine in the X server of DISPLAY (an
# Xvfb of its own, see CMakeLists.txt), with openbox as window manager, driven by xdotool and
# the clipboard. window_probe.exe reads inside Wine what X cannot show.
# Usage: gui_test.py PYRAMIDE_EXE WINDOW_PROBE_EXE [unittest arguments]
import os
import subprocess
import sys
import time
import unittest

PROGRAM = ""
PROBE = ""
TITLE = "Pyramidenberechnung"
APPLICATION_TITLE = "pyramide"
# Control identifiers in tab order, as the program numbers them.
E_HOEHE, E_KANTE, B_BERECHNEN, BITBTN1, T_AUSGABE = 100, 101, 102, 103, 104
ORDER = [E_HOEHE, E_KANTE, B_BERECHNEN, BITBTN1, T_AUSGABE]
SECONDS = 20


def run(*command, env=None, check=True):
    return subprocess.run(command, env=env, check=check, capture_output=True, text=True, timeout=SECONDS)


def wine_environment(locale):
    env = dict(os.environ)
    env.update(LC_ALL=locale, LANG=locale, WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=")
    return env


class WindowManager:
    process = None

    @classmethod
    def start(cls):
        if cls.process is None:
            cls.process = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(0.5)

    @classmethod
    def stop(cls):
        if cls.process is not None:
            cls.process.terminate()
            cls.process.wait()
            cls.process = None


class Pyramide:
    """One run of the program, from start to its exit code."""

    def __init__(self, locale="de_DE.UTF-8", activate=True):
        self.env = wine_environment(locale)
        self.process = subprocess.Popen(["wine", PROGRAM], env=self.env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.window = self.wait_for_window(TITLE)
        if activate:
            run("xdotool", "windowactivate", "--sync", self.window, check=False)
            time.sleep(0.3)

    @staticmethod
    def region_statistics(left, top, width, height):
        """Mean and standard deviation (0..1) of a screen region's grey levels."""
        shot = run("import", "-window", "root", "-crop", f"{width}x{height}+{left}+{top}", "-colorspace", "Gray",
                   "-format", "%[fx:mean] %[fx:standard_deviation]", "info:").stdout.split()
        return float(shot[0]), float(shot[1])

    def wait_for_window(self, name):
        deadline = time.monotonic() + SECONDS
        while time.monotonic() < deadline:
            found = run("xdotool", "search", "--onlyvisible", "--name", f"^{name}$", check=False)
            if found.stdout.split():
                return found.stdout.split()[0]
            if self.process.poll() is not None:
                raise AssertionError(f"the program ended with {self.process.returncode} before showing {name}")
            time.sleep(0.05)
        raise AssertionError(f"no window {name}")

    def keys(self, *keys):
        run("xdotool", "key", "--delay", "40", *keys)
        time.sleep(0.25)

    def type(self, text):
        run("xdotool", "type", "--delay", "30", text)
        time.sleep(0.2)

    def probe(self, *arguments):
        return run("wine", PROBE, *arguments, env=self.env).stdout.splitlines()

    def focus(self):
        """Identifier of the focused control of the main window."""
        line = self.probe("focus", TITLE)[0]
        return int(line.split("|")[1]) if line != "none" else None

    def control(self, identifier):
        """Class, text and (for fields) selection of one control of the main window."""
        for line in self.probe("texts", TITLE):
            fields = line.split("|")
            if int(fields[1]) == identifier:
                return fields
        raise AssertionError(f"no control {identifier}")

    def set_field(self, identifier, text):
        """Types `text` into a field reached with Tab, replacing its whole (selected) text."""
        self.tab_to(identifier)
        if text:
            self.type(text)
        else:
            self.keys("BackSpace")

    def tab_to(self, identifier):
        """Tabs forward from the focused control to `identifier` (both in the tab order)."""
        steps = (ORDER.index(identifier) - ORDER.index(self.focus())) % len(ORDER)
        if steps:
            self.keys(*["Tab"] * steps)

    def solutions(self):
        """The five solution cells, copied with Ctrl+C from the table and read through X."""
        self.tab_to(T_AUSGABE)
        self.keys("ctrl+Home", "shift+Page_Down", "ctrl+c")
        return run("xclip", "-o", "-selection", "clipboard").stdout

    def screenshot(self, name):
        directory = os.environ.get("PYRAMIDE_SCREENSHOTS")
        if directory:
            os.makedirs(directory, exist_ok=True)
            run("import", "-window", "root", os.path.join(directory, name + ".png"))

    def box_lines(self):
        deadline = time.monotonic() + SECONDS
        while time.monotonic() < deadline:
            lines = self.probe("box", APPLICATION_TITLE)
            if lines:
                return lines
            time.sleep(0.1)
        raise AssertionError("no error box")

    def exit_code(self):
        return self.process.wait(timeout=SECONDS)

    def running(self):
        time.sleep(0.3)
        return self.process.poll() is None

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


class ProgramTest(unittest.TestCase):
    locale = "de_DE.UTF-8"

    @classmethod
    def setUpClass(cls):
        WindowManager.start()

    def start(self, locale=None):
        program = Pyramide(locale or self.locale)
        self.addCleanup(program.close)
        return program

    def compute(self, locale, edge, height):
        program = self.start(locale)
        program.set_field(E_HOEHE, height)
        program.set_field(E_KANTE, edge)
        program.tab_to(B_BERECHNEN)
        program.keys("Return")
        return program


class StartUp(ProgramTest):
    def test_window_at_its_place_with_the_table_filled_when_first_mapped(self):
        # Frames taken from the first map on: whenever the label cell "Grundfläche" is painted
        # at all, its text is there. On the screen: client origin + grid border + row 1.
        program = Pyramide(self.locale, activate=False)
        self.addCleanup(program.close)
        painted = 0
        for frame in range(8):
            mean, deviation = program.region_statistics(383 + 360 + 2, 168 + 130 + 30 + 4, 100, 22)
            if mean > 0.5:
                painted += 1
                self.assertGreater(deviation, 0.05, f"label cell painted empty in frame {frame}")
        self.assertGreater(painted, 0)
        info = run("xwininfo", "-id", program.window).stdout
        self.assertIn("Absolute upper-left X:  383", info)
        self.assertIn("Absolute upper-left Y:  168", info)
        self.assertIn("Width: 595", info)
        self.assertIn("Height: 402", info)
        # The fields and buttons stay MSAA objects. Wine names them from their texts and the
        # nearest label and gives a button the plain client role; it ignores the names the
        # program annotates, which Windows reads. The table's window text names it for clients
        # that know no UI Automation; its provider is tested in-process.
        expected = {E_HOEHE: ["value|0", "role|42"], E_KANTE: ["value|0", "role|42"],  # ROLE_SYSTEM_TEXT
                    B_BERECHNEN: ["name|Berechnen"], BITBTN1: ["name|Close"]}
        for identifier, lines in expected.items():
            answer = program.probe("accvalue", TITLE, str(identifier))
            for line in lines:
                self.assertIn(line, answer, identifier)
        self.assertEqual(program.probe("accvalue", TITLE, str(T_AUSGABE))[0], "name|Ergebnistabelle")
        program.screenshot("window")
        # The task bar lists the application window, titled with the application title,
        # and skips the main window it owns.
        found = run("xdotool", "search", "--name", f"^{APPLICATION_TITLE}$").stdout.split()
        states = [run("xprop", "-id", w, "_NET_WM_STATE").stdout for w in found]
        self.assertTrue(any("SKIP_TASKBAR" not in s for s in states), states)
        self.assertIn("SKIP_TASKBAR", run("xprop", "-id", program.window, "_NET_WM_STATE").stdout)
        # The focus starts in the height field with its text selected.
        self.assertEqual(program.control(E_HOEHE), ["Edit", str(E_HOEHE), "0", "selection 0-1"])
        self.assertEqual(program.focus(), E_HOEHE)


class Results(ProgramTest):
    def test_german_separators(self):
        program = self.compute("de_DE.UTF-8", "6", "4")
        program.screenshot("results")
        self.assertEqual(program.solutions(), "36,00\n15,00\n60,00\n96,00\n48,00\n")
        # Inside Windows the rows end in CR LF; X gets LF only.
        self.assertEqual(program.probe("clipboard"), ["36,00\\r\\n15,00\\r\\n60,00\\r\\n96,00\\r\\n48,00\\r\\n"])
        # The base area alone, with thousands grouping.
        program.set_field(E_HOEHE, "1")
        program.set_field(E_KANTE, "1000")
        program.tab_to(B_BERECHNEN)
        program.keys("Return")
        program.tab_to(T_AUSGABE)
        program.keys("ctrl+Home", "ctrl+c")
        self.assertEqual(program.probe("clipboard"), ["1.000.000,00\\r\\n"])

    def test_point_separators(self):
        program = self.compute("en_US.UTF-8", "6", "4")
        self.assertEqual(program.solutions(), "36.00\n15.00\n60.00\n96.00\n48.00\n")

class ErrorBox(ProgramTest):
    def fail_with_edge(self, edge):
        program = self.start()
        program.set_field(E_KANTE, edge)
        program.tab_to(B_BERECHNEN)
        program.keys("Return")
        return program, program.box_lines()

    def assert_box(self, lines, first_line):
        text = first_line + "\\r\\n\\r\\nPress OK to ignore and risk data corruption.\\r\\nPress Cancel to kill the program."
        texts = [line.split("|", 2)[2] for line in lines]
        self.assertIn(text, texts)
        buttons = [line.split("|", 2)[2] for line in lines if line.startswith("Button|")]
        self.assertEqual(buttons, ["&OK", "Cancel"])

    def test_texts(self):
        program = self.start()
        for edge, first_line in [("abc", '"abc" is an invalid float.'), ("", '"" is an invalid float.'),
                                 ("1e39", "Floating point overflow.")]:
            with self.subTest(edge=edge):
                program.set_field(E_KANTE, edge)
                program.tab_to(B_BERECHNEN)
                program.keys("Return")
                self.assert_box(program.box_lines(), first_line)
                if edge == "abc":
                    program.screenshot("error_box")
                # OK is the default: the focused button.
                self.assertEqual(program.probe("boxfocus", APPLICATION_TITLE)[0].split("|")[2], "&OK")
                self.assertEqual(program.probe("enabled", TITLE), ["disabled"])
                program.keys("Return")

    def test_ok_returns_to_the_window_unchanged(self):
        program = self.start()
        program.set_field(E_HOEHE, "4")
        program.set_field(E_KANTE, "6")
        program.tab_to(B_BERECHNEN)
        program.keys("Return")
        program.set_field(E_KANTE, "abc")
        program.tab_to(B_BERECHNEN)
        program.keys("Return")
        program.box_lines()
        program.keys("Return")
        self.assertTrue(program.running())
        self.assertEqual(program.probe("enabled", TITLE), ["enabled"])
        self.assertEqual(program.focus(), B_BERECHNEN)
        self.assertEqual(program.solutions(), "36,00\n15,00\n60,00\n96,00\n48,00\n")

    def test_cancel_escape_and_close_box_end_with_0(self):
        for keys in [("Tab", "Return"), ("Escape",), ("alt+F4",)]:
            with self.subTest(keys=keys):
                program, _ = self.fail_with_edge("abc")
                program.keys(*keys)
                self.assertEqual(program.exit_code(), 0)


class Keys(ProgramTest):
    def test_enter_in_a_field_does_nothing_but_select(self):
        program = self.start()
        program.set_field(E_KANTE, "abc")
        program.keys("Left", "Return")
        self.assertEqual(program.control(E_KANTE)[2:], ["abc", "selection 0-3"])
        self.assertTrue(program.running())
        # No error box beside the application window: nothing was computed.
        self.assertEqual(len(run("xdotool", "search", "--onlyvisible", "--name", f"^{APPLICATION_TITLE}$",
                                 check=False).stdout.split()), 1)
        self.assertEqual(program.probe("enabled", TITLE), ["enabled"])

    def test_escape_does_nothing(self):
        program = self.start()
        for control in (E_HOEHE, B_BERECHNEN, T_AUSGABE):
            program.tab_to(control)
            program.keys("Escape")
            self.assertTrue(program.running())
            self.assertEqual(program.focus(), control)

    def test_c_in_a_field_is_typed(self):
        program = self.start()
        program.keys("c")
        self.assertEqual(program.control(E_HOEHE)[2], "c")
        self.assertTrue(program.running())

    def test_alt_c_and_c_close(self):
        for control, keys in [(E_HOEHE, "alt+c"), (B_BERECHNEN, "c"), (BITBTN1, "c"), (T_AUSGABE, "c"),
                              (BITBTN1, "Return"), (BITBTN1, "space")]:
            with self.subTest(control=control, keys=keys):
                program = self.start()
                program.tab_to(control)
                program.keys(keys)
                self.assertEqual(program.exit_code(), 0)

    def test_ctrl_keys_in_the_table(self):
        program = self.compute(self.locale, "6", "4")
        program.tab_to(T_AUSGABE)
        # With Ctrl, Shift moves without stretching the range.
        program.keys("ctrl+Home", "shift+ctrl+End", "ctrl+c")
        self.assertEqual(program.probe("clipboard"), ["48,00\\r\\n"])
        program.keys("ctrl+a", "ctrl+c")
        self.assertEqual(program.probe("clipboard"), ["36,00\\r\\n15,00\\r\\n60,00\\r\\n96,00\\r\\n48,00\\r\\n"])

    def test_space_presses_berechnen(self):
        program = self.start()
        program.set_field(E_KANTE, "2")
        program.tab_to(B_BERECHNEN)
        program.keys("space")
        program.tab_to(T_AUSGABE)
        program.keys("ctrl+Home", "ctrl+c")
        self.assertEqual(program.probe("clipboard"), ["4,00\\r\\n"])


class FocusOrder(ProgramTest):
    def test_tab_and_shift_tab_wrap(self):
        program = self.start()
        order = [E_HOEHE, E_KANTE, B_BERECHNEN, BITBTN1, T_AUSGABE]
        seen = [program.focus()]
        for _ in order:
            program.keys("Tab")
            seen.append(program.focus())
        self.assertEqual(seen, order + [E_HOEHE])
        seen = []
        for _ in order:
            program.keys("shift+Tab")
            seen.append(program.focus())
        self.assertEqual(seen, [T_AUSGABE, BITBTN1, B_BERECHNEN, E_KANTE, E_HOEHE])

    def test_tab_selects_a_fields_whole_text(self):
        program = self.start()
        program.type("12,5")
        program.keys("Tab", "shift+Tab")
        self.assertEqual(program.control(E_HOEHE)[2:], ["12,5", "selection 0-4"])

    def test_arrows_move_between_buttons_only(self):
        program = self.start()
        program.tab_to(B_BERECHNEN)
        program.keys("Right")
        self.assertEqual(program.focus(), BITBTN1)
        program.keys("Down")
        self.assertEqual(program.focus(), T_AUSGABE)
        program.tab_to(BITBTN1)
        program.keys("Up")
        self.assertEqual(program.focus(), B_BERECHNEN)
        program.keys("Left")
        self.assertEqual(program.focus(), E_KANTE)
        program.keys("Left")
        self.assertEqual(program.focus(), E_KANTE)

    def test_click_selects_all_once_per_visit(self):
        program = self.start()
        program.set_field(E_KANTE, "12345")
        program.tab_to(E_HOEHE)
        # e_kante's client area: 154,352 in the window's client area.
        run("xdotool", "mousemove", "--window", program.window, "170", "362", "click", "1")
        time.sleep(0.4)
        self.assertEqual(program.control(E_KANTE)[3], "selection 0-5")
        run("xdotool", "click", "1")
        time.sleep(0.4)
        self.assertNotEqual(program.control(E_KANTE)[3], "selection 0-5")


class Closing(ProgramTest):
    def test_close_paths_end_with_0(self):
        for way in ["button", "title-bar close", "alt+F4"]:
            with self.subTest(way=way):
                program = self.start()
                if way == "button":
                    run("xdotool", "mousemove", "--window", program.window, "467", "355", "click", "1")
                elif way == "title-bar close":
                    self.click_close_box(program)
                else:
                    program.keys("alt+F4")
                self.assertEqual(program.exit_code(), 0)

    @staticmethod
    def click_close_box(program):
        # openbox draws the close box at the right end of the title bar, above the client area.
        run("xdotool", "mousemove", "--window", program.window, "585", "-11", "click", "1")


def make_prefix():
    # Made once; the first start of a prefix takes seconds.
    prefix = os.environ["WINEPREFIX"]
    if not os.path.exists(os.path.join(prefix, ".made")):
        os.makedirs(prefix, exist_ok=True)
        env = dict(os.environ, WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=")
        subprocess.run(["wineboot", "-i"], env=env, check=True, capture_output=True, timeout=300)
        subprocess.run(["wineserver", "-w"], env=env, check=True, timeout=300)
        open(os.path.join(prefix, ".made"), "w").close()


def main():
    global PROGRAM, PROBE
    PROGRAM, PROBE = sys.argv[1], sys.argv[2]
    make_prefix()
    try:
        unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)
    finally:
        WindowManager.stop()
        # Wine's server and desktop process belong to this X server, which ends with us.
        subprocess.run(["wineserver", "-k"], check=False)


if __name__ == "__main__":
    main()
