#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The Windows installer as a user meets it, under Wine in the X server of DISPLAY: installs it
# into a Wine prefix made for this run, checks the program, the Start-menu shortcut and the
# installed-programs entry, starts the installed program and closes it (exit code 0), runs the
# installed command line once, installs the next version over it, then uninstalls that and
# checks that nothing of it is left.
# Usage: installer_test.py MSI PYRAMIDE_EXE COMMAND_LINE_EXE VERSION PUBLISHER PREFIX WIXL STAGE
# (STAGE: the folder the installer was built in, with its source and files.)
import filecmp
import os
import pathlib
import shutil
import subprocess
import sys
import time

SECONDS = 60
UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall"
# The value that stands for the Start-menu shortcut.
SHORTCUT_KEY = r"HKLM\Software\Pyramide"


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def run(*command, env, check_status=True):
    result = subprocess.run(command, env=env, capture_output=True, text=True, errors="replace",
                            timeout=SECONDS)
    if check_status and result.returncode != 0:
        raise Failure(f"{' '.join(command)} ended with {result.returncode}: {result.stderr.strip()}")
    return result


def files_below(root):
    return {str(p.relative_to(root)) for p in root.rglob("*")}


def installed_entries(env):
    """The installed-programs entries named Pyramide, each as {value name: data}."""
    listing = run("wine", "reg", "query", UNINSTALL_KEY, "/s", env=env, check_status=False).stdout
    entries = []
    for block in listing.replace("\r", "").split("\n\n"):
        values = {}
        for line in block.splitlines()[1:]:
            parts = line.strip().split(None, 2)
            if len(parts) == 3 and parts[1].startswith("REG_"):
                values[parts[0]] = parts[2]
            elif len(parts) == 2 and parts[1].startswith("REG_"):
                values[parts[0]] = ""
        if values.get("DisplayName") == "Pyramide":
            entries.append(values)
    return entries


def installed_entry(env):
    """The one installed-programs entry named Pyramide, or None."""
    entries = installed_entries(env)
    check(len(entries) <= 1, f"{len(entries)} installed-programs entries named Pyramide")
    return entries[0] if entries else None


def next_installer(wixl, stage, version, folder):
    """The same installer as the next patch version, built in `folder`; its path and version."""
    major, minor, patch = version.split(".")
    newer = f"{major}.{minor}.{int(patch) + 1}"
    shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(stage, folder)
    source = folder / "pyramide.wxs"
    text = source.read_text(encoding="utf-8")
    check(f'Version="{version}"' in text, f"no Version=\"{version}\" in the installer's source")
    source.write_text(text.replace(f'Version="{version}"', f'Version="{newer}"', 1), encoding="utf-8")
    subprocess.run([wixl, "--arch", "x64", "-o", "next.msi", "-D", "ProgramFile=pyramide.exe",
                    "-D", "CommandLineFile=pyramide-aufgabe.exe", "-D", "IconFile=pyramide.ico", "pyramide.wxs"], cwd=folder, check=True,
                   capture_output=True, timeout=SECONDS)
    return folder / "next.msi", newer


def shortcut_value(env):
    listing = run("wine", "reg", "query", SHORTCUT_KEY, env=env, check_status=False).stdout
    return "StartMenuShortcut" in listing


def start_menu_shortcuts(drive):
    # Wine puts the shortcut of a per-machine install into the user's menu, Windows into the
    # common one: either counts.
    menus = [drive / "ProgramData/Microsoft/Windows/Start Menu/Programs",
             *drive.glob("users/*/AppData/Roaming/Microsoft/Windows/Start Menu/Programs")]
    return [menu / "Pyramide.lnk" for menu in menus if (menu / "Pyramide.lnk").exists()]


def wait_for_window(process):
    deadline = time.monotonic() + SECONDS
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Pyramidenberechnung$"],
                               capture_output=True, text=True).stdout.split()
        if found:
            return found[0]
        check(process.poll() is None, f"the installed program ended with {process.returncode} before its window")
        time.sleep(0.1)
    raise Failure("the installed program's window never mapped")


def wait_for_window_manager():
    # It is up once it names itself on the root window.
    deadline = time.monotonic() + SECONDS
    while time.monotonic() < deadline:
        found = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True, text=True)
        if "window id" in found.stdout:
            return
        time.sleep(0.1)
    raise Failure("the window manager did not start")


def start_and_close(program, env, screenshot):
    window_manager = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                                      stderr=subprocess.DEVNULL)
    try:
        wait_for_window_manager()
        process = subprocess.Popen(["wine", program], env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        try:
            window = wait_for_window(process)
            time.sleep(0.5)
            subprocess.run(["import", "-window", "root", screenshot], check=False)
            # The title bar's close box, as the window manager asks for it.
            subprocess.run(["xdotool", "windowactivate", "--sync", window, "key", "--clearmodifiers", "alt+F4"],
                           check=False, timeout=SECONDS)
            status = process.wait(timeout=SECONDS)
        finally:
            if process.poll() is None:
                process.kill()
        check(status == 0, f"the installed program ended with {status} after its window was closed, expected 0")
    finally:
        window_manager.terminate()
        window_manager.wait()


def run_command_line(program, env):
    """The installed console program once, through a pipe: edge 6 and height 4 under German
    settings give the base area 36 and the volume 48 (⅓ · 36 · 4)."""
    result = subprocess.run(["wine", program, "--werte", "--gesucht", "G,V", "a=6", "h=4"], env=env,
                            capture_output=True, timeout=SECONDS)
    check(result.returncode == 0 and result.stdout == "G\t36,00\nV\t48,00\n".encode("utf-8"),
          f"the installed pyramide-aufgabe.exe ended with {result.returncode} and wrote {result.stdout!r}, "
          f"{result.stderr[-300:]!r}")


def main(msi, program, command_line, version, publisher, prefix, wixl, stage):
    prefix = pathlib.Path(prefix).resolve()
    shutil.rmtree(prefix, ignore_errors=True)
    # No menu entries and icons of Wine's own in the user's home: the test leaves nothing behind.
    env = dict(os.environ, WINEPREFIX=str(prefix), WINEDEBUG="-all",
               WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d",
               LC_ALL="de_DE.UTF-8", LANG="de_DE.UTF-8")
    try:
        newer = next_installer(wixl, pathlib.Path(stage), version, prefix.parent / "next-installer")
        install_run_and_remove(msi, newer, program, command_line, version, publisher, env, prefix)
    finally:
        subprocess.run(["wineserver", "-k"], env=env, capture_output=True)


def install_run_and_remove(msi, newer, program, command_line, version, publisher, env, prefix):
    run("wineboot", "-i", env=env)
    run("wineserver", "-w", env=env)
    drive = prefix / "drive_c"
    before = files_below(drive)

    run("wine", "msiexec", "/i", msi, "/qn", env=env)
    installed = drive / "Program Files/Pyramide/pyramide.exe"
    check(installed.is_file(), f"no {installed} after the install")
    check(filecmp.cmp(installed, program, shallow=False), "the installed program differs from the built one")
    installed_command_line = installed.with_name("pyramide-aufgabe.exe")
    check(installed_command_line.is_file() and filecmp.cmp(installed_command_line, command_line, shallow=False),
          f"{installed_command_line} is not the built pyramide-aufgabe.exe")
    shortcuts = start_menu_shortcuts(drive)
    check(len(shortcuts) == 1, f"expected one Start-menu shortcut Pyramide.lnk, found {shortcuts}")
    link = shortcuts[0].read_bytes()
    check(b"pyramide.exe" in link.lower() or "pyramide.exe".encode("utf-16-le") in link.lower(),
          "the shortcut does not lead to pyramide.exe")
    check(shortcut_value(env), f"no {SHORTCUT_KEY} StartMenuShortcut after the install")
    entry = installed_entry(env)
    check(entry is not None, "no installed-programs entry named Pyramide")
    check(entry.get("DisplayVersion") == version, f"installed-programs version {entry.get('DisplayVersion')!r}")
    check(entry.get("Publisher") == publisher, f"installed-programs publisher {entry.get('Publisher')!r}")
    # The list and the shortcut show the icon the installer keeps in its own cache.
    check(any((drive / "windows/Installer").glob("*/pyramide.ico")), "the installer kept no icon for the entry")
    check(entry.get("InstallLocation", "").rstrip("\\").lower().endswith(r"program files\pyramide"),
          f"install location {entry.get('InstallLocation')!r}")

    start_and_close(installed, env, str(prefix.parent / "installed-window.png"))
    run_command_line(r"C:\Program Files\Pyramide\pyramide-aufgabe.exe", env)

    # The next version replaces this one: one entry, one shortcut, the program in its place.
    newer_msi, newer_version = newer
    run("wine", "msiexec", "/i", newer_msi, "/qn", env=env)
    entry = installed_entry(env)
    check(entry is not None and entry.get("DisplayVersion") == newer_version,
          f"after the next version's install the entry is {entry}")
    check(installed.is_file() and installed_command_line.is_file() and len(start_menu_shortcuts(drive)) == 1,
          "the next version's install did not leave the programs and one shortcut in place")

    run("wine", "msiexec", "/x", newer_msi, "/qn", env=env)
    run("wineserver", "-w", env=env)
    check(installed_entry(env) is None, "the installed-programs entry is left after the uninstall")
    check(not start_menu_shortcuts(drive), "the Start-menu shortcut is left after the uninstall")
    # Whatever is new is the install's leftover, but for scratch space and the Windows
    # Installer's own cache folder (which Windows always has; Wine makes it on first use).
    left = sorted(path for path in files_below(drive) - before
                  if path.lower() != "windows/installer"
                  and not path.lower().startswith(("windows/temp", "windows/logs"))
                  and "appdata/local/temp" not in path.lower())
    check(not left, f"left after the uninstall: {left}")
    check(not shortcut_value(env), f"{SHORTCUT_KEY} is left after the uninstall")
    print("installer_test: installed, started, closed with exit code 0, the command line run, "
          "replaced by the next version, "
          "and removed without a trace")


if __name__ == "__main__":
    try:
        main(*sys.argv[1:])
    except (Failure, subprocess.TimeoutExpired) as error:
        print(f"installer_test: {error}", file=sys.stderr)
        sys.exit(1)
