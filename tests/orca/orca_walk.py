# SPDX-License-Identifier: MIT
"""A keyboard walk under Orca: keys sent with xdotool, each step waiting for the words it
causes in the utterance file."""

import os
import re
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_session import OrcaSession, missing_tools, wait_for  # noqa: E402

STEP_SECONDS = 60
PROBE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "atspi_probe.py")


class OrcaWalk(unittest.TestCase):
    """Starts the session; a test starts its program with self.start(arguments)."""

    def setUp(self):
        missing = missing_tools()
        if missing:
            self.fail("not installed (make test installs them): " + ", ".join(missing))
        self.session = OrcaSession()
        self.session.__enter__()
        self.addCleanup(self.session.__exit__, None, None, None)
        self.mark = 0

    def start(self, arguments, **env):
        self.program_errors = open(os.path.join(self.session.root, "program.err"), "w+")
        self.addCleanup(self.program_errors.close)
        self.program = subprocess.Popen(arguments, env=dict(self.session.env, **env),
                                        stdout=subprocess.DEVNULL, stderr=self.program_errors)
        self.addCleanup(self.end_program)

    def end_program(self):
        if self.program.poll() is None:
            self.program.kill()
        self.program.wait()

    def program_error_text(self):
        self.program_errors.seek(0)
        return self.program_errors.read()[-4000:]

    def key(self, *keys):
        subprocess.run(["xdotool", "key", "--delay", "80", *keys], env=self.session.env, check=True)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "80", text], env=self.session.env, check=True)

    def click(self, x, y):
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], env=self.session.env,
                       check=True)

    def hear(self, pattern, what):
        """Waits until an utterance since the last one heard matches `pattern`; returns the
        utterances up to it as (language, text) pairs and moves past them."""
        regex = re.compile(pattern)

        def heard():
            said = self.session.utterances()[self.mark:]
            for position, (language, text) in enumerate(said):
                if regex.search(text):
                    return said[:position + 1]
            return None

        try:
            words = wait_for(heard, STEP_SECONDS, what)
        except AssertionError:
            self.fail("%s: Orca never said /%s/; since the last step it said %r; its log: %r" % (
                what, pattern, self.session.utterances()[self.mark:], self.session.debug_speech()[-15:]))
        self.mark += len(words)
        return words

    @staticmethod
    def joined(words):
        return " | ".join(text for language, text in words)

    def probe(self, application):
        return subprocess.run([sys.executable, PROBE, application], env=self.session.env,
                              capture_output=True, text=True, check=True, timeout=60).stdout

    def assert_logged(self, *utterances):
        """Orca's own log, the second record, holds the same words."""
        log = "\n".join(self.session.debug_speech())
        for said in utterances:
            self.assertIn(said, log)
