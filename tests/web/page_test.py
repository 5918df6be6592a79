# SPDX-License-Identifier: MIT
# The page in headless Chromium: results under two languages, the error dialog and its answers,
# typed markup, the keyboard, copying from the table, dragging over it, memory running out,
# the title taken from the script's address, computing offline, and a new version taking over.
# Usage: page_test.py SITE_FOLDER [unittest options]
import json
from decimal import Decimal
import os
import re
import shutil
import sys
import tempfile
import unittest
import urllib.parse

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.mouse_button import MouseButton
from selenium.webdriver.common.actions.wheel_input import ScrollOrigin
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

from browser import Browser, SiteServer

SITE = None
ACCESSIBLE_TEXTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "shell",
                                "accessible_texts.h")
# The table menu's item that opens «Pyramide aus zwei Angaben», always enabled (its own suite:
# task_dialog_test.py).
TASK_ITEM = "Aufgabe mit anderen Angaben…||wählbar"
TEXT_LINES = ["Press OK to ignore and risk data corruption.", "Press Cancel to kill the program."]


class PageTest(unittest.TestCase):
    language = "de-DE"

    @classmethod
    def served_folder(cls):
        return SITE

    @classmethod
    def setUpClass(cls):
        cls.server = SiteServer(cls.served_folder())
        cls.browser = Browser(cls.language)
        cls.driver = cls.browser.driver

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.server.stop()

    def setUp(self):
        self.browser.open(self.server.url)

    # --- helpers ---

    def type_into(self, field_id, text):
        field = self.browser.element(field_id)
        field.click()
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("a").key_up(Keys.CONTROL).perform()
        if text:
            field.send_keys(text)
        else:
            field.send_keys(Keys.DELETE)

    def calculate(self, edge, height):
        """Types both texts and presses "Berechnen"; returns once the answer's steps are written."""
        self.type_into("e_kante", edge)
        self.type_into("e_hoehe", height)
        self.browser.element("b_berechnen").click()
        self.driver.execute_script("await PyramidePage.workedSolution()")

    def solutions(self):
        return [self.browser.element(f"c1{row}").text for row in range(1, 6)]

    def active_id(self):
        return self.driver.execute_script("return document.activeElement && document.activeElement.id")

    def wait_for(self, script, timeout=10):
        WebDriverWait(self.driver, timeout).until(lambda d: d.execute_script(script))

    def wait_dialog_open(self):
        self.wait_for("return document.getElementById('error_box').open")

    def dialog_text(self):
        return self.driver.execute_script("return document.getElementById('error_text').textContent")

    def press(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def chord(self, modifier, key):
        ActionChains(self.driver).key_down(modifier).send_keys(key).key_up(modifier).perform()

    def chords(self, modifiers, key):
        actions = ActionChains(self.driver)
        for modifier in modifiers:
            actions.key_down(modifier)
        actions.send_keys(key)
        for modifier in reversed(modifiers):
            actions.key_up(modifier)
        actions.perform()

    def click_cell(self, row):
        ActionChains(self.driver).move_to_element(self.browser.element(f"c1{row}")).click().perform()

    def grid_rows(self):
        """The current row and the selected rows of the table."""
        return self.driver.execute_script("""
            const rows = [1, 2, 3, 4, 5];
            const cell = (row) => document.getElementById(`c1${row}`);
            return [rows.find((row) => cell(row).classList.contains('current')) || 0,
                    rows.filter((row) => cell(row).getAttribute('aria-selected') === 'true')];""")

    def ended(self):
        return self.driver.execute_script(
            "return !document.getElementById('ended').hidden && document.getElementById('window').hidden")

    def grid_state(self):
        """The current cell and the selected cells of the table, by id."""
        return self.driver.execute_script(
            "const cells = [...document.querySelectorAll('#t_ausgabe .cell')];"
            "return [cells.filter((c) => c.classList.contains('current')).map((c) => c.id),"
            "        cells.filter((c) => c.getAttribute('aria-selected') === 'true').map((c) => c.id)];")

    def open_task_dialog_and_compute(self, first="6", second="4"):
        """Opens the dialog «Pyramide aus zwei Angaben» with its first two quantities (a, h) at
        `first` and `second`; returns the first result."""
        self.browser.element("task_open").click()
        self.wait_for("const d = document.getElementById('task_dialog'); return d && d.open")
        self.browser.element("task_value1").send_keys(first)
        self.browser.element("task_value2").send_keys(second)
        self.browser.element("task_compute").click()
        self.wait_for("return !document.getElementById('task_results').hidden")
        return self.driver.execute_script("return document.querySelector('#task_results tbody td').textContent")

    def pointer(self):
        """A chain of mouse actions, sent by its `perform`."""
        actions = ActionBuilder(self.driver)
        return actions, actions.pointer_action


class GermanPage(PageTest):
    def test_start(self):
        self.assertEqual(self.driver.title, "Pyramidenberechnung")
        labels = [self.browser.element(f"c0{row}").text for row in range(0, 6)]
        self.assertEqual(labels, ["Gesucht:", "Grundfläche", "Seitenfläche", "Mantelfläche", "Oberfläche",
                                  "Volumen"])
        self.assertEqual(self.browser.element("c10").text, "Lösung:")
        self.assertEqual(self.solutions(), [""] * 5)
        self.assertEqual(self.browser.element("c01").get_attribute("title"), "Grundfläche: G = a²")
        self.assertEqual(self.active_id(), "e_hoehe")
        self.assertTrue(self.driver.execute_script(
            "const f = document.activeElement; return f.selectionStart === 0 && f.selectionEnd === f.value.length"))

    def test_edge_6_height_4(self):
        self.calculate("6", "4")
        self.assertEqual(self.solutions(), ["36,00", "15,00", "60,00", "96,00", "48,00"])
        self.assertTrue(self.browser.element("c12").get_attribute("title").startswith(
            "Seitenhöhe: hₐ = √(h² + (a/2)²) = √(4² + 3²) = 5,00\n"))

    def test_grouping_and_decimal_comma(self):
        self.calculate("100", "2,5")
        self.assertEqual(self.solutions()[0], "10.000,00")

    def test_error_texts(self):
        for edge, first_line in (("abc", '"abc" is an invalid float.'), ("", '"" is an invalid float.'),
                                 ("1e39", "Floating point overflow."), ("2.5", '"2.5" is an invalid float.')):
            with self.subTest(edge=edge):
                self.browser.open(self.server.url)
                self.calculate(edge, "1")
                self.wait_dialog_open()
                self.assertEqual(self.dialog_text(), "\n".join([first_line, ""] + TEXT_LINES))
                self.assertEqual(self.browser.element("error_caption").text, "pyramide")
                self.assertEqual(self.active_id(), "error_ok")

    def test_ok_returns_with_focus_and_nothing_written(self):
        self.calculate("6", "4")
        self.type_into("e_kante", "abc")
        button = self.browser.element("b_berechnen")
        button.send_keys(Keys.ENTER)
        self.wait_dialog_open()
        self.press(Keys.ENTER)  # OK is the default
        self.wait_for("return !document.getElementById('error_box').open")
        self.assertEqual(self.active_id(), "b_berechnen")
        self.assertEqual(self.solutions(), ["36,00", "15,00", "60,00", "96,00", "48,00"])
        self.assertFalse(self.ended())
        button.send_keys(Keys.ENTER)  # the page still answers
        self.wait_dialog_open()

    def test_cancel_and_escape_end_the_program(self):
        for answer in ("cancel", "escape"):
            with self.subTest(answer=answer):
                self.browser.open(self.server.url)
                self.calculate("abc", "1")
                self.wait_dialog_open()
                if answer == "cancel":
                    self.browser.element("error_cancel").click()
                else:
                    self.press(Keys.ESCAPE)
                self.wait_for("return !document.getElementById('ended').hidden")
                self.assertTrue(self.ended())
                self.assertFalse(self.driver.execute_script("return document.getElementById('error_box').open"))
        self.browser.element("restart").click()
        self.wait_for("return !document.getElementById('window').hidden")
        self.calculate("12", "1")
        self.assertEqual(self.solutions()[0], "144,00")

    def test_close_ends_the_program(self):
        self.browser.element("BitBtn1").click()
        self.assertTrue(self.ended())
        self.browser.element("restart").click()
        self.type_into("e_kante", "1")
        self.chord(Keys.ALT, "c")
        self.assertTrue(self.ended())

    def test_typed_markup_stays_text(self):
        markup = '<img src=x onerror="window.pwned=1">'
        self.calculate(markup, "1")
        self.wait_dialog_open()
        self.assertTrue(self.dialog_text().startswith(f'"{markup}" is an invalid float.'))
        self.assertEqual(self.driver.execute_script("return document.querySelectorAll('#error_box img').length"), 0)
        self.assertIsNone(self.driver.execute_script("return window.pwned"))

    def test_tab_order_wraps_at_both_ends(self):
        order = ["e_hoehe", "e_kante", "b_berechnen", "BitBtn1", "t_ausgabe"]
        self.assertEqual(self.active_id(), "e_hoehe")
        seen = []
        for _ in order:
            self.press(Keys.TAB)
            seen.append(self.active_id())
        self.assertEqual(seen, order[1:] + order[:1])
        self.chord(Keys.SHIFT, Keys.TAB)
        self.assertEqual(self.active_id(), "t_ausgabe")

    def test_enter_in_a_field_selects_and_computes_nothing(self):
        self.type_into("e_kante", "12")
        self.press(Keys.ENTER)
        self.assertEqual(self.solutions()[0], "")
        self.assertTrue(self.driver.execute_script(
            "const f = document.activeElement; return f.id === 'e_kante' && f.selectionEnd - f.selectionStart === 2"))
        self.press(Keys.TAB, Keys.ENTER)  # on "Berechnen"
        self.assertEqual(self.solutions()[0], "144,00")

    def test_field_coming_back_with_the_browser_window_keeps_its_caret(self):
        self.type_into("e_kante", "12")
        # The browser window loses the focus and gets it back: the field stays the document's
        # focused element throughout, and only blur and focus reach it.
        selection = self.driver.execute_script("""
            const field = document.getElementById('e_kante');
            field.setSelectionRange(1, 1);
            field.dispatchEvent(new FocusEvent('blur'));
            field.dispatchEvent(new FocusEvent('focus'));
            const back = [field.selectionStart, field.selectionEnd];
            field.dispatchEvent(new FocusEvent('focus'));  // a second focus is the keyboard's again
            return [back, [field.selectionStart, field.selectionEnd]];""")
        self.assertEqual(selection, [[1, 1], [0, 2]])

    def test_ctrl_c_copies_the_selected_cells(self):
        self.browser.grant_clipboard(self.server.url)
        self.calculate("6", "4")
        self.browser.element("t_ausgabe").click()
        read = "return await navigator.clipboard.readText()"
        ActionChains(self.driver).move_to_element(self.browser.element("c11")).click().perform()
        self.chord(Keys.CONTROL, "c")
        self.assertEqual(self.driver.execute_script(read), "36,00\r\n")
        self.chord(Keys.SHIFT, Keys.PAGE_DOWN)
        self.chord(Keys.CONTROL, "c")
        self.assertEqual(self.driver.execute_script(read), "36,00\r\n15,00\r\n60,00\r\n96,00\r\n48,00\r\n")

    def test_a_drag_ends_with_a_second_button_or_a_lost_capture(self):
        # The drag from (1,1) over (1,2) on to (1,4); the interruption comes on (1,2).
        dragged_on = [["c14"], ["c11", "c12", "c13", "c14"]]
        stopped_on = [["c12"], ["c11", "c12"]]
        second_buttons = {"secondary button": MouseButton.RIGHT, "middle button": MouseButton.MIDDLE}
        for interruption, expected in (("none", dragged_on), ("secondary button", stopped_on),
                                       ("middle button", stopped_on), ("capture lost", stopped_on)):
            with self.subTest(interruption=interruption):
                self.browser.open(self.server.url)
                self.calculate("6", "4")
                if interruption == "capture lost":
                    # Taken away once the pointer is over (1,2), after the page has seen it there.
                    self.driver.execute_script("""
                        const table = document.getElementById('t_ausgabe');
                        table.addEventListener('pointermove', (event) => {
                          const over = document.elementFromPoint(event.clientX, event.clientY);
                          if (over && over.id === 'c12' && table.hasPointerCapture(event.pointerId))
                            table.releasePointerCapture(event.pointerId);
                        });""")
                # One chain: the driver forgets which buttons are down from one chain to the next.
                actions, mouse = self.pointer()
                mouse.move_to(self.browser.element("c11")).pointer_down(MouseButton.LEFT)
                mouse.move_to(self.browser.element("c12"))
                second = second_buttons.get(interruption)
                if second is not None:
                    mouse.pointer_down(second)
                mouse.move_to(self.browser.element("c14"))
                if second is not None:
                    mouse.pointer_up(second)
                mouse.pointer_up(MouseButton.LEFT)
                actions.perform()
                self.assertEqual(self.grid_state(), expected)
                # The secondary button opened the table's menu, which covers the cells below it.
                if self.driver.execute_script("const m = document.getElementById('table_menu'); return m && !m.hidden"):
                    self.press(Keys.ESCAPE)
                # The table still takes a new press and drag.
                actions, mouse = self.pointer()
                mouse.move_to(self.browser.element("c15")).pointer_down(MouseButton.LEFT)
                mouse.move_to(self.browser.element("c13")).pointer_up(MouseButton.LEFT)
                actions.perform()
                self.assertEqual(self.grid_state(), [["c13"], ["c13", "c14", "c15"]])

    def test_texts_without_room_are_an_out_of_memory_error(self):
        self.calculate("6", "4")
        # The module's allocator is a global of the page's script; long texts find no room.
        self.driver.execute_script(
            "window.realMalloc = window._malloc;"
            "window._malloc = (size) => size > 1000 ? 0 : window.realMalloc(size);")
        self.driver.execute_script("document.getElementById('e_kante').value = '7'.repeat(5000)")
        self.browser.element("b_berechnen").click()
        self.wait_dialog_open()
        self.assertEqual(self.dialog_text(), "\n".join(["std::bad_alloc.", ""] + TEXT_LINES))
        self.browser.element("error_ok").click()
        self.wait_for("return !document.getElementById('error_box').open")
        self.assertEqual(self.solutions()[0], "36,00")
        self.assertFalse(self.ended())
        self.type_into("e_kante", "5")
        self.browser.element("b_berechnen").click()
        self.assertEqual(self.solutions()[0], "25,00")
        # A start that cannot hand its texts over does not run.
        self.driver.execute_script("window._malloc = () => 0")
        self.browser.element("BitBtn1").click()
        self.browser.element("restart").click()
        self.assertTrue(self.ended())
        self.driver.execute_script("window._malloc = window.realMalloc")
        self.browser.element("restart").click()
        self.wait_for("return !document.getElementById('window').hidden")
        self.calculate("3", "1")
        self.assertEqual(self.solutions()[0], "9,00")

    def test_ctrl_shift_moves_in_the_table_without_stretching(self):
        self.click_cell(2)
        for modifiers, key, state in (([Keys.CONTROL, Keys.SHIFT], Keys.END, [5, [5]]),
                                      ([Keys.SHIFT], Keys.ARROW_UP, [4, [4, 5]]),
                                      ([Keys.CONTROL, Keys.SHIFT], Keys.HOME, [1, [1]]),
                                      ([Keys.SHIFT], Keys.PAGE_DOWN, [5, [1, 2, 3, 4, 5]]),
                                      ([Keys.CONTROL, Keys.SHIFT], Keys.ARROW_UP, [4, [4]])):
            with self.subTest(modifiers=modifiers, key=key):
                self.chords(modifiers, key)
                self.assertEqual(self.grid_rows(), state)
        self.assertEqual(self.active_id(), "t_ausgabe")

    def test_ctrl_a_in_the_table_selects_every_solution(self):
        self.browser.grant_clipboard(self.server.url)
        self.calculate("6", "4")
        self.click_cell(3)
        self.chord(Keys.CONTROL, "a")
        self.assertEqual(self.grid_rows(), [3, [1, 2, 3, 4, 5]])
        # The table's, not the browser's: no text of the page is selected.
        self.assertEqual(self.driver.execute_script("return String(getSelection())"), "")
        self.chord(Keys.CONTROL, "c")
        self.assertEqual(self.driver.execute_script("return await navigator.clipboard.readText()"),
                         "36,00\r\n15,00\r\n60,00\r\n96,00\r\n48,00\r\n")
        self.press(Keys.ARROW_DOWN)  # a move drops the range
        self.assertEqual(self.grid_rows(), [4, [4]])


class PagePointerAndKeys(PageTest):
    """The wheel, a click into a field, the keys on the buttons and the table, the scaling."""

    def wheel(self, notches):
        # One notch of a common wheel: 100 pixels; positive towards the user.
        origin = ScrollOrigin.from_element(self.browser.element("t_ausgabe"))
        ActionChains(self.driver).scroll_from_origin(origin, 0, 100 * notches).perform()

    def test_wheel_moves_the_current_row(self):
        self.calculate("6", "4")
        self.click_cell(3)
        for notches, row in ((1, 4), (-2, 2), (-5, 1)):
            with self.subTest(notches=notches):
                self.wheel(notches)
                self.wait_for(f"return document.getElementById('c1{row}').classList.contains('current')")
                self.assertEqual(self.grid_rows(), [row, [row]])

    def test_click_into_a_field_selects_its_text_once_per_visit(self):
        self.type_into("e_kante", "12345")
        self.browser.element("e_hoehe").click()
        selection = "const f = document.getElementById('e_kante'); return [f.selectionStart, f.selectionEnd]"
        self.browser.element("e_kante").click()
        self.assertEqual(self.driver.execute_script(selection), [0, 5])
        self.browser.element("e_kante").click()
        self.assertNotEqual(self.driver.execute_script(selection), [0, 5])
        # A caret where the click fell, nothing selected: the field's middle lies between the
        # fourth and the fifth digit.
        self.assertEqual(self.driver.execute_script(selection), [4, 4])

    def test_arrows_on_the_buttons_move_the_focus(self):
        self.browser.element("b_berechnen").click()
        for key, focus in ((Keys.ARROW_RIGHT, "BitBtn1"), (Keys.ARROW_DOWN, "t_ausgabe")):
            with self.subTest(key=key):
                self.press(key)
                self.assertEqual(self.active_id(), focus)
        self.driver.execute_script("document.getElementById('BitBtn1').focus()")
        for key, focus in ((Keys.ARROW_UP, "b_berechnen"), (Keys.ARROW_LEFT, "e_kante")):
            with self.subTest(key=key):
                self.press(key)
                self.assertEqual(self.active_id(), focus)

    def test_plain_c_on_a_button_or_the_table_ends_the_program(self):
        for control in ("b_berechnen", "BitBtn1", "t_ausgabe"):
            with self.subTest(control=control):
                self.browser.open(self.server.url)
                self.driver.execute_script(f"document.getElementById('{control}').focus()")
                self.press("c")
                self.wait_for("return !document.getElementById('ended').hidden")
                self.assertTrue(self.ended())

    def test_a_click_finds_its_cell_in_the_one_column_layout(self):
        size = self.driver.get_window_size()
        self.addCleanup(self.driver.set_window_size, size["width"], size["height"])
        self.driver.set_window_size(420, 360)
        self.wait_for("return getComputedStyle(document.documentElement)"
                      ".getPropertyValue('--layout').trim() === 'column'")
        self.calculate("6", "4")
        for row in (1, 4, 5):
            with self.subTest(row=row):
                self.click_cell(row)
                self.assertEqual(self.grid_rows(), [row, [row]])


class CopiedSitePage(PageTest):
    """A page served from copies of the built files, made in a folder of the class's own."""

    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.mkdtemp(prefix="pyramide-page-")
        super().setUpClass()

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()
        shutil.rmtree(cls.root, ignore_errors=True)


class TitledPage(CopiedSitePage):
    """The page's files in folders of their own, the script under another name."""

    # Folder, script file, the script's address in the page, the dialog's caption.
    CASES = (
        ("Pyramide für alle", "Rechner für Pyramiden.js", urllib.parse.quote("Rechner für Pyramiden.js"),
         "Rechner für Pyramiden"),
        ("kaputt%zz", "Grüße 100%.js", urllib.parse.quote("Grüße 100%.js"), "Grüße 100%"),
        ("Pyramide", "Rechner%zz.js", "Rechner%zz.js", "Rechner%zz"),
    )

    @classmethod
    def served_folder(cls):
        with open(os.path.join(SITE, "index.html"), encoding="utf-8") as source:
            page = source.read()
        for folder, script, address, _ in cls.CASES:
            target = os.path.join(cls.root, folder)
            shutil.copytree(SITE, target)
            shutil.copy(os.path.join(SITE, "pyramide.js"), os.path.join(target, script))
            with open(os.path.join(target, "titled.html"), "w", encoding="utf-8") as out:
                out.write(page.replace('src="pyramide.js"', f'src="{address}"'))
        return cls.root

    def setUp(self):
        pass

    def test_caption_is_the_decoded_script_name(self):
        for folder, script, _, caption in self.CASES:
            with self.subTest(folder=folder, script=script):
                # A malformed escape in the folder goes to the server as it is.
                path = folder if "%zz" in folder else urllib.parse.quote(folder)
                self.browser.open(f"{self.server.url}{path}/titled.html")
                self.calculate("abc", "1")
                self.wait_dialog_open()
                self.assertEqual(self.browser.element("error_caption").text, caption)
                self.assertEqual(self.driver.title, "Pyramidenberechnung")


WORKED_6_4 = ("Gegeben: a = 6; h = 4\r\n"
              "Grundfläche: G = a² = 6² = 36,00\r\n"
              "Seitenhöhe: hₐ = √(h² + (a/2)²) = √(4² + 3²) = 5,00\r\n"
              "Seitenfläche: S = ½ · a · hₐ = ½ · 6 · 5,00 = 15,00\r\n"
              "Mantelfläche: M = 4 · S = 4 · 15,00 = 60,00\r\n"
              "Oberfläche: O = G + M = 36,00 + 60,00 = 96,00\r\n"
              "Volumen: V = ⅓ · G · h = ⅓ · 36,00 · 4 = 48,00\r\n")


class TableMenuPage(PageTest):
    """The table's context menu and the steps behind the solution cells."""

    read = "return await navigator.clipboard.readText()"

    def setUp(self):
        super().setUp()
        self.browser.grant_clipboard(self.server.url)
        self.driver.execute_script("await navigator.clipboard.writeText('vorher')")

    def menu_items(self):
        """The shown menu's items as "text|shortcut|enabled", or None while it is closed."""
        return self.driver.execute_script("""
            const menu = document.getElementById('table_menu');
            if (!menu || menu.hidden) return null;
            return [...menu.querySelectorAll('[role=menuitem]')].map((item) =>
                [item.firstChild.textContent, (item.querySelector('.shortcut') || {}).textContent || '',
                 item.getAttribute('aria-disabled') === 'true' ? 'grau' : 'wählbar'].join('|'));""")

    def right_click(self, row):
        ActionChains(self.driver).move_to_element(self.browser.element(f"c1{row}")).context_click().perform()
        self.wait_for("const m = document.getElementById('table_menu'); return m && !m.hidden")

    def select_rows_2_and_3(self):
        self.click_cell(2)
        ActionChains(self.driver).key_down(Keys.SHIFT).move_to_element(self.browser.element("c13")).click() \
            .key_up(Keys.SHIFT).perform()
        self.assertEqual(self.grid_rows(), [3, [2, 3]])

    def test_right_click_and_r_copy_the_worked_solution(self):
        self.calculate("6", "4")
        self.select_rows_2_and_3()
        self.right_click(5)
        self.assertEqual(self.menu_items(), ["Kopieren|Strg+C|wählbar", "Rechenweg kopieren||wählbar", TASK_ITEM])
        self.press("r")
        self.wait_for("return (await navigator.clipboard.readText()) !== 'vorher'")
        self.assertEqual(self.driver.execute_script(self.read), WORKED_6_4)
        self.assertIsNone(self.menu_items())
        # The right click outside the range selected nothing; the focus is back in the table.
        self.assertEqual(self.grid_rows(), [3, [2, 3]])
        self.assertEqual(self.active_id(), "t_ausgabe")

    def test_keyboard_opens_it_and_kopieren_is_ctrl_c(self):
        self.calculate("6", "4")
        self.select_rows_2_and_3()
        self.chord(Keys.CONTROL, "c")
        by_key = self.driver.execute_script(self.read)
        self.assertEqual(by_key, "15,00\r\n60,00\r\n")
        self.driver.execute_script("await navigator.clipboard.writeText('vorher')")
        self.chord(Keys.SHIFT, Keys.F10)
        self.assertIsNotNone(self.menu_items())
        # At the current cell, or as near to it as the screen lets the menu's height.
        self.assertTrue(self.driver.execute_script("""
            const menu = document.getElementById('table_menu').getBoundingClientRect();
            const cell = document.getElementById('c13').getBoundingClientRect();
            const top = Math.min(cell.top + cell.height / 2, innerHeight - menu.height);
            return Math.abs(menu.top - top) < 1 && menu.left < cell.right;"""))
        self.assertEqual(self.active_id(), "")  # the first item, which has no id
        # Down from the last item wraps to the first.
        self.press(Keys.END, Keys.ARROW_DOWN, Keys.ENTER)
        self.wait_for("return (await navigator.clipboard.readText()) !== 'vorher'")
        self.assertEqual(self.driver.execute_script(self.read), by_key)
        self.assertEqual(self.grid_rows(), [3, [2, 3]])

    def test_greyed_out_before_the_first_command_and_escape_closes(self):
        self.right_click(2)
        self.assertEqual(self.menu_items(), ["Kopieren|Strg+C|grau", "Rechenweg kopieren||grau", TASK_ITEM])
        self.press("r", "k")
        self.assertIsNotNone(self.menu_items())
        # The focus on the first item that can be chosen: the dialog's.
        self.assertEqual(self.driver.execute_script("return document.activeElement.dataset.index"), "2")
        self.press(Keys.ESCAPE)
        self.assertIsNone(self.menu_items())
        self.assertEqual(self.driver.execute_script(self.read), "vorher")
        self.assertEqual(self.active_id(), "t_ausgabe")
        self.assertFalse(self.ended())

    def test_refused_copy_is_said(self):
        self.calculate("6", "4")
        self.driver.execute_script(
            "navigator.clipboard.writeText = () => Promise.reject(new DOMException('no', 'NotAllowedError'))")
        self.right_click(1)
        self.press("r")
        self.wait_for("return !document.getElementById('table_menu_status').hidden")
        status = self.browser.element("table_menu_status")
        self.assertEqual(status.get_attribute("role"), "alert")
        self.assertEqual(status.text, "Der Browser hat das Kopieren nicht erlaubt.")
        # The menu is closed, and its message keeps the landmark it is read in.
        region = self.ax_node("#popups")
        self.assertEqual((region["role"]["value"], region["name"]["value"]), ("region", "Menü der Ergebnisse"))

    def ax_node(self, selector):
        """The browser's accessibility node of the element `selector` names."""
        document = self.driver.execute_cdp_cmd("DOM.getDocument", {})
        node = self.driver.execute_cdp_cmd("DOM.querySelector",
                                           {"nodeId": document["root"]["nodeId"], "selector": selector})
        tree = self.driver.execute_cdp_cmd("Accessibility.getPartialAXTree",
                                           {"nodeId": node["nodeId"], "fetchRelatives": False})
        return tree["nodes"][0]

    def test_what_a_screen_reader_is_told(self):
        close = self.ax_node("#BitBtn1")
        self.assertEqual(close["name"]["value"], "Close")
        self.assertIn("Schließen", close["description"]["value"])
        drawing = self.ax_node("#Image1")
        self.assertEqual((drawing["role"]["value"], drawing["name"]["value"]), ("image", "Zeichnung der Pyramide"))
        # After a successful Berechnen a polite status says so, the focus staying on the button.
        self.calculate("6", "4")
        self.wait_for("return document.getElementById('announcement').textContent !== ''")
        status = self.ax_node("#announcement")
        self.assertEqual(status["role"]["value"], "status")
        self.assertEqual(self.driver.execute_script("return document.getElementById('announcement').textContent"),
                         "Lösungen berechnet. Grundfläche, 36,00")
        self.assertEqual(self.active_id(), "b_berechnen")
        # The error text is English in the German page.
        self.type_into("e_kante", "abc")
        self.browser.element("b_berechnen").send_keys(Keys.ENTER)
        self.wait_dialog_open()
        self.assertEqual(self.driver.execute_script(
            "return document.getElementById('error_text').closest('[lang]').lang"), "en")

    # The names a screen reader gives the controls are the desktop programs' own, read from
    # the shared header: every text there names one control of the page.
    def test_controls_are_named_as_in_the_desktop_programs(self):
        with open(ACCESSIBLE_TEXTS, encoding="utf-8") as header:
            names = dict(re.findall(r'AccessibleText (k\w+)\{\s*"([^"]*)"', header.read()))
        places = {"kHeightFieldText": "#e_hoehe", "kEdgeFieldText": "#e_kante", "kComputeButtonText": "#b_berechnen",
                  "kCloseButtonText": "#BitBtn1", "kResultTableText": "#t_ausgabe", "kDrawingText": "#Image1"}
        self.assertEqual(set(names), set(places))
        for constant, selector in places.items():
            with self.subTest(selector):
                self.assertEqual(self.ax_node(selector)["name"]["value"], names[constant])

    def test_solution_cells_describe_their_steps(self):
        self.calculate("6", "4")
        cell = self.browser.element("c11")
        self.assertEqual(cell.get_attribute("title"), "Grundfläche: G = a² = 6² = 36,00")
        self.assertEqual(self.browser.element("c12").get_attribute("title"),
                         "Seitenhöhe: hₐ = √(h² + (a/2)²) = √(4² + 3²) = 5,00\n"
                         "Seitenfläche: S = ½ · a · hₐ = ½ · 6 · 5,00 = 15,00")
        self.assertEqual(self.browser.element("c01").get_attribute("title"), "Grundfläche: G = a²")
        # What a screen reader is given: the cell's text as its name, its step as description.
        document = self.driver.execute_cdp_cmd("DOM.getDocument", {})
        node = self.driver.execute_cdp_cmd("DOM.querySelector",
                                           {"nodeId": document["root"]["nodeId"], "selector": "#c15"})
        tree = self.driver.execute_cdp_cmd("Accessibility.getPartialAXTree",
                                           {"nodeId": node["nodeId"], "fetchRelatives": False})
        properties = tree["nodes"][0]
        self.assertEqual(properties["name"]["value"], "48,00")
        self.assertEqual(properties["description"]["value"], "Volumen: V = ⅓ · G · h = ⅓ · 36,00 · 4 = 48,00")

    def test_the_answer_is_drawn_before_its_steps_and_the_menu_never_offers_old_ones(self):
        self.calculate("6", "4")
        # Pressed twice in one task: the frame, and the first task after it, show the second answer
        # without the first's steps; the menu, opened before they are written, writes the second's.
        seen = self.driver.execute_script("""
            const c11 = document.getElementById('c11');
            const press = (edge, height) => {
              document.getElementById('e_kante').value = edge;
              document.getElementById('e_hoehe').value = height;
              document.getElementById('b_berechnen').click();
            };
            press('3', '2');
            press('5', '2');
            const drawn = [c11.textContent, c11.hasAttribute('title'), c11.hasAttribute('aria-description')];
            const frame = await new Promise((resolve) => requestAnimationFrame(
              () => setTimeout(() => resolve([c11.textContent, c11.title]), 0)));
            const box = c11.getBoundingClientRect();
            c11.dispatchEvent(new MouseEvent('contextmenu', {bubbles: true, cancelable: true,
                                                             clientX: box.left + 5, clientY: box.top + 5}));
            return [drawn, frame, c11.title];""")
        self.assertEqual(seen, [["25,00", False, False], ["25,00", ""], "Grundfläche: G = a² = 5² = 25,00"])
        self.assertEqual(self.menu_items(), ["Kopieren|Strg+C|wählbar", "Rechenweg kopieren||wählbar", TASK_ITEM])
        self.press(Keys.ESCAPE)
        self.driver.execute_script("await PyramidePage.workedSolution()")
        self.assertEqual(self.browser.element("c15").get_attribute("aria-description"),
                         "Volumen: V = ⅓ · G · h = ⅓ · 25,00 · 2 = 16,67")

    def test_given_values_are_written_as_on_the_desktop(self):
        # The page has its own shortest text of a single; these are the desktop's texts.
        cases = [
            ("134217728", "Grundfläche: G = a² = 134217728² ≈ 18.014.398.510.000.000,00"),
            ("67108872", "Grundfläche: G = a² = 67108872² ≈ 4.503.600.701.000.000,00"),
            ("1,2621775e-29", "Grundfläche: G = a² = (1,2621775E-29)² = 0,00"),
            ("16777217", "Grundfläche: G = a² = 16777216² ≈ 281.474.976.700.000,00"),
            ("1,8e19", "Grundfläche: G = a² = (1,8E+19)² ≈ 3,240000136E+38"),
        ]
        for edge, step in cases:
            self.calculate(edge, "1")
            self.assertEqual(self.browser.element("c11").get_attribute("title"), step)
        self.calculate("1,5", "1,9")
        self.assertEqual(self.browser.element("c15").get_attribute("title"),
                         "Volumen: V = ⅓ · G · h = ⅓ · 2,25 · 1,9 ≈ 1,42")


class WarmUpPage(PageTest):
    """The command the page runs once before the first "Berechnen", which nobody may see."""

    menu_items = TableMenuPage.menu_items
    right_click = TableMenuPage.right_click
    read = TableMenuPage.read

    def setUp(self):
        super().setUp()
        self.wait_for("return performance.getEntriesByName('pyramide-warmed-up').length > 0")

    def warm_up(self, edge, height):
        return self.driver.execute_script("return await PyramidePage.warmUp(arguments[0], arguments[1])",
                                          edge, height)

    def seen(self):
        """What the page shows of the table, the focus and the dialog."""
        return {"solutions": self.solutions(),
                "steps": [self.browser.element(f"c1{row}").get_attribute("title") for row in range(1, 6)],
                "grid": self.grid_state(), "focus": self.active_id(), "ended": self.ended(),
                "selection": self.driver.execute_script(
                    "const f = document.activeElement; return [f.selectionStart, f.selectionEnd]"),
                "dialog": self.driver.execute_script("return document.getElementById('error_box').open")}

    def test_runs_the_command_once_the_page_is_idle_and_leaves_it_as_it_started(self):
        marks = self.driver.execute_script(
            "return ['ready', 'warmed-up'].map((name) => performance.getEntriesByName(`pyramide-${name}`)[0])"
            ".map((mark) => [mark.startTime, mark.detail])")
        self.assertLess(marks[0][0], marks[1][0])
        self.assertIs(marks[1][1], True)  # its texts computed in this language
        self.assertEqual(self.seen(), {"solutions": [""] * 5, "steps": [""] * 5,
                                       "grid": [["c11"], ["c11"]], "focus": "e_hoehe", "ended": False,
                                       "selection": [0, 1], "dialog": False})
        self.right_click(2)
        self.assertEqual(self.menu_items(), ["Kopieren|Strg+C|grau", "Rechenweg kopieren||grau", TASK_ITEM])

    def test_changes_nothing_of_a_command_and_shows_none_of_its_errors(self):
        self.browser.grant_clipboard(self.server.url)
        self.calculate("6", "4")
        before = self.seen()
        # Found, invalid, beyond the single range.
        for edge, height, found in (("3", "2", True), ("abc", "1", False), ("1e39", "1", False)):
            with self.subTest(edge=edge, height=height):
                self.assertIs(self.warm_up(edge, height), found)
                self.assertEqual(self.seen(), before)
        # No room for its texts (the module's allocator is a global of the page's script).
        self.driver.execute_script("window.realMalloc = window._malloc; window._malloc = () => 0")
        try:
            self.assertIs(self.warm_up("3", "2"), False)
        finally:
            self.driver.execute_script("window._malloc = window.realMalloc")
        self.assertEqual(self.seen(), before)
        self.right_click(1)
        self.press("r")
        self.wait_for(f"return (await navigator.clipboard.readText()) === {json.dumps(WORKED_6_4)}")
        # The report of the user's own command is untouched; none runs while its dialog is up.
        self.calculate("abc", "1")
        self.wait_dialog_open()
        report = "\n".join(['"abc" is an invalid float.', ""] + TEXT_LINES)
        self.assertEqual(self.dialog_text(), report)
        self.assertIs(self.warm_up("3", "2"), False)
        self.assertEqual(self.dialog_text(), report)
        self.browser.element("error_ok").click()
        self.assertEqual(self.solutions()[0], "36,00")


class EnglishPage(PageTest):
    language = "en-US"

    def test_point_forms(self):
        self.calculate("6", "4")
        self.assertEqual(self.solutions(), ["36.00", "15.00", "60.00", "96.00", "48.00"])
        self.calculate("100", "2.5")
        self.assertEqual(self.solutions()[0], "10,000.00")

    def test_the_dialogs_module_reads_numbers_as_the_page(self):
        # Its own module, started with the separators the page's read: "6.5" is six and a half.
        self.open_task_dialog_and_compute("6.5", "4")
        rows = self.driver.execute_script(
            "return [...document.querySelectorAll('#task_results tbody tr')].map((r) => [r.title, r.cells[1].textContent])")
        # a = 6.5, h = 4: hₐ = √(h² + (a/2)²), G = a².
        edge, height = Decimal("6.5"), Decimal(4)
        slant = (height * height + (edge / 2) ** 2).sqrt()
        self.assertEqual(rows[0][1], str(slant.quantize(Decimal('0.01'))))
        self.assertEqual(rows[3][1], str((edge * edge).quantize(Decimal('0.01'))))
        self.assertTrue(rows[3][0].endswith(" = 6.5² = 42.25"), rows[3][0])


class FrenchPage(PageTest):
    language = "fr-FR"

    def test_separator_of_several_bytes(self):
        self.calculate("100", "1")  # the narrow no-break space U+202F takes three bytes in UTF-8
        self.assertEqual(self.solutions()[0], "10\u202f000,00")


class OfflinePage(PageTest):
    def test_worker_comes_after_the_load_and_the_page_stays_installable(self):
        self.wait_for("return navigator.serviceWorker.controller !== null", timeout=20)
        registered, loaded = self.driver.execute_script(
            "return [performance.getEntriesByName('pyramide-service-worker')[0].startTime,"
            "        performance.getEntriesByType('navigation')[0].loadEventEnd]")
        self.assertGreaterEqual(registered, loaded)
        self.assertEqual(self.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})["installabilityErrors"], [])

    def test_computes_after_the_network_is_gone(self):
        # The worker takes over the page once it has cached the files.
        self.wait_for("return navigator.serviceWorker.controller !== null", timeout=20)
        # The dialog's script is no part of the install: the worker keeps it once fetched (in its
        # own cache, as the browser's may hold it too), before the page has it.
        self.assertFalse(self.driver.execute_script(self.DIALOG_CACHED))
        self.assertEqual(self.open_task_dialog_and_compute(), "5,00")
        self.assertTrue(self.driver.execute_script(self.DIALOG_CACHED))
        self.server.stop()
        try:
            # The document under both its addresses, though the worker fetched it once.
            for address in (self.server.url, self.server.url + "index.html"):
                self.browser.open(address)
                self.calculate("6", "4")
                self.assertEqual(self.solutions()[0], "36,00", address)
            self.assertEqual(self.open_task_dialog_and_compute(), "5,00")
        finally:
            type(self).server = SiteServer(SITE)  # tearDownClass stops one

    # A page run on its own, as from a home screen; headless Chromium cannot emulate it.
    STANDALONE = """
(() => {
  const real = window.matchMedia.bind(window);
  window.matchMedia = (query) => (query === '(display-mode: standalone)' ? {matches: true} : real(query));
})();
"""
    DIALOG_CACHED = """
const keys = await caches.keys();
return keys.length === 1 && (await (await caches.open(keys[0])).match('task_dialog.js')) !== undefined;
"""

    def visit_answer_and_go_offline(self, installed):
        """A visitor of their own, the worker installed, one answer, the dialog never opened;
        then the network gone and the page loaded anew. Returns the browser and the bytes the
        server sent by path."""
        server, browser = SiteServer(SITE), Browser(self.language)
        try:
            if installed:
                browser.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": self.STANDALONE})
            browser.open(server.url)
            driver = browser.driver
            WebDriverWait(driver, 20).until(lambda d: d.execute_script(
                "return navigator.serviceWorker.controller !== null"))
            driver.execute_script("document.getElementById('e_kante').value = '6';"
                                  "document.getElementById('e_hoehe').value = '4';"
                                  "document.getElementById('b_berechnen').click();"
                                  "await PyramidePage.workedSolution()")
            if installed:
                WebDriverWait(driver, 20).until(lambda d: d.execute_script(self.DIALOG_CACHED))
            else:
                # The worker answers the document once it has installed: what a fetch ahead would
                # have stored by then is there.
                self.assertFalse(driver.execute_script(self.DIALOG_CACHED))
            sent = dict(server.bytes_sent)
        except BaseException:
            browser.quit()
            raise
        finally:
            server.stop()
        browser.open(server.url)
        return browser, sent

    def test_a_visitor_offline_who_never_opened_the_dialog_is_told_why(self):
        browser, sent = self.visit_answer_and_go_offline(installed=False)
        try:
            driver = browser.driver
            self.assertNotIn("/task_dialog.js", sent)
            browser.element("task_open").click()
            WebDriverWait(driver, 10).until(lambda d: d.execute_script(
                "const d = document.getElementById('task_unavailable'); return d && d.open"))
            self.assertEqual(driver.execute_script(
                "return [document.getElementById('task_unavailable_text').textContent,"
                "        document.activeElement.id, document.activeElement.textContent]"),
                ["Der Dialog braucht beim ersten Öffnen eine Verbindung zum Netz. Bitte später noch einmal versuchen.",
                 "task_unavailable_close", "Schließen"])
            self.assertIsNone(driver.execute_script("return document.getElementById('task_dialog')"))
            browser.element("task_unavailable_close").click()
            self.assertEqual(driver.execute_script("return document.activeElement.id"), "task_open")
            # The window goes on computing.
            self.assertTrue(driver.execute_script("return PyramidePage.canCall()"))
        finally:
            browser.quit()

    def test_an_installed_page_fetches_the_dialog_ahead_for_offline_use(self):
        browser, sent = self.visit_answer_and_go_offline(installed=True)
        try:
            self.assertEqual(sent["/task_dialog.js"], os.path.getsize(os.path.join(SITE, "task_dialog.js")))
            browser.element("task_open").click()
            WebDriverWait(browser.driver, 10).until(lambda d: d.execute_script(
                "const d = document.getElementById('task_dialog'); return d && d.open"))
            browser.element("task_value1").send_keys("6")
            browser.element("task_value2").send_keys("4")
            browser.element("task_compute").click()
            WebDriverWait(browser.driver, 10).until(lambda d: d.execute_script(
                "return !document.getElementById('task_results').hidden"))
            self.assertEqual(browser.driver.execute_script(
                "return document.querySelector('#task_results tbody td').textContent"), "5,00")
        finally:
            browser.quit()


class UpdatedPage(CopiedSitePage):
    """A copy of the page that is rebuilt while a visitor has it cached."""

    @classmethod
    def served_folder(cls):
        cls.site = os.path.join(cls.root, "site")
        shutil.copytree(SITE, cls.site)
        return cls.site

    def caches(self):
        return self.driver.execute_script("return await caches.keys()")

    def rewrite(self, name, old, new):
        path = os.path.join(self.site, name)
        with open(path, encoding="utf-8") as source:
            text = source.read()
        self.assertIn(old, text)
        with open(path, "w", encoding="utf-8") as out:
            out.write(text.replace(old, new))

    def test_a_new_version_replaces_the_cached_one(self):
        self.wait_for("return navigator.serviceWorker.controller !== null", timeout=20)
        cached = self.caches()
        self.assertEqual(len(cached), 1)
        # The next build: a changed page, and so a worker with another cache name.
        self.rewrite("index.html", '<main id="window"', '<main data-build="next" id="window"')
        self.rewrite("sw.js", cached[0], "pyramide-next")
        self.browser.open(self.server.url)  # still the cached version; it finds the new worker
        self.wait_for("return (await caches.keys()).join() === 'pyramide-next'", timeout=20)
        self.browser.open(self.server.url)
        self.assertEqual(self.browser.element("window").get_attribute("data-build"), "next")
        self.calculate("6", "4")
        self.assertEqual(self.solutions()[0], "36,00")


class UnnamedLanguagePage(PageTest):
    """A browser whose language names no locale, as a system's "C" does."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {
            "source": "Object.defineProperty(navigator, 'language', {get: () => 'C'});"})
        # The browser's own locale, known to the test: what a locale-less Intl.NumberFormat takes.
        cls.driver.execute_cdp_cmd("Emulation.setLocaleOverride", {"locale": "de-DE"})

    def test_starts_with_the_default_number_format(self):
        self.assertEqual(self.driver.execute_script("return navigator.language"), "C")
        self.calculate("6", "4")
        expected = self.driver.execute_script("return new Intl.NumberFormat().format(36).slice(0, 2)")
        self.assertTrue(self.solutions()[0].startswith(expected))
        self.assertEqual(len(self.solutions()[0]), 5)
        # The default is the browser's own locale, German here: both separators.
        self.assertEqual(self.solutions(), ["36,00", "15,00", "60,00", "96,00", "48,00"])
        self.calculate("100", "1")
        self.assertEqual(self.solutions()[0], "10.000,00")


if __name__ == "__main__":
    SITE = sys.argv.pop(1)
    unittest.main()
