#!/usr/bin/env python3
"""The real program without a display it can use: for each environment below, `velkin` prints
exactly one line on standard error, the sentence naming the display it tried and why it could
not be used, nothing on standard output, opens no window and exits with 1 (Qt's abort would be
134).

Usage: display_failure_test.py PATH/TO/velkin
"""

import os
import subprocess
import sys
import tempfile

NEEDS = "velkin needs a graphical desktop, and "


def unused_x_display():
    """An X display number with no server: neither its socket nor its lock file is there."""
    for number in range(77, 200):
        if not (os.path.exists(f"/tmp/.X11-unix/X{number}")
                or os.path.exists(f"/tmp/.X{number}-lock")):
            return f":{number}"
    raise SystemExit("no free X display number")


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    program = os.path.abspath(sys.argv[1])
    x = unused_x_display()
    with tempfile.TemporaryDirectory(prefix="velkin-display-") as runtime_dir:
        absent = os.path.join(runtime_dir, "wayland-absent")
        cases = [
            ({}, NEEDS + "no display was found (DISPLAY and WAYLAND_DISPLAY are not set)."),
            ({"DISPLAY": x}, NEEDS + f"the X display {x} cannot be used (Connection refused)."),
            ({"XDG_RUNTIME_DIR": runtime_dir, "WAYLAND_DISPLAY": "wayland-absent"},
             NEEDS + f"the Wayland display wayland-absent cannot be used ({absent}: No such file "
                     "or directory)."),
            ({"XDG_RUNTIME_DIR": runtime_dir, "WAYLAND_DISPLAY": "wayland-absent", "DISPLAY": x},
             NEEDS + f"neither the Wayland display wayland-absent ({absent}: No such file or "
                     f"directory) nor the X display {x} (Connection refused) can be used."),
            ({"QT_QPA_PLATFORM": "xcb", "DISPLAY": x},
             NEEDS + f"the X display {x} cannot be used (Connection refused)."),
        ]
        base = {name: value for name, value in os.environ.items()
                if name not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR",
                                "XDG_SESSION_TYPE")}
        failures = []
        for extra, sentence in cases:
            try:
                done = subprocess.run([program], env=dict(base, **extra), cwd=runtime_dir,
                                      capture_output=True, text=True, timeout=60)
            except subprocess.TimeoutExpired:
                failures.append(f"{extra}: still running after 60 s")
                continue
            lines = done.stderr.splitlines()
            if done.returncode != 1 or lines != [sentence] or done.stdout:
                failures.append(f"{extra}: exit code {done.returncode}, standard error "
                                f"{done.stderr!r}, standard output {done.stdout!r}; expected 1 "
                                f"and {sentence!r}")
    for failure in failures:
        print(f"FAILED: {failure}", file=sys.stderr)
    if failures:
        return 1
    print(f"display failures: {len(cases)} environments, each one sentence and exit code 1")
    return 0


if __name__ == "__main__":
    sys.exit(main())
