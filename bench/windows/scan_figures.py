#!/usr/bin/env python3
"""Scan time of the two Windows scan sources under Wine: the system's own socket tables
(velkin-scan.exe --source native) against the listing commands (--source commands: cmd.exe,
chcp, netstat -ano and tasklist), each the median of N scans, and their ratio. A report, never a
check.

The listing commands are the recorded stand-ins of the end-to-end tests: a program that prints
a recorded Windows output takes the place of netstat.exe and tasklist.exe in the prefix's system
folder for the run, and Wine's own programs are put back afterwards. So the command source pays
for its child processes and its parsing, not for Wine's own netstat. The native source reads
Wine's tables while a helper program (socket_holder.cpp) holds as many sockets open as the
recording lists, so that both sources make about as many rows. Wine's process start is part of
the command source's time: the figure compares the two sources on one machine, it is not a
Windows figure.

A scan's time is the median of whole scans as velkin-scan --repeat prints it ("whole scan").

It runs in the tests' Wine session, with the mingw preset built (velkin-scan.exe):
    scripts/wine-tests.sh build/mingw --exec python3 bench/windows/scan_figures.py
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
PRODUCT_TESTS = os.path.join(ROOT, "host", "windows", "tests", "product")
OVERRIDES_KEY = r"HKCU\Software\Wine\DllOverrides"
COMMANDS = ("netstat", "tasklist")
STAGE_LINE = re.compile(r"^\s+(\S.*?)\s+([0-9.]+) ms$")


def run(*args):
    done = subprocess.run(args, capture_output=True, text=True, errors="replace")
    if done.returncode != 0:
        sys.exit(f"{' '.join(args)} failed ({done.returncode}): {done.stderr.strip()}")
    return done


def system_folder():
    root = run("wine", "cmd", "/c", "echo", "%SystemRoot%").stdout.strip()
    return run("winepath", "-u", root + "\\system32").stdout.strip()


def build_program(source, folder, *flags):
    """A Windows program of one source file, carrying its runtime with it."""
    program = os.path.join(folder, os.path.splitext(os.path.basename(source))[0] + ".exe")
    run("x86_64-w64-mingw32-g++-posix", "-std=c++20", "-O2", "-DUNICODE", "-D_UNICODE",
        "-static", "-static-libgcc", "-static-libstdc++", source, "-o", program, *flags)
    return program


def recorded_rows(fixtures):
    """How many socket rows the recorded netstat output lists."""
    with open(os.path.join(fixtures, "netstat.recorded"), encoding="utf-8", errors="replace") as f:
        return sum(1 for line in f if line.split()[:1] in (["TCP"], ["UDP"]))


class HeldSockets:
    """`count` sockets held open by a Windows program for as long as it is in use."""

    def __init__(self, holder, count):
        self.holder = holder
        self.count = count

    def __enter__(self):
        self.process = subprocess.Popen(["wine", self.holder, str(self.count)],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        if self.process.stdout.readline().strip() != "ready":
            sys.exit("the socket holder could not open its sockets")
        return self

    def __exit__(self, *_):
        self.process.stdin.close()
        self.process.wait(timeout=60)


class RecordedCommands:
    """The recorded stand-ins in place of Wine's netstat.exe and tasklist.exe while in use."""

    def __init__(self, recorded_command, fixtures, keep):
        self.recorded_command = recorded_command
        self.fixtures = fixtures
        self.system32 = system_folder()
        self.keep = keep

    def __enter__(self):
        for command in COMMANDS:
            program = os.path.join(self.system32, f"{command}.exe")
            shutil.copyfile(program, os.path.join(self.keep, f"{command}.exe"))
            shutil.copyfile(self.recorded_command, program)
            shutil.copyfile(os.path.join(self.fixtures, f"{command}.recorded"),
                            os.path.join(self.system32, f"{command}.recorded"))
            run("wine", "reg", "add", OVERRIDES_KEY, "/v", f"{command}.exe", "/t", "REG_SZ",
                "/d", "native", "/f")
        return self

    def __exit__(self, *_):
        for command in COMMANDS:
            shutil.copyfile(os.path.join(self.keep, f"{command}.exe"),
                            os.path.join(self.system32, f"{command}.exe"))
            os.remove(os.path.join(self.system32, f"{command}.recorded"))
            subprocess.run(["wine", "reg", "delete", OVERRIDES_KEY, "/v", f"{command}.exe", "/f"],
                           capture_output=True)


def median_scan(scan_tool, source, repeat):
    """The rows of the last scan, and each stage's median in milliseconds, in order."""
    done = run("wine", scan_tool, "--source", source, "--repeat", str(repeat))
    stages = {}
    for line in done.stderr.splitlines():
        matched = STAGE_LINE.match(line)
        if matched:
            stages[matched.group(1)] = float(matched.group(2))
    if not stages:
        sys.exit(f"no stage times from --source {source}:\n{done.stderr}")
    return done.stdout, stages


def whole_scan(stages):
    return stages["whole scan"]


def describe(source, rows, stages):
    parts = ", ".join(f"{name} {ms:.3f}" for name, ms in stages.items() if name != "whole scan")
    count = len(rows.splitlines())
    print(f"  {source:<9} {whole_scan(stages):9.3f} ms  ({count} rows; {parts} ms)")


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--scan-tool", default=os.path.join(ROOT, "build", "mingw", "bin",
                                                            "velkin-scan.exe"))
    parser.add_argument("--recorded-command", default=None,
                        help="the stand-in program (default: built from its source)")
    parser.add_argument("--fixtures", default=os.path.join(PRODUCT_TESTS, "fixtures"))
    parser.add_argument("--repeat", type=int, default=21)
    args = parser.parse_args()
    if "WINEPREFIX" not in os.environ:
        sys.exit("run it in the tests' Wine session: scripts/wine-tests.sh build/mingw --exec ...")

    with tempfile.TemporaryDirectory() as scratch:
        recorded_command = args.recorded_command or build_program(
            os.path.join(PRODUCT_TESTS, "recorded_command.cpp"), scratch, "-municode")
        holder = build_program(os.path.join(HERE, "socket_holder.cpp"), scratch, "-lws2_32")
        with HeldSockets(holder, recorded_rows(args.fixtures)):
            native_rows, native = median_scan(args.scan_tool, "native", args.repeat)
        with RecordedCommands(recorded_command, args.fixtures, scratch):
            command_rows, commands = median_scan(args.scan_tool, "commands", args.repeat)
    # The recording names its processes; a scan without them did not read the stand-ins.
    if "postgres.exe" not in command_rows:
        sys.exit("the command source did not list the recorded rows:\n" + command_rows)

    native_ms, commands_ms = whole_scan(native), whole_scan(commands)
    print(f"Median scan of {args.repeat} under Wine:")
    describe("native", native_rows, native)
    describe("commands", command_rows, commands)
    print(f"  native / commands = {native_ms / commands_ms:.3f}"
          f"  (the command source takes {commands_ms / native_ms:.1f}x as long)")


if __name__ == "__main__":
    main()
