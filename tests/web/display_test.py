# SPDX-License-Identifier: MIT
# The page under the display settings people choose, in headless Chromium: forced colours light
# and dark (the selection, the menu's focused item and its greyed-out items told apart by the
# screenshot's pixels), WCAG 1.4.12's text spacing (no text cut), the menu's item heights for a
# mouse, the landmarks, the first paint's layout, the icons from the cache offline.
# Usage: display_test.py SITE_FOLDER [unittest options]
import sys
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

from browser import Browser, SiteServer
from pixels import Picture, contrast, ink

SITE = None
LANDMARK_ROLES = {"banner", "complementary", "contentinfo", "form", "main", "navigation", "region", "search"}

# WCAG 1.4.12's test values, as a user's style sheet.
TEXT_SPACING = """
* { line-height: 1.5 !important; letter-spacing: 0.12em !important; word-spacing: 0.16em !important; }
p { margin-bottom: 2em !important; }
"""

BOX = """
const r = (typeof arguments[0] === 'string' ? document.querySelector(arguments[0]) : arguments[0])
    .getBoundingClientRect();
return [r.left, r.top, r.right, r.bottom];
"""

# A system colour as the browser resolves it now, as [r, g, b].
SYSTEM_COLOUR = """
const probe = document.createElement('span');
probe.style.color = arguments[0];
document.body.append(probe);
const colour = getComputedStyle(probe).color.match(/\\d+/g).slice(0, 3).map(Number);
probe.remove();
return colour;
"""


class DisplayPage(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.server = SiteServer(SITE)
        cls.browser = Browser("de-DE")
        cls.driver = cls.browser.driver

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.server.stop()

    def setUp(self):
        self.emulate_media([])
        self.browser.emulate(1280, 800, False)
        self.browser.open(self.server.url)

    # --- helpers ---

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def wait_for(self, script, timeout=10):
        WebDriverWait(self.driver, timeout).until(lambda d: d.execute_script(script))

    def emulate_media(self, features):
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "", "features": features})

    def forced_colours(self, scheme):
        self.emulate_media([{"name": "forced-colors", "value": "active"},
                            {"name": "prefers-color-scheme", "value": scheme}])
        self.wait_for("return matchMedia('(forced-colors: active)').matches")

    def add_style_sheet(self, text):
        """A user's style sheet, which the page's Content-Security-Policy would refuse inline."""
        self.driver.execute_cdp_cmd("DOM.enable", {})
        self.driver.execute_cdp_cmd("CSS.enable", {})
        frame = self.driver.execute_cdp_cmd("Page.getFrameTree", {})["frameTree"]["frame"]["id"]
        sheet = self.driver.execute_cdp_cmd("CSS.createStyleSheet", {"frameId": frame})["styleSheetId"]
        self.driver.execute_cdp_cmd("CSS.setStyleSheetText", {"styleSheetId": sheet, "text": text})

    def calculate(self, edge, height):
        for field, text in (("e_kante", edge), ("e_hoehe", height)):
            element = self.browser.element(field)
            element.click()
            ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("a").key_up(Keys.CONTROL).perform()
            element.send_keys(text)
        self.browser.element("b_berechnen").click()
        self.wait_for("return document.getElementById('c11').textContent !== ''")

    def press(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def open_menu_by_keyboard(self):
        self.js("document.getElementById('t_ausgabe').focus()")  # a click would move the current cell
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.F10).key_up(Keys.SHIFT).perform()
        self.wait_for("const m = document.getElementById('table_menu'); return m !== null && !m.hidden")

    def landmarks(self):
        """The landmarks in the browser's accessibility tree, as sorted (role, name) pairs."""
        nodes = self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        return sorted((node["role"]["value"], node.get("name", {}).get("value", "")) for node in nodes
                      if not node.get("ignored") and node.get("role", {}).get("value") in LANDMARK_ROLES)

    def picture(self):
        # Two frames, so the screenshot shows the last change.
        self.driver.execute_async_script("requestAnimationFrame(() => requestAnimationFrame(arguments[0]))")
        return Picture(self.driver.get_screenshot_as_png())

    def colours(self, picture, element, inset=2):
        left, top, right, bottom = self.js(BOX, element)
        return picture.colours(left + inset, top + inset, right - inset, bottom - inset)

    def menu_item(self, index):
        return f'#table_menu [data-index="{index}"]'

    # --- tests ---

    def test_forced_colours_tell_selection_focus_and_disabled_items_apart(self):
        for scheme in ("light", "dark"):
            with self.subTest(scheme=scheme):
                self.browser.open(self.server.url)
                self.forced_colours(scheme)
                # Before the first command both items are greyed out.
                self.open_menu_by_keyboard()
                picture = self.picture()
                _, disabled_ink, disabled_contrast = ink(self.colours(picture, self.menu_item(1)))
                self.press(Keys.ESCAPE)
                self.calculate("6", "4")
                # Solutions 1 to 3 selected; 3 current, so 1 and 2 show the selection.
                self.browser.element("c11").click()
                ActionChains(self.driver).key_down(Keys.SHIFT).click(self.browser.element("c13")).key_up(
                    Keys.SHIFT).perform()
                self.assertEqual(self.js("return [...document.querySelectorAll('.cell.selected')].map((c) => c.id)"),
                                 ["c11", "c12"])
                self.open_menu_by_keyboard()
                self.assertEqual(self.js("return document.activeElement.dataset.index"), "0")
                picture = self.picture()
                selected_bg, _, selected_contrast = ink(self.colours(picture, "#c12"))
                plain_bg, _, plain_contrast = ink(self.colours(picture, "#c14"))
                self.assertGreaterEqual(contrast(selected_bg, plain_bg), 3, "the selection does not show")
                self.assertGreaterEqual(selected_contrast, 4.5, "selected text")
                self.assertGreaterEqual(plain_contrast, 4.5, "text of a cell")
                # The focused item carries a mark of at least 3:1 against an unfocused item's
                # background, covering at least a 1-pixel ring round it.
                left, top, right, bottom = self.js(BOX, self.menu_item(0))
                focused = picture.colours(left, top, right, bottom)
                item_bg, enabled_ink, _ = ink(self.colours(picture, self.menu_item(1)))
                ring = 2 * ((right - left) + (bottom - top))
                marks = [c for c, count in focused.items() if count >= ring and contrast(c, item_bg) >= 3]
                self.assertTrue(marks, f"no focus mark under forced colours ({scheme})")
                # Greyed-out items in another colour than the enabled ones, still readable.
                grey_text = tuple(self.js(SYSTEM_COLOUR, "GrayText"))
                self.assertEqual(disabled_ink, grey_text)
                self.assertNotEqual(enabled_ink, grey_text)
                folder = __import__("os").environ.get("PAGE_SCREENSHOTS")
                if folder:
                    self.driver.save_screenshot(f"{folder}/chromium-forced-colours-{scheme}.png")
                self.press(Keys.ESCAPE)

    def test_forced_colours_in_the_task_dialog(self):
        for scheme in ("light", "dark"):
            with self.subTest(scheme=scheme):
                self.browser.open(self.server.url)
                self.forced_colours(scheme)
                self.browser.element("task_open").click()
                self.wait_for("const d = document.getElementById('task_dialog'); return d && d.open")
                self.browser.element("task_value1").send_keys("6")
                self.browser.element("task_value2").send_keys("4")
                self.browser.element("task_compute").click()
                self.wait_for("return !document.getElementById('task_results').hidden")
                # The first cell selected, the second not; the fields black on yellow.
                picture = self.picture()
                selected_bg, _, selected_contrast = ink(self.colours(picture, "#task_cell0_0"))
                plain_bg, _, plain_contrast = ink(self.colours(picture, "#task_cell1_0"))
                self.assertGreaterEqual(contrast(selected_bg, plain_bg), 3, "the selection does not show")
                self.assertGreaterEqual(selected_contrast, 4.5, "selected text")
                self.assertGreaterEqual(plain_contrast, 4.5, "text of a cell")
                field_bg, field_ink, field_contrast = ink(self.colours(picture, "#task_value1"))
                self.assertEqual(field_bg, (255, 255, 0))
                self.assertGreaterEqual(field_contrast, 4.5, "a field's text")
                self.press(Keys.ESCAPE)

    def test_text_spacing_cuts_no_text(self):
        self.add_style_sheet(TEXT_SPACING)
        self.calculate("123456", "123456")
        cut = self.js("""
            const cut = [];
            const window = document.getElementById('window').getBoundingClientRect();
            for (const element of document.querySelectorAll('#Label1, #b_berechnen, #BitBtn1, #t_ausgabe, .cell')) {
              const r = element.getBoundingClientRect();
              const inWindow = element.classList.contains('cell') ||  // the table scrolls to them
                               (r.right <= window.right + 0.5 && r.bottom <= window.bottom + 0.5);
              const whole = element.id === 't_ausgabe' ||
                            (element.scrollWidth <= element.clientWidth + 0.5 &&
                             element.scrollHeight <= element.clientHeight + 0.5);
              if (!inWindow || !whole)
                cut.push([element.id, element.textContent, element.scrollWidth, element.clientWidth]);
            }
            return cut;""")
        self.assertEqual(cut, [])
        # The table scrolls sideways to a wider solution; every solution lies whole in it.
        self.assertEqual(self.js("""
            const table = document.getElementById('t_ausgabe');
            return [...table.querySelectorAll('.cell')].filter((cell) =>
                cell.offsetLeft + cell.offsetWidth > table.scrollWidth + 0.5).map((cell) => cell.id);"""), [])
        folder = __import__("os").environ.get("PAGE_SCREENSHOTS")
        if folder:
            self.driver.save_screenshot(f"{folder}/chromium-text-spacing.png")

    def test_without_text_spacing_the_window_is_as_drawn(self):
        self.calculate("6", "4")
        self.assertEqual(self.js("""
            const table = document.getElementById('t_ausgabe');
            const headline = document.getElementById('Label1').getBoundingClientRect();
            return [table.scrollWidth <= table.clientWidth, table.offsetWidth, table.offsetHeight, headline.height,
                    document.getElementById('c11').offsetWidth];"""), [True, 226, 184, 24, 110])

    def test_error_text_that_scrolls_at_400_percent_is_reached_by_the_keyboard(self):
        # 1280 x 800 at 400 % zoom: 320 x 200 CSS pixels.
        self.browser.emulate(320, 200, False)
        self.browser.open(self.server.url)
        self.js("document.getElementById('e_kante').value = 'abc'; document.getElementById('b_berechnen').click()")
        self.wait_for("return document.getElementById('error_box').open")
        text = self.browser.element("error_text")
        self.assertTrue(self.js("const t = arguments[0]; return t.scrollHeight > t.clientHeight", text))
        # Chromium lets the keyboard into any scroller by itself, WebKit does not: the page makes
        # it a stop of its own, as an audit of the markup reads it.
        self.assertEqual(text.get_attribute("tabindex"), "0")
        active = "return document.activeElement.id"
        self.assertEqual(self.js(active), "error_ok")
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
        self.assertEqual(self.js(active), "error_text")
        self.press(Keys.PAGE_DOWN)
        self.wait_for("return document.getElementById('error_text').scrollTop > 0")
        self.press(Keys.TAB)
        self.assertEqual(self.js(active), "error_ok")
        # Back at 100 %, the text fits and is no stop.
        self.browser.emulate(1280, 800, False)
        self.wait_for("return !document.getElementById('error_text').hasAttribute('tabindex')")
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
        self.assertNotEqual(self.js(active), "error_text")
        self.press(Keys.ENTER)

    def test_menu_items_are_24_pixels_for_a_mouse(self):
        self.calculate("6", "4")
        self.open_menu_by_keyboard()
        boxes = [self.js(BOX, self.menu_item(index)) for index in (0, 1)]
        for left, top, right, bottom in boxes:
            self.assertGreaterEqual(bottom - top, 24)
        self.assertGreaterEqual((boxes[1][1] + boxes[1][3]) / 2 - (boxes[0][1] + boxes[0][3]) / 2, 24)

    # Every visible text inside a landmark; one main and one top heading, on the running page
    # with its menu open and on the end page. The menu's region is a landmark only while the
    # menu is open.
    def test_landmarks(self):
        check = """
            const landmark = 'main, header, footer, nav, aside, form[aria-label], section[aria-label], ' +
                             '[role="region"][aria-label], dialog, [role="dialog"], [role="alertdialog"]';
            const outside = [];
            const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
            for (let node = walker.nextNode(); node; node = walker.nextNode()) {
              const element = node.parentElement;
              if (node.textContent.trim() && element.getClientRects().length && !element.closest(landmark) &&
                  !element.closest('noscript'))
                outside.push(node.textContent.trim());
            }
            const shown = (selector) => [...document.querySelectorAll(selector)].filter((e) => e.getClientRects().length);
            return [outside, shown('main').length, shown('h1').length,
                    document.querySelector('meta[name="description"]').content.length > 20];"""
        self.calculate("6", "4")
        # The footer holds the button that opens «Pyramide aus zwei Angaben».
        closed = [("contentinfo", ""), ("main", "")]
        self.assertEqual(self.landmarks(), closed)
        self.open_menu_by_keyboard()
        self.assertEqual(self.js(check), [[], 1, 1, True])
        self.assertEqual(self.landmarks(), closed + [("region", "Menü der Ergebnisse")])
        self.press(Keys.ESCAPE)
        self.wait_for("return document.getElementById('table_menu').hidden")
        self.assertEqual(self.landmarks(), closed)
        self.browser.element("BitBtn1").click()
        self.wait_for("return !document.getElementById('ended').hidden")
        self.assertEqual(self.js(check), [[], 1, 1, True])

    def test_the_first_paint_has_the_cells_sizes(self):
        self.browser.open(self.server.url)
        shifts = self.driver.execute_async_script("""
            const done = arguments[0];
            let total = 0;
            new PerformanceObserver((list) => {
              for (const entry of list.getEntries()) total += entry.value;
            }).observe({type: 'layout-shift', buffered: true});
            requestAnimationFrame(() => requestAnimationFrame(() => done(total)));""")
        self.assertEqual(shifts, 0)

    def test_icons_come_from_the_cache_offline(self):
        self.wait_for("return navigator.serviceWorker.controller !== null", timeout=20)
        icons = self.js("""return [...document.querySelectorAll('link[rel="apple-touch-icon"]')].map((l) => l.href)
                           .concat((await (await fetch('manifest.webmanifest')).json()).icons
                                       .map((icon) => new URL(icon.src, location.href).href))""")
        self.assertIn(self.server.url + "icon-maskable-512.png", icons)
        self.server.stop()
        try:
            self.browser.open(self.server.url)
            for icon in icons:
                with self.subTest(icon=icon):
                    answer = self.js("const r = await fetch(arguments[0]);"
                                     "return [r.status, r.headers.get('content-type'), (await r.blob()).size]", icon)
                    self.assertEqual(answer[0], 200)
                    self.assertTrue(answer[1].startswith("image/"), answer[1])
                    self.assertGreater(answer[2], 100)
        finally:
            type(self).server = SiteServer(SITE)


if __name__ == "__main__":
    SITE = sys.argv.pop(1)
    unittest.main()
