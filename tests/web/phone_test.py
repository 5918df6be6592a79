# SPDX-License-Identifier: MIT
# The page on phones, tablets and a desktop in Chromium's device emulation, fingers given by
# the DevTools protocol: the layout at each size, taps, a drag and a long press (which opens the
# table's menu) on the table, a rotation, the on-screen keyboard, the error dialog on the
# narrowest phone, installing.
# Usage: phone_test.py SITE_FOLDER [unittest options]; with PAGE_SCREENSHOTS=FOLDER it leaves
# a screenshot of each size there.
import os
import struct
import subprocess
import sys
import time
import unittest

from selenium.webdriver.support.ui import WebDriverWait

from browser import Browser, SiteServer

SITE = None
# Width, height, touch; the last is a desktop with a mouse.
SIZES = ((320, 568, True), (360, 640, True), (390, 844, True), (412, 915, True), (844, 390, True),
         (768, 1024, True), (1024, 768, True), (1920, 1080, False))
CONTROLS = ("Label1", "Image1", "e_hoehe", "e_kante", "b_berechnen", "BitBtn1", "t_ausgabe")
FIELDS = ("e_hoehe", "e_kante")
BUTTONS = ("b_berechnen", "BitBtn1")

# The boxes of the controls and the cells in CSS pixels of the page (scrolling left out), the
# screen's width, the page's widths and the scale of the window layout.
LAYOUT = """
const box = (element) => {
  const r = element.getBoundingClientRect();
  return {left: r.left + scrollX, top: r.top + scrollY, width: r.width, height: r.height};
};
const boxes = {};
for (const element of document.querySelectorAll('#window [id], #window .cell')) boxes[element.id] = box(element);
const root = document.documentElement;
return {boxes, screen: root.clientWidth, scrollWidth: root.scrollWidth, bodyWidth: document.body.scrollWidth,
        scale: parseFloat(getComputedStyle(root).getPropertyValue('--scale')),
        column: getComputedStyle(root).getPropertyValue('--layout').trim() === 'column'};
"""

# Every element with text of its own in the window or the dialog, with the size its text is
# drawn at on the screen.
TEXT_SIZES = """
const scale = parseFloat(getComputedStyle(document.documentElement).getPropertyValue('--scale'));
const sizes = [];
for (const element of document.querySelectorAll(arguments[0])) {
  const own = [...element.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim()) ||
              element.tagName === 'INPUT';
  if (own && element.getClientRects().length)
    sizes.push([element.id || element.tagName, parseFloat(getComputedStyle(element).fontSize) *
                (element.closest('#window') ? scale : 1)]);
}
return sizes;
"""


def png_size(path):
    with open(path, "rb") as image:
        header = image.read(24)
    assert header[:8] == b"\x89PNG\r\n\x1a\n", path
    return struct.unpack(">II", header[16:24])


class LayoutChecks:
    """The layout's rules, for a test case with a `driver`."""

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def layout(self):
        return self.js(LAYOUT)

    def wait_for(self, script, timeout=10):
        WebDriverWait(self.driver, timeout).until(lambda d: d.execute_script(script))

    def active_id(self):
        return self.js("return document.activeElement && document.activeElement.id")

    def whole_text_selected(self):
        return self.js("const f = document.activeElement;"
                       "return f.value.length > 0 && f.selectionStart === 0 && f.selectionEnd === f.value.length")

    def solutions(self):
        return self.js("return [1, 2, 3, 4, 5].map((r) => document.getElementById(`c1${r}`).textContent)")

    def grid_state(self):
        return self.js("const cells = [...document.querySelectorAll('#t_ausgabe .cell')];"
                       "return [cells.filter((c) => c.classList.contains('current')).map((c) => c.id),"
                       "        cells.filter((c) => c.getAttribute('aria-selected') === 'true').map((c) => c.id)];")

    def check_fits(self, width):
        layout = self.layout()
        self.assertEqual(layout["screen"], width)
        self.assertLessEqual(layout["scrollWidth"], width, "the page scrolls sideways")
        self.assertLessEqual(layout["bodyWidth"], width, "the page scrolls sideways")
        for name, box in layout["boxes"].items():
            self.assertGreaterEqual(box["left"], 0, name)
            self.assertLessEqual(box["left"] + box["width"], width + 0.5, name)
        return layout

    def check_sizes(self, layout, touch):
        boxes = layout["boxes"]
        for name, size in self.js(TEXT_SIZES, "#window *"):
            self.assertGreaterEqual(size, 12 - 1e-9, f"text of {name}")
        if not touch:
            # A desktop keeps the window's own pixel sizes, as its other front ends have them.
            self.assertEqual(layout["scale"], 1)
            self.assertEqual([boxes["e_hoehe"]["width"], boxes["e_hoehe"]["height"]], [68, 23])
            self.assertEqual([boxes["b_berechnen"]["width"], boxes["b_berechnen"]["height"]], [158, 38])
            return
        for name in FIELDS + BUTTONS:
            self.assertGreaterEqual(boxes[name]["width"], 24, name)
            self.assertGreaterEqual(boxes[name]["height"], 24, name)
        if layout["column"]:
            for name in BUTTONS:
                self.assertGreaterEqual(boxes[name]["height"], 44, name)
            tops = [boxes[name]["top"] for name in ("Label1", "Image1", "b_berechnen", "t_ausgabe", "BitBtn1")]
            self.assertEqual(tops, sorted(tops), "the column's order")
            # Both fields on the drawing.
            image = boxes["Image1"]
            for name in FIELDS:
                field = boxes[name]
                self.assertGreaterEqual(field["left"], image["left"], name)
                self.assertLessEqual(field["left"] + field["width"], image["left"] + image["width"], name)
                self.assertGreater(field["top"], image["top"], name)
                self.assertLess(field["top"], image["top"] + image["height"], name)


class PhonePage(LayoutChecks, unittest.TestCase):
    language = "de-DE"
    solutions_of_6_and_4 = ["36,00", "15,00", "60,00", "96,00", "48,00"]

    @classmethod
    def setUpClass(cls):
        cls.server = SiteServer(SITE)
        cls.browser = Browser(cls.language)
        cls.driver = cls.browser.driver
        cls.browser.grant_clipboard(cls.server.url)

    @classmethod
    def tearDownClass(cls):
        cls.browser.emulate(800, 600, False)
        cls.browser.quit()
        cls.server.stop()

    # --- helpers ---

    def open_at(self, width, height, touch):
        self.browser.emulate(width, height, touch)
        self.browser.open(self.server.url)
        self.wait_for(f"return document.documentElement.clientWidth === {width}")

    def centre(self, element_id):
        """The middle of an element in CSS pixels of the viewport, scrolled into view first."""
        return self.js("""
            const element = document.getElementById(arguments[0]);
            element.scrollIntoView({block: 'center', inline: 'center'});
            const r = element.getBoundingClientRect();
            return [r.left + r.width / 2, r.top + r.height / 2];""", element_id)

    def tap(self, element_id, touch=True, hold=0.0):
        x, y = self.centre(element_id)
        if touch:
            self.browser.touch((x, y), hold=hold)
        else:
            mouse = {"x": x, "y": y, "button": "left", "clickCount": 1}
            self.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {"type": "mousePressed", **mouse})
            self.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {"type": "mouseReleased", **mouse})

    def type_text(self, text):
        """Text from the on-screen keyboard (or a paste): it replaces the selection."""
        self.driver.execute_cdp_cmd("Input.insertText", {"text": text})

    def page_state(self):
        return [self.js("return [document.getElementById('e_hoehe').value, document.getElementById('e_kante').value]"),
                self.solutions(), self.grid_state(), self.active_id()]

    def clipboard(self):
        return self.js("return await navigator.clipboard.readText()")

    def screenshot(self, name):
        folder = os.environ.get("PAGE_SCREENSHOTS")
        if folder:
            os.makedirs(folder, exist_ok=True)
            self.driver.save_screenshot(os.path.join(folder, f"chromium-{self.language}-{name}.png"))

    # --- tests ---

    def test_every_size(self):
        for width, height, touch in SIZES:
            with self.subTest(size=f"{width}x{height}"):
                self.open_at(width, height, touch)
                self.check_sizes(self.check_fits(width), touch)
                # Edge 6, height 4, "Berechnen" (the height has the focus from the start).
                self.tap("e_kante", touch)
                self.assertEqual(self.active_id(), "e_kante")
                self.assertTrue(self.whole_text_selected())
                self.type_text("6")
                self.tap("e_hoehe", touch)
                self.assertTrue(self.whole_text_selected())
                self.type_text("4")
                self.tap("b_berechnen", touch)
                self.assertEqual(self.solutions(), self.solutions_of_6_and_4)
                if touch:
                    self.tap("c13")
                    self.assertEqual(self.grid_state(), [["c13"], ["c13"]])
                    # A drag from the second solution to the fourth.
                    start, end = self.centre("c12"), self.js(
                        "const r = document.getElementById('c14').getBoundingClientRect();"
                        "return [r.left + r.width / 2, r.top + r.height / 2]")
                    middle = [(a + b) / 2 for a, b in zip(start, end)]
                    self.browser.touch(start, middle, end)
                    self.assertEqual(self.grid_state(), [["c14"], ["c12", "c13", "c14"]])
                    self.js("navigator.clipboard.writeText('')")
                    # A long press opens the table's menu; its "Kopieren" copies and says so.
                    self.tap("c13", hold=0.7)
                    self.wait_for("const m = document.getElementById('table_menu');"
                                  "return m !== null && !m.hidden")
                    item = self.js("""
                        const r = document.querySelector('#table_menu [data-index="0"]')
                            .getBoundingClientRect();
                        return [r.left + r.width / 2, r.top + r.height / 2];""")
                    self.assertGreaterEqual(self.js(
                        "return document.querySelector('#table_menu [data-index=\"0\"]')"
                        ".getBoundingClientRect().height"), 44)
                    self.browser.touch(tuple(item))
                    self.wait_for("return !document.getElementById('copied').hidden")
                    self.assertEqual(self.js("return document.getElementById('copied').textContent"), "Kopiert")
                    # The long press kept the range it copied.
                    self.assertEqual(self.grid_state(), [["c14"], ["c12", "c13", "c14"]])
                    self.assertEqual(self.clipboard(), "\r\n".join(self.solutions_of_6_and_4[1:4]) + "\r\n")
                self.screenshot(f"{width}x{height}")
                # Turned: nothing typed, computed or selected is lost.
                before = self.page_state()
                self.browser.emulate(height, width, touch)
                self.wait_for(f"return document.documentElement.clientWidth === {height}")
                self.assertEqual(self.page_state(), before)
                self.check_sizes(self.check_fits(height), touch)

    def test_a_second_tap_in_the_same_visit_places_the_caret(self):
        self.open_at(390, 844, True)
        self.tap("e_kante")
        self.type_text("12345")
        self.tap("b_berechnen")
        self.tap("e_kante")
        self.assertTrue(self.whole_text_selected())
        self.js("document.activeElement.setSelectionRange(2, 2)")
        time.sleep(0.6)  # not a double tap, which selects a word
        self.tap("e_kante")
        self.assertFalse(self.whole_text_selected())
        self.assertEqual(self.active_id(), "e_kante")

    def test_a_rotation_while_editing_keeps_the_field(self):
        self.open_at(412, 915, True)
        self.tap("e_kante")
        self.type_text("-1,5e1")
        self.js("document.activeElement.setSelectionRange(2, 4)")
        for width, height in ((915, 412), (412, 915)):
            self.browser.emulate(width, height, True)
            self.wait_for(f"return document.documentElement.clientWidth === {width}")
            self.assertEqual(self.active_id(), "e_kante")
            self.assertEqual(self.js("const f = document.activeElement; return [f.value, f.selectionStart, f.selectionEnd]"),
                             ["-1,5e1", 2, 4])
        self.tap("b_berechnen")
        self.assertEqual(self.solutions()[0], "225,00")
        self.tap("BitBtn1")
        self.wait_for("return !document.getElementById('ended').hidden")

    def test_a_drag_beside_the_table_scrolls_the_page(self):
        self.open_at(360, 640, True)
        self.assertEqual(self.js("return scrollY"), 0)
        # The page laid out in full, with room to scroll, before the finger goes down.
        self.wait_for("return document.documentElement.scrollHeight - innerHeight > 100 && "
                      "document.getElementById('Image1').complete")
        x, y = self.js("const r = document.getElementById('b_berechnen').getBoundingClientRect();"
                       "return [r.left + 20, r.top + r.height / 2]")
        # A finger moved in steps, each shown in a frame before the next, as a hand moves.
        self.browser.touch(*[(x, y - step * 20) for step in range(11)], frames=True)
        self.wait_for("return scrollY > 100", timeout=30)
        self.assertEqual(self.grid_state()[1], ["c11"])  # the table untouched

    def test_the_long_press_lift_activates_no_menu_item(self):
        self.open_at(390, 844, True)
        self.tap("e_kante")
        self.type_text("6")
        self.tap("e_hoehe")
        self.type_text("4")
        self.tap("b_berechnen")
        self.assertEqual(self.solutions(), self.solutions_of_6_and_4)
        self.js("navigator.clipboard.writeText('')")
        self.tap("c13", hold=0.7)
        self.wait_for("const m = document.getElementById('table_menu'); return m !== null && !m.hidden")
        # The click a browser may derive from that lift, its point moved onto the nearest item
        # ("Kopieren") as touch adjustment does.
        item = self.js("""
            const r = document.querySelector('#table_menu [data-index="0"]').getBoundingClientRect();
            return [r.left + r.width / 2, r.top + r.height / 2];""")
        self.js("""document.elementFromPoint(arguments[0], arguments[1]).dispatchEvent(new MouseEvent('click',
                     {bubbles: true, cancelable: true, clientX: arguments[0], clientY: arguments[1], view: window}));""",
                *item)
        self.assertTrue(self.js("return !document.getElementById('table_menu').hidden"))
        self.assertTrue(self.js("return document.getElementById('copied').hidden"))
        self.assertEqual(self.clipboard(), "")
        # A finger put down again chooses the item.
        self.browser.touch(tuple(item))
        self.wait_for("return !document.getElementById('copied').hidden")
        self.assertEqual(self.clipboard(), self.solutions_of_6_and_4[0] + "\r\n")  # the current cell, kept

    def test_narrow_column_keeps_the_tab_order(self):
        self.open_at(320, 568, True)
        order = []
        for _ in range(5):
            self.driver.switch_to.active_element.send_keys("\ue004")  # Tab
            order.append(self.active_id())
        self.assertEqual(order, ["e_kante", "b_berechnen", "BitBtn1", "t_ausgabe", "e_hoehe"])

    def test_the_keyboard_opening_changes_no_layout_and_keeps_the_field_in_sight(self):
        self.open_at(390, 844, True)
        self.tap("e_kante")
        self.js("scrollTo(0, 0)")
        before = self.layout()
        # The keyboard takes the lower part of the screen.
        self.browser.emulate(390, 330, True)
        self.wait_for("return document.documentElement.clientHeight === 330")
        self.wait_for("const r = document.activeElement.getBoundingClientRect();"
                      "return r.top >= 0 && r.bottom <= visualViewport.height")
        after = self.layout()
        self.assertEqual(after["boxes"], before["boxes"])
        self.assertEqual(after["scale"], before["scale"])
        self.assertEqual(self.active_id(), "e_kante")
        # And on a tablet, whose window layout is enlarged: no new scale either.
        self.open_at(768, 1024, True)
        scale = self.layout()["scale"]
        self.assertGreater(scale, 1)
        self.browser.emulate(768, 600, True)
        self.wait_for("return document.documentElement.clientHeight === 600")
        self.assertEqual(self.layout()["scale"], scale)

    def test_error_dialog_on_the_narrowest_phone(self):
        long_text = "7" * (1 << 20)
        for typed in (long_text, '<img src=x onerror="window.pwned=1">', "\u05e9\u05dc\u05d5\u05dd 12"):
            with self.subTest(typed=typed[:40]):
                self.open_at(320, 568, True)
                self.tap("e_kante")
                self.type_text(typed)
                self.tap("b_berechnen")
                self.wait_for("return document.getElementById('error_box').open")
                self.assertEqual(self.js("return document.querySelectorAll('#error_box img').length"), 0)
                self.assertIsNone(self.js("return window.pwned"))
                dialog = self.js("""
                    const box = (id) => document.getElementById(id).getBoundingClientRect();
                    const text = document.getElementById('error_text');
                    return {dialog: box('error_box').toJSON(), ok: box('error_ok').toJSON(),
                            cancel: box('error_cancel').toJSON(), scrolls: text.scrollHeight > text.clientHeight,
                            scrollWidth: document.documentElement.scrollWidth, viewport: innerHeight};""")
                self.assertGreaterEqual(dialog["dialog"]["left"], 0)
                self.assertLessEqual(dialog["dialog"]["right"], 320)
                self.assertLessEqual(dialog["dialog"]["bottom"], dialog["viewport"])
                self.assertLessEqual(dialog["scrollWidth"], 320)
                for name in ("ok", "cancel"):
                    self.assertGreaterEqual(dialog[name]["height"], 44, name)
                    self.assertGreaterEqual(dialog[name]["width"], 44, name)
                    self.assertLessEqual(dialog[name]["right"], dialog["dialog"]["right"], name)
                self.assertEqual(dialog["scrolls"], typed is long_text)
                for name, size in self.js(TEXT_SIZES, "#error_box *"):
                    self.assertGreaterEqual(size, 12, f"text of {name}")
                self.screenshot(f"dialog-{len(typed)}")
                # Turned while the dialog is up: the dialog and the typed text stay.
                self.browser.emulate(568, 320, True)
                self.wait_for("return document.documentElement.clientWidth === 568")
                self.assertTrue(self.js("return document.getElementById('error_box').open"))
                self.assertEqual(self.js("return document.getElementById('e_kante').value.length"), len(typed))
                self.browser.emulate(320, 568, True)
                self.wait_for("return document.documentElement.clientWidth === 320")
                self.tap("error_ok")
                self.wait_for("return !document.getElementById('error_box').open")
                self.assertEqual(self.active_id(), "b_berechnen")
        self.tap("b_berechnen")
        self.wait_for("return document.getElementById('error_box').open")
        self.tap("error_cancel")
        self.wait_for("return !document.getElementById('ended').hidden")
        self.tap("restart")
        self.wait_for("return !document.getElementById('window').hidden")

    def test_installable_with_icons_for_a_home_screen(self):
        self.open_at(390, 844, True)
        self.assertEqual(self.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})["installabilityErrors"], [])
        manifest = self.js("return await (await fetch('manifest.webmanifest')).json()")
        self.assertTrue(manifest["theme_color"])
        pngs = {icon["src"]: icon for icon in manifest["icons"] if icon["type"] == "image/png"}
        self.assertIn("maskable", [icon.get("purpose", "any") for icon in pngs.values()])
        self.assertEqual({icon["sizes"] for icon in pngs.values()}, {"192x192", "512x512"})
        for src, icon in pngs.items():
            width, height = png_size(os.path.join(SITE, src))
            self.assertEqual(f"{width}x{height}", icon["sizes"], src)

    def test_palette_icons_look_as_rendered_and_the_first_visit_is_small(self):
        # Each icon's palette against its full-colour rendering beside the site, compared by
        # ImageMagick: no difference that shows (64 colours would give about 0.8 %).
        for name in ("icon-192.png", "icon-512.png", "icon-maskable-512.png"):
            full = os.path.join(SITE, os.pardir, "icons", name)
            result = subprocess.run(["compare", "-metric", "RMSE", os.path.join(SITE, name), full, "null:"],
                                    capture_output=True, text=True)
            self.assertIn(result.returncode, (0, 1), result.stderr)
            difference = float(result.stderr.split("(")[1].rstrip(")"))
            self.assertLess(difference, 0.005, name)
        # The body bytes of a first visit on a phone until the worker has installed, with
        # nothing compressed: under 250 KB, each file crossing the network once.
        server, browser = SiteServer(SITE), Browser(self.language)
        try:
            browser.emulate(390, 844, True)
            browser.open(server.url)
            browser.driver.execute_script("await navigator.serviceWorker.ready")
            sent = dict(server.bytes_sent)
            dialog_button = browser.element("task_open").is_displayed()
        finally:
            browser.quit()
            server.stop()
        total = sum(sent.values())
        print(f"\nfirst visit with the worker's install: {total} bytes "
              f"(icons {sum(size for path, size in sent.items() if path.endswith('.png'))})", file=sys.stderr)
        files = {}
        for path, size in sent.items():
            name = path.lstrip("/") or "index.html"
            files[name] = files.get(name, 0) + size
        for name, size in files.items():
            self.assertEqual(size, os.path.getsize(os.path.join(SITE, name)), name)
        self.assertLess(total, 250_000, sent)
        # With the dialog on offer, whose module only the visitor who opens it fetches.
        self.assertTrue(dialog_button)
        self.assertNotIn("/task_dialog.js", sent)


class EnglishPhonePage(PhonePage):
    language = "en-US"
    solutions_of_6_and_4 = ["36.00", "15.00", "60.00", "96.00", "48.00"]

    # The layout and the dialog do not depend on the language; the sizes and the copy do.
    test_a_drag_beside_the_table_scrolls_the_page = None
    test_narrow_column_keeps_the_tab_order = None
    test_the_keyboard_opening_changes_no_layout_and_keeps_the_field_in_sight = None
    test_error_dialog_on_the_narrowest_phone = None
    test_installable_with_icons_for_a_home_screen = None
    test_a_second_tap_in_the_same_visit_places_the_caret = None
    test_a_rotation_while_editing_keeps_the_field = None


if __name__ == "__main__":
    SITE = sys.argv.pop(1)
    unittest.main()
