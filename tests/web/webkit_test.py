# SPDX-License-Identifier: MIT
# The page in WebKit (WebKitGTK's MiniBrowser, the engine of every iPhone and iPad browser), at
# a desktop window's size and inside a frame of each phone and tablet size, as its window
# cannot be made that narrow. There is no touch to emulate: the mouse stands in for the finger.
# Usage: webkit_test.py SITE_FOLDER [unittest options], with DISPLAY set (xvfb-run);
# PAGE_SCREENSHOTS=FOLDER leaves a screenshot of each size there.
import os
import shutil
import sys
import tempfile
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from browser import SiteServer, WebKitBrowser
from phone_test import LayoutChecks

SITE = None
PHONE_SIZES = ((320, 568), (360, 640), (390, 844), (412, 915), (844, 390), (768, 1024), (1024, 768))
# A screen of the size the address asks for, holding the page.
SCREEN_PAGE = """<!DOCTYPE html>
<meta charset="utf-8">
<title>screen</title>
<style>body { margin: 0; } iframe { display: block; border: 0; }</style>
<iframe id="screen" src="./"></iframe>
<script>
const size = new URLSearchParams(location.search);
document.getElementById('screen').width = size.get('width');
document.getElementById('screen').height = size.get('height');
</script>
"""


class WebKitPage(LayoutChecks, unittest.TestCase):
    language = "de-DE"

    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.mkdtemp(prefix="pyramide-webkit-")
        site = os.path.join(cls.root, "site")
        shutil.copytree(SITE, site)
        with open(os.path.join(site, "screen.html"), "w", encoding="utf-8") as out:
            out.write(SCREEN_PAGE)
        cls.server = SiteServer(site)
        cls.browser = WebKitBrowser(cls.language)
        cls.driver = cls.browser.driver

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.server.stop()
        shutil.rmtree(cls.root, ignore_errors=True)

    def element(self, element_id):
        return self.driver.find_element(By.ID, element_id)

    def screenshot(self, name):
        """The browser's window; a phone's frame is in its top left corner."""
        folder = os.environ.get("PAGE_SCREENSHOTS")
        if folder:
            os.makedirs(folder, exist_ok=True)
            self.driver.save_screenshot(os.path.join(folder, f"webkit-{name}.png"))

    def click(self, element_id):
        element = self.element(element_id)
        self.js("arguments[0].scrollIntoView({block: 'center'})", element)
        ActionChains(self.driver).move_to_element(element).click().perform()

    def compute_by_mouse(self, edge, height):
        for field, text in (("e_kante", edge), ("e_hoehe", height)):
            self.click(field)
            self.assertTrue(self.whole_text_selected(), field)
            if len(text) > 100:  # pasted
                self.js("arguments[0].value = arguments[1]", self.element(field), text)
            else:
                self.element(field).send_keys(text)
        self.click("b_berechnen")

    def drag_over_the_table(self, start, end):
        self.js("arguments[0].scrollIntoView({block: 'center'})", self.element("t_ausgabe"))
        ActionChains(self.driver).move_to_element(self.element(start)).click_and_hold() \
            .move_to_element(self.element(end)).release().perform()

    def check_the_window(self, width, name, frame=None):
        layout = self.check_fits(width)
        self.check_sizes(layout, touch=layout["column"])
        self.compute_by_mouse("6", "4")
        self.assertEqual(self.solutions(), ["36,00", "15,00", "60,00", "96,00", "48,00"])
        self.click("c13")
        self.assertEqual(self.grid_state(), [["c13"], ["c13"]])
        self.drag_over_the_table("c12", "c14")
        self.assertEqual(self.grid_state(), [["c14"], ["c12", "c13", "c14"]])
        self.js("scrollTo(0, 0)")
        if frame is not None:
            self.driver.switch_to.default_content()
        self.screenshot(name)

    def open_screen(self, width, height):
        """The page in a frame of `width` x `height` CSS pixels; the driver switched into it."""
        self.driver.switch_to.default_content()
        self.driver.get(f"{self.server.url}screen.html?width={width}&height={height}")
        frame = self.element("screen")
        self.driver.switch_to.frame(frame)
        self.browser.wait_ready()
        return frame

    def test_desktop_window(self):
        self.driver.switch_to.default_content()
        self.driver.set_window_size(1280, 800)
        self.browser.open(self.server.url)
        width = self.js("return document.documentElement.clientWidth")
        self.check_the_window(width, "desktop")
        # Centred in the browser's window.
        box = self.layout()["boxes"]["Label1"]
        self.assertAlmostEqual(box["left"] + box["width"] / 2, width / 2, delta=30)

    def test_phone_and_tablet_sizes(self):
        for width, height in PHONE_SIZES:
            with self.subTest(size=f"{width}x{height}"):
                frame = self.open_screen(width, height)
                self.check_the_window(width, f"{width}x{height}", frame)

    def test_error_dialog_on_the_narrowest_phone(self):
        self.open_screen(320, 568)
        self.compute_by_mouse("7" * (1 << 20), "1")
        self.wait_for("return document.getElementById('error_box').open")
        dialog = self.js("""
            const box = (id) => document.getElementById(id).getBoundingClientRect();
            const text = document.getElementById('error_text');
            return {dialog: box('error_box').toJSON(), ok: box('error_ok').toJSON(),
                    scrolls: text.scrollHeight > text.clientHeight,
                    scrollWidth: document.documentElement.scrollWidth, viewport: innerHeight};""")
        self.assertGreaterEqual(dialog["dialog"]["left"], 0)
        self.assertLessEqual(dialog["dialog"]["right"], 320)
        self.assertLessEqual(dialog["dialog"]["bottom"], dialog["viewport"])
        self.assertLessEqual(dialog["scrollWidth"], 320)
        self.assertGreaterEqual(dialog["ok"]["height"], 44)
        self.assertTrue(dialog["scrolls"])
        self.driver.switch_to.default_content()
        self.screenshot("dialog-320")
        self.driver.switch_to.frame(self.element("screen"))
        self.click("error_ok")
        self.wait_for("return !document.getElementById('error_box').open")
        self.assertEqual(self.active_id(), "b_berechnen")
        self.element("b_berechnen").send_keys(Keys.ENTER)
        self.wait_for("return document.getElementById('error_box').open")
        self.click("error_cancel")
        self.wait_for("return !document.getElementById('ended').hidden")

    def test_task_dialog_at_desktop_and_phone_size(self):
        for width, height in ((None, None), (320, 568)):
            with self.subTest(width=width):
                if width is None:
                    self.driver.switch_to.default_content()
                    self.driver.set_window_size(1280, 800)
                    self.browser.open(self.server.url)
                    width = self.js("return document.documentElement.clientWidth")
                else:
                    self.open_screen(width, height)
                self.click("task_open")
                self.wait_for("const d = document.getElementById('task_dialog'); return d && d.open")
                self.assertEqual(self.active_id(), "task_choice1")
                for row, index, text in ((1, 9, "96"), (2, 0, "6")):  # V, a
                    self.js("const c = document.getElementById(arguments[0]); c.selectedIndex = arguments[1];"
                            "c.dispatchEvent(new Event('change'))", f"task_choice{row}", index)
                    self.click(f"task_value{row}")
                    self.element(f"task_value{row}").send_keys(text)
                self.click("task_compute")
                self.wait_for("return !document.getElementById('task_results').hidden")
                rows = self.js("return [...document.querySelectorAll('#task_results tbody tr')]"
                               ".map((r) => [...r.cells].map((c) => c.textContent))")
                self.assertIn(["h – Höhe", "8,00"], rows)
                outside = self.js("""const w = document.documentElement.clientWidth;
                    return [...document.querySelectorAll('#task_dialog *')].filter((e) => e.getClientRects().length)
                        .map((e) => e.getBoundingClientRect()).filter((r) => r.left < -0.5 || r.right > w + 0.5).length;""")
                self.assertEqual(outside, 0)
                self.assertLessEqual(self.js("return document.getElementById('task_dialog').getBoundingClientRect().right"),
                                     width)
                self.driver.switch_to.default_content()
                self.screenshot(f"task-dialog-{width}")

    def test_tab_order_in_the_column(self):
        self.open_screen(320, 568)
        self.click("e_hoehe")
        order = []
        for _ in range(5):
            ActionChains(self.driver).send_keys(Keys.TAB).perform()
            order.append(self.active_id())
        self.assertEqual(order, ["e_kante", "b_berechnen", "BitBtn1", "t_ausgabe", "e_hoehe"])


class EnglishWebKitPage(WebKitPage):
    language = "en-US"

    def test_point_forms(self):
        self.open_screen(390, 844)
        self.compute_by_mouse("6", "4")
        self.assertEqual(self.solutions(), ["36.00", "15.00", "60.00", "96.00", "48.00"])
        self.compute_by_mouse("100", "2.5")
        self.assertEqual(self.solutions()[0], "10,000.00")

    # The layout and the dialog do not depend on the language.
    test_desktop_window = None
    test_phone_and_tablet_sizes = None
    test_error_dialog_on_the_narrowest_phone = None
    test_tab_order_in_the_column = None
    test_task_dialog_at_desktop_and_phone_size = None


if __name__ == "__main__":
    SITE = sys.argv.pop(1)
    unittest.main()
