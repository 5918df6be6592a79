#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# cmake/wine-run with stand-ins for wine, wineserver and wineboot: a start that Wine fails
# before the program writes anything is tried again; a program that wrote something and
# failed is not, nor one that succeeded. Usage: wine_run_test.py WINE_RUN
import os
import pathlib
import stat
import subprocess
import sys
import tempfile
import unittest

WINE_RUN = None

# The stand-in wine takes its answer for the Nth program it starts from line N of PLAN:
# "silent N" ends with N and writes nothing, "fail N" writes a line and ends with N,
# "ok" writes two lines with CR LF and ends with 0. Each start is counted in STARTS.
FAKE_WINE = """#!/bin/sh
[ "$1" = cmd ] && exit 0
echo "$*" >> "$STARTS"
n=$(wc -l < "$STARTS")
set -- $(sed -n "${n}p" "$PLAN")
case $1 in
  silent) exit $2 ;;
  fail) echo "[  FAILED  ] a test"; exit $2 ;;
  ok) printf '[==========] Running 1 test\\r\\n[  PASSED  ] 1 test.\\r\\n'; exit 0 ;;
esac
"""
# A server is always running already, as in the middle of a suite.
FAKE_WINESERVER = "#!/bin/sh\n[ \"$1\" = -p30 ] && exit 2\nexit 0\n"


class WineRun(unittest.TestCase):
    def run_with_plan(self, plan):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        work = pathlib.Path(scratch.name)
        for name, text in (("wine", FAKE_WINE), ("wineserver", FAKE_WINESERVER), ("wineboot", "#!/bin/sh\n")):
            path = work / name
            path.write_text(text)
            path.chmod(path.stat().st_mode | stat.S_IXUSR)
        prefix = work / "prefix"
        prefix.mkdir()
        (prefix / ".made").touch()
        (work / "plan").write_text("\n".join(plan) + "\n")
        env = dict(os.environ, PATH=f"{work}:{os.environ['PATH']}", PLAN=str(work / "plan"),
                   STARTS=str(work / "starts"))
        result = subprocess.run([WINE_RUN, str(prefix), "program.exe", "--flag"], env=env,
                                capture_output=True, text=True, timeout=60)
        starts = (work / "starts").read_text().splitlines()
        restarts = prefix.with_name("prefix.restarts")
        return result, starts, restarts.read_text() if restarts.exists() else ""

    def test_starts(self):
        cases = [
            # plan, exit code, starts, stdout
            (["ok"], 0, 1, "[==========] Running 1 test\n[  PASSED  ] 1 test.\n"),
            (["silent 1", "ok"], 0, 2, "[==========] Running 1 test\n[  PASSED  ] 1 test.\n"),
            (["silent 1", "silent 3", "ok"], 0, 3, "[==========] Running 1 test\n[  PASSED  ] 1 test.\n"),
            (["silent 1", "silent 1", "silent 5"], 5, 3, ""),
            (["fail 1", "ok"], 1, 1, "[  FAILED  ] a test\n"),
            (["silent 1", "fail 2", "ok"], 2, 2, "[  FAILED  ] a test\n"),
        ]
        for plan, code, starts, stdout in cases:
            with self.subTest(plan=plan):
                result, started, restarts = self.run_with_plan(plan)
                self.assertEqual(result.returncode, code, result.stderr)
                self.assertEqual(len(started), starts)
                self.assertEqual(set(started), {"program.exe --flag"})
                self.assertEqual(result.stdout, stdout)
                # Each start after the first was written down, and said on the error output.
                self.assertEqual(restarts.count("before program.exe wrote anything"), starts - 1)
                self.assertEqual(result.stderr.count("wrote anything"), starts - 1)


if __name__ == "__main__":
    WINE_RUN = sys.argv.pop(1)
    unittest.main(verbosity=2)
