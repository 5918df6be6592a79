# SPDX-License-Identifier: MIT
"""A desktop session with a real screen reader: Xvfb, openbox, a session D-Bus with the AT-SPI
bus, speech-dispatcher whose only voice appends each utterance with its language to a file,
and Orca in German with its own debug log.

What Orca said is read from two records: the utterance file (what reached the speech server,
with the language it was to be spoken in) and Orca's debug log (what Orca meant to say)."""

import fcntl
import os
import shutil
import subprocess
import tempfile
import time

# The voice: one line per utterance, "language TAB text" (line breaks in the text made
# spaces), appended as the module speaks.
RECORD_SCRIPT = """#!/bin/sh
text=$(printf '%s' "$2" | tr '\\r\\n' '  ')
printf '%s\\t%s\\n' "$1" "$text" >> "$(dirname "$0")/utterances"
"""

MODULE_CONF = """GenericExecuteSynth "{script} \\'$LANGUAGE\\' \\'$DATA\\'"
GenericCmdDependency "sh"
GenericLanguage "de" "de" "utf-8"
GenericLanguage "en" "en" "utf-8"
AddVoice "de" "MALE1" "de"
AddVoice "en" "MALE1" "en"
GenericMaxChunkLength 10000
"""

SPEECHD_CONF = """LogLevel 3
LogDir "{logs}"
AudioOutputMethod "alsa"
AudioALSADevice "null"
DefaultModule record
AddModule "record" "sd_generic" "record.conf"
DefaultLanguage "de"
Include "clients/*.conf"
"""

# Orca's settings: German, speech on, no tutorial hints or the words that change from one
# run to the next (the time it took, progress bars).
ORCA_SETTINGS = """{
    "general": {
        "enableSpeech": true,
        "enableBraille": false,
        "enableTutorialMessages": false,
        "enableEchoByCharacter": false,
        "enableKeyEcho": false,
        "enablePrintableKeys": false,
        "enableModifierKeys": false,
        "enableFunctionKeys": false,
        "enableActionKeys": false,
        "enableNavigationKeys": false,
        "enableDiacriticalKeys": false,
        "enableEchoByWord": false,
        "enableEchoBySentence": false,
        "enableMnemonicSpeaking": false,
        "enableSound": false,
        "speechServerFactory": "orca.speechdispatcherfactory",
        "speechServerInfo": ["Default Synthesizer", "default"],
        "voices": {
            "default": {"established": false, "family": {"lang": "de", "dialect": "", "name": "MALE1"}},
            "uppercase": {"established": false},
            "hyperlink": {"established": false},
            "system": {"established": false}
        },
        "verbalizePunctuationStyle": 1,
        "messagesAreDetailed": true,
        "orcaModifierKeys": ["Insert", "KP_Insert"],
        "keyboardLayout": 1,
        "profile": ["Default", "default"],
        "activeProfile": ["Default", "default"],
        "startingProfile": ["Default", "default"]
    },
    "keybindings": {},
    "pronunciations": {},
    "profiles": {"default": {"profile": ["Default", "default"]}}
}
"""

def missing_tools():
    """What `make test`'s packages should have installed and have not."""
    tools = ("orca", "speech-dispatcher", "Xvfb", "openbox", "xdotool", "xdpyinfo",
             "dbus-daemon", "dbus-send")
    missing = [tool for tool in tools if shutil.which(tool) is None]
    for path in ("/usr/lib/speech-dispatcher-modules/sd_generic", "/usr/libexec/at-spi-bus-launcher"):
        if not os.path.exists(path):
            missing.append(path)
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        missing.append("pyatspi")
    return missing


def wait_for(condition, timeout, what):
    """Polls `condition` until it answers something true; fails naming `what`."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(0.05)


class OrcaSession:
    """Starts the session on entering, ends everything it started on leaving."""

    def __init__(self):
        self.display = None
        self.processes = []

    def __enter__(self):
        # Orca runs once per user (a second one exits, and --replace would kill the first), so
        # walks from other build trees wait their turn.
        self.lock = open(os.path.join(tempfile.gettempdir(), "pyramide-orca-%d.lock" % os.getuid()), "w")
        fcntl.flock(self.lock, fcntl.LOCK_EX)
        self.root = tempfile.mkdtemp(prefix="pyramide-orca-")
        self.speech = os.path.join(self.root, "speech")
        os.makedirs(os.path.join(self.speech, "modules"))
        os.makedirs(os.path.join(self.speech, "clients"))
        script = os.path.join(self.speech, "record.sh")
        with open(script, "w") as out:
            out.write(RECORD_SCRIPT)
        os.chmod(script, 0o755)
        self.utterance_file = os.path.join(self.speech, "utterances")
        open(self.utterance_file, "w").close()
        with open(os.path.join(self.speech, "modules", "record.conf"), "w") as out:
            out.write(MODULE_CONF.format(script=script))
        with open(os.path.join(self.speech, "speechd.conf"), "w") as out:
            out.write(SPEECHD_CONF.format(logs=os.path.join(self.root, "speechd-logs")))
        home = os.path.join(self.root, "home")
        prefs = os.path.join(home, "orca")
        os.makedirs(prefs)
        with open(os.path.join(prefs, "user-settings.conf"), "w") as out:
            out.write(ORCA_SETTINGS)
        self.orca_prefs = prefs
        self.debug_file = os.path.join(self.root, "orca-debug.out")
        runtime = os.path.join(self.root, "runtime")
        os.makedirs(runtime, mode=0o700)
        self.env = dict(os.environ)
        for key in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY",
                    "QT_QPA_PLATFORM", "QT_ACCESSIBILITY", "NO_AT_BRIDGE", "SPEECHD_ADDRESS"):
            self.env.pop(key, None)
        self.env.update({
            "HOME": home, "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "LANG": "de_DE.UTF-8", "LC_ALL": "de_DE.UTF-8", "LANGUAGE": "de",
            "GTK_A11Y": "atspi", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "SPEECHD_ADDRESS": "unix_socket:" + os.path.join(runtime, "speechd.sock"),
        })
        try:
            self._start()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def _spawn(self, args, **kwargs):
        process = subprocess.Popen(args, env=self.env, stdout=kwargs.pop("stdout", subprocess.DEVNULL),
                                   stderr=kwargs.pop("stderr", subprocess.DEVNULL),
                                   start_new_session=True, **kwargs)
        self.processes.append(process)
        return process

    def _start(self):
        # Xvfb picks a free display and names it; other suites run their own beside this one.
        read_end, write_end = os.pipe()
        self._spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                     "-nolisten", "tcp"], pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as answer:
            self.display = ":" + answer.readline().strip()
        self.env["DISPLAY"] = self.display
        wait_for(lambda: subprocess.run(["xdpyinfo", "-display", self.display], env=self.env,
                                        capture_output=True).returncode == 0, 30, "Xvfb")
        # A session bus of our own; its address is read from the daemon.
        daemon = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                  env=self.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                  start_new_session=True, text=True)
        self.processes.append(daemon)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = daemon.stdout.readline().strip()
        daemon.stdout.close()
        self._spawn(["openbox"])
        self._spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        wait_for(lambda: subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], env=self.env, capture_output=True).returncode == 0,
                 30, "the AT-SPI bus")
        os.makedirs(os.path.join(self.root, "speechd-logs"))
        self.speechd_log = open(os.path.join(self.root, "speechd.err"), "w")
        self._spawn(["speech-dispatcher", "-s", "-t", "0", "-C", self.speech,
                     "-S", self.env["SPEECHD_ADDRESS"].split(":", 1)[1],
                     "-m", "/usr/lib/speech-dispatcher-modules"], stderr=self.speechd_log)
        wait_for(lambda: os.path.exists(self.env["SPEECHD_ADDRESS"].split(":", 1)[1]), 30,
                 "speech-dispatcher's socket")
        self.orca_log = open(os.path.join(self.root, "orca.err"), "w")
        orca = self._spawn(["orca", "-u", self.orca_prefs, "--debug-file", self.debug_file],
                           stderr=self.orca_log, stdout=self.orca_log)

        # Orca greets when it is ready to listen.
        def greeted():
            if orca.poll() is not None:
                with open(self.orca_log.name) as log:
                    raise AssertionError("Orca ended at once (%s): %s" % (orca.returncode, log.read()))
            return self.utterances()
        wait_for(greeted, 60, "Orca's first words")

    def __exit__(self, *exc):
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, 15)
                except ProcessLookupError:
                    pass
        for process in self.processes:
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, 9)
                process.wait()
        for log in (getattr(self, "speechd_log", None), getattr(self, "orca_log", None)):
            if log is not None:
                log.close()
        if not os.environ.get("ORCA_KEEP"):
            shutil.rmtree(self.root, ignore_errors=True)
        self.lock.close()
        return False

    def utterances(self):
        """Every (language, text) spoken so far, in order."""
        with open(self.utterance_file, encoding="utf-8", errors="replace") as record:
            lines = record.read().splitlines()
        return [tuple(line.split("\t", 1)) if "\t" in line else ("", line) for line in lines]

    def debug_speech(self):
        """The utterances in Orca's debug log, in order."""
        try:
            with open(self.debug_file, encoding="utf-8", errors="replace") as log:
                return [line.split("SPEECH OUTPUT:", 1)[1].strip()
                        for line in log if "SPEECH OUTPUT:" in line]
        except FileNotFoundError:
            return []
