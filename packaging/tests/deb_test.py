#!/usr/bin/env python3
"""The Debian package: its metadata, its contents, and the program started from a throw-away root.

Usage: deb_test.py VELKIN.DEB WORKDIR

- Metadata: name, version (the application record's), architecture; every dependency is a
  package Debian knows; the dependencies cover the Qt libraries the program links (they come
  from the system's shared-library information), the package of every QML module that the
  product's views import, the fonts for all sixteen languages, and Qt's Wayland platform
  (qt6-wayland), so that the program runs natively in a Wayland session.
- Dependencies: what the Depends field asks for is installed on this system (apt-get satisfy
  installs what is missing, as root), so that the program started below runs with them.
- Contents: the program in /usr/lib/velkin with data/app.so and data/assets beside it, the link
  /usr/bin/velkin, the scan tool /usr/bin/velkin-scan, the desktop entry (starting the installed
  program) and its icon; the administrator's helper /usr/lib/velkin/velkin-helper and the polkit
  action that runs it (its path, auth_admin_keep, its prompt in the sixteen languages); files
  owned by root; every library the program's files need resolves (the engine and plugins beside
  it).
- Installed with dpkg into WORKDIR/root (made anew), /usr/bin/velkin-scan runs (its version, a
  recorded scan replayed, a scan of this system), the helper answers and refuses a path, and
  /usr/bin/velkin starts under Xvfb: its
  window comes up and the first-run language from LANG is stored in settings.json.
"""

import json
import os
import pathlib
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from xml.etree import ElementTree

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
sys.path.insert(0, str(HERE.parent))
import product  # noqa: E402

QML_ROOT = pathlib.Path("/usr/lib/x86_64-linux-gnu/qt6/qml")
FONTS = ("fonts-noto-core", "fonts-noto-cjk")
WAYLAND = "qt6-wayland"  # Qt's Wayland platform plugin: a Wayland session without XWayland
PROGRAM_DIR = "usr/lib/velkin"
SCAN_TOOL = "usr/bin/velkin-scan"
HELPER = "usr/lib/velkin/velkin-helper"
POLICY = "usr/share/polkit-1/actions/com.orvane.velkin.policy"
LANGUAGES = ("en", "ru", "id", "cs", "de", "es", "fr", "it", "nl", "pl", "pt", "sv", "tr", "zh",
             "ja", "ko")
SCAN_FIXTURES = ROOT / "tools/fixtures"


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def output(*args, **kwargs):
    return subprocess.run(args, check=True, capture_output=True, text=True, **kwargs).stdout


def depends(deb):
    """The package names of the Depends field (alternatives included)."""
    field = output("dpkg-deb", "-f", deb, "Depends")
    return {re.sub(r"\s*\(.*\)", "", alternative).strip()
            for item in field.split(",") for alternative in item.split("|") if item.strip()}


def qt_modules_imported():
    """Qt's QML modules that the product's own views import (tests left out)."""
    modules = set()
    for name in output("git", "-C", ROOT, "ls-files", "*.qml").splitlines():
        if "tests" in pathlib.PurePath(name).parts:
            continue
        for line in (ROOT / name).read_text(encoding="utf-8").splitlines():
            found = re.match(r"\s*import\s+(Qt[\w.]*)", line)
            if found:
                modules.add(found.group(1))
    return modules


def check_metadata(deb):
    fields = product.record()
    for name, value in (("Package", "velkin"), ("Version", fields["version"]),
                        ("Architecture", "amd64")):
        actual = output("dpkg-deb", "-f", deb, name).strip()
        check(actual == value, f"{name} is {actual!r}, expected {value!r}")
    needed = depends(deb)
    unknown = [name for name in sorted(needed)
               if subprocess.run(["apt-cache", "show", name], capture_output=True).returncode]
    check(not unknown, f"dependencies Debian does not know: {unknown}")
    qt = ("libqt6core6", "libqt6gui6", "libqt6qml6", "libqt6quick6", "libqt6svg6", WAYLAND)
    for name in qt + FONTS:
        check(name in needed, f"{name} is not a dependency")
    for module in sorted(qt_modules_imported()):
        qmldir = QML_ROOT / module.replace(".", "/") / "qmldir"
        owner = output("dpkg-query", "-S", str(qmldir)).split(":")[0]
        check(owner in needed, f"QML module {module} ({owner}) is not a dependency")


def installed(name):
    status = subprocess.run(["dpkg-query", "-W", "-f=${Status}", name], capture_output=True,
                            text=True).stdout
    return status == "install ok installed"


def install_dependencies(deb):
    """Installs on this system what the package's Depends field asks for and is missing; the
    program started from the throw-away root runs with the system's libraries, modules and
    plugins."""
    field = output("dpkg-deb", "-f", deb, "Depends").strip()
    items = [[re.sub(r"\s*\(.*\)", "", alternative).strip() for alternative in item.split("|")]
             for item in field.split(",") if item.strip()]

    def unmet():
        return [" | ".join(item) for item in items if not any(map(installed, item))]

    missing = unmet()
    if missing:
        check(os.geteuid() == 0, f"not installed, and installing needs root: {missing}")
        output("apt-get", "satisfy", "-y", "--no-install-recommends", field,
               env=dict(os.environ, DEBIAN_FRONTEND="noninteractive"))
    check(not unmet(), f"dependencies not installed: {unmet()}")
    check(installed(WAYLAND), f"{WAYLAND} is not installed")
    return missing


def check_contents(deb, tree):
    listing = output("dpkg-deb", "-c", deb).splitlines()
    owners = {line.split()[1] for line in listing}
    check(owners == {"root/root"}, f"files not owned by root: {owners}")
    program = tree / PROGRAM_DIR / "velkin"
    for path in (program, tree / PROGRAM_DIR / "data/app.so",
                 tree / "usr/share/icons/hicolor/scalable/apps/velkin.svg"):
        check(path.is_file(), f"missing: /{path.relative_to(tree)}")
    check((tree / PROGRAM_DIR / "data/assets").is_dir(), "missing: data/assets")
    check(os.access(program, os.X_OK), "the program is not executable")
    scan_tool = tree / SCAN_TOOL
    check(scan_tool.is_file() and not scan_tool.is_symlink() and os.access(scan_tool, os.X_OK),
          f"missing or not executable: /{SCAN_TOOL}")
    link = tree / "usr/bin/velkin"
    check(link.is_symlink() and link.resolve() == program.resolve(),
          "/usr/bin/velkin does not lead to the program")
    entry = (tree / "usr/share/applications/velkin.desktop").read_text(encoding="utf-8")
    check(f"Exec=/{PROGRAM_DIR}/velkin" in entry.splitlines(), "desktop entry: wrong Exec")
    check("Icon=velkin" in entry.splitlines(), "desktop entry: wrong Icon")
    check_helper_policy(tree)
    for path in [*(tree / PROGRAM_DIR).rglob("*"), tree / SCAN_TOOL]:
        if path.is_file() and path.read_bytes()[:4] == b"\x7fELF":
            missing = [line.strip() for line in output("ldd", path).splitlines()
                       if "not found" in line]
            check(not missing, f"/{path.relative_to(tree)} needs {missing}")


def check_helper_policy(tree):
    """The administrator's helper beside the program, and the polkit action that runs it: its
    program is the helper's installed path, an administrator's password is asked once and kept
    for a while, and the prompt's words are there in the sixteen languages."""
    helper = tree / HELPER
    check(helper.is_file() and os.access(helper, os.X_OK), f"missing or not executable: /{HELPER}")
    policy = tree / POLICY
    check(policy.is_file(), f"missing: /{POLICY}")
    actions = ElementTree.parse(policy).getroot().findall("action")
    check([action.get("id") for action in actions] == ["com.orvane.velkin.administer"],
          f"{POLICY}: actions {[action.get('id') for action in actions]}")
    action = actions[0]
    for key in ("allow_any", "allow_inactive", "allow_active"):
        check(action.findtext(f"defaults/{key}") == "auth_admin_keep",
              f"{POLICY}: {key} is {action.findtext(f'defaults/{key}')!r}")
    paths = [a.text for a in action.findall("annotate")
             if a.get("key") == "org.freedesktop.policykit.exec.path"]
    check(paths == [f"/{HELPER}"], f"{POLICY}: exec.path {paths}")
    lang = "{http://www.w3.org/XML/1998/namespace}lang"
    for element in ("description", "message"):
        languages = {found.get(lang, "en") for found in action.findall(element)}
        check(languages == set(LANGUAGES), f"{POLICY}: {element} in {sorted(languages)}")


def check_helper_runs(root):
    """The installed helper answers a request for the owners of every socket and refuses one it
    does not take."""
    helper = root / HELPER
    done = subprocess.run([helper, "owners"], capture_output=True, timeout=60)
    check(done.returncode == 0 and isinstance(json.loads(done.stdout)["owners"], list),
          f"/{HELPER} owners: {done.returncode} {done.stderr!r}")
    done = subprocess.run([helper, "end", "ask", "/etc/passwd"], capture_output=True, timeout=60)
    check(done.returncode == 2 and "refused" in json.loads(done.stdout),
          f"/{HELPER} with a path: {done.returncode} {done.stdout!r}")


def check_scan_tool_runs(root):
    """The installed velkin-scan says its version, replays a recorded Windows scan byte for byte
    and scans this system."""
    tool = root / SCAN_TOOL
    version = product.record()["version"]
    done = subprocess.run([tool, "--version"], capture_output=True, timeout=60)
    check(done.returncode == 0 and done.stdout == f"velkin-scan {version}\n".encode(),
          f"/{SCAN_TOOL} --version: {done.returncode} {done.stdout!r} {done.stderr!r}")
    done = subprocess.run([tool, "--netstat", SCAN_FIXTURES / "windows-netstat.txt",
                           "--tasklist", SCAN_FIXTURES / "windows-tasklist.csv"],
                          capture_output=True, timeout=60)
    expected = (SCAN_FIXTURES / "windows-expected.txt").read_bytes()
    check(done.returncode == 0 and done.stdout == expected,
          f"/{SCAN_TOOL}: the replayed scan ended with {done.returncode}: {done.stderr!r}")
    done = subprocess.run([tool, "--format", "json"], capture_output=True, timeout=60)
    check(done.returncode == 0 and isinstance(json.loads(done.stdout), list),
          f"/{SCAN_TOOL} --format json: {done.returncode} {done.stderr!r}")


def check_starts(deb, workdir):
    """Installed by dpkg into a throw-away root, the program starts from there."""
    root = workdir / "root"
    shutil.rmtree(root, ignore_errors=True)
    for folder in ("var/lib/dpkg/info", "var/lib/dpkg/updates"):
        (root / folder).mkdir(parents=True)
    (root / "var/lib/dpkg/status").touch()
    # The dependencies are the host system's; this root holds the package alone.
    output("dpkg", f"--root={root}", "--force-depends", "--force-not-root", "-i", deb)
    listed = output("dpkg", f"--root={root}", "-L", "velkin")
    check(f"/{PROGRAM_DIR}/data/app.so" in listed.splitlines(), "dpkg -L lacks data/app.so")
    check(f"/{SCAN_TOOL}" in listed.splitlines(), f"dpkg -L lacks /{SCAN_TOOL}")
    check_contents(deb, root)
    check_scan_tool_runs(root)
    check_helper_runs(root)

    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1920x1080x24",
                             "-nolisten", "tcp"], pass_fds=[write_end],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        display = ":" + pipe.readline().strip()
    data_dir = tempfile.mkdtemp(prefix="velkin-deb-")
    env = dict(os.environ, DISPLAY=display, ORVANE_DATA_DIR=data_dir, LANG="ja_JP.UTF-8")
    for name in ("WAYLAND_DISPLAY", "ORVANE_LOCALE", "QT_QPA_PLATFORM", "LC_ALL", "LANGUAGE"):
        env.pop(name, None)
    log = workdir / "velkin.log"
    with open(log, "wb") as output_file:
        program = subprocess.Popen([root / "usr/bin/velkin"], env=env, stdin=subprocess.DEVNULL,
                                   stdout=output_file, stderr=subprocess.STDOUT)
    settings = pathlib.Path(data_dir) / "velkin/settings.json"
    try:
        deadline = time.monotonic() + 90
        while True:
            window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Velkin$"],
                                    env=env, capture_output=True).returncode == 0
            stored = settings.is_file() and settings.read_text(encoding="utf-8").strip()
            if window and stored:
                break
            if program.poll() is not None:
                raise Failure(f"velkin ended with {program.returncode}: "
                              f"{log.read_text(errors='replace')[-2000:]}")
            check(time.monotonic() < deadline, "no window or no settings.json")
            time.sleep(0.2)
        locale = json.loads(settings.read_text(encoding="utf-8")).get("locale")
        check(locale == "ja", f"settings.json says locale {locale!r}, expected 'ja'")
    finally:
        if program.poll() is None:
            program.send_signal(signal.SIGTERM)
            try:
                program.wait(timeout=30)
            except subprocess.TimeoutExpired:
                program.kill()
                program.wait()
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(data_dir, ignore_errors=True)


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    deb, workdir = pathlib.Path(argv[1]).resolve(), pathlib.Path(argv[2]).resolve()
    workdir.mkdir(parents=True, exist_ok=True)
    check_metadata(deb)
    print("ok: metadata and dependencies")
    added = install_dependencies(deb)
    print(f"ok: dependencies installed ({', '.join(added) if added else 'all were there'})")
    check_starts(deb, workdir)
    print("ok: contents; installed into a throw-away root, velkin-scan runs and velkin starts "
          "there in Japanese")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv))
    except (Failure, subprocess.CalledProcessError) as error:
        detail = getattr(error, "stderr", "") or ""
        print(f"FAILED: {error} {detail}".strip(), file=sys.stderr)
        sys.exit(1)
