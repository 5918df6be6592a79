#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# pyramide-aufgabe as a user runs it: its exit code, standard output and standard error as
# bytes, under German and English number settings and under equal separators, compared with
# texts written out here and checked by hand.
#   cli_test.py PROGRAM                 the Linux build
#   cli_test.py EMULATOR... PROGRAM     an ARM build under qemu-user-static (cmake/qemu-run)
#   cli_test.py --wine PREFIX PROGRAM   the .exe under Wine, in a prefix of its own, under
#                                       Wine's exception trace; also once on a console
import argparse
import fcntl
import os
import pathlib
import pty
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import termios

SECONDS = 60
DE = "de_DE.UTF-8"
EN = "en_US.UTF-8"
# A locale whose decimal and thousands separators are both ",".
EQUAL = "equal separators"

USAGE = ("Aufruf: pyramide-aufgabe [--einheit mm|cm|dm|m] [--gesucht h,O,...] [--werte] "
         "GRÖSSE=WERT GRÖSSE=WERT (mehr mit --help)\n")

# Checked by hand: h = 3 · 48 : 36 = 4; hₐ = √(16 + 9) = 5; s = √(25 + 9) = √34 = 5,8309…;
# d = 6 · 1,41421… = 8,4853…; S = 3 · 5; α = arctan(4 : 3) = 53,130…°; β = arctan(4 : 4,2426…)
# = 43,313…° (4,245 the half of the 8,49 shown); γ = 2 · arctan(3 : 5) = 61,927…°.
WORKED_CM = """\
Gegeben: a = 6 cm; V = 48 cm³
Gesucht: h, hₐ, s, d, G, S, M, O, α, β, γ
Höhe: h = 3 · V : a² = 3 · 48 cm³ : (6 cm)² = 4,00 cm
Seitenhöhe (Stützdreieck h – a/2 – hₐ): hₐ = √(h² + (a/2)²) = √((4,00 cm)² + (3 cm)²) = 5,00 cm
Seitenkante (Seitendreieck hₐ – a/2 – s): s = √(hₐ² + (a/2)²) = √((5,00 cm)² + (3 cm)²) = 5,83 cm
Diagonale: d = a · √2 = 6 cm · √2 = 8,49 cm
Grundfläche: G = a² = (6 cm)² = 36,00 cm²
Seitenfläche: S = ½ · a · hₐ = ½ · 6 cm · 5,00 cm = 15,00 cm²
Mantelfläche: M = 4 · S = 4 · 15,00 cm² = 60,00 cm²
Oberfläche: O = G + M = 36,00 cm² + 60,00 cm² = 96,00 cm²
Neigungswinkel der Seitenflächen (Stützdreieck h – a/2 – hₐ): α = arctan(h : (a/2)) = arctan(4,00 cm : (3 cm)) ≈ 53,13°
Neigungswinkel der Seitenkanten (Diagonalendreieck h – d/2 – s): β = arctan(h : (d/2)) = arctan(4,00 cm : (4,245 cm)) ≈ 43,31°
Winkel an der Spitze (Seitendreieck hₐ – a/2 – s): γ = 2 · arctan((a/2) : hₐ) = 2 · arctan((3 cm) : 5,00 cm) ≈ 61,93°
Antwort: Die Pyramide ist 4,00 cm hoch. Ihre Seitenhöhe beträgt 5,00 cm. Ihre Seitenkante beträgt 5,83 cm. \
Ihre Diagonale der Grundfläche beträgt 8,49 cm. Ihre Grundfläche beträgt 36,00 cm². Ihre Seitenfläche beträgt \
15,00 cm². Ihre Mantelfläche beträgt 60,00 cm². Ihre Oberfläche beträgt 96,00 cm². Ihr Neigungswinkel der \
Seitenflächen beträgt 53,13°. Ihr Neigungswinkel der Seitenkanten beträgt 43,31°. Ihr Winkel an der Spitze \
einer Seitenfläche beträgt 61,93°.
"""

# V = 48 with hₐ = 5: a² · √(25 − a²/4) = 144, so x = a² solves x³ − 100 x² + 82944 = 0, that
# is (x − 36)(x² − 64 x − 2304) = 0: a = 6, h = 4, or x = 32 + √3328 = 89,689…, a = 9,4704…,
# h = √(25 − x/4) = 1,6055…
TWO_PYRAMIDS = """\
Lösung 1
a\t6,00
h\t4,00
ha\t5,00
s\t5,83
d\t8,49
G\t36,00
S\t15,00
M\t60,00
O\t96,00
V\t48,00
alpha\t53,13°
beta\t43,31°
gamma\t61,93°
Lösung 2
a\t9,47
h\t1,61
ha\t5,00
s\t6,89
d\t13,39
G\t89,69
S\t23,68
M\t94,70
O\t184,39
V\t48,00
alpha\t18,73°
beta\t13,48°
gamma\t86,88°
"""

# hₐ = 5, α = 40°: h = 5 · sin 40° = 3,2139…, a = 2 · 5 · cos 40° = 7,6604…
FROM_SYMBOLS = """\
a\t7,66
h\t3,21
ha\t5,00
s\t6,30
d\t10,83
G\t58,68
S\t19,15
M\t76,60
O\t135,29
V\t62,87
alpha\t40,00°
beta\t30,68°
gamma\t74,91°
"""

# a = 1000, h = 20: hₐ = √(400 + 250000) = 500,3998…, S = 500 · 500,3998…, V = 10⁶ · 20 : 3.
ENGLISH = """\
a\t1,000.00
h\t20.00
ha\t500.40
s\t707.39
d\t1,414.21
G\t1,000,000.00
S\t250,199.92
M\t1,000,799.68
O\t2,000,799.68
V\t6,666,666.67
alpha\t2.29°
beta\t1.62°
gamma\t89.95°
"""

# Both separators ",": "2,5" is 2.5, "1,000" is 1 (the first comma is the decimal one), and
# the results are grouped with the same comma.
EQUAL_THOUSAND = """\
a\t1,000,00
h\t2,50
ha\t500,01
s\t707,11
d\t1,414,21
G\t1,000,000,00
S\t250,003,12
M\t1,000,012,50
O\t2,000,012,50
V\t833,333,33
alpha\t0,29°
beta\t0,20°
gamma\t90,00°
"""

# (name, locale, arguments, exit code, standard output, standard error)
CASES = [
    ("worked solution in cm", DE, ["--einheit", "cm", "a=6", "V=48"], 0, WORKED_CM, ""),
    ("two pyramids", DE, ["--werte", "V=48", "ha=5"], 0, TWO_PYRAMIDS, ""),
    ("symbol names", DE, ["--werte", "hₐ=5", "α=40"], 0, FROM_SYMBOLS, ""),
    ("sought, two pyramids", DE, ["--werte", "--gesucht", "h,O", "V=48", "hₐ=5"], 0,
     "Lösung 1\nh\t4,00\nO\t96,00\nLösung 2\nh\t1,61\nO\t184,39\n", ""),
    ("worked solution, one sought", DE, ["--gesucht=V", "a=2,50", "h=2"], 0,
     "Gegeben: a = 2,50; h = 2\nGesucht: V\nVolumen: V = ⅓ · a² · h = ⅓ · 2,50² · 2 = 4,17\n"
     "Antwort: Das Volumen der Pyramide beträgt 4,17.\n", ""),
    ("no pyramid", DE, ["h=5", "ha=4"], 1, "",
     "Die Seitenhöhe hₐ muss länger sein als die Höhe h = 5,00.\n"),
    ("dependent quantities", DE, ["a=6", "G=36"], 2, "",
     "a und G legen nur die Grundfläche fest; es fehlt eine Angabe zur Höhe.\n"),
    ("not a number", DE, ["a=abc", "h=4"], 2, "", '"abc" is an invalid float.\n'),
    ("a point under a decimal comma", DE, ["a=2,5", "h=1.5"], 2, "", '"1.5" is an invalid float.\n'),
    ("unknown name", DE, ["x=6", "h=4"], 2, "", "Unbekannte Größe «x».\n" + USAGE),
    ("one quantity only", DE, ["a=6"], 2, "",
     "Es müssen genau zwei Angaben GRÖSSE=WERT sein, nicht 1.\n" + USAGE),
    ("unknown unit", DE, ["--einheit", "km", "a=6", "h=4"], 2, "",
     "Unbekannte Einheit «km»: erlaubt sind mm, cm, dm und m.\n" + USAGE),
    ("English separators", EN, ["--werte", "a=1000", "h=20"], 0, ENGLISH, ""),
    ("a comma under a decimal point", EN, ["a=2,5", "h=2"], 2, "", '"2,5" is an invalid float.\n'),
    ("English worked solution", EN, ["--gesucht", "V", "a=6.5", "h=4"], 0,
     "Gegeben: a = 6.5; h = 4\nGesucht: V\nVolumen: V = ⅓ · a² · h = ⅓ · 6.5² · 4 = 56.33\n"
     "Antwort: Das Volumen der Pyramide beträgt 56.33.\n", ""),
    ("equal separators", EQUAL, ["--werte", "a=1000", "h=2,5"], 0, EQUAL_THOUSAND, ""),
    ("equal separators, first comma decimal", EQUAL, ["--werte", "--gesucht", "G,V", "a=1,000", "h=2"], 0,
     "G\t1,00\nV\t0,67\n", ""),
]

# Exceptions raised by GCC's C++ runtime: a throw and the two phases of its unwinding.
CXX_EXCEPTIONS = {0x20474343, 0x21474343, 0x22474343}
TRACE_LINE = re.compile(r"^[0-9a-f]{4}:[0-9a-f]{4}:(trace|warn|err|fixme):")


class Failure(Exception):
    pass


class Native:
    def __init__(self, command):
        self.command = command
        self.folder = tempfile.mkdtemp(prefix="cli_test-")
        # The same as de_DE, but for a thousands separator equal to the decimal one.
        source = pathlib.Path(self.folder, "equal")
        categories = ["LC_IDENTIFICATION", "LC_CTYPE", "LC_COLLATE", "LC_MONETARY", "LC_TIME", "LC_MESSAGES",
                      "LC_PAPER", "LC_NAME", "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT"]
        source.write_text("".join(f'{c}\ncopy "de_DE"\nEND {c}\n' for c in categories) +
                          'LC_NUMERIC\ndecimal_point ","\nthousands_sep ","\ngrouping 3;3\nEND LC_NUMERIC\n',
                          encoding="ascii")
        made = subprocess.run(["localedef", "-i", str(source), "-f", "UTF-8",
                               os.path.join(self.folder, "xx_EQ.UTF-8")], capture_output=True, text=True,
                              timeout=SECONDS)
        if made.returncode != 0:
            raise Failure(f"localedef made no locale: {made.stderr}")

    def close(self):
        shutil.rmtree(self.folder, ignore_errors=True)

    def run(self, locale, arguments):
        env = dict(os.environ, LANG=DE)
        env.pop("LC_NUMERIC", None)
        # Under the sanitizers: the list of leak suppressions used (glibc's own, for a locale read
        # from LOCPATH) is no output of the program's.
        if "LSAN_OPTIONS" in env:
            env["LSAN_OPTIONS"] += ":print_suppressions=0"
        if locale == EQUAL:
            env.update(LC_ALL="xx_EQ.UTF-8", LOCPATH=self.folder)
        else:
            env["LC_ALL"] = locale
        result = subprocess.run([*self.command, *arguments], env=env, capture_output=True, timeout=SECONDS)
        return result.returncode, result.stdout, result.stderr


class Wine:
    """The .exe in a prefix of its own: Wine keeps the user's regional settings per prefix and
    rewrites them whenever a program starts under another LC_ALL."""

    def __init__(self, prefix, program):
        self.program = program
        self.env = dict(os.environ, WINEPREFIX=os.path.realpath(prefix), WINEDLLOVERRIDES="mscoree,mshtml=",
                        WINEDEBUG="-all")
        # Wine's background processes keep the handles they start with: none of ours.
        quiet = dict(stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not os.path.exists(os.path.join(prefix, ".made")):
            subprocess.run(["wineboot", "-i"], env=self.env, timeout=SECONDS * 3, check=True, **quiet)
            subprocess.run(["wineserver", "-w"], env=self.env, timeout=SECONDS * 3, **quiet)
            pathlib.Path(prefix, ".made").touch()
        # One server for every run; its background processes start here, so that they neither
        # write into a case's trace nor hold the test's output open.
        subprocess.run(["wineserver", "-p30"], env=self.env, timeout=SECONDS, **quiet)
        subprocess.run(["wine", "cmd", "/c", "rem"], env=self.env, timeout=SECONDS, **quiet)
        self.locale = None

    def close(self):
        subprocess.run(["wineserver", "-k"], env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=SECONDS)

    def set_locale(self, locale):
        wanted = DE if locale == EQUAL else locale
        env = dict(self.env, LC_ALL=wanted, LANG=wanted)
        if locale != self.locale:
            # The first program under a new LC_ALL resets the settings to that locale's.
            subprocess.run(["wine", "cmd", "/c", "rem"], env=env, timeout=SECONDS, stdin=subprocess.DEVNULL,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            thousand = "," if locale == EQUAL else "."
            if wanted == DE:
                subprocess.run(["wine", "reg", "add", r"HKCU\Control Panel\International", "/v", "sThousand",
                                "/t", "REG_SZ", "/d", thousand, "/f"], env=env, stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True, timeout=SECONDS)
            self.locale = locale
        return env

    def run(self, locale, arguments, stdout=None):
        env = dict(self.set_locale(locale), WINEDEBUG="-all,+seh,+pid,+loaddll")
        # Wine has now and then failed to start a program under load: nothing written, no exit
        # code of the program's. Every call of this one writes something.
        for _ in range(3):
            result = subprocess.run(["wine", self.program, *arguments], env=env, capture_output=True,
                                    timeout=SECONDS)
            trace, errors = split_trace(result.stderr)
            if result.stdout or errors:
                break
        check_no_fault(trace, self.program)
        return result.returncode, result.stdout, errors

    def run_on_console(self, locale, arguments):
        """Standard output on a terminal: Wine gives the program a console, which it writes to
        with WriteConsoleW. Wine's console draws with CR LF and hides the cursor meanwhile."""
        env = self.set_locale(locale)
        controller, terminal = pty.openpty()
        # Wide enough that the console wraps no line of the worked solution.
        fcntl.ioctl(terminal, termios.TIOCSWINSZ, struct.pack("HHHH", 50, 1000, 0, 0))
        process = subprocess.Popen(["wine", self.program, *arguments], env=env, stdin=terminal, stdout=terminal,
                                   stderr=terminal)
        os.close(terminal)
        shown = b""
        while True:
            try:
                chunk = os.read(controller, 4096)
            except OSError:  # the terminal's other side closed
                break
            if not chunk:
                break
            shown += chunk
        os.close(controller)
        status = process.wait(timeout=SECONDS)
        text = re.sub(rb"\x1b\[[0-9;?]*[A-Za-z]", b"", shown).replace(b"\r", b"")
        return status, text


def split_trace(stderr):
    trace, errors = [], []
    for line in stderr.decode("utf-8", errors="replace").splitlines(keepends=True):
        (trace if TRACE_LINE.match(line) else errors).append(line)
    return "".join(trace), "".join(errors).encode("utf-8")


def check_no_fault(trace, program):
    """No exception but a C++ one in the program's own process (c0000005 is a crash)."""
    name = os.path.basename(program).lower()
    pid = None
    faults = []
    for line in trace.splitlines():
        fields = line.split(":", 4)
        if len(fields) < 5:
            continue
        if pid is None and fields[3] == "loaddll" and f'\\{name}" at ' in fields[4].lower():
            pid = fields[0]
        elif fields[0] == pid and fields[3] == "seh" and fields[4].startswith("dispatch_exception code="):
            code = int(fields[4].split("=")[1].split()[0], 16)
            if code not in CXX_EXCEPTIONS:
                faults.append(f"{code:08x}")
    if pid is None:
        raise Failure(f"the trace never loads {name}")
    if faults:
        raise Failure(f"exceptions other than C++ ones in the program: {faults}")


def check_case(runner, case):
    name, locale, arguments, code, out, err = case
    status, stdout, stderr = runner.run(locale, arguments)
    problems = []
    if status != code:
        problems.append(f"exit code {status}, expected {code}")
    for label, got, wanted in (("standard output", stdout, out), ("standard error", stderr, err)):
        if b"\r" in got:
            problems.append(f"{label} has CR bytes: lines must end with LF alone")
        if got != wanted.encode("utf-8"):
            problems.append(f"{label} differs:\n--- expected\n{wanted}--- got\n{got.decode('utf-8', 'replace')}---")
    if problems:
        raise Failure(f"{name} ({locale}, {' '.join(arguments)}): " + "\n".join(problems))


def check_help(runner):
    for arguments in (["--help"], ["a=6", "--help"]):
        status, stdout, stderr = runner.run(DE, arguments)
        text = stdout.decode("utf-8")
        if status != 0 or stderr or b"\r" in stdout:
            raise Failure(f"{arguments}: exit {status}, stderr {stderr!r}, output {stdout!r}")
        first = "Aufruf: pyramide-aufgabe [--einheit mm|cm|dm|m] [--gesucht h,O,...] [--werte] GRÖSSE=WERT GRÖSSE=WERT\n"
        for wanted in (first, "ha oder hₐ (Seitenhöhe)", "alpha oder α", "  --werte ",
                       "Beispiel: pyramide-aufgabe --einheit cm a=6 V=48\n",
                       "Rückgabewert: 0, wenn es eine Pyramide gibt; 1, wenn die Werte keine zulassen;\n"):
            if wanted not in text:
                raise Failure(f"--help lacks {wanted!r}:\n{text}")
        if not text.startswith(first) or not text.endswith("\n2 bei einem Fehler im Aufruf.\n"):
            raise Failure(f"--help does not start with the usage line and end with the exit codes:\n{text}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--wine", metavar="PREFIX")
    parser.add_argument("command", nargs="+", help="the program, after the emulator that runs it if any")
    options = parser.parse_args()
    runner = Wine(options.wine, options.command[-1]) if options.wine else Native(options.command)
    failures = []
    try:
        for case in CASES:
            try:
                check_case(runner, case)
            except Failure as failure:
                failures.append(str(failure))
        try:
            check_help(runner)
        except Failure as failure:
            failures.append(str(failure))
        if options.wine:
            status, text = runner.run_on_console(DE, ["--einheit", "cm", "a=6", "V=48"])
            if status != 0 or text != WORKED_CM.encode("utf-8"):
                failures.append(f"on a console: exit {status}, shown:\n{text.decode('utf-8', 'replace')}")
    finally:
        runner.close()
    checks = len(CASES) + 1 + (1 if options.wine else 0)
    for failure in failures:
        print(f"cli_test: {failure}", file=sys.stderr)
    print(f"{checks - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
