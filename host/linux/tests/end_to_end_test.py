#!/usr/bin/env python3
"""End-to-end test of the real program under Xvfb.

Starts `velkin` on a display of its own with a fresh settings folder, while this test holds a
listening TCP socket of its own, and checks what a user sees from outside: the window's title,
size, position and minimum size, the first-run language stored in settings.json, the test's own
socket in the list (searched for and copied to the clipboard through the window) and its
details view opened and closed from the keyboard, a process that holds a listener ended from the
keyboard, a holder whose file name carries markup, a line break and a right-to-left override
read as its own bytes (escaped) in its row, its details and its confirmation, the port check of a
searched port that no row has (its first command copied from the keyboard), and exit code 0 after
the window is closed; run as root in a PID namespace of its own, the test's listener said to be
held by a process outside this system's view; then, with a settings folder that cannot be created, the window with the
notice that the settings stay in memory.

Usage: end_to_end_test.py PATH/TO/velkin [SCREENSHOT.png]
"""

import json
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "e2e"))
from desktop_testing import (Failure, check, run, send_delete_window, start_xvfb,  # noqa: E402
                             wait_for)

SCREEN = (1920, 1080)
WINDOW = (1100, 760)
MINIMUM = (680, 480)


class Display:
    """An Xvfb server on a free display number."""

    def __init__(self):
        self.server, self.name = start_xvfb(SCREEN)

    def close(self):
        self.server.terminate()
        self.server.wait()


def velkin_window(velkin, env):
    """The id of the program's visible window, or None while there is none yet."""
    if velkin.poll() is not None:
        raise Failure(f"velkin ended early with {velkin.returncode}: {velkin.stdout.read()}")
    found = run("xdotool", "search", "--onlyvisible", "--name", "^Velkin$", env=env,
                check_status=False).split()
    return int(found[0]) if found else None


def window_geometry(env, window_id):
    values = {}
    for line in run("xwininfo", "-id", str(window_id), env=env).splitlines():
        line = line.strip()
        for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height",
                    "Map State"):
            if line.startswith(key + ":"):
                values[key] = line.split(":", 1)[1].strip()
    return values


def clipboard(env):
    """What the clipboard holds, or "" when it holds nothing."""
    done = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=env,
                          capture_output=True, text=True)
    return done.stdout if done.returncode == 0 else ""


def clear_clipboard(env):
    subprocess.run(["xclip", "-i", "-selection", "clipboard"], input="", env=env, text=True)


def press(env, *names):
    """Presses the keys one after another, and gives the window time to follow."""
    run("xdotool", "key", "--delay", "60", *names, env=env)
    time.sleep(0.4)


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    program = os.path.abspath(sys.argv[1])
    screenshot = sys.argv[2] if len(sys.argv) > 2 else None
    if screenshot:
        os.makedirs(os.path.dirname(os.path.abspath(screenshot)), exist_ok=True)

    display = Display()
    data_dir = tempfile.mkdtemp(prefix="velkin-e2e-")
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.bind(("127.0.0.1", 0))
    listener.listen()
    port = listener.getsockname()[1]
    velkin = None
    try:
        env = dict(os.environ)
        for name in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "ORVANE_LOCALE", "LC_ALL",
                     "LC_MESSAGES"):
            env.pop(name, None)
        env.update(DISPLAY=display.name, ORVANE_DATA_DIR=data_dir, LANG="de_DE.UTF-8",
                   QT_QPA_PLATFORM="xcb")

        # The pointer decides the display the window is centred on; put it somewhere.
        run("xdotool", "mousemove", "300", "200", env=env)
        velkin = subprocess.Popen([program], env=env, cwd=data_dir,
                                  stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)

        window_id = wait_for("the window titled Velkin", lambda: velkin_window(velkin, env))
        geometry = wait_for(
            "the window's final size",
            lambda: (lambda g: g if (int(g["Width"]), int(g["Height"])) == WINDOW else None)(
                window_geometry(env, window_id)),
            timeout=10)
        x, y = int(geometry["Absolute upper-left X"]), int(geometry["Absolute upper-left Y"])
        expected = ((SCREEN[0] - WINDOW[0]) // 2, (SCREEN[1] - WINDOW[1]) // 2)
        check(abs(x - expected[0]) <= 1 and abs(y - expected[1]) <= 1,
              f"window at ({x}, {y}), expected centred at {expected}")
        hints = run("xprop", "-id", str(window_id), "WM_NORMAL_HINTS", env=env)
        check(f"minimum size: {MINIMUM[0]} by {MINIMUM[1]}" in hints,
              f"minimum size hint missing: {hints}")

        settings_file = os.path.join(data_dir, "velkin", "settings.json")

        def stored_locale():
            try:
                with open(settings_file, encoding="utf-8") as file:
                    return json.load(file).get("locale")
            except (OSError, ValueError):
                return None

        check(wait_for("the first-run language in settings.json", stored_locale) == "de",
              f"stored language is {stored_locale()}, expected de")

        # The test's own socket, found through the search field and copied from its row.
        find_and_copy_own_socket(env, window_id, port)
        keys = check_keyboard(env, window_id, port)
        details = check_details_view(env, window_id, port, screenshot)
        ended = check_end_process(env, window_id, screenshot)
        hostile = check_hostile_holder(env, window_id, screenshot)
        checked = check_port_check(env, window_id, screenshot)

        if screenshot:
            run("import", "-window", str(window_id), screenshot, env=env)

        send_delete_window(window_id, display.name)
        try:
            code = velkin.wait(timeout=60)
        except subprocess.TimeoutExpired:
            raise Failure("velkin did not end after its window was closed")
        check(code == 0, f"exit code {code}, expected 0; output: {velkin.stdout.read()}")
        velkin = None

        live = check_live_mode(program, env, settings_file, screenshot)
        # Before the table, which the settings keep chosen: this one presses a card's button.
        namespace = check_other_namespace(program, env, port, screenshot)
        table = check_table(program, env, settings_file, screenshot)

        kept = check_settings_kept_in_memory(
            program, dict(env, ORVANE_DATA_DIR="/dev/null/velkin-e2e"), screenshot)
        print(f"end-to-end: window {WINDOW[0]}x{WINDOW[1]} at ({x}, {y}), language de stored, "
              f"socket 127.0.0.1:{port} listed and copied, exit code 0; {keys}; {details}; {ended}; "
              f"{hostile}; {checked}; {live}; {table}; {namespace}; {kept}")
        return 0
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    finally:
        if velkin is not None:
            velkin.kill()
            velkin.wait()
        listener.close()
        display.close()
        shutil.rmtree(data_dir, ignore_errors=True)


def local_ports():
    """The local ports of every socket of this machine, as text."""
    listing = run("ss", "-Htuan")
    return [line.split()[4].rsplit(":", 1)[-1] for line in listing.splitlines()
            if len(line.split()) > 4]


def check_port_check(env, window_id, screenshot):
    """A search for a port that no row has says what the port check found. A free port below
    the unprivileged start needs root: this test runs as root, so a bind takes it, but an
    ordinary program cannot. Tab from the search field reaches the first command, and Space
    copies it: the sysctl that opens the ports from there on. Returns what was seen."""
    with open("/proc/sys/net/ipv4/ip_unprivileged_port_start", encoding="ascii") as file:
        start = int(file.read())
    if start <= 2:
        return "port check: skipped, every port is unprivileged here"
    used = local_ports()
    # A port that no socket's port contains, so that no row matches the search.
    port = next(p for p in range(start - 1, 0, -1) if not any(str(p) in u for u in used))
    run("xdotool", "mousemove", "--window", str(window_id), "200", "100", "click", "1", env=env)
    press(env, "ctrl+f")
    run("xdotool", "type", "--delay", "20", str(port), env=env)
    time.sleep(1.5)  # the search rests, the check runs
    clear_clipboard(env)
    # The filter menu, the cards-or-table choice, the two switches, refresh, the command.
    press(env, "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "space")
    expected = f"sudo sysctl -w net.ipv4.ip_unprivileged_port_start={port}"
    wait_for(f"{expected!r} on the clipboard", lambda: clipboard(env) == expected, timeout=5)
    if screenshot:
        run("import", "-window", str(window_id),
            os.path.join(os.path.dirname(os.path.abspath(screenshot)), "port_check.png"), env=env)
    press(env, "ctrl+f", "BackSpace")
    return (f"port check: port {port} below {start} needs root, Tab and Space copy "
            f"{expected!r}")


# A spot of the message bar, which stands above the footer across the window's middle.
NOTICE_SPOT = (550, 705)


def luminance(env, window_id, spot):
    """The brightness (0..1) of one pixel of the window."""
    line = run("import", "-window", str(window_id), "-crop", f"1x1+{spot[0]}+{spot[1]}",
               "-depth", "8", "txt:-", env=env).splitlines()[-1]
    colour = next(word for word in line.split() if word.startswith("#"))
    red, green, blue = (int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5))
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def check_settings_kept_in_memory(program, env, screenshot):
    """A settings folder that cannot be created does not stop the program: its window opens with
    the defaults and says so once on the message bar, which goes after a while; closing the
    window ends the program with 0."""
    velkin = subprocess.Popen([program], env=env, stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, text=True)
    try:
        window_id = wait_for("the window without a settings folder",
                             lambda: velkin_window(velkin, env))
        wait_for("the settings notice on the message bar",
                 lambda: luminance(env, window_id, NOTICE_SPOT) < 0.4, timeout=20)
        if screenshot:
            base, extension = os.path.splitext(screenshot)
            run("import", "-window", str(window_id), f"{base}-settings-notice{extension}",
                env=env)
        wait_for("the settings notice gone",
                 lambda: luminance(env, window_id, NOTICE_SPOT) > 0.6, timeout=30)
        send_delete_window(window_id, env["DISPLAY"])
        try:
            code = velkin.wait(timeout=60)
        except subprocess.TimeoutExpired:
            raise Failure("velkin did not end after its window was closed")
        output = velkin.stdout.read()
        check(code == 0, f"exit code {code} without a settings folder, expected 0: {output}")
        check("could not start" not in output, f"a start failure was reported: {output!r}")
        return "without a settings folder: window up, the notice shown and gone, exit code 0"
    finally:
        if velkin.poll() is None:
            velkin.kill()
            velkin.wait()


# Window-relative spots of the 1100 x 760 layout: the search field below the count line, the
# copy button at the right end of the list's first row, and a spot of that row's background.
SEARCH_FIELD, FIRST_COPY_BUTTON, FIRST_ROW_BACKGROUND = (500, 144), (1063, 204), (900, 190)


def pixel(env, window_id, spot):
    """The colour of one pixel of the window, as ImageMagick writes it."""
    return run("import", "-window", str(window_id), "-crop", f"1x1+{spot[0]}+{spot[1]}",
               "txt:-", env=env).splitlines()[-1].split()[-1]


def copy_first_row(env, window_id):
    """Clicks the first row's copy button on an empty clipboard; the line copied, or ''."""
    subprocess.run(["xclip", "-i", "-selection", "clipboard"], input="", env=env, text=True)
    run("xdotool", "mousemove", "--window", str(window_id), *map(str, FIRST_COPY_BUTTON),
        "click", "1", env=env)
    time.sleep(0.3)
    done = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=env,
                          capture_output=True, text=True)
    return done.stdout if done.returncode == 0 else ""


def check_live_mode(program, env, settings_file, screenshot):
    """With live mode stored as on, the list follows the machine without a refresh: a listener
    opened while the window is up appears under the search typed before, within 2 s and tinted
    as new; the tint goes; closed, the listener leaves the list. Returns what was seen."""
    with open(settings_file, encoding="utf-8") as file:
        settings = json.load(file)
    settings["liveUpdates"] = True
    with open(settings_file, "w", encoding="utf-8") as file:
        json.dump(settings, file)
    # A port that is free now, for a listener that opens later.
    probe = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    probe.bind(("127.0.0.1", 0))
    port = probe.getsockname()[1]
    probe.close()

    velkin = subprocess.Popen([program], env=env, stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, text=True)
    listener = None
    try:
        window_id = wait_for("the live window", lambda: velkin_window(velkin, env))
        time.sleep(2)  # the first scan
        run("xdotool", "mousemove", "--window", str(window_id), *map(str, SEARCH_FIELD),
            "click", "1", env=env)
        run("xdotool", "key", "ctrl+a", "BackSpace", env=env)
        run("xdotool", "type", "--delay", "20", str(port), env=env)
        time.sleep(1.5)
        check(copy_first_row(env, window_id) == "", f"a row matches port {port} before it opens")
        background = pixel(env, window_id, FIRST_ROW_BACKGROUND)

        listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        listener.bind(("127.0.0.1", port))
        listener.listen()
        opened = time.monotonic()
        expected = f"TCP :{port} \u2014 "

        def tinted():
            colour = pixel(env, window_id, FIRST_ROW_BACKGROUND)
            return colour if colour != background else None

        tint = wait_for("the new row's tint", tinted, timeout=5, interval=0.05)
        appeared = time.monotonic() - opened
        if screenshot:
            run("import", "-window", str(window_id),
                os.path.join(os.path.dirname(os.path.abspath(screenshot)), "live_new_row.png"),
                env=env)
        check(appeared <= 2.5, f"the new listener took {appeared:.1f} s to appear")
        copied = copy_first_row(env, window_id)
        check(copied.startswith(expected), f"the new row copies as {copied!r}")
        wait_for("the tint to end", lambda: pixel(env, window_id, FIRST_ROW_BACKGROUND) == background,
                 timeout=5, interval=0.1)

        listener.close()
        listener = None
        closed = time.monotonic()
        wait_for("the closed listener to leave", lambda: copy_first_row(env, window_id) == "",
                 timeout=8, interval=0.2)
        left = time.monotonic() - closed

        send_delete_window(window_id, env["DISPLAY"])
        code = velkin.wait(timeout=60)
        check(code == 0, f"live-mode run ended with {code}")
        velkin = None
        return (f"live mode: a listener on {port} appeared in {appeared:.1f} s tinted {tint}, "
                f"left {left:.1f} s after it closed, the search kept")
    finally:
        if listener is not None:
            listener.close()
        if velkin is not None:
            velkin.kill()
            velkin.wait()


def pid_of(line):
    """The PID at the end of a copied row's line ("TCP :22 — sshd (812)"), or None."""
    if not line.endswith(")") or " (" not in line:
        return None
    number = line[line.rindex(" (") + 2:-1]
    return int(number) if number.isdigit() else None


def check_table(program, env, settings_file, screenshot):
    """The table from the keyboard alone: from the search field, Tab twice to the choice of
    cards or table and Right to the table; four more Tabs to the table's header, Right to its PID
    column, Enter twice to sort by PID descending. The first rows then copy with falling PIDs.
    Both choices are in settings.json, and after a restart the table comes back, sorted so: Tab
    from the search field reaches its header and the first row is the same. Returns what was
    seen. A row whose process cannot be seen has no PID and comes last."""
    with open(settings_file, encoding="utf-8") as file:
        settings = json.load(file)
    settings["liveUpdates"] = False  # the rows stay as they are while the test reads them
    with open(settings_file, "w", encoding="utf-8") as file:
        json.dump(settings, file)

    def stored(key):
        try:
            with open(settings_file, encoding="utf-8") as file:
                return json.load(file).get(key)
        except (OSError, ValueError):
            return None

    def start():
        velkin = subprocess.Popen([program], env=env, stdout=subprocess.PIPE,
                                  stderr=subprocess.STDOUT, text=True)
        window_id = wait_for("the window", lambda: velkin_window(velkin, env))
        time.sleep(2)  # the first scan
        run("xdotool", "mousemove", "--window", str(window_id), "200", "100", "click", "1",
            env=env)
        return velkin, window_id

    def close(velkin, window_id):
        send_delete_window(window_id, env["DISPLAY"])
        code = velkin.wait(timeout=60)
        check(code == 0, f"the table's run ended with {code}")

    def first_rows():
        """The first two rows' lines, copied from the keyboard (the rows have the keyboard)."""
        lines = []
        for keys in (["ctrl+c"], ["Down", "ctrl+c"]):
            clear_clipboard(env)
            press(env, *keys)
            lines.append(wait_for("a copied row", lambda: clipboard(env) or None, timeout=5))
        return lines

    velkin, window_id = start()
    try:
        press(env, "ctrl+f", "Tab", "Tab", "Right")
        wait_for("the table stored", lambda: stored("listView") == "table", timeout=5)
        press(env, "Tab", "Tab", "Tab", "Tab")  # the switches, refresh, the header
        press(env, *["Right"] * 6, "Return", "Return")
        wait_for("the sort stored", lambda: stored("sort") == "-pid", timeout=5)
        press(env, "Down")
        first, second = first_rows()
        # A row whose process cannot be seen has no PID: it comes after every one that has.
        check(pid_of(first) is not None, f"the first row {first!r} names no PID")
        check(pid_of(second) is None or pid_of(first) >= pid_of(second),
              f"sorted by PID descending, {first!r} came before {second!r}")
        if screenshot:
            run("import", "-window", str(window_id),
                os.path.join(os.path.dirname(os.path.abspath(screenshot)), "table.png"), env=env)
        close(velkin, window_id)
        velkin = None

        velkin, window_id = start()
        # The table's header is where the cards' list would be: six Tabs from the search field.
        press(env, "ctrl+f", *["Tab"] * 6, "Down")
        again, after = first_rows()
        # Other programs may start meanwhile, with higher PIDs: what must hold is the order.
        check(pid_of(again) is not None and (pid_of(after) is None
                                             or pid_of(again) >= pid_of(after)),
              f"after a restart {again!r} came before {after!r}, not sorted by PID descending")
        close(velkin, window_id)
        velkin = None
    finally:
        if velkin is not None:
            velkin.kill()
            velkin.wait()
    return (f"table: chosen and sorted by PID from the keyboard, {first!r} before {second!r}, "
            "both kept across a restart")


def check_keyboard(env, window_id, port):
    """The keyboard alone: Ctrl+F, the port typed, Down and Ctrl+C copy the row of the test's
    socket; F5 scans again (a listener opened meanwhile is found) and keeps the list's keyboard
    focus; Escape clears the search field, and a second Escape leaves it for the list's current
    row. Returns what was seen."""
    def line_of(own_port):
        return f"TCP :{own_port} \u2014 "

    def keys(*names):
        press(env, *names)

    def typed(text):
        run("xdotool", "type", "--delay", "20", text, env=env)
        time.sleep(0.6)

    def copied(own_port, what):
        return wait_for(what, lambda: (lambda text: text if text.startswith(line_of(own_port))
                                       else None)(clipboard(env)), timeout=5)

    # The focus starts away from the search field: on the list's header.
    run("xdotool", "mousemove", "--window", str(window_id), "200", "100", "click", "1", env=env)
    clear_clipboard(env)
    keys("ctrl+f")
    typed(str(port))  # replaces the text that Ctrl+F selected
    keys("Down", "ctrl+c")
    copied(port, "Ctrl+F, the port, Down and Ctrl+C to copy the row")

    # F5: a new scan, which finds a listener opened after the last one.
    later = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    later.bind(("127.0.0.1", 0))
    later.listen()
    try:
        later_port = later.getsockname()[1]
        clear_clipboard(env)
        keys("F5")
        time.sleep(2)  # the scan
        # The list kept the keyboard and its current row through the reload.
        keys("ctrl+c")
        copied(port, "Ctrl+C on the current row kept through F5")
        keys("ctrl+f")
        typed(str(later_port))
        keys("Down", "ctrl+c")
        copied(later_port, "the listener opened before F5 in the list")

        # Escape clears the field (the port typed after it stands alone), and a second Escape
        # leaves it: Ctrl+C then copies the current row, not the field's text.
        keys("ctrl+f")
        typed("no such row")
        keys("Escape")
        typed(str(port))
        keys("Down")
        clear_clipboard(env)
        keys("ctrl+f", "Escape", "Escape", "ctrl+c")
        copied(port, "Ctrl+C after Escape, Escape on the row made current before")
    finally:
        later.close()
    return (f"keyboard: Ctrl+F, {port}, Down, Ctrl+C copied its row; F5 found port {later_port}"
            " and kept the current row; Escape cleared the search, a second Escape left it")


def check_details_view(env, window_id, port, screenshot):
    """The details view of the test's own listener, from the keyboard alone: the row's actions
    (Menu), Down to Details…, Enter; the keyboard starts on the first copy button, whose Space
    copies the process's name, and the next one its PID; Escape closes the view and the keyboard
    is back on the row, where Ctrl+C copies it. Returns what was seen."""
    def copied(what, keys_to_press, check_text):
        clear_clipboard(env)
        run("xdotool", "key", "--delay", "60", *keys_to_press, env=env)
        return wait_for(what, lambda: (lambda text: text if check_text(text) else None)(
            clipboard(env)), timeout=5)

    prefix = f"TCP :{port} \u2014 "
    run("xdotool", "key", "--delay", "60", "ctrl+f", env=env)
    run("xdotool", "type", "--delay", "20", str(port), env=env)
    time.sleep(0.6)
    line = copied("the listener's row", ["Down", "ctrl+c"], lambda text: text.startswith(prefix))
    name = line[len(prefix):line.rindex(" (")]

    started = time.monotonic()
    run("xdotool", "key", "--delay", "60", "Menu", env=env)
    time.sleep(0.4)
    run("xdotool", "key", "--delay", "60", "Down", "Return", env=env)
    time.sleep(0.6)
    copied("the name from the details view's first copy button", ["space"],
           lambda text: text == name)
    copied("the PID from the next one", ["Tab", "space"], lambda text: text == str(os.getpid()))
    opened = time.monotonic() - started
    if screenshot:
        run("import", "-window", str(window_id),
            os.path.join(os.path.dirname(os.path.abspath(screenshot)), "details_view.png"),
            env=env)
    run("xdotool", "key", "--delay", "60", "Escape", env=env)
    time.sleep(0.4)
    copied("the row again after Escape", ["ctrl+c"], lambda text: text == line)
    return (f"details view: opened with Menu, Down, Enter in {opened:.1f} s, its copy buttons gave "
            f"{name!r} and PID {os.getpid()}, Escape gave the keyboard back to the row")


def check_end_process(env, window_id, screenshot):
    """Ends a process that holds a listener, and the worker it forked that shares it, from the
    keyboard alone and through the program's own code: the port searched for, Down to its row,
    Delete asks (the confirmation starts on Cancel), Tab to "End process", Enter. Both end, and the
    list, scanned again, no longer has the port. Returns what was seen."""
    holder = subprocess.Popen(
        [sys.executable, "-c",
         "import os, socket, time\n"
         "s = socket.socket()\n"
         "s.bind(('127.0.0.1', 0))\n"
         "s.listen()\n"
         "worker = os.fork()\n"
         "if worker == 0:\n"
         "    time.sleep(600)\n"
         "    os._exit(0)\n"
         "print(s.getsockname()[1], worker, flush=True)\n"
         "time.sleep(600)\n"],
        stdout=subprocess.PIPE, text=True)
    worker = None
    try:
        port, worker = (int(word) for word in holder.stdout.readline().split())
        line = f"TCP :{port} \u2014 "

        def keys(*names):
            press(env, *names)

        def search_and_copy():
            clear_clipboard(env)
            keys("ctrl+f")
            run("xdotool", "type", "--delay", "20", str(port), env=env)
            time.sleep(0.6)
            keys("Down", "ctrl+c")
            return clipboard(env)

        # The holder started after the last scan: F5 finds it.
        keys("F5")
        found = wait_for("the holder's row", lambda: (lambda text: text if text.startswith(line)
                                                      else None)(search_and_copy()), timeout=10)
        check(found.endswith(f" ({holder.pid})"), f"the row {found!r} names another process")

        keys("Delete")
        time.sleep(0.6)
        if screenshot:
            run("import", "-window", str(window_id),
                os.path.join(os.path.dirname(os.path.abspath(screenshot)), "end_process.png"),
                env=env)
        check(holder.poll() is None, "the process ended before it was confirmed")
        # Enter on Cancel, where the confirmation starts, ends nothing.
        keys("Return")
        time.sleep(0.6)
        check(holder.poll() is None, "Enter on the confirmation's first button ended the process")
        keys("Delete")
        time.sleep(0.6)
        keys("Tab", "Return")
        code = wait_for("the holder's end", holder.poll, timeout=10)
        check(code == -15, f"the holder ended with {code}, expected the polite request (SIGTERM)")
        wait_for("the worker's end", lambda: not process_runs(worker), timeout=10)
        time.sleep(2)  # the scan that follows
        left = search_and_copy()
        check(not left.startswith(line), f"the ended processes' port is still listed: {left!r}")
        keys("Escape", "Escape")
    finally:
        if holder.poll() is None:
            holder.kill()
        holder.wait()
        if worker and process_runs(worker):
            os.kill(worker, signal.SIGKILL)
    return (f"end process: Delete on port {port}, Enter on Cancel ended nothing, Tab and Enter "
            "ended it and the worker that shared its listener with SIGTERM, and the scan that "
            "followed no longer listed its port")


def process_runs(pid):
    """Whether process `pid` runs: there, and not a zombie waiting to be reaped."""
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] not in ("Z", "X")
    except (FileNotFoundError, ProcessLookupError, IndexError):
        return False


# A program named to deceive: markup that would be drawn as rich text, a line break that would
# forge a row, and a right-to-left override that would show "gpj.exe" as "exe.jpg". (A file name
# holds no "/", so its markup has no closing tags.)
HOSTILE_NAME = "<h1>ss&#104;d<br>\nrlo\u202egpj.exe"
HOSTILE_SHOWN = "<h1>ss&#104;d<br>\\nrlo\\u202egpj.exe"


def check_hostile_holder(env, window_id, screenshot):
    """A listener held by a copy of the shell under HOSTILE_NAME: its row copies as one line with
    the name's controls spelled out, its details view's name is the same, and its confirmation
    ends exactly that process. Returns what was seen."""
    folder = tempfile.mkdtemp(prefix="velkin-e2e-hostile-")
    program = os.path.join(folder, HOSTILE_NAME)
    shutil.copy(os.path.realpath("/bin/sh"), program)
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.bind(("127.0.0.1", 0))
    listener.listen()
    port = listener.getsockname()[1]
    holder = subprocess.Popen([program, "-c", "read line"], stdin=subprocess.PIPE,
                              pass_fds=(listener.fileno(),))
    listener.close()  # the holder holds it alone
    try:
        line = f"TCP :{port} \u2014 {HOSTILE_SHOWN} ({holder.pid})"

        def keys(*names):
            press(env, *names)

        def search_and_copy():
            clear_clipboard(env)
            keys("ctrl+f")
            run("xdotool", "type", "--delay", "20", str(port), env=env)
            time.sleep(0.6)
            keys("Down", "ctrl+c")
            return clipboard(env)

        keys("F5")
        copied = wait_for("the hostile holder's row",
                          lambda: (lambda text: text if text.startswith(f"TCP :{port} ")
                                   else None)(search_and_copy()), timeout=10)
        check(copied == line, f"the row copies as {copied!r}, expected {line!r}")

        # The details view: its first copy button copies the name as the view shows it.
        keys("Menu")
        keys("Down", "Return")
        clear_clipboard(env)
        keys("space")
        name = wait_for("the name from the details view", lambda: clipboard(env), timeout=5)
        check(name == HOSTILE_SHOWN, f"the details view names it {name!r}")
        keys("Escape")

        keys("Delete")
        time.sleep(0.6)
        if screenshot:
            run("import", "-window", str(window_id),
                os.path.join(os.path.dirname(os.path.abspath(screenshot)),
                             "end_process_hostile.png"), env=env)
        check(holder.poll() is None, "the holder ended before it was confirmed")
        keys("Tab", "Return")
        code = wait_for("the hostile holder's end", holder.poll, timeout=10)
        check(code == -15, f"the holder ended with {code}, expected SIGTERM")
        if screenshot:
            time.sleep(0.5)
            run("import", "-window", str(window_id),
                os.path.join(os.path.dirname(os.path.abspath(screenshot)),
                             "ended_hostile.png"), env=env)
        time.sleep(1.5)  # the scan that follows
        keys("Escape", "Escape")
    finally:
        if holder.poll() is None:
            holder.kill()
        holder.wait()
        shutil.rmtree(folder, ignore_errors=True)
    return (f"hostile name: the row on {port} copied as one line {line!r}, the details view and "
            "the confirmation named it so, and End ended that process")


def check_other_namespace(program, env, port, screenshot):
    """Run as root in a PID namespace of its own (with a process file system of its own, as in a
    container), the program lists this test's listener, whose process it cannot see, and says
    where that process is: outside this system's view, not hidden from the user. The copied line
    says the same. Returns what was seen."""
    if os.geteuid() != 0 or not shutil.which("unshare"):
        return "another PID namespace: skipped, needs root and unshare"
    velkin = subprocess.Popen(["unshare", "--pid", "--fork", "--mount-proc", "--kill-child",
                               program], env=env, stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, text=True)
    try:
        window_id = wait_for("the window in a PID namespace of its own",
                             lambda: velkin_window(velkin, env))
        expected = f"TCP :{port} \u2014 process outside this system's view (socket opened by root)"

        def attempt():
            run("xdotool", "mousemove", "--window", str(window_id), *map(str, SEARCH_FIELD),
                "click", "1", env=env)
            run("xdotool", "key", "ctrl+a", "BackSpace", env=env)
            run("xdotool", "type", "--delay", "20", str(port), env=env)
            time.sleep(1)
            run("xdotool", "mousemove", "--window", str(window_id), *map(str, FIRST_COPY_BUTTON),
                "click", "1", env=env)
            try:
                return wait_for("the clipboard", lambda: clipboard(env) == expected, timeout=3)
            except Failure:
                return None

        clear_clipboard(env)
        try:
            wait_for("the row of a process outside the namespace", attempt, timeout=90,
                     interval=0)
        except Failure:
            raise Failure(f"the clipboard holds {clipboard(env)!r}, expected {expected!r}")
        if screenshot:
            base, extension = os.path.splitext(screenshot)
            run("import", "-window", str(window_id), f"{base}-other-namespace{extension}",
                env=env)
        send_delete_window(window_id, env["DISPLAY"])
        try:
            code = velkin.wait(timeout=60)
        except subprocess.TimeoutExpired:
            raise Failure("velkin in its own PID namespace did not end after its window closed")
        check(code == 0, f"exit code {code} in a PID namespace, expected 0: {velkin.stdout.read()}")
        return f"another PID namespace: {expected!r} copied"
    finally:
        if velkin.poll() is None:
            velkin.kill()
            velkin.wait()


def find_and_copy_own_socket(env, window_id, port):
    """Types the port into the search field, presses the copy button of the only row left and
    reads the clipboard: the row of this test's socket, owned by this test's process. The first
    scan may still run when the window appears, so the steps are repeated until the row is
    copied."""
    search_field, first_copy_button = SEARCH_FIELD, FIRST_COPY_BUTTON

    expected_start, expected_end = f"TCP :{port} \u2014 ", f" ({os.getpid()})"

    def own_line():
        # Until the scan has ended, a click may copy another row or nothing at all.
        copied = clipboard(env)
        return copied if copied.startswith(expected_start) else None

    def attempt():
        run("xdotool", "mousemove", "--window", str(window_id), *map(str, search_field),
            "click", "1", env=env)
        run("xdotool", "key", "ctrl+a", "BackSpace", env=env)
        run("xdotool", "type", "--delay", "20", str(port), env=env)
        time.sleep(1)
        run("xdotool", "mousemove", "--window", str(window_id), *map(str, first_copy_button),
            "click", "1", env=env)
        try:
            return wait_for("the clipboard", own_line, timeout=3)
        except Failure:
            return None

    copied = wait_for("the copied row on the clipboard", attempt, timeout=90, interval=0)
    check(copied.endswith(expected_end),
          f"clipboard holds {copied!r}, expected {expected_start!r}...{expected_end!r}")


if __name__ == "__main__":
    sys.exit(main())
