#!/usr/bin/env python3
"""End-to-end tests of the real velkin.exe (the deployable folder) under Wine and Xvfb.

Runs inside the Wine session of scripts/wine-tests.sh (DISPLAY and WINEPREFIX set). The system's
netstat.exe and tasklist.exe are replaced in the prefix by a program that prints recorded Windows
outputs, and the program reads them (VELKIN_SCAN_SOURCE=commands) instead of Wine's socket tables,
whose owners are all PID 0, so the command path runs: cmd.exe by its full path, chcp, netstat,
tasklist. netsh.exe is replaced the same way, with a recording for each command line (Wine's own
prints nothing), so the port check reads excluded port ranges through its real path: netsh by
its full path, its output decoded.

Scenarios, each in a fresh settings folder:
  german    first run with the installer's language "de" in the registry: window "Velkin",
            1100 x 760 at 96 DPI, centred; settings.json holds "locale": "de"; the recorded rows
            are listed; a search narrows them and a row's copy button puts its line on the
            clipboard, and so do Ctrl+F, a search typed, Down and Ctrl+C; the window is drawn
            (header and list); closing it ends with exit code 0
  dpi144    the same window at 144 DPI: 1650 x 1140, centred, drawn, the product name whole in
            the header (not cut to "Vel…")
  licenses  the About dialog's notices page scrolls with the mouse wheel and with the keys,
            to its last notice and back
  small     a screen of 1366 x 768 (a Wine desktop of that size) at 120 and 144 DPI, where
            1100 x 760 logical pixels do not fit: the whole window, frame and title bar included,
            lies on the screen, as large as the screen and drawn; closing it ends with exit
            code 0 (then the Wine session starts again, on the whole screen)
  dark      app mode dark and theme "system": the dark theme is drawn
  memory    a settings folder that cannot be created: the window opens all the same, its
            message bar says that the settings stay in memory and goes after a while; closing
            it ends with exit code 0
  end       a test program holds a port, and the recordings name it with its real Windows PID
            (their lines marked to be printed only while it runs): from the keyboard alone, its
            row's details view (Menu, Down, Enter) and, back on the row, Delete opens the
            confirmation, where Enter on Cancel ends nothing; Delete, Tab and Enter end it, and
            the list, scanned again, holds the next row of its port instead of its own
  portcheck a search for port 50000, which no row has and the recorded excluded range 49990-50089
            holds: the list says so in place of its rows, and Tab from the search field reaches
            the first command, which Space copies ("net stop winnat"); a screenshot
  scantool  velkin-scan.exe --check against the recordings and Wine's real binds: 50000 is
            reserved by the system (exit code 1, in text and json), a port held by a program of
            the test's is in use (a bind that gives 10048), the System process's 2869 is served
            by HTTP.sys for the recorded request queue, a free port is free (exit code 0)
  relays    ports held by WSL's relay and by Docker Desktop's backend (recorded lines): wsl.exe
            is the stand-in too, printing recordings of its own (the running distributions in
            UTF-16LE, each one's listeners and their processes' stat), and a program of the
            test's serves the engine API's recorded JSON on \\.\pipe\docker_engine. A search
            for the Linux process (gunicorn) finds the relay's row, one for the container
            (shop-web) the backend's; the details views and the confirmation are shot; ending
            the relay's row asks wsl.exe for the processes' stat and only then signals them
            there (a program of the test's stands for the server, its lines printed while it
            runs); the next scan lists the port no more
  close     a connection of a test program's process (a recorded line printed while it runs):
            from the keyboard, All connections switched on, its row current, Shift+Delete opens
            the confirmation, where Enter on Cancel closes nothing; Tab and Enter have Wine's
            SetTcpEntry say it closed it, the scan after it still lists it (the window says it is
            still there), and its process runs on; both dialogs are shot

Usage: end_to_end_test.py --program DIR\\velkin.exe --recorded-command EXE --fixtures DIR
                          [--port-holder EXE] [--engine-server EXE] [--scan-tool EXE]
                          [--screenshots DIR] [SCENARIO ...]
"""

import argparse
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                                "e2e"))
from desktop_testing import Failure, check, run, send_delete_window, wait_for  # noqa: E402

LOGICAL_WINDOW = (1100, 760)
VELKIN_KEY = r"HKCU\Software\Orvane\velkin"
PERSONALIZE_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize"
DESKTOP_KEY = r"HKCU\Control Panel\Desktop"
# Window-relative spots of the 1100 x 760 layout at 96 DPI (scaled with the DPI): the search
# field below the count line, the count line, the copy button at the right end of the list's
# first row.
SEARCH_FIELD = (500, 144)
FIRST_ROW = "TCP :135 \u2014 svchost.exe (1012)"
COUNT_LINE = (200, 100)
FIRST_COPY_BUTTON = (1063, 204)
# The more button of the header, and the middle and a box of the notices page's list, which
# stands in the middle of the window.
MORE_BUTTON = (1072, 32)
NOTICES_SPOT = (550, 380)
NOTICES_BOX = (300, 200, 500, 300)
# A strip of the message bar above its text: the bar stands over the list, above the footer,
# across the window's middle.
NOTICE_BAR = (300, 646, 500, 8)


def reg_add(key, name, kind, value):
    run("wine", "reg", "add", key, "/v", name, "/t", kind, "/d", str(value), "/f")


def reg_delete(key, name):
    run("wine", "reg", "delete", key, "/v", name, "/f", check_status=False)


def windows_path(unix_path):
    return run("winepath", "-w", unix_path).strip()


def unix_path(windows):
    return run("winepath", "-u", windows).strip()


def screen_size():
    for line in run("xwininfo", "-root").splitlines():
        line = line.strip()
        if line.startswith("Width:"):
            width = int(line.split(":")[1])
        if line.startswith("Height:"):
            height = int(line.split(":")[1])
    return width, height


def window_geometry(window_id):
    values = {}
    for line in run("xwininfo", "-id", str(window_id)).splitlines():
        line = line.strip()
        for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"):
            if line.startswith(key + ":"):
                values[key] = int(line.split(":", 1)[1].strip())
    return (values["Absolute upper-left X"], values["Absolute upper-left Y"], values["Width"],
            values["Height"])


def visible_windows_named(name):
    found = run("xdotool", "search", "--onlyvisible", "--name", f"^{name}$", check_status=False)
    return [int(w) for w in found.split()]


def screenshot(window_id, path):
    """The window's client area as the screen shows it (Wine draws into its own child windows,
    so the top X window's own contents are black)."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    x, y, width, height = window_geometry(window_id)
    run("import", "-window", "root", "-crop", f"{width}x{height}+{x}+{y}", "+repage", path)
    return path


def pixel_summary(path, box):
    """Mean luminance (0..1) and the number of distinct colours in a box (x, y, w, h) of a
    screenshot."""
    x, y, w, h = box
    crop = f"{w}x{h}+{x}+{y}"
    mean = float(run("convert", path, "-crop", crop, "+repage", "-colorspace", "Gray",
                     "-format", "%[fx:mean]", "info:"))
    colours = int(run("convert", path, "-crop", crop, "+repage", "-format", "%k", "info:"))
    return mean, colours


def gray_rows(path, box):
    """The rows of a box (x, y, w, h) of a screenshot as bytes of gray values, 0 black to 255
    white."""
    x, y, w, h = box
    data = subprocess.run(["convert", path, "-crop", f"{w}x{h}+{x}+{y}", "+repage",
                           "-colorspace", "Gray", "-depth", "8", "gray:-"],
                          capture_output=True, check=True).stdout
    return [data[row * w:(row + 1) * w] for row in range(h)]


def expect_whole_name(path, scale):
    """The header shows the product name whole: the version label follows the name's last letter
    8 logical pixels after it. A name cut to "Vel…" would end in its ellipsis well before the
    room it was given, and leave a wider gap. Returns the gap in pixels."""
    box = (int(52 * scale), int(16 * scale), int(300 * scale), int(32 * scale))
    rows = gray_rows(path, box)
    # Per column: the name's ink is near black, the version's a mid grey.
    darkest = [min(row[column] for row in rows) for column in range(box[2])]
    kinds = "".join("#" if value < 75 else "+" if value < 180 else "." for value in darkest)
    # Groups of ink apart from each other: the version label is the last one, the name (with its
    # ellipsis, were it cut) all before it.
    inked = kinds.rstrip(".")
    version_start = inked.rfind("." * 6) + 6
    check(version_start > 6 and "#" in inked[:version_start],
          f"no product name and version in the header: {kinds!r}")
    name_end = len(inked[:version_start].rstrip(".")) - 1
    gap = version_start - name_end - 1
    check(gap <= 8 * scale + 4,
          f"{gap} px between the name and the version at {scale:g}x: the name is cut short")
    return gap


class Session:
    """One prefix prepared for the product: software Qt Quick, recorded system commands."""

    def __init__(self, args):
        self.args = args
        self.program = os.path.abspath(args.program)
        self.screens = os.path.abspath(args.screenshots) if args.screenshots else None
        self.velkin = None
        self.appdata = unix_path(run("wine", "cmd", "/c", "echo", "%APPDATA%").strip())
        system32 = unix_path(run("wine", "cmd", "/c", "echo", "%SystemRoot%").strip() +
                             "\\system32")
        # Windows left to the window manager, as on a desktop: the X window is the client area
        # (the Xvfb has no manager, so no frame is drawn), and spots in it are the view's own.
        reg_add(r"HKCU\Software\Wine\X11 Driver", "Managed", "REG_SZ", "Y")
        # Wine's Direct3D draws nothing but the background: Qt Quick renders in software here.
        reg_add(r"HKCU\Environment", "QT_QUICK_BACKEND", "REG_SZ", "software")
        self.system32 = system32
        for command in ("netstat", "tasklist"):
            shutil.copyfile(args.recorded_command, os.path.join(system32, f"{command}.exe"))
            self.record(command)
            reg_add(r"HKCU\Software\Wine\DllOverrides", f"{command}.exe", "REG_SZ", "native")
        # netsh prints a recording of each command line: netsh.<arguments>.recorded.
        shutil.copyfile(args.recorded_command, os.path.join(system32, "netsh.exe"))
        for name in os.listdir(args.fixtures):
            if name.startswith("netsh.") and name.endswith(".recorded"):
                shutil.copyfile(os.path.join(args.fixtures, name), os.path.join(system32, name))
        reg_add(r"HKCU\Software\Wine\DllOverrides", "netsh.exe", "REG_SZ", "native")

    def record(self, command, extra_lines=()):
        """The stand-in for `command` prints the recorded fixture, then `extra_lines`."""
        with open(os.path.join(self.args.fixtures, f"{command}.recorded"), "rb") as file:
            text = file.read()
        if extra_lines:
            text = text.rstrip(b"\r\n") + b"\r\n" + "".join(
                line + "\r\n" for line in extra_lines).encode()
        with open(os.path.join(self.system32, f"{command}.recorded"), "wb") as file:
            file.write(text)

    def settings_file(self):
        return os.path.join(self.appdata, "Orvane", "velkin", "settings.json")

    def fresh_start(self, installer_language=None, apps_use_light_theme=1, dpi=96):
        shutil.rmtree(os.path.join(self.appdata, "Orvane"), ignore_errors=True)
        if installer_language:
            reg_add(VELKIN_KEY, "InstallerLanguage", "REG_SZ", installer_language)
        else:
            reg_delete(VELKIN_KEY, "InstallerLanguage")
        reg_add(PERSONALIZE_KEY, "AppsUseLightTheme", "REG_DWORD", apps_use_light_theme)
        reg_add(DESKTOP_KEY, "LogPixels", "REG_DWORD", dpi)

    def start(self, extra_env=None):
        env = dict(os.environ)
        for name in ("ORVANE_LOCALE", "ORVANE_DATA_DIR", "LC_ALL", "LANG", "LANGUAGE"):
            env.pop(name, None)
        # Wine's own errors (a DLL that cannot be loaded, a process that cannot start) go to
        # standard error too, so that a program that ends early says why.
        env["WINEDEBUG"] = "err+all"
        # The recorded listings stand for a machine with named processes: read them, not Wine's
        # own socket tables, whose owners are all PID 0.
        env["VELKIN_SCAN_SOURCE"] = "commands"
        env.update(extra_env or {})
        run("xdotool", "mousemove", "300", "200")  # the window is centred on this display
        # Output goes to a file: a pipe nobody reads while the program runs could fill up.
        self.errors = tempfile.TemporaryFile(mode="w+", errors="replace")
        self.velkin = subprocess.Popen(["wine", self.program], env=env, stdout=subprocess.DEVNULL,
                                       stderr=self.errors, text=True)
        return self.velkin

    def stop(self):
        """Ends a program that a failed scenario left running."""
        if self.velkin and self.velkin.poll() is None:
            self.velkin.kill()
            self.velkin.wait()
        self.velkin = None

    def error_output(self):
        self.errors.seek(0)
        return self.errors.read()

    def find_window(self, velkin):
        def probe():
            if velkin.poll() is not None:
                raise Failure(f"velkin.exe ended early with {velkin.returncode}: "
                              f"{self.error_output()}")
            found = visible_windows_named("Velkin")
            return found[0] if found else None
        return wait_for("the window titled Velkin", probe)

    def close(self, velkin, window_id):
        send_delete_window(window_id)
        try:
            code = velkin.wait(timeout=60)
        except subprocess.TimeoutExpired:
            velkin.kill()
            raise Failure("velkin.exe did not end after its window was closed")
        check(code == 0, f"exit code {code} after closing, expected 0")

    def shot(self, window_id, name):
        if not self.screens:
            return None
        return screenshot(window_id, os.path.join(self.screens, name))


def outer_rect(client, size):
    """The window's outer rectangle from its X window, which Wine makes of the client area alone:
    the frame is as wide on the left, right and bottom, and the title bar makes up the rest."""
    x, y, width, height = client
    frame = (size[0] - width) // 2
    caption = size[1] - height - frame
    if not (0 <= frame <= 24 and 0 <= caption <= 80):
        return None
    return x - frame, y - caption, size[0], size[1]


def expect_window(window_id, size):
    """The window's outer size is `size` (physical pixels) and it is centred on the screen."""
    screen = screen_size()
    outer = wait_for(f"the window's size {size}",
                     lambda: outer_rect(window_geometry(window_id), size), timeout=30)
    x, y = outer[:2]
    expected = ((screen[0] - size[0]) // 2, (screen[1] - size[1]) // 2)
    check(abs(x - expected[0]) <= 1 and abs(y - expected[1]) <= 1,
          f"window at ({x}, {y}), expected centred at {expected} on {screen}")
    return outer


def expect_drawn(path, size, scale):
    """The window shows the header bar and the list, not a blank or black window."""
    width, height = size
    header = (0, 0, width, int(56 * scale))
    body = (0, int(120 * scale), width, height - int(200 * scale))
    header_mean, header_colours = pixel_summary(path, header)
    body_mean, body_colours = pixel_summary(path, body)
    check(header_colours > 8, f"the header is blank ({header_colours} colours)")
    check(body_colours > 8, f"the list is blank ({body_colours} colours)")
    check(max(header_mean, body_mean) > 0.02, "the window is black")
    return body_mean


def clipboard():
    done = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                          text=True)
    return done.stdout if done.returncode == 0 else ""


def click(window_id, spot, scale):
    x, y = (int(v * scale) for v in spot)
    run("xdotool", "mousemove", "--window", str(window_id), str(x), str(y), "click", "1")


def copy_first_row(window_id, search, expected, scale=1.0):
    """Types `search` into the search field (empty: clears it) and presses the first row's copy
    button until the clipboard holds `expected` (the first scan may still run at first)."""
    # What an earlier run left on the clipboard must not pass for this one's copy.
    # xclip stays in the background to serve the selection: it must not hold the test's output.
    subprocess.run(["xclip", "-selection", "clipboard"], input="(cleared by the test)", text=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)

    def attempt():
        click(window_id, SEARCH_FIELD, scale)
        run("xdotool", "key", "ctrl+a", "BackSpace")
        if search:
            run("xdotool", "type", "--delay", "40", search)
        time.sleep(1.0)
        click(window_id, FIRST_COPY_BUTTON, scale)
        try:
            return wait_for("the clipboard", lambda: clipboard() == expected, timeout=4)
        except Failure:
            return None
    try:
        wait_for(f"{expected!r} on the clipboard", attempt, timeout=120, interval=0)
    except Failure:
        raise Failure(f"the clipboard holds {clipboard()!r}, expected {expected!r}")


def copy_by_keyboard(window_id, search, expected, timeout=10):
    """The keyboard alone: Ctrl+F (the field's text selected, so typing replaces it), `search`,
    Down to the list's first row and Ctrl+C put `expected` on the clipboard."""
    if copy_or_none(window_id, search, expected, timeout) is None:
        raise Failure(f"Ctrl+F, {search!r}, Down, Ctrl+C: the clipboard holds {clipboard()!r}, "
                      f"expected {expected!r}")


def copy_or_none(window_id, search, expected, timeout=4):
    """Ctrl+F, `search` typed, Down and Ctrl+C: the current row's line if it is `expected`, else
    None."""
    subprocess.run(["xclip", "-selection", "clipboard"], input="(cleared by the test)", text=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    click(window_id, COUNT_LINE, 1.0)  # the window has the keyboard; no field is focused
    run("xdotool", "key", "ctrl+f")
    time.sleep(0.5)
    run("xdotool", "type", "--delay", "40", search)
    time.sleep(1.0)
    run("xdotool", "key", "--delay", "100", "Down", "ctrl+c")
    try:
        return wait_for(f"{expected!r} on the clipboard", lambda: clipboard() == expected,
                        timeout=timeout)
    except Failure:
        return None


def scenario_german(session):
    session.fresh_start(installer_language="de")
    velkin = session.start()
    window_id = session.find_window(velkin)
    expect_window(window_id, LOGICAL_WINDOW)

    def stored_locale():
        try:
            with open(session.settings_file(), encoding="utf-8") as file:
                return json.load(file).get("locale")
        except (OSError, ValueError):
            return None
    check(wait_for("settings.json with a locale", stored_locale) == "de",
          f"stored locale {stored_locale()}, expected de")

    # Listening sockets first, then by port: the first row is TCP 135 of svchost.exe.
    copy_first_row(window_id, "", "TCP :135 \u2014 svchost.exe (1012)")
    path = session.shot(window_id, "windows_german.png")
    if path:
        expect_drawn(path, LOGICAL_WINDOW, 1.0)
    copy_first_row(window_id, "postgres", "TCP :5432 \u2014 postgres.exe (3280)")
    session.shot(window_id, "windows_german_search.png")
    copy_by_keyboard(window_id, "135", "TCP :135 \u2014 svchost.exe (1012)")
    session.close(velkin, window_id)
    return ("German first run: locale de stored, recorded rows listed, searched and copied, "
            "by mouse and by the keyboard alone")


def scenario_dpi144(session):
    session.fresh_start(installer_language="en", dpi=144)
    velkin = session.start()
    window_id = session.find_window(velkin)
    size = (LOGICAL_WINDOW[0] * 3 // 2, LOGICAL_WINDOW[1] * 3 // 2)
    expect_window(window_id, size)
    copy_first_row(window_id, "", "TCP :135 \u2014 svchost.exe (1012)", scale=1.5)
    path = session.shot(window_id, "windows_dpi144.png") or screenshot(
        window_id, os.path.join("/tmp", f"velkin-dpi144-{os.getpid()}.png"))
    expect_drawn(path, size, 1.5)
    gap = expect_whole_name(path, 1.5)
    session.close(velkin, window_id)
    return f"144 DPI: window {size[0]}x{size[1]}, centred, drawn, the name whole ({gap} px to v)"


def scenario_licenses(session):
    """The notices page of the About dialog scrolls with the mouse wheel, as with the keys: what
    the page shows changes with each, and the list reaches the last notice (the MinGW-w64
    threads library's licences)."""
    session.fresh_start(installer_language="en")
    velkin = session.start()
    window_id = session.find_window(velkin)
    expect_window(window_id, LOGICAL_WINDOW)
    wait_for("the first scan", lambda: copy_or_none(window_id, "135", FIRST_ROW), timeout=120,
             interval=0)
    path = os.path.join(tempfile.mkdtemp(prefix="velkin-licenses-"), "page.png")

    def notices():
        screenshot(window_id, path)
        return b"".join(gray_rows(path, NOTICES_BOX))

    click(window_id, MORE_BUTTON, 1.0)
    time.sleep(0.8)
    # About is the menu's last entry, under the list's own: Down stops there.
    run("xdotool", "key", *["Down"] * 8, "Return")
    time.sleep(1.0)
    run("xdotool", "key", "Tab", "space")  # View licenses
    time.sleep(1.5)
    top = notices()
    run("xdotool", "mousemove", "--window", str(window_id), *map(str, NOTICES_SPOT))
    for _ in range(3):
        run("xdotool", "click", "5")
        time.sleep(0.1)
    wheeled = wait_for("the notices scrolled by the wheel", lambda: (lambda now: now if now != top
                                                                     else None)(notices()),
                       timeout=10)
    session.shot(window_id, "windows_licenses.png")
    for _ in range(60):
        run("xdotool", "click", "5")
    time.sleep(1.0)
    bottom = notices()
    check(bottom != wheeled, "the wheel stops before the last notice")
    for _ in range(60):
        run("xdotool", "click", "4")
    check(wait_for("the notices back at the top", lambda: notices() == top, timeout=10),
          "the wheel does not bring the first notice back")
    run("xdotool", "key", "End")
    check(wait_for("End", lambda: notices() == bottom, timeout=10), "End does not reach the end")
    run("xdotool", "key", "Escape", "Escape")
    time.sleep(0.8)
    session.close(velkin, window_id)
    return "notices page: scrolled by the wheel and by the keys, to its last notice and back"


def settled_geometry(window_id):
    """The window's X geometry once two looks half a second apart agree."""
    last = None
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        now = window_geometry(window_id)
        if now == last:
            return now
        last = now
        time.sleep(0.5)
    raise Failure(f"the window's geometry did not settle (last {last})")


def scenario_small(session):
    """velkin.exe on a Wine desktop of its own (AppDefaults), whose size is the program's screen.
    There windows are not left to a window manager: Wine draws their frames, and each one's X
    window is the whole window, frame and title bar included."""
    screen = (1366, 768)
    desktop = "velkin-small-screen"
    app_key = r"HKCU\Software\Wine\AppDefaults\velkin.exe\Explorer"
    desktops_key = r"HKCU\Software\Wine\Explorer\Desktops"
    reg_add(app_key, "Desktop", "REG_SZ", desktop)
    reg_add(desktops_key, desktop, "REG_SZ", f"{screen[0]}x{screen[1]}")
    try:
        return check_small_screen(session, screen)
    finally:
        run("wine", "reg", "delete", app_key, "/f", check_status=False)
        reg_delete(desktops_key, desktop)
        restart_wine_session()


def restart_wine_session():
    """A Wine desktop of its own leaves its size as what Wine tells every program about the
    screen: the session starts again, as scripts/wine-tests.sh started it, on the whole screen.
    Its processes keep none of the test's output pipes open."""
    quiet = dict(stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    subprocess.run(["wineserver", "-k"], **quiet)
    subprocess.run(["wineserver", "-w"], **quiet)
    subprocess.run(["wineserver", "-p"], **quiet)
    subprocess.run(["wine", "cmd", "/c", "exit"], **quiet)


def check_small_screen(session, screen):
    seen = []
    for dpi in (120, 144):
        scale = dpi / 96
        session.fresh_start(installer_language="en", dpi=dpi)
        velkin = session.start()
        window_id = session.find_window(velkin)
        x, y, width, height = settled_geometry(window_id)
        name = f"{screen[0]}x{screen[1]} at {dpi} DPI"
        check(x >= 0 and y >= 0 and x + width <= screen[0] and y + height <= screen[1],
              f"{name}: the window {width}x{height} at ({x}, {y}) leaves the screen")
        wanted = (int(LOGICAL_WINDOW[0] * scale), int(LOGICAL_WINDOW[1] * scale))
        expected = (min(wanted[0], screen[0]), min(wanted[1], screen[1]))
        check((width, height) == expected,
              f"{name}: the window is {width}x{height}, expected {expected[0]}x{expected[1]}")
        # The recorded rows listed, so that the picture shows them.
        wait_for("the first scan", lambda: copy_or_none(window_id, "135", FIRST_ROW),
                 timeout=120, interval=0)
        path = session.shot(window_id, f"windows_small_screen_{dpi}.png") or screenshot(
            window_id, os.path.join("/tmp", f"velkin-small-{os.getpid()}.png"))
        expect_drawn(path, (width, height), scale)
        # Closed from the keyboard, as a window on a Wine desktop has no window manager's close.
        click(window_id, COUNT_LINE, scale)
        time.sleep(0.5)
        run("xdotool", "key", "alt+F4")
        try:
            velkin.wait(timeout=60)
        except subprocess.TimeoutExpired:
            raise Failure(f"{name}: velkin.exe did not end after its window was closed")
        check(velkin.returncode == 0, f"{name}: exit code {velkin.returncode}, expected 0")
        session.velkin = None
        seen.append(f"{dpi} DPI: {width}x{height} at ({x}, {y})")
    return f"a {screen[0]}x{screen[1]} screen: the whole window on it at " + ", ".join(seen)


def scenario_dark(session):
    session.fresh_start(installer_language="en", apps_use_light_theme=0)
    velkin = session.start()
    window_id = session.find_window(velkin)
    expect_window(window_id, LOGICAL_WINDOW)
    copy_first_row(window_id, "", "TCP :135 \u2014 svchost.exe (1012)")
    path = session.shot(window_id, "windows_dark.png") or screenshot(
        window_id, os.path.join("/tmp", f"velkin-dark-{os.getpid()}.png"))
    body = expect_drawn(path, LOGICAL_WINDOW, 1.0)
    check(body < 0.35, f"the app mode is dark but the list is light (mean luminance {body:.2f})")
    session.close(velkin, window_id)

    # The list as a table, chosen in the settings, in the same theme and sorted by process.
    with open(session.settings_file(), encoding="utf-8") as file:
        settings = json.load(file)
    settings.update(listView="table", sort="processName")
    with open(session.settings_file(), "w", encoding="utf-8") as file:
        json.dump(settings, file)
    velkin = session.start()
    window_id = session.find_window(velkin)
    expect_window(window_id, LOGICAL_WINDOW)
    time.sleep(2)  # the recorded scan, in the table
    path = session.shot(window_id, "windows_table_dark.png") or screenshot(
        window_id, os.path.join("/tmp", f"velkin-table-{os.getpid()}.png"))
    table = expect_drawn(path, LOGICAL_WINDOW, 1.0)
    check(table < 0.35, f"the table is light in the dark app mode (mean luminance {table:.2f})")
    session.close(velkin, window_id)
    return (f"dark app mode: dark theme drawn (mean luminance {body:.2f}), the table too "
            f"({table:.2f})")


def scenario_memory(session):
    session.fresh_start(installer_language="en")
    velkin = session.start({"ORVANE_DATA_DIR": "Z:\\dev\\null\\velkin-e2e"})
    window_id = session.find_window(velkin)
    expect_window(window_id, LOGICAL_WINDOW)
    shot = os.path.join("/tmp", f"velkin-memory-{os.getpid()}.png")
    try:
        def bar_luminance():
            return pixel_summary(screenshot(window_id, shot), NOTICE_BAR)[0]
        wait_for("the settings notice on the message bar", lambda: bar_luminance() < 0.35,
                 timeout=60)
        session.shot(window_id, "windows_settings_notice.png")
        wait_for("the settings notice gone", lambda: bar_luminance() > 0.6, timeout=60)
    finally:
        if os.path.exists(shot):
            os.remove(shot)
    errors = session.error_output()
    check("could not start" not in errors, f"a start failure was reported: {errors!r}")
    session.close(velkin, window_id)
    return "no settings folder: window up, the notice shown and gone, exit code 0"


def scenario_end(session):
    holder_program = session.args.port_holder
    check(holder_program, "no --port-holder given")
    holder = subprocess.Popen(["wine", holder_program], stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, text=True)
    try:
        pid, port = (int(value) for value in holder.stdout.readline().split())
        # The fixture's own listeners must not match the search for the holder's port.
        check(f":{port} " not in open(os.path.join(session.args.fixtures, "netstat.recorded"),
                                      encoding="utf-8").read(),
              f"the recording already lists port {port}")
        # The holder's lines stand while it runs. Another process's UDP socket on the same port
        # follows its row (TCP before UDP), so once it is gone that one is the first row left.
        session.record("netstat", [
            f"?{pid}   TCP    127.0.0.1:{port:<14} 0.0.0.0:0              LISTENING       {pid}",
            f"  UDP    127.0.0.1:{port:<14} *:*                                    6024"])
        session.record("tasklist", [f'?{pid} "port_holder.exe","{pid}","Console","1","4,120 K"'])
        session.fresh_start(installer_language="en")
        velkin = session.start()
        window_id = session.find_window(velkin)
        holder_line = f"TCP :{port} \u2014 port_holder.exe ({pid})"
        next_line = f"UDP :{port} \u2014 node.exe (6024)"

        def keys(*names):
            run("xdotool", "key", "--delay", "100", *names)
            time.sleep(0.8)

        # Ctrl+F, the port typed, Down: the holder's row is current (Ctrl+C shows which).
        try:
            wait_for("the first scan", lambda: copy_or_none(window_id, str(port), holder_line),
                     timeout=120, interval=0)
        except Failure:
            session.shot(window_id, "windows_end_failed.png")
            raise Failure(f"the row of port {port} is {clipboard()!r}, expected {holder_line!r}")
        time.sleep(2)  # the copy's confirmation goes away
        keys("Menu")
        keys("Down", "Return")
        time.sleep(1.0)
        details = session.shot(window_id, "windows_details_view.png")
        keys("Escape")
        check(holder.poll() is None, "the details view ended the process")

        keys("Delete")
        time.sleep(1.5)  # the confirmation looks for the process's children first
        confirmation = session.shot(window_id, "windows_end_process.png")
        check(holder.poll() is None, "the process ended before it was confirmed")
        # Enter on Cancel, where the confirmation starts, ends nothing.
        keys("Return")
        time.sleep(1.0)
        check(holder.poll() is None, "Enter on the confirmation's first button ended the process")
        keys("Delete")
        time.sleep(1.5)
        keys("Tab", "Return")
        # Wine does not hand the exit code of a process ended from outside to the program
        # that started it (wine's own exit status is 0): that it ended is what is seen here.
        try:
            holder.wait(timeout=30)
        except subprocess.TimeoutExpired:
            raise Failure("Delete, Tab, Enter did not end the process")
        # The scan that follows lists the port's other socket only.
        try:
            wait_for("the scan after the end",
                     lambda: copy_or_none(window_id, str(port), next_line), timeout=60,
                     interval=0)
        except Failure:
            raise Failure(f"after the end the first row of port {port} is {clipboard()!r}, "
                          f"expected {next_line!r}")
        session.close(velkin, window_id)
    finally:
        if holder.poll() is None:
            holder.kill()
        holder.wait()
        for command in ("netstat", "tasklist"):
            session.record(command)
    shots = ", ".join(os.path.basename(path) for path in (details, confirmation) if path)
    return (f"end process: port {port} of PID {pid}, details view and confirmation from the "
            f"keyboard, Delete, Tab, Enter ended it, the next scan lists "
            f"{next_line!r} in its place" + (f" ({shots})" if shots else ""))


def scenario_portcheck(session):
    session.fresh_start(installer_language="en")
    velkin = session.start()
    window_id = session.find_window(velkin)
    # The list is there once its first row copies; its confirmation goes away.
    copy_first_row(window_id, "", "TCP :135 \u2014 svchost.exe (1012)")
    time.sleep(5)
    subprocess.run(["xclip", "-selection", "clipboard"], input="(cleared by the test)", text=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    click(window_id, COUNT_LINE, 1.0)  # the window has the keyboard; no field is focused
    run("xdotool", "key", "ctrl+f")
    time.sleep(0.5)
    run("xdotool", "type", "--delay", "40", "50000")
    expected = "net stop winnat"
    time.sleep(3)  # the search rests, and netsh runs eight times through the stand-in

    # Until the verdict is there, the fourth Tab finds no command.
    def copied():
        # The filter menu, the cards-or-table choice, the two switches, refresh, the command.
        run("xdotool", "key", "--delay", "150", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "space")
        if wait_for_clipboard(expected, timeout=3):
            return True
        run("xdotool", "key", "ctrl+f")  # back to the field for another try
        time.sleep(1.0)
        return None
    try:
        wait_for("the port check's first command", copied, timeout=90, interval=0)
    except Failure:
        session.shot(window_id, "windows_port_check_failed.png")
        raise Failure(f"Tab and Space on the verdict copy {clipboard()!r}, expected {expected!r}")
    time.sleep(2)  # the copy's check mark goes back
    path = session.shot(window_id, "windows_port_check.png")
    session.close(velkin, window_id)
    return ("port check: port 50000 in the recorded excluded range 49990-50089, the list says so "
            f"and the first command copies as {expected!r}" +
            (f" ({os.path.basename(path)})" if path else ""))


RELAY_FIXTURES = "relays"
WSL_RELAY_PID = 7344
DOCKER_BACKEND_PID = 7712


def details_of_row(session, window_id, search, line, name):
    """The details view of the row that `search` finds first (`line`), from the keyboard (Menu,
    Down, Enter), shot as `name`, then closed with Escape."""
    check(copy_or_none(window_id, search, line), f"{search!r} finds {clipboard()!r} first")
    time.sleep(2)  # the copy's confirmation goes away
    run("xdotool", "key", "--delay", "100", "Menu")
    time.sleep(0.8)
    run("xdotool", "key", "--delay", "100", "Down", "Return")
    time.sleep(1.8)
    path = session.shot(window_id, name)
    run("xdotool", "key", "Escape")
    time.sleep(0.8)
    return path


def scenario_relays(session):
    server_program = session.args.engine_server
    holder_program = session.args.port_holder
    check(server_program and holder_program, "no --engine-server or --port-holder given")
    fixtures = os.path.join(session.args.fixtures, RELAY_FIXTURES)
    # The Linux server inside WSL lives as long as this program of the test's: its lines in the
    # recordings are printed only while it runs.
    server = subprocess.Popen(["wine", holder_program], stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, text=True)
    engine = subprocess.Popen(["wine", server_program,
                               windows_path(os.path.join(fixtures,
                                                         "docker_engine_containers.json"))],
                              stdout=subprocess.PIPE, text=True)
    installed = []
    calls = os.path.join(session.system32, "wsl.calls")
    try:
        server_pid = int(server.stdout.readline().split()[0])
        check(engine.stdout.readline().strip().isdigit(), "the engine's pipe is not served")
        wsl = os.path.join(session.system32, "wsl.exe")
        shutil.copyfile(session.args.recorded_command, wsl)
        installed.append(wsl)
        for name in os.listdir(fixtures):
            if name.startswith("wsl."):
                with open(os.path.join(fixtures, name), "rb") as file:
                    text = file.read().replace(b"?SERVER ", f"?{server_pid} ".encode())
                target = os.path.join(session.system32, name)
                with open(target, "wb") as file:
                    file.write(text)
                installed.append(target)
        reg_add(r"HKCU\Software\Wine\DllOverrides", "wsl.exe", "REG_SZ", "native")
        with open(calls, "w"):
            pass  # asks the stand-in to note each call
        installed.append(calls)
        # wslrelay.exe forwards the distribution's port 8000 on the loopback addresses, and
        # stops when the server inside has gone; Docker's backend publishes shop-web's port 80
        # as 8081.
        session.record("netstat", [
            f"?{server_pid}   TCP    127.0.0.1:8000         0.0.0.0:0              LISTENING"
            f"       {WSL_RELAY_PID}",
            f"?{server_pid}   TCP    [::1]:8000             [::]:0                 LISTENING"
            f"       {WSL_RELAY_PID}",
            f"  TCP    0.0.0.0:8081           0.0.0.0:0              LISTENING       "
            f"{DOCKER_BACKEND_PID}",
            f"  TCP    [::]:8081              [::]:0                 LISTENING       "
            f"{DOCKER_BACKEND_PID}"])
        session.record("tasklist", [
            f'"wslrelay.exe","{WSL_RELAY_PID}","Console","1","6,204 K"',
            f'"com.docker.backend.exe","{DOCKER_BACKEND_PID}","Console","1","48,112 K"'])
        session.fresh_start(installer_language="en")
        velkin = session.start()
        window_id = session.find_window(velkin)
        relay_line = f"TCP :8000 \u2014 wslrelay.exe ({WSL_RELAY_PID})"
        backend_line = f"TCP :8081 \u2014 com.docker.backend.exe ({DOCKER_BACKEND_PID})"

        # Only the process behind the relay is named gunicorn, and only the container shop-web.
        try:
            wait_for("the relay's row by its Linux process",
                     lambda: copy_or_none(window_id, "gunicorn", relay_line), timeout=120,
                     interval=0)
        except Failure:
            session.shot(window_id, "windows_relays_failed.png")
            raise Failure(f"a search for gunicorn copies {clipboard()!r}, expected "
                          f"{relay_line!r}")
        try:
            wait_for("the backend's row by its container",
                     lambda: copy_or_none(window_id, "shop-web", backend_line), timeout=30,
                     interval=0)
        except Failure:
            session.shot(window_id, "windows_relays_failed.png")
            raise Failure(f"a search for shop-web copies {clipboard()!r}, expected "
                          f"{backend_line!r}")
        asked = open(calls, encoding="utf-8").read().splitlines()
        check(asked[:2] == ["-l -q --running", "-d Ubuntu-22.04 -u root -e ss -tlnpH"],
              f"wsl.exe was asked {asked}")
        # Both relays and the port 8080 between them.
        copy_or_none(window_id, "80", relay_line)
        time.sleep(4)  # the copy's confirmation goes away
        shots = [session.shot(window_id, "windows_relays.png")]

        shots.append(details_of_row(session, window_id, "shop-web", backend_line,
                                    "windows_docker_details.png"))
        shots.append(details_of_row(session, window_id, "gunicorn", relay_line,
                                    "windows_wsl_details.png"))

        # Ending the relay's row ends the server inside WSL: its processes' stat is read, and
        # only then are they signalled there. The stand-in of the server ends once it is.
        with open(calls, "w"):
            pass
        run("xdotool", "key", "Delete")
        time.sleep(1.5)
        shots.append(session.shot(window_id, "windows_wsl_end.png"))
        check(server.poll() is None, "the server ended before it was confirmed")
        run("xdotool", "key", "--delay", "100", "Tab", "Return")

        def signalled():
            lines = open(calls, encoding="utf-8").read().splitlines()
            return lines if any(" kill " in line for line in lines) else None
        try:
            asked = wait_for("the signal through wsl.exe", signalled, timeout=30, interval=0.1)
        except Failure:
            session.shot(window_id, "windows_wsl_end_failed.png")
            raise Failure(f"wsl.exe was asked {open(calls, encoding='utf-8').read()!r}")
        server.stdin.close()
        server.wait(timeout=30)
        kill = next(line for line in asked if " kill " in line)
        look = "-d Ubuntu-22.04 -e cat /proc/812/stat /proc/845/stat"
        check(kill == "-d Ubuntu-22.04 -e kill -s TERM 812 845", f"the signal: {kill!r}")
        check(look in asked[:asked.index(kill)], f"no look at the targets before the signal: "
              f"{asked}")
        time.sleep(1.5)
        shots.append(session.shot(window_id, "windows_wsl_ended.png"))
        # The relay's rows are gone: the first row of port 80… is node.exe's 8080.
        next_line = "TCP :8080 \u2014 node.exe (6024)"
        try:
            wait_for("the scan after the end", lambda: copy_or_none(window_id, "80", next_line),
                     timeout=60, interval=0)
        except Failure:
            raise Failure(f"after the end the first row of 80 is {clipboard()!r}")
        session.close(velkin, window_id)
    finally:
        for process in (server, engine):
            if process.poll() is None:
                process.kill()
            process.wait()
        for path in installed:
            os.remove(path)
        reg_delete(r"HKCU\Software\Wine\DllOverrides", "wsl.exe")
        for command in ("netstat", "tasklist"):
            session.record(command)
    requests = engine.stdout.read().splitlines()
    check(requests and all(r == "GET /containers/json HTTP/1.0" for r in requests),
          f"the engine was asked {requests}")
    names = ", ".join(os.path.basename(path) for path in shots if path)
    return (f"relays: wslrelay.exe's port 8000 found by gunicorn inside Ubuntu-22.04, Docker's "
            f"backend's 8081 by the container shop-web ({len(requests)} requests to the engine); "
            f"ending the relay's row read the processes' stat, then ran {kill!r} through wsl.exe, "
            f"and the next scan lists 8000 no more" + (f" ({names})" if names else ""))


def wait_for_clipboard(expected, timeout):
    try:
        return wait_for(f"{expected!r} on the clipboard", lambda: clipboard() == expected,
                        timeout=timeout)
    except Failure:
        return False


def scan_tool(session, *arguments):
    """velkin-scan.exe with `arguments` in this session: its exit code and standard output."""
    tool = session.args.scan_tool
    check(tool, "no --scan-tool given")
    env = dict(os.environ, WINEDEBUG="-all")
    done = subprocess.run(["wine", tool, *arguments], capture_output=True, timeout=300, env=env)
    return done.returncode, done.stdout.decode("utf-8", errors="replace").replace("\r\n", "\n")


def scenario_scantool(session):
    recordings = ["--source", "commands"]
    code, text = scan_tool(session, "--check", "50000", *recordings)
    check(code == 1, f"exit code {code} for the reserved port: {text}")
    lines = text.splitlines()
    check(len(lines) == 4, f"not one line for each protocol and family: {text!r}")
    for line in lines[:2]:
        check("reserved by the system: the excluded port range 49990\u201350089 refuses every bind"
              in line, f"TCP: {line!r}")
    for line in lines[2:]:
        check(line.split(" \u2014 ", 1)[1].startswith("free"), f"UDP: {line!r}")
    code, text = scan_tool(session, "--check", "50000", "--format", "json", *recordings)
    report = json.loads(text)
    reserved = report["checks"][0]["verdicts"][0]
    check(code == 1 and not report["free"], f"json: exit code {code}, free {report['free']}")
    check(reserved["kind"] == "reservedRange" and reserved["range"] == {"first": 49990,
                                                                         "last": 50089}
          and not reserved["administered"], f"json: {reserved}")
    dynamic = report["checks"][2]["verdicts"][-1]
    check(dynamic["kind"] == "dynamicRange" and dynamic["range"]["first"] == 49152,
          f"json, UDP: {report['checks'][2]}")

    code, text = scan_tool(session, "--check", "55000", "--protocol", "tcp", *recordings)
    check(code == 1 and "administered port exclusion 55000 refuses every bind" in text,
          f"the administered exclusion: {text!r}")

    holder_program = session.args.port_holder
    check(holder_program, "no --port-holder given")
    holder = subprocess.Popen(["wine", holder_program], stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, text=True)
    try:
        pid, port = (int(value) for value in holder.stdout.readline().split())
        code, text = scan_tool(session, "--check", str(port), "--protocol", "tcp",
                               "--format", "json", *recordings)
    finally:
        holder.kill()
        holder.wait()
    held = json.loads(text)["checks"][0]
    check(code == 1 and held["bind"]["outcome"] == "inUse" and held["bind"]["code"] == 10048,
          f"the held port {port}: exit code {code}, {held}")
    check(held["verdicts"][0]["kind"] == "usedUnlisted", f"the held port {port}: {held}")

    # The System process holds 2869 in the recordings, and HTTP.sys serves it for a request
    # queue of svchost.exe (netsh's recording); a listener of this test makes the bind find it
    # in use.
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as listener:
        listener.bind(("0.0.0.0", 2869))
        listener.listen()
        code, text = scan_tool(session, "--check", "2869", "--protocol", "tcp", "--format",
                               "json", *recordings)
    served = json.loads(text)["checks"][0]["verdicts"][0]
    check(code == 1 and served["kind"] == "servedByHttpSys", f"port 2869: {served}")
    queue = served["requestQueues"][0]
    check(queue["urls"] == ["HTTP://+:2869/UPNPHOST/"] and queue["processes"][0]["pid"] == 2216,
          f"port 2869's request queue: {queue}")

    code, text = scan_tool(session, "--check", "47123", *recordings)
    check(code == 0, f"exit code {code} for a free port: {text}")
    return ("scan tool: 50000 reserved by the recorded range (exit code 1), 55000 an administered "
            f"exclusion, port {port} of PID {pid} in use by a bind that gave 10048, 2869 served "
            "by HTTP.sys for svchost.exe (2216), 47123 free (exit code 0)")


def scenario_close(session):
    holder_program = session.args.port_holder
    check(holder_program, "no --port-holder given")
    local_port, remote = 51234, "203.0.113.7:443"
    recorded = open(os.path.join(session.args.fixtures, "netstat.recorded"),
                    encoding="utf-8").read()
    check(f":{local_port} " not in recorded, f"the recording already lists port {local_port}")
    holder = subprocess.Popen(["wine", holder_program], stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, text=True)
    try:
        pid, port = (int(value) for value in holder.stdout.readline().split())
        local = f"10.0.0.5:{local_port}"
        session.record("netstat", [
            f"?{pid}   TCP    127.0.0.1:{port:<14} 0.0.0.0:0              LISTENING       {pid}",
            f"?{pid}   TCP    {local:<22} {remote:<22} ESTABLISHED     {pid}"])
        session.record("tasklist", [f'?{pid} "port_holder.exe","{pid}","Console","1","4,120 K"'])
        session.fresh_start(installer_language="en")
        velkin = session.start()
        window_id = session.find_window(velkin)
        line = f"TCP :{local_port} \u2014 port_holder.exe ({pid})"
        listener = f"TCP :{port} \u2014 port_holder.exe ({pid})"

        def keys(*names):
            run("xdotool", "key", "--delay", "100", *names)
            time.sleep(0.8)

        # The first scan lists the holder's listener; then Ctrl+F, Tab past the filter menu and
        # Cards | Table to All connections, and Space list its connection too.
        try:
            wait_for("the first scan", lambda: copy_or_none(window_id, str(port), listener),
                     timeout=120, interval=0)
        except Failure:
            session.shot(window_id, "windows_close_failed.png")
            raise Failure(f"the row of port {port} is {clipboard()!r}, expected {listener!r}")
        time.sleep(2)
        keys("ctrl+f", "Tab", "Tab", "Tab", "space")
        if not copy_or_none(window_id, str(local_port), line, timeout=10):
            session.shot(window_id, "windows_close_failed.png")
            raise Failure(f"the row of port {local_port} is {clipboard()!r}, expected {line!r}")
        time.sleep(4)  # the copy's confirmation goes away before the picture
        keys("shift+Delete")
        time.sleep(0.7)
        confirmation = session.shot(window_id, "windows_close_connection.png")
        keys("Return")  # on Cancel
        check(holder.poll() is None, "Enter on Cancel ended the connection's process")
        check(copy_or_none(window_id, str(local_port), line),
              f"after Cancel the row is {clipboard()!r}, expected {line!r}")
        time.sleep(2)
        keys("shift+Delete")
        time.sleep(0.7)
        keys("Tab", "Return")
        time.sleep(3)  # SetTcpEntry, then the scan that confirms it
        still_there = session.shot(window_id, "windows_close_still_there.png")
        keys("Escape")
        check(holder.poll() is None, "closing the connection ended its process")
        check(copy_or_none(window_id, str(local_port), line),
              f"after the close the row is {clipboard()!r}, expected {line!r} still listed")
        session.close(velkin, window_id)
    finally:
        if holder.poll() is None:
            holder.kill()
        holder.wait()
        for command in ("netstat", "tasklist"):
            session.record(command)
    shots = ", ".join(os.path.basename(path) for path in (confirmation, still_there) if path)
    return (f"close: the connection {local} \u2192 {remote} of PID {pid}, Shift+Delete and "
            "Cancel closed nothing, Tab and Enter had SetTcpEntry answer and the scan after it "
            "list it still, its process running" + (f" ({shots})" if shots else ""))


SCENARIOS = {"german": scenario_german, "dpi144": scenario_dpi144, "licenses": scenario_licenses,
             "small": scenario_small,
             "dark": scenario_dark, "memory": scenario_memory, "end": scenario_end,
             "portcheck": scenario_portcheck, "scantool": scenario_scantool,
             "relays": scenario_relays, "close": scenario_close}


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True)
    parser.add_argument("--recorded-command", required=True)
    parser.add_argument("--fixtures", required=True)
    parser.add_argument("--port-holder")
    parser.add_argument("--engine-server")
    parser.add_argument("--scan-tool")
    parser.add_argument("--screenshots")
    parser.add_argument("scenarios", nargs="*", default=list(SCENARIOS))
    args = parser.parse_args()
    for name in ("DISPLAY", "WINEPREFIX"):
        if not os.environ.get(name):
            print(f"{name} is not set: run this inside scripts/wine-tests.sh", file=sys.stderr)
            return 2
    session = Session(args)
    failed = 0
    try:
        for name in args.scenarios:
            try:
                print(f"{name}: {SCENARIOS[name](session)}", flush=True)
            except Failure as failure:
                failed += 1
                print(f"{name}: FAILED: {failure}", flush=True)
            finally:
                session.stop()
    finally:
        # The prefix is shared with the other tests of the session: leave it as at 96 DPI.
        session.fresh_start()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
