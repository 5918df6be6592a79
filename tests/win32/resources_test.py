#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# What pyramide.exe carries: the icon group, the drawing, the manifest, the version, and no
# DLL of its own beside it. Usage: resources_test.py PYRAMIDE_EXE VERSION OBJDUMP
import re
import struct
import subprocess
import sys
import tempfile
import unittest

PROGRAM = VERSION = OBJDUMP = ""


def resource(type_id, name=None, raw=False):
    command = ["wrestool", "-x", f"--type={type_id}"] + (["--raw"] if raw else [])
    if name is not None:
        command.append(f"--name={name}")
    return subprocess.run(command + [PROGRAM], check=True, capture_output=True).stdout


class Resources(unittest.TestCase):
    def test_icon_group_has_six_sizes_at_32_bits(self):
        with tempfile.NamedTemporaryFile(suffix=".ico") as icon:
            icon.write(resource(14, "MAINICON"))
            icon.flush()
            listing = subprocess.run(["icotool", "-l", icon.name], check=True, capture_output=True,
                                     text=True).stdout
        images = re.findall(r"--width=(\d+) --height=(\d+) --bit-depth=(\d+)", listing)
        self.assertEqual(sorted(images, key=lambda i: -int(i[0])),
                         [(s, s, "32") for s in ["256", "128", "64", "48", "32", "16"]])

    def test_drawing_is_262_by_238_at_24_bits(self):
        # wrestool gives it back as a bitmap file: 14 bytes of file header, then the DIB.
        drawing = resource(2)
        self.assertEqual(len(drawing), 187598)
        _, width, height, _, bits, compression = struct.unpack("<IiiHHI", drawing[14:34])
        self.assertEqual((width, height, bits, compression), (262, 238, 24, 0))

    def test_manifest(self):
        manifest = resource(24, raw=True).decode("utf-8")
        self.assertRegex(manifest, r'name="Microsoft\.Windows\.Common-Controls"\s+version="6\.0\.0\.0"')
        self.assertIn('level="asInvoker"', manifest)
        self.assertNotIn("dpiAware", manifest)
        self.assertNotIn("dpiAwareness", manifest)
        # Sharp text when Windows enlarges the window on a high-DPI screen, its layout unchanged.
        self.assertRegex(manifest, r'<gdiScaling xmlns="http://schemas\.microsoft\.com/SMI/2017/WindowsSettings">true</gdiScaling>')

    def test_version_information(self):
        info = resource(16, raw=True).decode("utf-16-le", errors="replace")
        self.assertIn("FileVersion\0" + VERSION, info.replace("\0\0", "\0"))
        self.assertIn("OriginalFilename", info)
        self.assertIn("pyramide.exe", info)

    def test_needs_no_dll_beside_it(self):
        dump = subprocess.run([OBJDUMP, "-p", PROGRAM], check=True, capture_output=True, text=True).stdout
        dlls = {name.lower() for name in re.findall(r"DLL Name: (\S+)", dump)}
        system = {"kernel32.dll", "user32.dll", "gdi32.dll", "comctl32.dll", "uxtheme.dll", "oleacc.dll",
                  "ole32.dll", "oleaut32.dll", "msvcrt.dll", "advapi32.dll", "shell32.dll", "imm32.dll"}
        # Any api-ms-win-crt forwarder is a part of Windows too.
        self.assertEqual({d for d in dlls if d not in system and not d.startswith("api-ms-win-")}, set())


if __name__ == "__main__":
    PROGRAM, VERSION, OBJDUMP = sys.argv[1:4]
    unittest.main(argv=[sys.argv[0]] + sys.argv[4:], verbosity=2)
