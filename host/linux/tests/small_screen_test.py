#!/usr/bin/env python3
"""The real program on screens smaller than its window, under a real window manager.

For each case an Xvfb of the screen's size with openbox managing it (so the window gets a frame
and a title bar), and `velkin` scaled by QT_SCALE_FACTOR: 1100 x 760 logical pixels are larger
than a 1366 x 768 screen at 125 % and than a 1920 x 1080 one at 150 %. The whole frame, title
bar included, lies on the work area, as large as the work area allows and centred in it, and
the minimum size the window manager is given fits the screen too. The list is shown as a table
on the small screen in light English, dark German and light Japanese, whose longer titles must fit
or elide, and dark on the second, with a few sockets of the test's own.

Usage: small_screen_test.py PATH/TO/velkin [SCREENSHOT_DIR]
"""

import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "e2e"))
from desktop_testing import Failure, check, run, start_xvfb, wait_for  # noqa: E402

WINDOW = (1100, 760)  # logical pixels, frame included
# Each screen with the list as a table, in each theme and in the languages of the longest and of
# the widest titles, for its screenshot.
CASES = [((1366, 768), 1.25, "light", "en"), ((1366, 768), 1.25, "dark", "de"),
         ((1366, 768), 1.25, "light", "ja"), ((1920, 1080), 1.5, "dark", "en")]


def cardinals(env, window, name):
    """An X property of 32-bit numbers, or None while it is not set."""
    text = run("xprop", "-id" if window else "-root", *([str(window)] if window else []), name,
               env=env, check_status=False)
    if "=" not in text:
        return None
    return [int(value) for value in text.split("=", 1)[1].split(",")]


def client_geometry(env, window_id):
    values = {}
    for line in run("xwininfo", "-id", str(window_id), env=env).splitlines():
        key, _, value = line.strip().partition(":")
        if key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"):
            values[key] = int(value)
    return (values["Absolute upper-left X"], values["Absolute upper-left Y"], values["Width"],
            values["Height"])


def velkin_window(velkin, env):
    if velkin.poll() is not None:
        raise Failure(f"velkin ended early with {velkin.returncode}: {velkin.stdout.read()}")
    found = run("xdotool", "search", "--onlyvisible", "--name", "^Velkin$", env=env,
                check_status=False).split()
    return int(found[0]) if found else None


def settled_frame(env, window_id):
    """The window's outer rectangle (frame included) once it no longer changes."""
    def frame():
        extents = cardinals(env, window_id, "_NET_FRAME_EXTENTS")
        if not extents:
            return None
        left, right, top, bottom = extents
        x, y, width, height = client_geometry(env, window_id)
        return x - left, y - top, width + left + right, height + top + bottom

    last = None
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        now = frame()
        if now and now == last:
            return now
        last = now
        time.sleep(0.5)
    raise Failure(f"the window's frame did not settle (last {last})")


def open_sockets():
    """A few listeners of this test's own and a connection to one of them, for the screenshot's
    table to show more than the machine's few sockets."""
    sockets = []
    for family, address in ((socket.AF_INET, "127.0.0.1"), (socket.AF_INET6, "::1"),
                            (socket.AF_INET, "127.0.0.1")):
        try:
            listener = socket.socket(family, socket.SOCK_STREAM)
            listener.bind((address, 0))
            listener.listen()
            sockets.append(listener)
        except OSError:
            continue
    if sockets:
        client = socket.create_connection(sockets[0].getsockname()[:2])
        sockets.extend([client, sockets[0].accept()[0]])
    udp = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    udp.bind(("127.0.0.1", 0))
    sockets.append(udp)
    return sockets


def check_case(program, screen, scale, theme, locale, shots):
    server, display = start_xvfb(screen)
    manager = velkin = None
    data_dir = tempfile.mkdtemp(prefix="velkin-small-screen-")
    sockets = open_sockets()
    try:
        os.makedirs(os.path.join(data_dir, "velkin"))
        with open(os.path.join(data_dir, "velkin", "settings.json"), "w",
                  encoding="utf-8") as file:
            json.dump({"locale": locale, "themeMode": theme, "listView": "table",
                       "showAll": True, "sort": "processName"}, file)
        env = dict(os.environ)
        for name in ("WAYLAND_DISPLAY", "ORVANE_LOCALE", "LC_ALL", "LANGUAGE",
                     "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING"):
            env.pop(name, None)
        env.update(DISPLAY=display, ORVANE_DATA_DIR=data_dir, LANG="en_US.UTF-8",
                   QT_QPA_PLATFORM="xcb", QT_SCALE_FACTOR=str(scale))
        manager = subprocess.Popen(["openbox", "--sm-disable"], env=env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        work = wait_for("openbox's work area", lambda: cardinals(env, None, "_NET_WORKAREA"),
                        timeout=20)[:4]
        run("xdotool", "mousemove", str(screen[0] // 2), str(screen[1] // 2), env=env)
        velkin = subprocess.Popen([program], env=env, cwd=data_dir, stdout=subprocess.PIPE,
                                  stderr=subprocess.STDOUT, text=True)
        window_id = wait_for("the window titled Velkin", lambda: velkin_window(velkin, env))
        x, y, width, height = settled_frame(env, window_id)
        name = f"{screen[0]}x{screen[1]} at {round(scale * 100)} % ({theme}, {locale})"
        wx, wy, ww, wh = work
        check(wx <= x and wy <= y and x + width <= wx + ww and y + height <= wy + wh,
              f"{name}: the frame {width}x{height} at ({x}, {y}) leaves the work area {work}")
        wanted = (int(WINDOW[0] * scale), int(WINDOW[1] * scale))
        # As large as it may be: its own size, else the work area's (a logical pixel less on
        # each side, where Qt rounds its pixels at this scale).
        slack = int(2 * scale) + 2
        for axis, label in ((0, "width"), (1, "height")):
            size, room = (width, height)[axis], (ww, wh)[axis]
            expected = min(wanted[axis], room)
            check(expected - slack <= size <= expected,
                  f"{name}: {label} {size}, expected {expected} (the wanted {wanted[axis]} "
                  f"within {room})")
        centred = (abs((x - wx) - (wx + ww - x - width)) <= 3
                   and abs((y - wy) - (wy + wh - y - height)) <= 3)
        check(centred, f"{name}: the frame at ({x}, {y}) is not centred in the work area {work}")
        hints = run("xprop", "-id", str(window_id), "WM_NORMAL_HINTS", env=env)
        minimum = next((line.split(":", 1)[1].split("by") for line in hints.splitlines()
                        if "minimum size" in line), None)
        check(minimum, f"{name}: no minimum size hint: {hints}")
        check(int(minimum[0]) <= ww and int(minimum[1]) <= wh,
              f"{name}: the minimum size {minimum} does not fit the work area {work}")
        if shots:
            os.makedirs(shots, exist_ok=True)
            time.sleep(2)  # the first scan, in the table
            shot = (f"small_screen_{screen[0]}x{screen[1]}_{round(scale * 100)}_{theme}_{locale}"
                    ".png")
            run("import", "-window", "root", os.path.join(shots, shot), env=env)
        return f"{name}: frame {width}x{height} at ({x}, {y}) in the work area {ww}x{wh}"
    finally:
        for process in (velkin, manager):
            if process is not None and process.poll() is None:
                process.kill()
                process.wait()
        server.terminate()
        server.wait()
        shutil.rmtree(data_dir, ignore_errors=True)
        for held in sockets:
            held.close()


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    if not shutil.which("openbox"):
        print("SKIPPED: openbox is not installed (scripts/deps.sh installs it)")
        return 77
    program = os.path.abspath(sys.argv[1])
    shots = sys.argv[2] if len(sys.argv) > 2 else None
    try:
        for screen, scale, theme, locale in CASES:
            print(check_case(program, screen, scale, theme, locale, shots), flush=True)
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
