#!/usr/bin/python3
"""Figures of the real program under Xvfb: the details view of a process whose command line is
long (1 MiB by default).

A copy of the shell holds a listening socket of this script's with that command line; the window
searches its port and opens its details view from the keyboard. Reported:

- the time from Enter on "Details..." until the view answers the keyboard (its first copy button
  has copied the name), the median of several openings;
- the program's resident memory (VmRSS) with the list shown, with the view open, and 3 s after
  it closed; and its peak (VmHWM).

Usage: long_command_line_figures.py PATH/TO/velkin [--length 1048576] [--openings 3]
Figures only: nothing here passes or fails.
"""

import argparse
import os
import shutil
import socket
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "host",
                                "e2e"))
from desktop_testing import run, send_delete_window, start_xvfb, wait_for  # noqa: E402

# The kernel takes at most this many bytes in one argument (MAX_ARG_STRLEN, with its NUL).
LONGEST_ARGUMENT = 131071


def memory(pid):
    """VmRSS and VmHWM of `pid`, in MiB."""
    values = {}
    with open(f"/proc/{pid}/status", encoding="ascii") as status:
        for line in status:
            key, _, rest = line.partition(":")
            if key in ("VmRSS", "VmHWM"):
                values[key] = int(rest.split()[0]) / 1024
    return values["VmRSS"], values["VmHWM"]


def clipboard(env):
    done = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=env,
                          capture_output=True, text=True)
    return done.stdout if done.returncode == 0 else ""


def clear_clipboard(env):
    # Not through run(): xclip stays on to serve the selection, holding any pipe it was given.
    subprocess.run(["xclip", "-i", "-selection", "clipboard"], input="", env=env, text=True)


def keys(env, *names, pause=0.3):
    run("xdotool", "key", "--delay", "40", *names, env=env)
    time.sleep(pause)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("velkin")
    parser.add_argument("--length", type=int, default=1024 * 1024)
    parser.add_argument("--openings", type=int, default=3)
    options = parser.parse_args()

    server, display = start_xvfb()
    folder = tempfile.mkdtemp(prefix="velkin-long-command-line-")
    program = os.path.join(folder, "longcmd")
    shutil.copy(os.path.realpath("/bin/sh"), program)
    # "longcmd -c read line" and then arguments of the longest length the kernel takes.
    rest = options.length - len(f"{program} -c read line")
    arguments = []
    while rest > 1:
        piece = min(LONGEST_ARGUMENT, rest - 1)
        arguments.append("x" * piece)
        rest -= piece + 1
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.bind(("127.0.0.1", 0))
    listener.listen()
    port = listener.getsockname()[1]
    holder = subprocess.Popen([program, "-c", "read line", *arguments], stdin=subprocess.PIPE,
                              pass_fds=(listener.fileno(),))
    listener.close()

    def command_line_length():
        with open(f"/proc/{holder.pid}/cmdline", "rb") as cmdline:
            return len(cmdline.read().rstrip(b"\0"))

    length = wait_for("the holder's command line", command_line_length, timeout=10)

    env = dict(os.environ, DISPLAY=display, ORVANE_DATA_DIR=os.path.join(folder, "data"),
               LANG="en_US.UTF-8", ORVANE_LOCALE="en", QT_QPA_PLATFORM="xcb")
    env.pop("WAYLAND_DISPLAY", None)
    velkin = subprocess.Popen([options.velkin], env=env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    try:
        window = wait_for("the window", lambda: run(
            "xdotool", "search", "--onlyvisible", "--name", "^Velkin$", env=env,
            check_status=False).split())[0]
        run("xdotool", "windowactivate", "--sync", window, env=env, check_status=False)
        time.sleep(3)  # the first scan

        def search():
            keys(env, "ctrl+f")
            run("xdotool", "type", "--delay", "20", str(port), env=env)
            time.sleep(0.8)
            clear_clipboard(env)
            keys(env, "Down", "ctrl+c")
            return clipboard(env).startswith(f"TCP :{port} ")

        wait_for("the holder's row", search, timeout=30, interval=0.5)
        listed, _ = memory(velkin.pid)
        times, opened = [], []
        for _ in range(options.openings):
            keys(env, "Menu")
            keys(env, "Down")
            clear_clipboard(env)
            started = time.monotonic()
            run("xdotool", "key", "Return", env=env)
            # The view answers once its first copy button, where the keyboard starts, copies.
            while clipboard(env) != "longcmd":
                if time.monotonic() - started > 120:
                    raise SystemExit("the details view did not answer within 120 s")
                run("xdotool", "key", "space", env=env)
                time.sleep(0.05)
            times.append(time.monotonic() - started)
            time.sleep(1)
            opened.append(memory(velkin.pid)[0])
            keys(env, "Escape", pause=3)
        closed, peak = memory(velkin.pid)
        print(f"command line of {length} bytes; details view answering after "
              f"{statistics.median(times):.2f} s (median of {len(times)}: "
              f"{', '.join(f'{t:.2f}' for t in times)})")
        print(f"resident: {listed:.0f} MiB with the list, {max(opened):.0f} MiB with the view "
              f"open, {closed:.0f} MiB 3 s after it closed; peak {peak:.0f} MiB")
        send_delete_window(int(window), display)
        velkin.wait(timeout=60)
    finally:
        if velkin.poll() is None:
            velkin.kill()
            velkin.wait()
        holder.kill()
        holder.wait()
        server.terminate()
        server.wait()
        shutil.rmtree(folder, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
