#!/usr/bin/env python3
"""The real program in a Wayland session, without X.

Starts a Wayland compositor (weston, drawing into a window of an Xvfb of the test's own, which
gives it a seat as a desktop has) and `velkin` with WAYLAND_DISPLAY set and DISPLAY not set, so
that only Qt's Wayland platform can show the window. From the program's own protocol log
(WAYLAND_DEBUG=client) it checks what the compositor got: a top-level titled Velkin whose window
geometry is the window's size with its title bar, a buffer on the top-level's surface (without one
a Wayland compositor shows nothing) and one on the surface of the engine's view; and the first-run
settings.json written. The window's position is the compositor's choice on Wayland.

Usage: wayland_test.py PATH/TO/velkin [SCREENSHOT.png]
Exit code 77 (skipped) when weston is not installed.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "e2e"))
from desktop_testing import Failure, check, start_xvfb, wait_for  # noqa: E402

WINDOW = (1100, 760)
SOCKET = "wayland-velkin-test"


class ProtocolLog:
    """What the program asked of the compositor, read from its WAYLAND_DEBUG=client log."""

    def __init__(self, path):
        self.path = path

    def window(self):
        """The top-level titled Velkin: its window geometry, whether its surface got a buffer,
        and whether a subsurface of it did; none before it has a title."""
        xdg_surfaces = {}  # xdg_surface -> wl_surface
        toplevels = {}  # xdg_toplevel -> xdg_surface
        parents = {}  # subsurface's wl_surface -> parent wl_surface
        attached = set()  # wl_surfaces that got a buffer
        geometry = {}  # xdg_surface -> (width, height)
        titled = None
        with open(self.path, errors="replace") as log:
            for line in log:
                if " -> " not in line:
                    continue
                found = re.search(r"get_xdg_surface\(new id xdg_surface@(\d+), wl_surface@(\d+)\)",
                                  line)
                if found:
                    xdg_surfaces[found.group(1)] = found.group(2)
                found = re.search(r"xdg_surface@(\d+)\.get_toplevel\(new id xdg_toplevel@(\d+)\)",
                                  line)
                if found:
                    toplevels[found.group(2)] = found.group(1)
                found = re.search(r"get_subsurface\(new id wl_subsurface@\d+, wl_surface@(\d+), "
                                  r"wl_surface@(\d+)\)", line)
                if found:
                    parents[found.group(1)] = found.group(2)
                found = re.search(r"wl_surface@(\d+)\.attach\(wl_buffer@\d+", line)
                if found:
                    attached.add(found.group(1))
                found = re.search(r"xdg_surface@(\d+)\.set_window_geometry\(-?\d+, -?\d+, (\d+), "
                                  r"(\d+)\)", line)
                if found:
                    geometry[found.group(1)] = (int(found.group(2)), int(found.group(3)))
                found = re.search(r"xdg_toplevel@(\d+)\.set_title\(\"Velkin\"\)", line)
                if found:
                    titled = found.group(1)
        if titled is None or titled not in toplevels:
            return None
        xdg_surface = toplevels[titled]
        surface = xdg_surfaces.get(xdg_surface)
        return {
            "geometry": geometry.get(xdg_surface),
            "buffer": surface in attached,
            "view buffer": any(parent == surface and child in attached
                               for child, parent in parents.items()),
        }


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    if shutil.which("weston") is None:
        print("skipped: weston is not installed (scripts/deps.sh installs it)")
        return 77
    program = os.path.abspath(sys.argv[1])
    screenshot = sys.argv[2] if len(sys.argv) > 2 else None

    xvfb, display = start_xvfb()
    runtime_dir = tempfile.mkdtemp(prefix="velkin-wayland-")  # 0700, as the compositor wants
    data_dir = tempfile.mkdtemp(prefix="velkin-wayland-data-")
    weston = velkin = None
    try:
        base = {name: value for name, value in os.environ.items()
                if name not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE",
                                "ORVANE_LOCALE", "LC_ALL", "LC_MESSAGES")}
        with open(os.path.join(runtime_dir, "weston.log"), "wb") as log:
            weston = subprocess.Popen(
                ["weston", "--backend=x11-backend.so", f"--socket={SOCKET}", "--width=1600",
                 "--height=1000", "--idle-time=0", "--no-config"],
                env=dict(base, DISPLAY=display, XDG_RUNTIME_DIR=runtime_dir),
                stdout=log, stderr=subprocess.STDOUT)

        def compositor_ready():
            if weston.poll() is not None:
                raise Failure(f"weston ended with {weston.returncode}")
            return os.path.exists(os.path.join(runtime_dir, SOCKET))

        wait_for("the compositor's socket", compositor_ready, timeout=30)

        protocol = os.path.join(runtime_dir, "velkin.log")
        with open(protocol, "wb") as log:
            velkin = subprocess.Popen(
                [program], cwd=data_dir, stdout=log, stderr=subprocess.STDOUT,
                env=dict(base, WAYLAND_DISPLAY=SOCKET, XDG_RUNTIME_DIR=runtime_dir,
                         WAYLAND_DEBUG="client", ORVANE_DATA_DIR=data_dir, LANG="en_US.UTF-8"))
        log = ProtocolLog(protocol)
        settings = os.path.join(data_dir, "velkin", "settings.json")

        def shown():
            if velkin.poll() is not None:
                with open(protocol, errors="replace") as text:
                    tail = text.read()[-1500:]
                raise Failure(f"velkin ended with {velkin.returncode}: {tail}")
            window = log.window()
            ready = (window and window["buffer"] and window["view buffer"]
                     and window["geometry"] == WINDOW and os.path.exists(settings))
            return window if ready else None

        try:
            window = wait_for("the window on the compositor", shown, timeout=90, interval=0.3)
        except Failure:
            raise Failure(f"the window as the compositor got it: {log.window()}, "
                          f"settings.json {'written' if os.path.exists(settings) else 'missing'}")
        if screenshot:
            time.sleep(1)  # the compositor's next frame
            os.makedirs(os.path.dirname(os.path.abspath(screenshot)), exist_ok=True)
            subprocess.run(["import", "-window", "root", screenshot],
                           env=dict(base, DISPLAY=display), check=False)
        check(velkin.poll() is None, f"velkin ended with {velkin.returncode}")
        print(f"wayland: window {window['geometry'][0]}x{window['geometry'][1]} with its title "
              "bar, the top-level and the engine's view drawn, settings.json written, no X")
        return 0
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    finally:
        for process in (velkin, weston, xvfb):
            if process is not None and process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=30)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        shutil.rmtree(runtime_dir, ignore_errors=True)
        shutil.rmtree(data_dir, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
