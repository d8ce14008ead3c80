#!/usr/bin/env python3
"""The accessibility tree of the real program, as a screen reader on Linux reads it.

Starts a session bus and the accessibility bus of its own (CI has neither), an Xvfb, and
`velkin` with Qt's bridge to the accessibility bus switched on; then walks the program's tree
through the accessibility bus, as a screen reader does, once in English and once in German:

- the program holds a frame named by the window's title, and the view's controls below it;
- every push button, toggle, text field, list and list item has a name, in the interface
  language: the refresh button, the two switches, the search field, the list and its rows (each
  row named by its copied line);
- the count line is status text;
- Refresh pressed through its accessible action scans again: a listener opened after the first
  scan raises the count of the status text;
- the menu button and the menu's About entry pressed the same way open a dialog named by its
  title, with its buttons named.

The tree walked is printed, shortened.

Usage: accessibility_test.py PATH/TO/velkin
"""

import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "e2e"))
sys.path.insert(0, HERE)
from desktop_testing import Failure, check, run, wait_for  # noqa: E402

INSIDE_BUS = "VELKIN_ACCESSIBILITY_TEST_BUS"
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"

# What the view shows in each language: the refresh button, the switches, the search field's
# name, and how the count line reads.
TEXTS = {
    "en": {"refresh": "Refresh", "switches": {"All connections", "Live"},
           "search": "Search by port, process or PID", "count": " connection",
           "menu": "Show menu", "about": "About", "close": "Close"},
    "de": {"refresh": "Aktualisieren", "switches": {"Alle Verbindungen", "Live"},
           "search": "Nach Port, Prozess oder PID suchen", "count": " Verbindung",
           "menu": "Menü anzeigen", "about": "Über", "close": "Schließen"},
}
NAMED_ROLES = {"push button", "toggle button", "check box", "switch", "text", "entry",
               "list item", "list", "menu item", "status bar"}


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    if os.environ.get(INSIDE_BUS) != "1":
        # The test again inside a session bus of its own, with the system's Python, whose
        # packages hold the accessibility bus's client (an interpreter of a virtual environment
        # or a version manager may not see them).
        # A runtime folder of its own too: the accessibility bus puts its socket there, and
        # would otherwise share the user's with any other session.
        python = "/usr/bin/python3" if os.path.exists("/usr/bin/python3") else sys.executable
        runtime_dir = tempfile.mkdtemp(prefix="velkin-a11y-runtime-")
        try:
            env = dict(os.environ, XDG_RUNTIME_DIR=runtime_dir, **{INSIDE_BUS: "1"})
            return subprocess.call(["dbus-run-session", "--", python, os.path.abspath(__file__),
                                    *sys.argv[1:]], env=env)
        finally:
            shutil.rmtree(runtime_dir, ignore_errors=True)
    try:
        return walk_program(os.path.abspath(sys.argv[1]))
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1


def start_accessibility_bus():
    """The accessibility bus and its registry on this session bus, as a desktop session starts
    them."""
    launcher = subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def answers():
        done = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                               "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                              capture_output=True, text=True)
        return done.returncode == 0 and "unix:" in done.stdout

    wait_for("the accessibility bus", answers, timeout=20)
    return launcher


def walk_program(program):
    try:
        import pyatspi  # noqa: F401  (the system's AT-SPI client)
    except ImportError:
        raise Failure("the accessibility bus's Python client (python3-pyatspi) is missing")
    from end_to_end_test import Display

    launcher = start_accessibility_bus()
    display = Display()
    try:
        reports = [walk_in_language(program, display, locale) for locale in ("en", "de")]
    finally:
        display.close()
        launcher.terminate()
        launcher.wait()
    for report in reports:
        print(report)
    return 0


def role(node):
    try:
        return node.getRoleName()
    except Exception:  # an object that went away while the tree was read
        return "defunct"


def settled(read):
    """What `read` returns, or None when the view replaced objects while it read them (the next
    try reads the new ones)."""
    try:
        return read()
    except Exception as error:
        if "No such object path" in str(error):
            return None
        raise


def children(node):
    try:
        return [child for child in node if child is not None]
    except Exception:  # an object that went away while the tree was read
        return []


def flatten(node, depth=0, into=None):
    """Every object below `node` with its depth, in the tree's order."""
    into = [] if into is None else into
    into.append((depth, node))
    if depth < 40:
        for child in children(node):
            flatten(child, depth + 1, into)
    return into


def find_application(name, pid=None):
    """The application of that name on the bus (of that process, when given)."""
    import pyatspi
    desktop = pyatspi.Registry.getDesktop(0)
    for application in children(desktop):
        try:
            if application.name == name and (pid is None or application.get_process_id() == pid):
                # Read afresh each time: the client keeps what it read before, and an object
                # read while the view was still building it would keep its first answers.
                application.clear_cache()
                return application
        except Exception:  # an application that ended while the desktop was read
            continue
    return None


def describe(depth, node):
    name = node.name or ""
    if len(name) > 60:
        name = name[:57] + "..."
    return f"{'  ' * depth}{role(node)}" + (f" \"{name}\"" if name else "")


def shortened(nodes):
    """The tree as lines: of the list's rows the first three, without what each row holds."""
    lines, item_depth, items = [], None, 0
    for depth, node in nodes:
        if item_depth is not None and depth > item_depth:
            continue  # the texts of a row, which its name repeats
        if role(node) == "list item":
            item_depth, items = depth, items + 1
            if items <= 3:
                lines.append(describe(depth, node))
            continue
        if items > 3:
            lines.append(f"{'  ' * item_depth}... {items - 3} more list items")
        item_depth, items = None, 0
        lines.append(describe(depth, node))
    if items > 3:
        lines.append(f"{'  ' * item_depth}... {items - 3} more list items")
    return lines


def status_count(nodes):
    """The number in the count line, or None while there is none."""
    for _, node in nodes:
        if role(node) == "status bar":
            digits = "".join(ch for ch in (node.name or "") if ch.isdigit())
            return int(digits) if digits else None
    return None


def press(node):
    """Performs the object's press action, as a screen reader's "activate" does."""
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    for i, name in enumerate(names):
        if name.lower() in ("press", "click", "activate"):
            action.doAction(i)
            return
    raise Failure(f"{describe(0, node)} has no press action, only {names}")


def check_about_dialog(texts, pid):
    """Opens the About dialog through the accessibility actions of the menu button and its
    entry: a dialog named Velkin, its buttons named. Returns what was seen."""
    def current(wanted_role, name):
        application = find_application("velkin", pid)
        found = settled(lambda: [node for _, node in flatten(application)
                                 if role(node) == wanted_role and node.name == name]) \
            if application else None
        return found[0] if found else None

    press(wait_for("the menu button", lambda: current("push button", texts["menu"]), timeout=10))
    press(wait_for("the About entry", lambda: current("menu item", texts["about"]), timeout=10))
    dialog = wait_for("the About dialog", lambda: current("dialog", "Velkin"), timeout=10)
    buttons = [node.name for _, node in flatten(dialog) if role(node) == "push button"]
    check(texts["close"] in buttons, f"the dialog's buttons are {buttons}")
    return f"About opened through the actions: dialog \"Velkin\" with buttons {buttons}"


def walk_in_language(program, display, locale):
    texts = TEXTS[locale]
    data_dir = tempfile.mkdtemp(prefix="velkin-a11y-")
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.bind(("127.0.0.1", 0))
    listener.listen()
    later = None
    velkin = None
    try:
        env = dict(os.environ)
        for name in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "LC_ALL", "LC_MESSAGES"):
            env.pop(name, None)
        env.update(DISPLAY=display.name, ORVANE_DATA_DIR=data_dir, ORVANE_LOCALE=locale,
                   LANG="en_US.UTF-8", QT_QPA_PLATFORM="xcb",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", ASAN_OPTIONS="detect_leaks=0")
        velkin = subprocess.Popen([program], env=env, cwd=data_dir, stdout=subprocess.PIPE,
                                  stderr=subprocess.STDOUT, text=True)
        pid = velkin.pid

        def tree_with_rows():
            if velkin.poll() is not None:
                raise Failure(f"velkin ended early with {velkin.returncode}: "
                              f"{velkin.stdout.read()}")
            application = find_application("velkin", pid)
            if application is None:
                return None

            def read():
                nodes = flatten(application)
                named = [(depth, node, node.name) for depth, node in nodes]
                return nodes if named and any(role(node) == "list item" for _, node in nodes) \
                    else None
            return settled(read)

        try:
            nodes = wait_for(f"the list's rows in the accessibility tree ({locale})",
                             tree_with_rows, timeout=90, interval=0.5)
        except Failure as failure:
            application = find_application("velkin", pid)
            seen = shortened(flatten(application)) if application else ["no application"]
            raise Failure(f"{failure}; the tree: {seen[:30]}")
        application = nodes[0][1]
        check(children(application), "the program has no windows in the tree")
        frames = [node for _, node in nodes if role(node) == "frame"]
        check(any(node.name == "Velkin" for node in frames),
              f"no frame named Velkin: {[describe(0, node) for node in frames]}")

        unnamed = [describe(depth, node) for depth, node in nodes
                   if role(node) in NAMED_ROLES and not (node.name or "").strip()]
        check(not unnamed, f"objects without a name ({locale}): {unnamed}")

        def named(wanted_role, name):
            return [node for _, node in nodes if role(node) == wanted_role and node.name == name]

        refresh = named("push button", texts["refresh"])
        check(refresh, f"no push button named {texts['refresh']!r}")
        toggles = {node.name for _, node in nodes
                   if role(node) in ("toggle button", "check box", "switch")}
        check(texts["switches"] <= toggles, f"switches {toggles}, expected {texts['switches']}")
        fields = [node.name for _, node in nodes if role(node) in ("text", "entry")]
        check(texts["search"] in fields, f"text fields {fields}, expected {texts['search']!r}")
        lists = [node for _, node in nodes if role(node) == "list"]
        check(lists and all(texts["count"] in (node.name or "") for node in lists),
              f"the list is not named by its count line: {[describe(0, n) for n in lists]}")
        rows = [node.name for _, node in nodes if role(node) == "list item"]
        check(all(name.startswith(("TCP :", "UDP :")) and " \u2014 " in name for name in rows),
              f"rows not named by their lines: {rows[:5]}")
        port = listener.getsockname()[1]
        count = status_count(nodes)
        check(count is not None, "no status text with the count")

        tree = "\n".join(shortened(nodes))  # read now: a refresh makes the list view anew

        # Refresh through the accessibility action: the new scan finds a listener opened now.
        later = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        later.bind(("127.0.0.1", 0))
        later.listen()
        press(refresh[0])

        def count_after_refresh():
            application = find_application("velkin", pid)
            return settled(lambda: (status_count(flatten(application)) or 0) > count) \
                if application else False

        wait_for("the count to take in the listener opened before Refresh", count_after_refresh,
                 timeout=30, interval=0.3)
        after = wait_for("the count after Refresh", lambda: settled(
            lambda: status_count(flatten(find_application("velkin", pid)))), timeout=10)
        dialog = check_about_dialog(texts, pid)

        velkin.terminate()
        velkin.wait(timeout=30)
        velkin = None
        return (f"accessibility tree ({locale}), {len(rows)} rows named, own socket on port "
                f"{port}; Refresh pressed through its action: {count} -> {after} in the status "
                f"text; {dialog}\n{tree}")
    finally:
        if velkin is not None:
            velkin.kill()
            velkin.wait()
        listener.close()
        if later is not None:
            later.close()
        shutil.rmtree(data_dir, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
