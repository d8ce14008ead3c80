#!/usr/bin/env python3
"""Figures of the Windows product under Wine: start to first frame of velkin.exe, and the size of
the deployable folder. A report, never a check.

The host shows its window at the engine's first frame, so the time from starting the process to
the window becoming visible is the start-to-first-frame time. Wine's own start is part of it;
the figure is for comparing builds on one machine, not a Windows figure.

It runs in the tests' Wine session, after the Windows product's tests (which install the folder):
    scripts/wine-tests.sh build/windows --exec python3 bench/windows/startup_figures.py
"""

import argparse
import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "host", "windows",
                                "tests", "product"))
import end_to_end_test as e2e  # noqa: E402  the Wine session helpers


def folder_size(folder):
    total = files = 0
    for root, _, names in os.walk(folder):
        for name in names:
            total += os.path.getsize(os.path.join(root, name))
            files += 1
    return total, files


def one_start(program):
    env = dict(os.environ)
    started = time.monotonic()
    velkin = subprocess.Popen(["wine", program], env=env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    window = e2e.wait_for("the window", lambda: (e2e.visible_windows_named("Velkin") or [None])[0],
                          timeout=120, interval=0.01)
    elapsed = time.monotonic() - started
    e2e.send_delete_window(window)
    velkin.wait(timeout=60)
    return elapsed


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    build = os.path.join(os.path.dirname(__file__), "..", "..", "build", "windows")
    parser.add_argument("--program", default=os.path.join(build, "velkin", "velkin.exe"))
    parser.add_argument("--recorded-command", default=os.path.join(
        build, "host", "windows", "tests", "product", "recorded_command.exe"))
    parser.add_argument("--fixtures", default=os.path.join(
        os.path.dirname(e2e.__file__), "fixtures"))
    parser.add_argument("--screenshots", default=None)
    parser.add_argument("--starts", type=int, default=7)
    args = parser.parse_args()
    program = os.path.abspath(args.program)
    session = e2e.Session(args)  # the recorded commands in place, software Qt Quick
    session.fresh_start(installer_language="en")
    size, files = folder_size(os.path.dirname(program))
    print(f"deployable folder: {size / 2**20:.1f} MiB in {files} files")
    one_start(program)  # warms Wine and the file cache; not counted
    times = [one_start(program) for _ in range(args.starts)]
    print(f"start to first frame under Wine: median {statistics.median(times) * 1000:.0f} ms, "
          f"min {min(times) * 1000:.0f}, max {max(times) * 1000:.0f} ({len(times)} starts)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
