#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Black-box tests of pyramide.exe: the real program under Wine in the X server of DISPLAY (an
# Xvfb of its own, see CMakeLists.txt), with openbox as window manager, driven by xdotool and
# the clipboard. window_probe.exe reads inside Wine what X cannot show. Every run is traced with
# WINEDEBUG=+seh: a test fails when the program raised any exception but a C++ one.
# Usage: gui_test.py PYRAMIDE_EXE WINDOW_PROBE_EXE [unittest arguments]; the environment
# names three test builds: PYRAMIDE_WITHOUT_PICTURES, PYRAMIDE_REPEATED_ERROR and
# PYRAMIDE_FAILING_SETUP.
import os
import subprocess
import sys
import tempfile
import time
import unittest

# WCAG's contrast ratio, as the page's tests measure it off their screenshots.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "web"))
from pixels import contrast  # noqa: E402

PROGRAM = ""
PROBE = ""
TITLE = "Pyramidenberechnung"
APPLICATION_TITLE = "pyramide"
# Control identifiers in tab order, as the program numbers them.
E_HOEHE, E_KANTE, B_BERECHNEN, BITBTN1, T_AUSGABE = 100, 101, 102, 103, 104
ORDER = [E_HOEHE, E_KANTE, B_BERECHNEN, BITBTN1, T_AUSGABE]
SECONDS = 20
# Longer than the system's double-click time (500 ms by default).
DOUBLE_CLICK_SECONDS = 0.7


def run(*command, env=None, check=True):
    return subprocess.run(command, env=env, check=check, capture_output=True, text=True, timeout=SECONDS)


def until(read, expected, pause=0.05):
    """Reads until the value is `expected` (or satisfies it, if callable) or the time is up;
    returns the last value read. The program answers input in its own time."""
    matches = expected if callable(expected) else lambda value: value == expected
    deadline = time.monotonic() + SECONDS
    while True:
        value = read()
        if matches(value) or time.monotonic() > deadline:
            return value
        time.sleep(pause)


def wine_environment(locale):
    env = dict(os.environ)
    env.update(LC_ALL=locale, LANG=locale, WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=")
    return env


# Exceptions raised by GCC's C++ runtime: a throw and the two phases of its unwinding.
CXX_EXCEPTIONS = {0x20474343, 0x21474343, 0x22474343}


def program_trace(trace, program):
    """(channel, message) of each line that `program`'s process wrote to a +pid,+loaddll trace.
    Other Wine processes write to the same trace."""
    name = os.path.basename(program).lower()
    pid = None
    lines = []
    for line in trace.splitlines():
        fields = line.split(":", 4)
        if len(fields) < 5:
            continue
        channel, message = fields[3], fields[4]
        if pid is None and channel == "loaddll" and f'\\{name}" at ' in message.lower():
            pid = fields[0]
        elif fields[0] == pid:
            lines.append((channel, message))
    if pid is None:
        raise AssertionError(f"the trace never loads {name}")
    return lines


def raised_exceptions(trace, program):
    """Codes of the exceptions raised in `program`'s process, from a +seh,+pid,+loaddll trace.

    Wine swallows an access violation in a window procedure that Windows would end the
    process for; the trace still shows it."""
    return [int(message.split("=")[1].split()[0], 16) for channel, message in program_trace(trace, program)
            if channel == "seh" and message.startswith("dispatch_exception code=")]


def assert_no_fault(codes):
    faults = [f"{code:08x}" for code in codes if code not in CXX_EXCEPTIONS]
    if faults:
        raise AssertionError(f"exceptions other than C++ ones raised in the program: {faults}")


class WindowManager:
    process = None
    # What openbox says, for the message when it ends early.
    output = None

    @classmethod
    def start(cls):
        if cls.process is None:
            cls.output = tempfile.TemporaryFile(mode="w+", errors="replace")
            cls.process = subprocess.Popen(["openbox"], stdout=cls.output, stderr=subprocess.STDOUT)
            if until(cls.ready, True) is not True:
                raise AssertionError("openbox did not take over the screen")

    @classmethod
    def ready(cls):
        """Whether the window manager manages the screen: the root's _NET_SUPPORTING_WM_CHECK
        names a window of the manager's that names itself the same way."""
        if cls.process.poll() is not None:
            cls.output.seek(0)
            server = run("xdpyinfo", check=False)
            raise AssertionError(f"openbox ended with {cls.process.returncode} on {os.environ.get('DISPLAY')}: "
                                 f"{cls.output.read().strip()!r}; xdpyinfo there: {server.returncode}")
        root = run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False).stdout.split()
        if not root or not root[-1].startswith("0x"):
            return False
        check = run("xprop", "-id", root[-1], "_NET_SUPPORTING_WM_CHECK", check=False).stdout.split()
        return bool(check) and check[-1] == root[-1]

    @classmethod
    def stop(cls):
        if cls.process is not None:
            cls.process.terminate()
            cls.process.wait()
            cls.process = None
            cls.output.close()


class Pyramide:
    """One run of the program, from start to its exit code."""

    def __init__(self, locale="de_DE.UTF-8", activate=True, command=None, program=None):
        """`command`: what runs instead of the program (a launcher that starts it); `program`:
        another build of it, whose main window may never show."""
        self.env = wine_environment(locale)
        self.program = program or PROGRAM
        self.trace = tempfile.TemporaryFile(mode="w+", errors="replace")
        self.process = subprocess.Popen(["wine"] + (command or [self.program]),
                                        env=dict(self.env, WINEDEBUG="-all,+seh,+pid,+loaddll,+clipboard"),
                                        stdout=subprocess.DEVNULL, stderr=self.trace)
        if program is not None:
            return
        self.window = self.wait_for_window(TITLE)
        if activate:
            run("xdotool", "windowactivate", "--sync", self.window, check=False)
            until(self.focus, lambda focus: focus is not None)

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
            # A launcher ends with 0 once it has started the program.
            if self.process.poll() not in (None, 0):
                raise AssertionError(f"the program ended with {self.process.returncode} before showing {name}")
            time.sleep(0.05)
        raise AssertionError(f"no window {name}")

    def keys(self, *keys):
        run("xdotool", "key", "--delay", "40", *keys)

    def type(self, text):
        run("xdotool", "type", "--delay", "30", text)

    def ask_probe(self, *arguments):
        return run("wine", PROBE, *arguments, env=self.env, check=False)

    def probe(self, *arguments):
        # Wine's own start fails now and then under load (exit status 1, before the probe runs):
        # a probe is asked again, and a failure shows what Wine printed.
        for _ in range(3):
            answer = self.ask_probe(*arguments)
            if answer.returncode == 0:
                return answer.stdout.splitlines()
        raise AssertionError(f"window_probe {' '.join(arguments)} exited {answer.returncode}: {answer.stderr}")

    def focus(self):
        """Identifier of the focused control of the main window."""
        lines = self.probe("focus", TITLE)
        return int(lines[0].split("|")[1]) if lines and lines[0] != "none" else None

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
        until(lambda: self.control(identifier)[2], text)

    def tab_to(self, identifier):
        """Tabs forward from the focused control to `identifier` (both in the tab order)."""
        # The focus may still be in a box that is closing.
        focus = until(self.focus, lambda focus: focus in ORDER)
        steps = (ORDER.index(identifier) - ORDER.index(focus)) % len(ORDER)
        if steps:
            self.keys(*["Tab"] * steps)
        until(self.focus, identifier)

    def focus_becomes(self, identifier):
        return until(self.focus, identifier)

    def clipboard(self):
        """The clipboard as Windows holds it; None while it is empty or open in the program."""
        answer = self.ask_probe("clipboard")
        return answer.stdout.splitlines() if answer.returncode == 0 else None

    def clipboard_becomes(self, text):
        """The clipboard, once it is `text` or the time is up."""
        return until(self.clipboard, [text])

    def menu_becomes(self, items):
        return until(lambda: self.probe("menu"), items)

    def solutions(self):
        """The five solution cells, copied with Ctrl+C from the table and read through X."""
        self.tab_to(T_AUSGABE)
        self.keys("ctrl+Home", "shift+Page_Down", "ctrl+c")
        return until(lambda: run("xclip", "-o", "-selection", "clipboard", check=False).stdout,
                     lambda text: text.count("\n") == 5)

    def screenshot(self, name):
        directory = os.environ.get("PYRAMIDE_SCREENSHOTS")
        if directory:
            os.makedirs(directory, exist_ok=True)
            run("import", "-window", "root", os.path.join(directory, name + ".png"))

    def box_lines(self, title=APPLICATION_TITLE):
        """The lines of the error box titled `title`, once it shows. A program still starting
        has no box yet; one that has ended never will, and says how it ended."""
        deadline = time.monotonic() + SECONDS
        while time.monotonic() < deadline:
            answer = self.ask_probe("box", title)
            if answer.returncode == 0 and answer.stdout.strip():
                return answer.stdout.splitlines()
            if self.process.poll() is not None:
                raise AssertionError(f"the program ended with {self.process.returncode} before its box "
                                     f"{title}; the end of its trace:\n{self.trace_tail()}")
            time.sleep(0.1)
        raise AssertionError(f"no error box {title}: {answer.stderr}; the end of the program's trace:\n"
                             f"{self.trace_tail()}")

    def exit_code(self):
        return self.process.wait(timeout=SECONDS)

    def running(self):
        """Whether the program still runs once it has handled what it was sent: a Tab and a
        Shift+Tab pressed after it take the focus on and back, which a program that is ending
        never shows (input comes in order, and what the keys before posted comes first)."""
        focus = until(self.focus, lambda focus: focus in ORDER)
        if focus not in ORDER:
            return False
        following = ORDER[(ORDER.index(focus) + 1) % len(ORDER)]
        self.keys("Tab")
        if self.focus_becomes(following) != following:
            return False
        self.keys("shift+Tab")
        return self.focus_becomes(focus) == focus and self.process.poll() is None

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()

    def trace_text(self):
        self.trace.flush()
        self.trace.seek(0)
        return self.trace.read()

    def trace_tail(self, lines=20):
        return "\n".join(self.trace_text().splitlines()[-lines:])

    def exceptions(self):
        """The exceptions raised in the program so far (see raised_exceptions)."""
        return raised_exceptions(self.trace_text(), self.program)

    def clipboard_opens(self):
        """How often the program has asked to open the clipboard so far, whether it got it or not."""
        return sum(1 for channel, message in program_trace(self.trace_text(), self.program)
                   if channel == "clipboard" and "OpenClipboard" in message.split(" ", 1)[0])


class ProgramTest(unittest.TestCase):
    locale = "de_DE.UTF-8"

    @classmethod
    def setUpClass(cls):
        WindowManager.start()

    def start(self, locale=None, **arguments):
        program = Pyramide(locale or self.locale, **arguments)
        self.addCleanup(lambda: assert_no_fault(program.exceptions()))
        self.addCleanup(program.close)
        return program

    def assertClipboard(self, program, text):
        self.assertEqual(program.clipboard_becomes(text), [text])

    def assertFocus(self, program, identifier):
        self.assertEqual(program.focus_becomes(identifier), identifier)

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
        # at all, its text is there. On the screen: client origin + grid border + row 1. That
        # the table is filled before the window's first show is checked in-process
        # (grid_automation_test).
        program = self.start(activate=False)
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
        self.assertFocus(program, E_HOEHE)


class ShowCommand(ProgramTest):
    def test_a_maximised_launch_shows_the_window_normally(self):
        # Started as from a shortcut set to "Maximised" (SW_SHOWMAXIMIZED).
        launcher = self.start(command=[PROBE, "start", "3", PROGRAM])
        self.assertEqual(launcher.exit_code(), 0)
        main = until(lambda: launcher.probe("state", "Tfpyramide"), lambda lines: lines != ["none"])
        self.assertEqual(main[0].split()[-1], "normal")
        self.assertEqual(launcher.probe("state", "PyramideApplication"), ["0 0 0 0 normal"])
        launcher.probe("close", TITLE)
        self.assertEqual(until(lambda: launcher.probe("state", "Tfpyramide"), ["none"]), ["none"])


class Results(ProgramTest):
    def test_german_separators(self):
        program = self.compute("de_DE.UTF-8", "6", "4")
        program.screenshot("results")
        self.assertEqual(program.solutions(), "36,00\n15,00\n60,00\n96,00\n48,00\n")
        # Inside Windows the rows end in CR LF; X gets LF only.
        self.assertClipboard(program, "36,00\\r\\n15,00\\r\\n60,00\\r\\n96,00\\r\\n48,00\\r\\n")
        # The base area alone, with thousands grouping.
        program.set_field(E_HOEHE, "1")
        program.set_field(E_KANTE, "1000")
        program.tab_to(B_BERECHNEN)
        program.keys("Return")
        program.tab_to(T_AUSGABE)
        program.keys("ctrl+Home", "ctrl+c")
        self.assertClipboard(program, "1.000.000,00\\r\\n")

    def test_copy_waits_for_a_clipboard_held_by_another_program(self):
        program = self.compute(self.locale, "6", "4")
        program.tab_to(T_AUSGABE)
        program.keys("ctrl+End", "ctrl+c")
        self.assertClipboard(program, "48,00\\r\\n")
        holder = subprocess.Popen(["wine", PROBE, "holdclipboard", "0"], env=program.env, text=True,
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.addCleanup(holder.kill)
        self.assertEqual(holder.stdout.readline(), "held\n")
        opens = program.clipboard_opens()
        program.keys("ctrl+Home", "ctrl+c")
        # Released once the program has tried to open it (and so found it held), at once: the
        # program tries again for about a quarter of a second.
        self.assertGreater(until(program.clipboard_opens, lambda count: count > opens, pause=0.005), opens)
        holder.communicate("\n", timeout=SECONDS)
        self.assertClipboard(program, "36,00\\r\\n")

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
                box_focus = lambda: program.probe("boxfocus", APPLICATION_TITLE)[0].split("|")[2]
                self.assertEqual(until(box_focus, "&OK"), "&OK")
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
        self.assertEqual(until(lambda: program.probe("enabled", TITLE), ["enabled"]), ["enabled"])
        self.assertFocus(program, B_BERECHNEN)
        self.assertEqual(program.solutions(), "36,00\n15,00\n60,00\n96,00\n48,00\n")

    def test_cancel_escape_close_box_and_close_request_end_with_0(self):
        for way in [("Tab", "Return"), ("Escape",), ("alt+F4",), "close request"]:
            with self.subTest(way=way):
                program, _ = self.fail_with_edge("abc")
                if way == "close request":
                    # As the task bar's "Close window" or Task Manager send it to the main window.
                    program.probe("close", TITLE)
                else:
                    program.keys(*way)
                self.assertEqual(program.exit_code(), 0)
                # The guard sees the C++ exception the report caught; the cleanup checks
                # that nothing else was raised, the teardown included.
                self.assertIn(0x20474343, program.exceptions())


class ExitPaths(ProgramTest):
    """Builds of the program for the paths its own input cannot reach."""

    def test_a_start_up_error_ends_with_217_after_ok_and_0_after_cancel(self):
        program_file = os.environ["PYRAMIDE_WITHOUT_PICTURES"]
        title = os.path.splitext(os.path.basename(program_file))[0]
        for key, exit_code in [("Return", 217), ("Escape", 0)]:
            with self.subTest(key=key):
                program = self.start(program=program_file)
                texts = [line.split("|", 2)[2] for line in program.box_lines(title)]
                self.assertIn("the window's pictures are missing from the program's resources.\\r\\n\\r\\n"
                              "Press OK to ignore and risk data corruption.\\r\\nPress Cancel to kill the program.",
                              texts)
                program.keys(key)
                self.assertEqual(program.exit_code(), exit_code)
                self.assertIn(0x20474343, program.exceptions())

    def test_an_error_in_the_windows_set_up(self):
        # Cancel ends the program; after OK the window is still built and shown.
        program_file = os.environ["PYRAMIDE_FAILING_SETUP"]
        title = os.path.splitext(os.path.basename(program_file))[0]
        for key in ("Escape", "Return"):
            with self.subTest(key=key):
                program = self.start(program=program_file)
                texts = [line.split("|", 2)[2] for line in program.box_lines(title)]
                self.assertIn("the table cannot be set up.\\r\\n\\r\\n"
                              "Press OK to ignore and risk data corruption.\\r\\nPress Cancel to kill the program.",
                              texts)
                program.keys(key)
                if key == "Return":
                    program.wait_for_window(TITLE)
                    program.probe("close", TITLE)
                self.assertEqual(program.exit_code(), 0)
                self.assertIn(0x20474343, program.exceptions())

    def test_a_second_error_while_the_box_is_up_ends_with_0(self):
        program = self.start(program=os.environ["PYRAMIDE_REPEATED_ERROR"])
        self.assertEqual(program.exit_code(), 0, "3: the floating-point policy did not hold under Wine")
        self.assertGreaterEqual(program.exceptions().count(0x20474343), 2)


class Keys(ProgramTest):
    def test_enter_in_a_field_does_nothing_but_select(self):
        program = self.start()
        program.set_field(E_KANTE, "abc")
        program.keys("Left")
        until(lambda: program.control(E_KANTE)[3], "selection 3-3")
        program.keys("Return")
        self.assertEqual(until(lambda: program.control(E_KANTE)[2:], ["abc", "selection 0-3"]),
                         ["abc", "selection 0-3"])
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
            self.assertFocus(program, control)

    def test_c_in_a_field_is_typed(self):
        program = self.start()
        program.keys("c")
        self.assertEqual(until(lambda: program.control(E_HOEHE)[2], "c"), "c")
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
        self.assertClipboard(program, "48,00\\r\\n")
        program.keys("ctrl+a", "ctrl+c")
        self.assertClipboard(program, "36,00\\r\\n15,00\\r\\n60,00\\r\\n96,00\\r\\n48,00\\r\\n")

    def test_mouse_on_the_table(self):
        program = self.compute(self.locale, "6", "4")
        window = program.window

        def at(row):
            # The solution column's middle, in the main window's client area: the table's
            # client area starts at 360,130; cells are 110 x 30.
            return ["mousemove", "--window", window, str(360 + 165), str(130 + 30 * row + 15)]

        def copied(*actions):
            for action in actions:
                run("xdotool", *action)
            program.keys("ctrl+c")
            return program.clipboard_becomes

        cases = [
            ("click", [at(2) + ["click", "1"]], "15,00\\r\\n"),
            ("shift-click", [["keydown", "shift"], at(4) + ["click", "1"], ["keyup", "shift"]],
             "15,00\\r\\n60,00\\r\\n96,00\\r\\n"),
            ("drag", [at(1) + ["mousedown", "1"], at(2), at(3), ["mouseup", "1"]],
             "36,00\\r\\n15,00\\r\\n60,00\\r\\n"),
            # Held by the capture beyond the table's bottom, the range stops at the last row.
            ("drag out", [at(4) + ["mousedown", "1"], at(7), at(9), ["mouseup", "1"]],
             "96,00\\r\\n48,00\\r\\n"),
            ("wheel down", [at(3) + ["click", "1"], ["click", "5"]], "96,00\\r\\n"),
            ("wheel up", [["click", "4"], ["click", "4"], ["click", "4"]], "36,00\\r\\n"),
        ]
        for name, actions, text in cases:
            with self.subTest(name):
                self.assertEqual(copied(*actions)(text), [text])

    def test_space_presses_berechnen(self):
        program = self.start()
        program.set_field(E_KANTE, "2")
        program.tab_to(B_BERECHNEN)
        program.keys("space")
        program.tab_to(T_AUSGABE)
        program.keys("ctrl+Home", "ctrl+c")
        self.assertClipboard(program, "4,00\\r\\n")


class FocusOrder(ProgramTest):
    def test_tab_and_shift_tab_wrap(self):
        program = self.start()
        order = [E_HOEHE, E_KANTE, B_BERECHNEN, BITBTN1, T_AUSGABE]
        seen = [program.focus()]
        for expected in order[1:] + [E_HOEHE]:
            program.keys("Tab")
            seen.append(program.focus_becomes(expected))
        self.assertEqual(seen, order + [E_HOEHE])
        seen = []
        for expected in [T_AUSGABE, BITBTN1, B_BERECHNEN, E_KANTE, E_HOEHE]:
            program.keys("shift+Tab")
            seen.append(program.focus_becomes(expected))
        self.assertEqual(seen, [T_AUSGABE, BITBTN1, B_BERECHNEN, E_KANTE, E_HOEHE])

    def test_tab_selects_a_fields_whole_text(self):
        program = self.start()
        program.type("12,5")
        program.keys("Tab", "shift+Tab")
        self.assertEqual(until(lambda: program.control(E_HOEHE)[2:], ["12,5", "selection 0-4"]),
                         ["12,5", "selection 0-4"])

    def test_arrows_move_between_buttons_only(self):
        program = self.start()
        program.tab_to(B_BERECHNEN)
        program.keys("Right")
        self.assertFocus(program, BITBTN1)
        program.keys("Down")
        self.assertFocus(program, T_AUSGABE)
        program.tab_to(BITBTN1)
        program.keys("Up")
        self.assertFocus(program, B_BERECHNEN)
        program.keys("Left")
        self.assertFocus(program, E_KANTE)
        program.keys("Left")
        self.assertFocus(program, E_KANTE)

    def test_click_selects_all_once_per_visit(self):
        program = self.start()
        program.set_field(E_KANTE, "12345")
        program.tab_to(E_HOEHE)
        # e_kante's client area: 154,352 in the window's client area.
        run("xdotool", "mousemove", "--window", program.window, "170", "362", "click", "1")
        self.assertEqual(until(lambda: program.control(E_KANTE)[3], "selection 0-5"), "selection 0-5")
        # A later click, not the second half of a double click (which selects the word anew).
        time.sleep(DOUBLE_CLICK_SECONDS)
        run("xdotool", "click", "1")
        # The caret goes where the second click put it, nothing selected: 16 px into "12345",
        # between its second and third digit.
        self.assertNotEqual(until(lambda: program.control(E_KANTE)[3], lambda sel: sel != "selection 0-5"),
                            "selection 0-5")
        self.assertEqual(program.control(E_KANTE)[2:], ["12345", "selection 2-2"])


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


WORKED_6_4 = ("Gegeben: a = 6; h = 4\\r\\n"
              "Grundfläche: G = a² = 6² = 36,00\\r\\n"
              "Seitenhöhe: hₐ = √(h² + (a/2)²) = √(4² + 3²) = 5,00\\r\\n"
              "Seitenfläche: S = ½ · a · hₐ = ½ · 6 · 5,00 = 15,00\\r\\n"
              "Mantelfläche: M = 4 · S = 4 · 15,00 = 60,00\\r\\n"
              "Oberfläche: O = G + M = 36,00 + 60,00 = 96,00\\r\\n"
              "Volumen: V = ⅓ · G · h = ⅓ · 36,00 · 4 = 48,00\\r\\n")


class TableMenu(ProgramTest):
    # A solution cell's centre in the client area: the grid's place, its border, the row.
    @staticmethod
    def cell(row):
        return str(358 + 2 + 110 + 55), str(128 + 2 + 30 * row + 15)

    def right_click(self, program, row):
        run("xdotool", "mousemove", "--window", program.window, *self.cell(row), "click", "3")
        self.wait_for_menu(program)

    def wait_for_menu(self, program):
        deadline = time.monotonic() + SECONDS
        while time.monotonic() < deadline:
            items = program.probe("menu")
            if items:
                return items
            time.sleep(0.1)
        raise AssertionError("no menu")

    def select_rows_2_and_3(self, program):
        program.tab_to(T_AUSGABE)
        program.keys("ctrl+Home", "Down", "shift+Down")

    def test_right_click_and_r_copy_the_worked_solution(self):
        program = self.compute(self.locale, "6", "4")
        self.select_rows_2_and_3(program)
        self.right_click(program, 5)
        program.screenshot("table-menu")
        program.keys("r")
        self.assertClipboard(program, WORKED_6_4)
        self.assertEqual(program.menu_becomes([]), [])
        # The right click outside the range selected nothing.
        program.keys("ctrl+c")
        self.assertClipboard(program, "15,00\\r\\n60,00\\r\\n")

    def test_keyboard_opens_it_and_kopieren_is_ctrl_c(self):
        program = self.compute(self.locale, "6", "4")
        self.select_rows_2_and_3(program)
        for keys in ["shift+F10", "Menu"]:
            with self.subTest(keys=keys):
                program.probe("setclipboard", keys)
                run("xdotool", "key", keys)
                self.wait_for_menu(program)
                program.keys("k")
                self.assertClipboard(program, "15,00\\r\\n60,00\\r\\n")
                self.assertFocus(program, T_AUSGABE)

    def test_greyed_out_before_the_first_command_and_escape_closes(self):
        program = self.start()
        program.tab_to(T_AUSGABE)
        program.probe("setclipboard", "vorher")
        # A greyed item's key copies nothing.
        for key in ["r", "k"]:
            with self.subTest(key=key):
                self.right_click(program, 2)
                program.keys(key)
                program.keys("Escape")
                self.assertEqual(program.menu_becomes([]), [])
                self.assertEqual(until(program.clipboard, lambda text: text is not None), ["vorher"])
        self.right_click(program, 2)
        program.keys("Escape")
        self.assertEqual(program.menu_becomes([]), [])
        self.assertTrue(program.running())

    def tooltip_of(self, program, row, expected):
        """Hovers over the solution cell of `row` until its tooltip shows; the tooltip's text."""
        x, y = self.cell(row)
        deadline = time.monotonic() + SECONDS
        shown = []
        while time.monotonic() < deadline and shown != expected:
            # The tooltip starts its wait at a move inside the cell.
            run("xdotool", "mousemove", "--window", program.window, x, str(int(y) - 5))
            time.sleep(0.1)
            run("xdotool", "mousemove", "--window", program.window, x, y)
            time.sleep(1)
            shown = program.probe("tooltip")
        return shown

    def test_solution_cells_show_their_steps(self):
        program = self.compute(self.locale, "6", "4")
        self.assertEqual(program.solutions(), "36,00\n15,00\n60,00\n96,00\n48,00\n")
        self.assertEqual(self.tooltip_of(program, 1, ["Grundfläche: G = a² = 6² = 36,00"]),
                         ["Grundfläche: G = a² = 6² = 36,00"])
        expected = ["Seitenhöhe: hₐ = √(h² + (a/2)²) = √(4² + 3²) = 5,00\\r\\n"
                    "Seitenfläche: S = ½ · a · hₐ = ½ · 6 · 5,00 = 15,00"]
        self.assertEqual(self.tooltip_of(program, 2, expected), expected)
        program.screenshot("table-tooltip")


# Windows' High Contrast Black scheme, as the registry's "Control Panel\Colors" holds it.
HIGH_CONTRAST_BLACK = {"ButtonFace": "0 0 0", "ButtonText": "255 255 255", "Window": "0 0 0",
                       "WindowText": "255 255 255", "Hilight": "26 235 255", "HilightText": "0 0 0",
                       "GrayText": "63 242 63", "ButtonHilight": "255 255 255", "ButtonShadow": "255 255 255",
                       "ButtonLight": "255 255 255", "ButtonDkShadow": "255 255 255", "Background": "0 0 0"}
# The client area on the screen, and boxes in it: (left, top, width, height).
CLIENT = (383, 168)
HEADLINE = (30, 23, 516, 24)
FIELD = (154 + 3, 352 + 3, 64 - 6, 23 - 6)
SOLUTION_3 = (358 + 2 + 110 + 3, 128 + 2 + 90 + 3, 110 - 7, 30 - 7)  # "60,00", not current
BUTTON_CAPTIONS = {"Berechnen": (388 + 8, 81 + 8, 158 - 16, 38 - 16),
                   "Close": (388 + 79 - 4, 335 + 8, 79 - 4, 40 - 16)}  # right of the door glyph
COLOR_WINDOW, COLOR_WINDOWTEXT, COLOR_BTNFACE, COLOR_BTNTEXT = 5, 8, 15, 18


class HighContrast(ProgramTest):
    """Wine answers the High Contrast query with "off" whatever the scheme: a test build answers
    "on". The scheme's colours come from the registry when Wine starts, and SetSysColors
    changes them while the program runs."""

    def setUp(self):
        # Wine reads the scheme when its server starts.
        env = wine_environment(self.locale)
        run("wineserver", "-k", env=env, check=False)
        run("wineserver", "-w", env=env, check=False)
        with tempfile.NamedTemporaryFile("w", suffix=".reg", delete=False) as scheme:
            scheme.write("REGEDIT4\n\n[HKEY_CURRENT_USER\\Control Panel\\Colors]\n")
            scheme.writelines(f'"{name}"="{value}"\n' for name, value in HIGH_CONTRAST_BLACK.items())
        self.addCleanup(os.unlink, scheme.name)
        run("wine", "regedit", "/S", scheme.name, env=env)
        run("wineserver", "-w", env=env, check=False)

    @staticmethod
    def pixels(box):
        """How often each colour shows in a box of the client area, read from the screen."""
        left, top, width, height = box
        raw = subprocess.run(["import", "-window", "root", "-crop", f"{width}x{height}+{CLIENT[0] + left}+"
                              f"{CLIENT[1] + top}", "-depth", "8", "rgb:-"], capture_output=True, check=True,
                             timeout=SECONDS).stdout
        counts = {}
        for i in range(0, len(raw) - 2, 3):
            colour = tuple(raw[i:i + 3])
            counts[colour] = counts.get(colour, 0) + 1
        return counts

    def ink(self, box):
        """(background, text colour, contrast): the commonest colour and the one farthest from it."""
        counts = self.pixels(box)
        background = max(counts, key=counts.get)
        text = max(counts, key=lambda colour: contrast(colour, background))
        return background, text, contrast(text, background)

    def start_built(self, program):
        running = self.start(program=program)
        running.window = running.wait_for_window(TITLE)
        run("xdotool", "windowactivate", "--sync", running.window, check=False)
        until(running.focus, lambda focus: focus is not None)
        running.set_field(E_HOEHE, "4")
        running.set_field(E_KANTE, "6")
        running.tab_to(B_BERECHNEN)
        running.keys("Return")
        until(lambda: running.control(E_KANTE)[2], "6")
        return running

    def assertColours(self, face, text, field, field_text, name):
        """The window as the screen shows it: face, headline, field, a solution; waited on
        until it is repainted."""
        until(lambda: self.pixels((5, 5, 4, 4)), {face: 16})
        self.assertEqual(self.pixels((5, 5, 4, 4)), {face: 16}, f"{name}: the face colour")
        headline = self.ink(HEADLINE)
        self.assertEqual(headline[0], face, name)
        self.assertGreaterEqual(headline[2], 4.5, f"{name}: headline {headline}")
        if text is not None:
            self.assertEqual(headline[1], text, f"{name}: headline {headline}")
        self.assertEqual(self.ink(FIELD)[:2], (field, field_text), f"{name}: field")
        self.assertGreaterEqual(self.ink(SOLUTION_3)[2], 4.5, f"{name}: a solution")
        for button, box in BUTTON_CAPTIONS.items():
            self.assertGreaterEqual(self.ink(box)[2], 4.5, f"{name}: {button} {self.ink(box)}")

    def test_high_contrast_takes_the_system_colours_and_follows_them_live(self):
        program = self.start_built(os.environ["PYRAMIDE_HIGH_CONTRAST"])
        self.assertColours((0, 0, 0), (255, 255, 255), (0, 0, 0), (255, 255, 255), "High Contrast Black")
        program.screenshot("high-contrast-black")
        # High Contrast White chosen while the program runs.
        program.probe("syscolors", TITLE, f"{COLOR_BTNFACE}=255,255,255", f"{COLOR_BTNTEXT}=0,0,0",
                      f"{COLOR_WINDOW}=255,255,255", f"{COLOR_WINDOWTEXT}=0,0,0")
        self.assertColours((255, 255, 255), (0, 0, 0), (255, 255, 255), (0, 0, 0), "switched to white")
        program.screenshot("high-contrast-white")

    def test_without_high_contrast_a_dark_face_gets_a_lighter_blue(self):
        # The real program: Wine says High Contrast is off, the face colour is black.
        program = self.start_built(None)
        self.assertColours((0, 0, 0), None, (255, 255, 0), (0, 0, 0), "dark face")
        background, headline, _ = self.ink(HEADLINE)
        self.assertGreater(headline[2], headline[0], "the headline stays blue")
        program.screenshot("dark-face")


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
    # One Wine server, and its desktop, for the whole run, as a Windows session has: no program
    # or probe starts while a server is ending after the last one or starting again (Wine has
    # failed to start a program or a probe under load, now and then).
    subprocess.run(["wineserver", "-p"], env=dict(os.environ, WINEDEBUG="-all"), check=False, timeout=SECONDS)
    try:
        unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)
    finally:
        WindowManager.stop()
        # Wine's server and desktop process belong to this X server, which ends with us.
        subprocess.run(["wineserver", "-k"], check=False)


if __name__ == "__main__":
    main()
