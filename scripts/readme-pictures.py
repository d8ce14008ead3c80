#!/usr/bin/env python3
"""Takes the README's pictures: the real window, light and dark, on a display of its own.

Starts an Xvfb with openbox, a few programs that listen on the ports a developer's machine
typically has, and `velkin` with a fresh settings folder in each theme (the cards in the light
one, the table in the dark one); captures the window with
its frame and writes it at 60 % to docs/velkin-light.png and docs/velkin-dark.png.

As root it runs in network, PID and mount namespaces of its own, so that the pictures show only its
own listeners (as /usr/local/sbin/NAME, on a tmpfs that only those namespaces see), never the
machine's.

Usage: scripts/readme-pictures.py PATH/TO/velkin [OUTPUT-FOLDER]
"""

import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "host", "e2e"))
from desktop_testing import run, start_xvfb, wait_for  # noqa: E402

# A listener under each of these names: a copy of this Python, so that its process name is the
# program's own.
LISTENERS = (("postgres", 5432), ("redis-server", 6379), ("node", 3000), ("nginx", 8080),
             ("api-server", 8443))

LISTEN = """
import socket, sys, time
server = socket.socket()
server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
server.bind(("127.0.0.1", int(sys.argv[1])))
server.listen()
time.sleep(3600)
"""


def picture(program, env, folder, theme, view, output):
    data_dir = tempfile.mkdtemp(prefix="velkin-readme-")
    try:
        os.makedirs(os.path.join(data_dir, "velkin"))
        with open(os.path.join(data_dir, "velkin", "settings.json"), "w", encoding="utf-8") as f:
            json.dump({"themeMode": theme, "locale": "en", "listView": view}, f)
        velkin = subprocess.Popen([program], env=dict(env, ORVANE_DATA_DIR=data_dir),
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            window = wait_for("the window titled Velkin", lambda: run(
                "xdotool", "search", "--onlyvisible", "--name", "^Velkin$", env=env,
                check_status=False).split())[0]
            time.sleep(3)  # the first scan and the theme's fade
            shot = os.path.join(data_dir, "shot.png")
            run("import", "-window", "root", "-crop", geometry_of(env, window), "+repage", shot,
                env=env)
            run("convert", shot, "-resize", "60%", "-strip", os.path.join(folder, output))
        finally:
            velkin.terminate()
            velkin.wait()
    finally:
        shutil.rmtree(data_dir, ignore_errors=True)


def geometry_of(env, window):
    """The window's frame as an ImageMagick crop: the title bar and borders that openbox draws."""
    info = run("xwininfo", "-id", window, env=env)
    values = {}
    for line in info.splitlines():
        key, _, value = line.strip().partition(":")
        values[key] = value.strip()
    x, y = int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"])
    width, height = int(values["Width"]), int(values["Height"])
    extents = run("xprop", "-id", window, "_NET_FRAME_EXTENTS", env=env, check_status=False)
    left = right = top = bottom = 0
    if "=" in extents:
        left, right, top, bottom = (int(v) for v in extents.split("=", 1)[1].split(","))
    return f"{width + left + right}x{height + top + bottom}+{x - left}+{y - top}"


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    program = os.path.abspath(sys.argv[1])
    folder = sys.argv[2] if len(sys.argv) == 3 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "docs")
    os.makedirs(folder, exist_ok=True)
    if os.geteuid() == 0 and os.environ.get("VELKIN_PICTURES_ALONE") != "1":
        # The same script again, alone: its own loopback, processes and /usr/local/sbin.
        script = ("ip link set lo up && mount -t tmpfs tmpfs /usr/local/sbin && "
                  'exec "$0" "$@"')
        os.execvpe("unshare", ["unshare", "--net", "--pid", "--fork", "--mount-proc", "sh", "-c",
                               script, os.path.abspath(__file__), program,
                               os.path.abspath(folder)],
                   dict(os.environ, VELKIN_PICTURES_ALONE="1"))
    server, display = start_xvfb((1280, 860))
    alone = os.environ.get("VELKIN_PICTURES_ALONE") == "1"
    work = "/usr/local/sbin" if alone else tempfile.mkdtemp(prefix="velkin-readme-listeners-")
    listeners = []
    window_manager = None
    try:
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("QT_", "WAYLAND_", "ORVANE_", "LC_"))}
        env.update(DISPLAY=display, QT_QPA_PLATFORM="xcb", LANG="en_US.UTF-8")
        window_manager = subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL,
                                          stderr=subprocess.DEVNULL)
        time.sleep(1)
        for name, port in LISTENERS:
            copy = os.path.join(work, name)
            shutil.copy(sys.executable, copy)
            listeners.append(subprocess.Popen([copy, "-c", LISTEN, str(port)],
                                              env=dict(env, PYTHONHOME=sys.base_prefix)))
        wait_for("the listeners", lambda: all(connectable(port) for _, port in LISTENERS))
        # The cards in the light theme, the table in the dark one.
        for theme, view in (("light", "cards"), ("dark", "table")):
            picture(program, env, folder, theme, view, f"velkin-{theme}.png")
    finally:
        for listener in listeners:
            listener.kill()
        if window_manager:
            window_manager.kill()
        server.terminate()
        server.wait()
        if not alone:
            shutil.rmtree(work, ignore_errors=True)


def connectable(port):
    with socket.socket() as probe:
        return probe.connect_ex(("127.0.0.1", port)) == 0


if __name__ == "__main__":
    main()
