#!/usr/bin/env python3
"""The Windows installer under Wine, in a fresh prefix of its own and on an Xvfb display of its own.

Usage: windows_installer_test.py SETUP.EXE FOLDER WORKDIR [ZIP]

FOLDER is the deployable folder the installer was built from; WORKDIR receives the Wine prefix
(made anew on every run) and an older release built from the same script for the upgrade.

In order:
  1. an older release is installed silently with /LANG=fr;
  2. SETUP.EXE is installed over it silently with /LANG=de: the older release's files are gone,
     every file of FOLDER is there as it is, the Start-menu shortcut and the uninstall entry
     (name, version, publisher, icon, size, uninstaller) exist, InstallerLanguage is "de";
  3. an unknown /LANG ends the installer with exit code 2 and changes nothing; started with a
     window and /LANG=ja, the installer's first page is in Japanese;
  4. the installed program starts in German: its window comes up and settings.json says "de"
     (needs the real product, FOLDER/data/app.so; skipped with a message without it); the
     installed velkin-scan.exe runs: its version, and a recorded scan replayed byte for byte;
  5. a silent uninstall removes the files, the folder, the shortcut, the entry and the value,
     and keeps settings.json;
  6. with ZIP: unpacked into a folder of its own (a name with a space), velkin-scan.exe runs
     there, and velkin.exe starts there (needs the real product, like step 4).
The installer's version block is checked against the one of FOLDER/velkin.exe.
"""

import json
import os
import pathlib
import shutil
import subprocess
import sys
import time
import zipfile

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
sys.path.insert(0, str(HERE.parent))
import product  # noqa: E402

LANGUAGE_KEY = r"HKCU\Software\Orvane\velkin"
UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Velkin"
OLD_VERSION = "0.0.1"
SCAN_TOOL = "velkin-scan.exe"
SCAN_FIXTURES = ROOT / "tools/fixtures"
OBSOLETE_FILE = "obsolete_by_now.dll"


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(what, probe, timeout=90.0):
    deadline = time.monotonic() + timeout
    while not (result := probe()):
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.2)
    return result


class Wine:
    """A fresh Wine prefix on a private Xvfb display."""

    def __init__(self, workdir):
        self.prefix = workdir / "wine-prefix"
        shutil.rmtree(self.prefix, ignore_errors=True)
        self.prefix.mkdir(parents=True)
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1920x1080x24", "-nolisten",
             "tcp"], pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        check(number, "Xvfb did not start")
        self.env = dict(os.environ, WINEPREFIX=str(self.prefix), WINEDEBUG="-all",
                        WINEDLLOVERRIDES="mscoree,mshtml=", DISPLAY=f":{number}")
        for name in ("WAYLAND_DISPLAY", "ORVANE_LOCALE", "ORVANE_DATA_DIR"):
            self.env.pop(name, None)
        self.run("wineboot", "-i")
        self.wait_idle()
        self.local_app_data = self.unix_path("%LOCALAPPDATA%")
        self.app_data = self.unix_path("%APPDATA%")

    def run(self, *args, timeout=300):
        return subprocess.run(args, env=self.env, capture_output=True, text=True,
                              errors="replace", stdin=subprocess.DEVNULL, timeout=timeout)

    def wait_idle(self):
        """Waits until every Wine process of the prefix has ended."""
        self.run("wineserver", "-w")

    def unix_path(self, windows_text):
        windows = self.run("wine", "cmd", "/c", "echo", windows_text).stdout.strip()
        return pathlib.Path(self.run("winepath", "-u", windows).stdout.strip())

    def reg_values(self, key):
        """The key's values as texts by name, or None when the key is missing."""
        done = self.run("wine", "reg", "query", key)
        if done.returncode != 0:
            return None
        values = {}
        for line in done.stdout.splitlines():
            parts = line.split(None, 2)
            if len(parts) >= 2 and parts[1].startswith("REG_"):
                values[parts[0]] = parts[2].strip() if len(parts) == 3 else ""
        return values

    def close(self):
        self.run("wineserver", "-k")
        self.xvfb.terminate()
        self.xvfb.wait()


def build_older_release(folder, workdir):
    """An older release from the same script: velkin.exe and a file the new release no longer has."""
    old_folder = workdir / "old-release"
    shutil.rmtree(old_folder, ignore_errors=True)
    old_folder.mkdir(parents=True)
    shutil.copy2(folder / "velkin.exe", old_folder)
    (old_folder / OBSOLETE_FILE).write_bytes(b"old")
    inputs = workdir / "old-inputs"
    python = sys.executable
    subprocess.run([python, ROOT / "packaging/windows/nsis_inputs.py", old_folder, inputs,
                    OLD_VERSION], check=True)
    setup = workdir / f"velkin-{OLD_VERSION}-setup.exe"
    subprocess.run(["makensis", "-V1", f"-DINPUTS={inputs}", f"-DOUT_FILE={setup}",
                    f"-DICON={ROOT / 'host/windows/resources/velkin.ico'}",
                    ROOT / "packaging/windows/velkin.nsi"], check=True)
    return setup


def folder_files(folder):
    return {path.relative_to(folder): path.read_bytes()
            for path in folder.rglob("*") if path.is_file()}


def check_version_block(setup, folder):
    program = product.version_block(folder / "velkin.exe")
    installer = product.version_block(setup)
    check(installer["productVersion"] == program["productVersion"],
          f"installer version {installer['productVersion']} != {program['productVersion']}")
    for key in ("ProductName", "CompanyName", "ProductVersion", "FileVersion"):
        check(installer["strings"].get(key) == program["strings"].get(key),
              f"installer's {key} {installer['strings'].get(key)!r} differs from velkin.exe's "
              f"{program['strings'].get(key)!r}")


def check_installed(wine, folder, install_dir, shortcut, language):
    expected = folder_files(folder)
    installed = folder_files(install_dir)
    missing = sorted(str(path) for path in expected if path not in installed)
    check(not missing, f"not installed: {missing[:5]}")
    changed = sorted(str(path) for path, data in expected.items() if installed[path] != data)
    check(not changed, f"installed differently: {changed[:5]}")
    extra = sorted(str(path) for path in installed if path not in expected)
    check(extra == ["uninstall.exe"], f"files beside the release's own: {extra}")
    for path in (p for p in folder.rglob("*") if p.is_dir()):
        check((install_dir / path.relative_to(folder)).is_dir(), f"folder {path} not installed")
    check(shortcut.is_file(), f"no Start-menu shortcut {shortcut}")
    recorded = (wine.reg_values(LANGUAGE_KEY) or {}).get("InstallerLanguage")
    check(recorded == language, f"InstallerLanguage is {recorded!r}, expected {language!r}")
    fields = product.record()
    size_kb = -(-sum(len(data) for data in expected.values()) // 1024)
    entry = {
        "DisplayName": fields["title"],
        "DisplayVersion": fields["version"],
        "Publisher": fields["company"],
        "EstimatedSize": hex(size_kb),
    }
    values = wine.reg_values(UNINSTALL_KEY) or {}
    for name, value in entry.items():
        actual = values.get(name)
        check(actual == value, f"uninstall entry {name} is {actual!r}, expected {value!r}")
    for name, file_name in (("DisplayIcon", "velkin.exe"), ("UninstallString", "uninstall.exe")):
        actual = values.get(name, "")
        check(file_name in actual and "Programs\\Velkin" in actual,
              f"uninstall entry {name} is {actual!r}")


def check_scan_tool_runs(wine, program):
    """velkin-scan.exe where it was installed or unpacked: it says its version, and a recorded
    Windows scan replayed through it prints the expected rows, byte for byte."""
    def run_bytes(*args):
        return subprocess.run(["wine", program, *args], env=wine.env, capture_output=True,
                              stdin=subprocess.DEVNULL, timeout=120)

    version = product.record()["version"]
    done = run_bytes("--version")
    check(done.returncode == 0 and done.stdout == f"velkin-scan {version}\n".encode(),
          f"{program} --version: exit code {done.returncode}, {done.stdout!r} "
          f"{done.stderr.decode(errors='replace')}")
    recordings = [wine.run("winepath", "-w", SCAN_FIXTURES / name).stdout.strip()
                  for name in ("windows-netstat.txt", "windows-tasklist.csv")]
    done = run_bytes("--netstat", recordings[0], "--tasklist", recordings[1])
    expected = (SCAN_FIXTURES / "windows-expected.txt").read_bytes()
    check(done.returncode == 0 and done.stdout == expected,
          f"{program}: the replayed scan ended with {done.returncode} and printed "
          f"{done.stdout[:200]!r} {done.stderr.decode(errors='replace')}")


def window_up(wine, title):
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                          env=wine.env, capture_output=True).returncode == 0


def check_pages_speak(wine, setup, language, caption):
    """Started with a window, the installer shows its first page in the chosen language."""
    installer = subprocess.Popen(["wine", setup, f"/LANG={language}"], env=wine.env,
                                 stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
    try:
        wait_for(f"the installer's window {caption!r}", lambda: window_up(wine, caption))
    finally:
        wine.run("wineserver", "-k")
        installer.wait()


def check_program_starts(wine, install_dir, settings, language):
    """The installed program's first run takes the installer's language: its window comes up and
    settings.json holds the language. (Its exit code after closing is the product's own
    end-to-end tests' concern; here the session is ended once the window is up.)"""
    if not (install_dir / "data/app.so").is_file():
        print("SKIPPED: the installed program's first start: the folder is not the real product "
              "(no data/app.so), so no window can come up")
        return False
    # Wine's Direct3D draws nothing: Qt Quick renders in software here.
    program = subprocess.Popen(["wine", install_dir / "velkin.exe"],
                               env=dict(wine.env, QT_QUICK_BACKEND="software"),
                               stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        wait_for("the window", lambda: window_up(wine, "Velkin"))
        wait_for("settings.json", lambda: settings.is_file()
                 and json.loads(settings.read_text(encoding="utf-8") or "{}").get("locale"))
        stored = json.loads(settings.read_text(encoding="utf-8"))
        check(stored.get("locale") == language,
              f"settings.json says locale {stored.get('locale')!r}, expected {language!r}")
    finally:
        wine.run("wineserver", "-k")
        program.wait()
    return True


def check_zip_runs(wine, zip_path, folder):
    """The portable zip, unpacked anywhere, runs: velkin-scan.exe does, and velkin.exe's window
    comes up."""
    target = wine.local_app_data.parent.parent / "Desktop/Portable Velkin"
    shutil.rmtree(target, ignore_errors=True)
    with zipfile.ZipFile(zip_path) as archive:
        archive.extractall(target)
    check_scan_tool_runs(wine, target / "Velkin" / SCAN_TOOL)
    print("ok: the zip, unpacked elsewhere, runs velkin-scan.exe")
    if not (folder / "data/app.so").is_file():
        print("SKIPPED: the unpacked zip's start: the folder is not the real product")
        return False
    program = subprocess.Popen(["wine", target / "Velkin/velkin.exe"],
                               env=dict(wine.env, QT_QUICK_BACKEND="software"),
                               stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        wait_for("the window of the unpacked velkin.exe", lambda: window_up(wine, "Velkin"))
    finally:
        wine.run("wineserver", "-k")
        program.wait()
    return True


def main(argv):
    if len(argv) not in (4, 5):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    setup, folder, workdir = (pathlib.Path(arg).resolve() for arg in argv[1:4])
    zip_path = pathlib.Path(argv[4]).resolve() if len(argv) == 5 else None
    workdir.mkdir(parents=True, exist_ok=True)
    check((folder / SCAN_TOOL).is_file(), f"{folder} has no {SCAN_TOOL} beside velkin.exe")
    check_version_block(setup, folder)
    old_setup = build_older_release(folder, workdir)

    wine = Wine(workdir)
    try:
        install_dir = wine.local_app_data / "Programs/Velkin"
        shortcut = wine.app_data / "Microsoft/Windows/Start Menu/Programs/Velkin.lnk"
        settings = wine.app_data / "Orvane/velkin/settings.json"

        done = wine.run("wine", old_setup, "/S", "/LANG=fr")
        check(done.returncode == 0, f"older release: installer ended with {done.returncode}")
        check((install_dir / OBSOLETE_FILE).is_file(), "older release: files not installed")
        check((wine.reg_values(LANGUAGE_KEY) or {}).get("InstallerLanguage") == "fr",
              "older release: InstallerLanguage is not fr")
        check((wine.reg_values(UNINSTALL_KEY) or {}).get("DisplayVersion") == OLD_VERSION,
              "older release: no uninstall entry")

        done = wine.run("wine", setup, "/S", "/LANG=de")
        check(done.returncode == 0, f"installer ended with {done.returncode}")
        wine.wait_idle()
        check(not (install_dir / OBSOLETE_FILE).exists(), "upgrade left the older release's file")
        check_installed(wine, folder, install_dir, shortcut, "de")
        print("ok: silent install with /LANG=de over an older release")

        done = wine.run("wine", setup, "/S", "/LANG=xx")
        check(done.returncode == 2, f"/LANG=xx: installer ended with {done.returncode}, not 2")
        check_installed(wine, folder, install_dir, shortcut, "de")
        print("ok: an unknown /LANG ends the installer with exit code 2 and changes nothing")

        check_scan_tool_runs(wine, install_dir / SCAN_TOOL)
        print(f"ok: the installed {SCAN_TOOL} runs: its version, a recorded scan replayed")

        check_pages_speak(wine, setup, "ja", "Velkin セットアップ")
        print("ok: with /LANG=ja the installer's pages are in Japanese")

        if check_program_starts(wine, install_dir, settings, "de"):
            print("ok: the installed program starts in German and stores it in settings.json")
        else:
            settings.parent.mkdir(parents=True, exist_ok=True)
            settings.write_text('{\n  "locale": "de"\n}', encoding="utf-8")
        kept = settings.read_bytes()

        done = wine.run("wine", install_dir / "uninstall.exe", "/S")
        check(done.returncode == 0, f"uninstaller ended with {done.returncode}")
        # The uninstaller runs on from a copy of itself in the temporary folder.
        wine.wait_idle()
        check(not install_dir.exists(), f"left after uninstall: "
              f"{sorted(str(p) for p in install_dir.rglob('*'))[:5] if install_dir.exists() else ''}")
        check(not shortcut.exists(), "Start-menu shortcut left after uninstall")
        check(wine.reg_values(UNINSTALL_KEY) is None, "uninstall entry left after uninstall")
        check("InstallerLanguage" not in (wine.reg_values(LANGUAGE_KEY) or {}),
              "InstallerLanguage left after uninstall")
        check(settings.is_file() and settings.read_bytes() == kept,
              "settings.json was not kept as it was")
        print("ok: silent uninstall removes files, shortcut, entry and value, keeps settings.json")

        if zip_path and check_zip_runs(wine, zip_path, folder):
            print("ok: the zip, unpacked elsewhere, starts velkin.exe")
    finally:
        wine.close()
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv))
    except (Failure, subprocess.CalledProcessError, subprocess.TimeoutExpired) as error:
        print(f"FAILED: {error}", file=sys.stderr)
        sys.exit(1)
