# SPDX-License-Identifier: MIT
# The dialog «Pyramide aus zwei Angaben» on the page, in headless Chromium: opened from the table
# menu and from the button below the window, on a desktop and on phones with real touch; its
# worked solution compared with the command-line program's, a refusal, Escape, the main window
# left as it was, a 1 MiB paste, its script fetched only on the first opening, the unit in the
# table menu, axe-core with the dialog open.
# Usage: task_dialog_test.py SITE_FOLDER [unittest options]; with PAGE_SCREENSHOTS=FOLDER it
# leaves page-dialog.png (two pyramids) there. axe-core is taken from AXE_CORE (axe.min.js) or
# from build/firefox-test/node_modules.
import os
import re
import subprocess
import sys
import time
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select, WebDriverWait

from browser import Browser, SiteServer

SITE = None
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
# Written by build/default/src/cli/pyramide-aufgabe under de_DE.UTF-8 (the arguments in the
# names); checked against the program itself where it is built.
FIXTURES = {
    ("V=96", "a=6"): "task_V96_a6.txt",
    ("--gesucht", "h,O", "V=96", "a=6"): "task_V96_a6_h_O.txt",
    ("--einheit", "cm", "O=96", "V=48"): "task_O96_V48_cm.txt",
}
CLI = os.path.join(ROOT, "build", "default", "src", "cli", "pyramide-aufgabe")
AXE = os.environ.get("AXE_CORE") or os.path.join(ROOT, "build", "firefox-test", "node_modules", "axe-core",
                                                 "axe.min.js")
QUANTITIES = ["a", "h", "hₐ", "s", "d", "G", "S", "M", "O", "V", "α", "β", "γ"]
UNITS = ["ohne", "mm", "cm", "dm", "m"]

RESULTS = """
const table = document.getElementById('task_results');
if (table.hidden) return null;
return {headers: [...table.tHead.rows[0].cells].map((c) => [c.tagName, c.scope, c.textContent]),
        rows: [...table.tBodies[0].rows].map((r) => ({title: r.title, scope: r.cells[0].scope,
                                                      cells: [...r.cells].map((c) => c.textContent)}))};
"""

# What the main window shows and holds: fields, cells with their tooltips, the current cell and
# the selection, the error box and the end.
MAIN_STATE = """
const cells = [...document.querySelectorAll('#t_ausgabe .cell')];
return {fields: ['e_hoehe', 'e_kante'].map((id) => document.getElementById(id).value),
        cells: cells.map((c) => [c.id, c.textContent, c.title, c.className, c.getAttribute('aria-selected')]),
        error: document.getElementById('error_box').open, ended: document.getElementById('window').hidden};
"""

# Elements of the open dialog that stick out of the viewport, cells whose text runs over or
# breaks onto a second line, or controls less than 24 px.
OUT_OF_BOUNDS = """
const width = document.documentElement.clientWidth;
const bad = [];
for (const element of document.querySelectorAll('#task_dialog, #task_dialog *')) {
  if (!element.getClientRects().length) continue;
  const r = element.getBoundingClientRect();
  if (r.left < -0.5 || r.right > width + 0.5) bad.push(['outside', element.id || element.tagName, r.left, r.right]);
  if (element.matches('td, th') && element.scrollWidth > element.clientWidth + 1)
    bad.push(['overflowing', element.id || element.textContent, element.scrollWidth, element.clientWidth]);
  if (element.matches('td, thead th')) {
    const text = document.createRange();
    text.selectNodeContents(element);
    if (new Set([...text.getClientRects()].map((line) => Math.round(line.top))).size > 1)
      bad.push(['wrapped', element.textContent]);
  }
  if (element.matches('select, input:not([type=checkbox]), button, .task-choice') && (r.height < 24 || r.width < 24))
    bad.push(['small', element.id || element.tagName, r.width, r.height]);
}
return bad;
"""


def expected_worked_solution(arguments):
    """The command-line program's worked solution for `arguments`, LF line ends."""
    with open(os.path.join(HERE, "fixtures", FIXTURES[arguments]), encoding="utf-8") as fixture:
        return fixture.read()


def normalised(text):
    return text.replace("\r\n", "\n")


class DialogCase(unittest.TestCase):
    width, height, touch = 1280, 800, False

    @classmethod
    def setUpClass(cls):
        cls.server = SiteServer(SITE)
        cls.browser = Browser("de-DE")
        cls.driver = cls.browser.driver
        cls.browser.emulate(cls.width, cls.height, cls.touch)
        cls.browser.grant_clipboard(cls.server.url)

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.server.stop()

    def setUp(self):
        self.browser.open(self.server.url)

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def wait_for(self, script, *args, timeout=10):
        WebDriverWait(self.driver, timeout).until(lambda d: d.execute_script(script, *args))

    def active_id(self):
        return self.js("return document.activeElement && document.activeElement.id")

    def wait_open(self):
        self.wait_for("const d = document.getElementById('task_dialog'); return d && d.open")
        self.wait_for("return document.activeElement.id === 'task_choice1'")

    def results(self):
        return self.js(RESULTS)

    def computed(self):
        """Waits for the results or the message line after "Berechnen"."""
        self.wait_for("return !document.getElementById('task_results').hidden ||"
                      " document.getElementById('task_message').textContent !== ''")

    def pick(self, row, quantity, value):
        Select(self.browser.element(f"task_choice{row}")).select_by_index(QUANTITIES.index(quantity))
        field = self.browser.element(f"task_value{row}")
        field.clear()
        field.send_keys(value)

    def center(self, element_id):
        return self.js("const r = document.getElementById(arguments[0]).getBoundingClientRect();"
                       "return [r.left + r.width / 2, r.top + r.height / 2];", element_id)

    def compute_in_the_window(self, edge, height):
        """"Berechnen" in the main window; returns once the answer's steps are written."""
        for field, text in (("e_kante", edge), ("e_hoehe", height)):
            self.browser.element(field).clear()
            self.browser.element(field).send_keys(text)
        self.browser.element("b_berechnen").click()
        self.js("await PyramidePage.workedSolution()")

    def clipboard(self):
        return self.js("return await navigator.clipboard.readText()")

    def reset_clipboard(self):
        self.js("await navigator.clipboard.writeText('vorher')")

    def wait_clipboard_changed(self):
        self.wait_for("return (await navigator.clipboard.readText()) !== 'vorher'")


class DesktopDialog(DialogCase):
    def open_from_menu(self):
        ActionChains(self.driver).context_click(self.browser.element("t_ausgabe")).perform()
        self.wait_for("return !document.getElementById('table_menu').hidden")
        item = self.driver.find_element("css selector", "#table_menu [data-index='2']")
        self.assertEqual(item.text, "Aufgabe mit anderen Angaben…")
        item.click()
        self.wait_open()

    def test_script_fetched_on_first_opening_only_and_the_menu_opens_it(self):
        self.wait_for("return performance.getEntriesByName('pyramide-warmed-up').length > 0")
        fetched = "return performance.getEntriesByType('resource').filter((e) => e.name.endsWith('/task_dialog.js')).length"
        self.assertEqual(self.js(fetched), 0)
        self.assertEqual(self.js("return typeof PyramideTaskDialog"), "undefined")
        # Always offered, also before the first "Berechnen"; the units as one radio group.
        ActionChains(self.driver).context_click(self.browser.element("t_ausgabe")).perform()
        self.wait_for("return !document.getElementById('table_menu').hidden")
        menu = self.js("""return [...document.querySelectorAll('#table_menu [role^="menuitem"]')].map((e) =>
            [e.getAttribute('role'), e.textContent, e.getAttribute('aria-disabled'), e.getAttribute('aria-checked')]);""")
        self.assertEqual(menu[2], ["menuitem", "Aufgabe mit anderen Angaben…", "false", None])
        # The button below the window says what the item says.
        self.assertEqual(self.browser.element("task_open").text, menu[2][1])
        self.assertEqual(menu[3:], [["menuitemradio", unit, "false", str(unit == "ohne").lower()] for unit in UNITS])
        self.assertEqual(self.js("return document.querySelector('#table_menu [role=group]').textContent.slice(0, 7)"),
                         "Einheit")
        self.press(Keys.ESCAPE)
        self.open_from_menu()
        self.assertEqual(self.js(fetched), 1)
        self.press(Keys.ESCAPE)
        self.wait_for("return !document.getElementById('task_dialog').open")
        self.browser.element("task_open").click()
        self.wait_open()
        self.assertEqual(self.js(fetched), 1)

    def press(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def test_keyboard_pair_enter_and_the_worked_solution_of_the_command_line(self):
        self.browser.element("task_open").click()
        self.wait_open()
        # The dialog's names and tab order: the rows, the unit, the check boxes, the buttons.
        names = self.js("""return ['task_choice1', 'task_value1', 'task_choice2', 'task_value2', 'task_unit',
                                   'task_results', 'task_message'].map((id) => document.getElementById(id).getAttribute('aria-label'));""")
        self.assertEqual(names, ["1. Angabe: Größe", "Wert von a", "2. Angabe: Größe", "Wert von h", "Einheit",
                                 "Ergebnisse der Aufgabe", "Meldung"])
        self.assertEqual(self.js("const d = document.getElementById('task_dialog');"
                                 "return document.getElementById(d.getAttribute('aria-labelledby')).textContent"),
                         "Pyramide aus zwei Angaben")
        # Typing a symbol picks its quantity; the fields select their whole text from the keyboard.
        self.press("V", Keys.TAB, "96", Keys.TAB, "a", Keys.TAB, "6")
        self.assertEqual(self.js("return document.getElementById('task_value1').getAttribute('aria-label')"),
                         "Wert von V")
        order = []
        for _ in range(14):
            self.press(Keys.TAB)
            order.append(self.active_id())
        self.assertEqual(order[0], "task_unit")
        self.assertEqual(order[1:12], [f"task_sought{i}" for i in range(13) if QUANTITIES[i] not in ("V", "a")])
        # "Rechenweg kopieren" waits for a result.
        self.assertEqual(order[12:14], ["task_compute", "task_close"])
        self.assertTrue(self.browser.element("task_copy").get_attribute("disabled"))
        self.browser.element("task_value2").click()
        self.press(Keys.ENTER)
        self.computed()
        results = self.results()
        self.assertEqual(results["headers"], [["TH", "col", "Größe"], ["TH", "col", "Lösung"]])
        rows = {row["cells"][0]: row for row in results["rows"]}
        self.assertEqual(rows["h – Höhe"]["cells"][1], "8,00")
        self.assertEqual(rows["h – Höhe"]["scope"], "row")
        worked = expected_worked_solution(("V=96", "a=6"))
        # Each row's tooltip is its line of the program's worked solution.
        for row in results["rows"]:
            self.assertIn(row["title"] + "\n", worked)
        self.reset_clipboard()
        self.browser.element("task_copy").click()
        self.wait_clipboard_changed()
        self.assertEqual(normalised(self.clipboard()), worked)
        # All checked at first; with only h and O left, only they are sought.
        boxes = self.js("return [...document.querySelectorAll('.task-choice:not([hidden]) input')]"
                        ".map((b) => [b.id, b.checked, b.parentElement.textContent])")
        self.assertTrue(all(checked for _, checked, _ in boxes))
        for box_id, _, text in boxes:
            if text not in ("h – Höhe", "O – Oberfläche"):
                self.browser.element(box_id).click()
        self.browser.element("task_compute").click()
        self.wait_for("return document.querySelectorAll('#task_results tbody tr').length === 2")
        self.assertEqual([row["cells"][0] for row in self.results()["rows"]], ["h – Höhe", "O – Oberfläche"])
        self.reset_clipboard()
        self.browser.element("task_copy").click()
        self.wait_clipboard_changed()
        self.assertEqual(normalised(self.clipboard()), expected_worked_solution(("--gesucht", "h,O", "V=96", "a=6")))

    def test_two_pyramids_ctrl_c_on_the_results_and_the_screenshot(self):
        self.open_from_menu()
        self.pick(1, "O", "96")
        self.pick(2, "V", "48")
        Select(self.browser.element("task_unit")).select_by_index(UNITS.index("cm"))
        self.browser.element("task_compute").click()
        self.computed()
        results = self.results()
        self.assertEqual([h[2] for h in results["headers"]], ["Größe", "1. Lösung", "2. Lösung"])
        self.assertEqual(results["rows"][0]["cells"], ["a – Grundkante", "3,46 cm", "6,00 cm"])
        worked = expected_worked_solution(("--einheit", "cm", "O=96", "V=48"))
        for row in results["rows"]:
            for pyramid, line in enumerate(row["title"].split("\n")):
                self.assertTrue(line.startswith(f"{pyramid + 1}. Lösung: "))
                self.assertIn(line.partition(": ")[2].partition(" ")[0], worked)
        # A click and a Shift+click select cells, Ctrl+C copies them.
        cell = lambda row, column: self.driver.find_element("id", f"task_cell{row}_{column}")
        cell(0, 0).click()
        ActionChains(self.driver).key_down(Keys.SHIFT).click(cell(1, 1)).key_up(Keys.SHIFT).perform()
        self.reset_clipboard()
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("c").key_up(Keys.CONTROL).perform()
        self.wait_clipboard_changed()
        second = results["rows"][1]["cells"]
        self.assertEqual(self.clipboard(), f"3,46 cm\t6,00 cm\r\n{second[1]}\t{second[2]}\r\n")
        self.assertEqual(second[0], "h – Höhe")
        self.press(Keys.DOWN, Keys.DOWN)
        self.reset_clipboard()
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("c").key_up(Keys.CONTROL).perform()
        self.wait_clipboard_changed()
        self.assertEqual(self.clipboard(), results["rows"][3]["cells"][2] + "\r\n")
        folder = os.environ.get("PAGE_SCREENSHOTS")
        if folder:
            os.makedirs(folder, exist_ok=True)
            self.browser.element("task_compute").click()
            self.driver.save_screenshot(os.path.join(folder, "page-dialog.png"))

    # The second pyramid's a and h miss 6 and 4 in the last place: its S = 15 and M = 60 are
    # exact only where hₐ is the nearest double, in the page as in the program.
    def test_two_pyramids_worked_solution_is_the_command_lines(self):
        self.browser.element("task_open").click()
        self.wait_open()
        self.pick(1, "O", "96")
        self.pick(2, "V", "48")
        Select(self.browser.element("task_unit")).select_by_index(UNITS.index("cm"))
        self.browser.element("task_value2").send_keys(Keys.ENTER)
        self.computed()
        self.reset_clipboard()
        self.browser.element("task_copy").click()
        self.wait_clipboard_changed()
        self.assertEqual(normalised(self.clipboard()), expected_worked_solution(("--einheit", "cm", "O=96", "V=48")))

    def test_refused_copy_is_said_on_the_message_line(self):
        self.browser.element("task_open").click()
        self.wait_open()
        self.pick(1, "V", "96")
        self.pick(2, "a", "6")
        self.browser.element("task_value2").send_keys(Keys.ENTER)
        self.computed()
        self.js("navigator.clipboard.writeText = () => Promise.reject(new DOMException('no', 'NotAllowedError'))")
        self.browser.element("task_copy").click()
        self.wait_for("return document.getElementById('task_message').textContent !== ''")
        self.assertEqual(self.js("return document.getElementById('task_message').textContent"),
                         "Der Browser hat das Kopieren nicht erlaubt.")

    def test_refusal_escape_and_the_main_window_as_it_was(self):
        self.compute_in_the_window("6", "4")
        self.browser.element("c13").click()
        before = self.js(MAIN_STATE)
        self.browser.element("task_open").click()
        self.wait_open()
        self.pick(1, "a", "6")
        self.pick(2, "s", "4")
        self.press(Keys.ENTER)
        self.computed()
        message = "Die Seitenkante s muss länger sein als die halbe Diagonale d/2 ≈ 4,24."
        if os.access(CLI, os.X_OK):
            run = subprocess.run([CLI, "a=6", "s=4"], capture_output=True, text=True,
                                 env={**os.environ, "LC_ALL": "de_DE.UTF-8"})
            self.assertEqual(run.returncode, 1)
            self.assertEqual(run.stderr.strip(), message)
        self.assertEqual(self.js("return document.getElementById('task_message').textContent"), message)
        self.assertEqual(self.js("return document.getElementById('task_message').getAttribute('role')"), "status")
        self.assertIsNone(self.results())
        self.assertTrue(self.browser.element("task_copy").get_attribute("disabled"))
        # Whatever is typed: markup, a NUL, letters the window's keys take (C ends the window).
        for text in ("<b>x</b>", "1\x00", "c", "\u202e9"):
            self.pick(1, "V", text)
            self.press(Keys.ENTER)
            self.press("c", Keys.TAB, "C")
        self.wait_for("return document.getElementById('task_message').textContent !== ''")
        self.assertFalse(self.js("return document.getElementById('error_box').open"))
        self.press(Keys.ESCAPE)
        self.wait_for("return !document.getElementById('task_dialog').open")
        self.assertEqual(self.active_id(), "task_open")
        self.assertEqual(self.js(MAIN_STATE), before)

    def test_a_paste_of_one_mib_does_not_freeze(self):
        before = self.js(MAIN_STATE)
        self.browser.element("task_open").click()
        self.wait_open()
        # A paste: one input event with the whole text.
        elapsed = self.js("""
            const field = document.getElementById('task_value1');
            field.focus();
            const start = performance.now();
            field.setRangeText('9'.repeat(1 << 20), 0, field.value.length, 'end');
            field.dispatchEvent(new InputEvent('input', {inputType: 'insertFromPaste', bubbles: true}));
            document.getElementById('task_value2').value = '6';
            document.getElementById('task_value2').dispatchEvent(new InputEvent('input', {bubbles: true}));
            document.getElementById('task_compute').click();
            await new Promise((resolve) => {
              const check = () => document.getElementById('task_message').textContent ||
                                  !document.getElementById('task_results').hidden ? resolve() : setTimeout(check, 5);
              check();
            });
            return performance.now() - start;""")
        print(f"\n1 MiB paste and Berechnen: {elapsed:.0f} ms", file=sys.stderr)
        self.assertFalse(self.js("return document.getElementById('error_box').open"))
        # The page still answers.
        self.press(Keys.ESCAPE)
        self.wait_for("return !document.getElementById('task_dialog').open")
        self.assertEqual(self.js(MAIN_STATE), before)

    def test_the_menus_unit_rewrites_the_worked_solution_not_the_cells(self):
        self.compute_in_the_window("6", "4")
        cells = self.js("return [...document.querySelectorAll('#t_ausgabe .cell')].map((c) => c.textContent)")

        def menu_item(index):
            ActionChains(self.driver).context_click(self.browser.element("t_ausgabe")).perform()
            self.wait_for("return !document.getElementById('table_menu').hidden")
            return self.driver.find_element("css selector", f"#table_menu [data-index='{index}']")

        def worked_solution():
            self.reset_clipboard()
            menu_item(1).click()
            self.wait_clipboard_changed()
            return self.clipboard()

        plain = worked_solution()
        tip = self.browser.element("c11").get_attribute("title")
        menu_item(3 + UNITS.index("cm")).click()
        in_cm = worked_solution()
        self.assertEqual(menu_item(3 + UNITS.index("cm")).get_attribute("aria-checked"), "true")
        self.press(Keys.ESCAPE)
        # As the desktop programs write it; with the units (and the brackets a unit needs) taken
        # out, the same as before.
        self.assertEqual(in_cm.split("\r\n")[1], "Grundfläche: G = a² = (6 cm)² = 36,00 cm²")
        self.assertEqual(self.browser.element("c11").get_attribute("title"), "Grundfläche: G = a² = (6 cm)² = 36,00 cm²")
        self.assertEqual(tip, "Grundfläche: G = a² = 6² = 36,00")
        self.assertEqual(re.sub(r"\((\d+(?:,\d+)?)\)", r"\1", re.sub(r" cm[²³]?", "", in_cm)), plain)
        self.assertEqual(self.js("return [...document.querySelectorAll('#t_ausgabe .cell')].map((c) => c.textContent)"),
                         cells)
        # The dialog starts with the window's unit.
        self.browser.element("task_open").click()
        self.wait_open()
        self.assertEqual(Select(self.browser.element("task_unit")).first_selected_option.text, "cm")

    @unittest.skipUnless(os.access(CLI, os.X_OK), "the command-line program is not built")
    def test_fixtures_are_the_command_line_programs(self):
        for arguments, name in FIXTURES.items():
            run = subprocess.run([CLI, *arguments], capture_output=True, text=True, check=True,
                                 env={**os.environ, "LC_ALL": "de_DE.UTF-8"})
            self.assertEqual(run.stdout, expected_worked_solution(arguments), name)

    @unittest.skipUnless(os.path.exists(AXE), "axe-core not installed")
    def test_axe_finds_nothing_with_the_dialog_open(self):
        self.browser.element("task_open").click()
        self.wait_open()
        with open(AXE, encoding="utf-8") as source:
            self.js(source.read())
        run = """const result = await axe.run(document);
            return result.violations.map((v) => [v.id, v.nodes.map((n) => n.target.join(' '))]);"""
        # With a refusal on the message line, then with two pyramids' results.
        for given, message in (((("a", "6"), ("s", "4")), True), ((("O", "96"), ("V", "48")), False)):
            for row, (quantity, value) in enumerate(given, start=1):
                self.pick(row, quantity, value)
            self.press(Keys.ENTER)
            self.wait_for("return (document.getElementById('task_message').textContent !== '') === arguments[0] &&"
                          " document.getElementById('task_results').hidden === arguments[0]", message)
            self.assertEqual(self.js(run), [], given)


class PhoneDialog(DialogCase):
    """Upright phones, fingers through the DevTools protocol."""
    width, height, touch = 320, 568, True

    def tap(self, element_id):
        self.js("document.getElementById(arguments[0]).scrollIntoView({block: 'center'})", element_id)
        self.browser.touch(tuple(self.center(element_id)))

    def test_tap_the_button_compute_and_nothing_cut_off(self):
        for width, height in ((320, 568), (390, 844)):
            with self.subTest(width=width):
                self.browser.emulate(width, height, True)
                self.browser.open(self.server.url)
                self.tap("task_open")
                self.wait_open()
                box = self.js("const r = document.getElementById('task_dialog').getBoundingClientRect();"
                              "return [r.left, r.top, r.width, r.height, innerWidth, innerHeight];")
                self.assertEqual(box[:4], [0, 0, box[4], box[5]])
                self.assertEqual(self.js(OUT_OF_BOUNDS), [])
                self.pick(1, "V", "96")
                self.pick(2, "a", "6")
                ActionChains(self.driver).send_keys(Keys.ENTER).perform()
                self.computed()
                self.assertEqual(self.js(OUT_OF_BOUNDS), [])
                rows = {row["cells"][0]: row["cells"][1] for row in self.results()["rows"]}
                self.assertEqual(rows["h – Höhe"], "8,00")
                self.tap("task_close")
                self.wait_for("return !document.getElementById('task_dialog').open")

    def test_long_press_menu_then_two_pyramids(self):
        self.browser.emulate(360, 640, True)
        self.browser.open(self.server.url)
        self.browser.touch(tuple(self.center("c13")), hold=0.8)
        self.wait_for("return !document.getElementById('table_menu').hidden")
        self.assertEqual(self.js("return document.querySelector('#table_menu [data-index=\"2\"]').textContent"),
                         "Aufgabe mit anderen Angaben…")
        # The menu fits the screen, its items a finger tall.
        box = self.js("const r = document.getElementById('table_menu').getBoundingClientRect(); return [r.left, r.right];")
        self.assertGreaterEqual(box[0], 0)
        self.assertLessEqual(box[1], 360)
        self.tap_menu_item(2)
        self.wait_open()
        self.pick(1, "O", "96")
        self.pick(2, "V", "48")
        self.tap("task_compute")
        self.computed()
        results = self.results()
        self.assertEqual([h[2] for h in results["headers"]], ["Größe", "1. Lösung", "2. Lösung"])
        self.assertEqual(results["rows"][0]["cells"], ["a – Grundkante", "3,46", "6,00"])
        self.assertEqual(self.js(OUT_OF_BOUNDS), [])

    def tap_menu_item(self, index):
        center = self.js("const r = document.querySelector(`#table_menu [data-index='${arguments[0]}']`)"
                         ".getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2, r.height];",
                         index)
        self.assertGreaterEqual(center[2], 24)
        self.browser.touch((center[0], center[1]))


if __name__ == "__main__":
    SITE = sys.argv.pop(1)
    unittest.main()
