#!/usr/bin/env python3
"""velkin-scan --format csv and json, read back with Python's own csv and json modules.

A child process with an awkward name (a comma, quotes, a line break, non-ASCII letters) and an
awkward command line holds a listener, which a second child shares; both formats must give back
the first one's name, path and command line exactly, both holders, and agree with each other.

Usage: scan_formats_test.py VELKIN_SCAN
"""
import csv
import datetime
import io
import json
import os
import pwd
import shutil
import socket
import subprocess
import sys
import tempfile
import time

KEYS = ["protocol", "localAddress", "foreignAddress", "port", "state", "pid", "holders",
        "processName", "path", "commandLine", "user", "description", "services", "startTime"]


def scan(tool, form):
    result = subprocess.run([tool, "--format", form], capture_output=True, timeout=60)
    if result.returncode != 0:
        sys.exit(f"velkin-scan --format {form} failed: {result.stderr.decode(errors='replace')}")
    return result.stdout.decode("utf-8")


def row_of(rows, port):
    found = [r for r in rows if r["protocol"] == "TCP" and str(r["port"]) == str(port)
             and r["state"] == "LISTENING"]
    return found[0] if len(found) == 1 else None


def as_csv_text(value):
    """What a json value becomes in a csv field."""
    if value is None:
        return ""
    if isinstance(value, list):
        return ";".join(str(item) for item in value)
    return str(value)


def main():
    tool = sys.argv[1]
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        name = 'odd, "n\u00e4\nme\u20ac'
        program = os.path.join(folder, name)
        shutil.copy(os.path.realpath("/bin/sh"), program)
        marker = 'mark, "quoted"\nline \u00fcn\u00ef \u6f22'
        listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        listener.bind(("127.0.0.1", 0))
        listener.listen(4)
        port = listener.getsockname()[1]
        child = subprocess.Popen([program, "-c", "read line", marker], stdin=subprocess.PIPE,
                                 pass_fds=(listener.fileno(),))
        sharer = subprocess.Popen(["/bin/sh", "-c", "read line"], stdin=subprocess.PIPE,
                                  pass_fds=(listener.fileno(),))
        listener.close()  # the children hold it alone
        try:
            deadline = time.monotonic() + 10
            while True:
                rows = json.loads(scan(tool, "json"))
                row = row_of(rows, port)
                if row and row["commandLine"] and marker in row["commandLine"]:
                    break
                if time.monotonic() > deadline:
                    sys.exit(f"the child's listener never showed its command line: {row}")
                time.sleep(0.05)

            expected = {
                "pid": child.pid,  # the older of the two
                "holders": [child.pid, sharer.pid],
                "processName": name,
                "path": program,
                "commandLine": f"{program} -c read line {marker}",
                "user": pwd.getpwuid(os.geteuid()).pw_name,
            }
            for key, value in expected.items():
                if row[key] != value:
                    failures.append(f"json {key}: {row[key]!r}, expected {value!r}")
            if list(row.keys()) != KEYS:
                failures.append(f"json keys: {list(row.keys())}")
            started = datetime.datetime.fromisoformat(row["startTime"].replace("Z", "+00:00"))
            age = datetime.datetime.now(datetime.timezone.utc) - started
            if not datetime.timedelta(seconds=-2) <= age <= datetime.timedelta(seconds=60):
                failures.append(f"start time {row['startTime']} is not about now")
            if any(r["pid"] == 0 for r in rows if r["processName"] is None):
                failures.append("a row without a process says pid 0 instead of null")

            reader = csv.DictReader(io.StringIO(scan(tool, "csv"), newline=""))
            if reader.fieldnames != KEYS:
                failures.append(f"csv header: {reader.fieldnames}")
            csv_row = row_of(list(reader), port)
            if csv_row is None:
                failures.append("csv: the listener's row is missing")
            else:
                for key in KEYS:
                    if csv_row[key] != as_csv_text(row[key]):
                        failures.append(f"csv {key}: {csv_row[key]!r}, json {row[key]!r}")
        finally:
            for process in (child, sharer):
                process.stdin.close()
                process.wait(timeout=10)
    for failure in failures:
        print("FAIL:", failure)
    print("ok" if not failures else f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
