#!/usr/bin/env python3
"""velkin-scan's formats, read back with Python's own csv and json modules.

A child process with an awkward name (a comma, quotes, a line break, non-ASCII letters) and an
awkward command line holds a listener, which a second child shares; csv and json must give back
the first one's name, path and command line exactly, both holders, and agree with each other.
Another one's name is not UTF-8 and carries markup, an escape sequence and a right-to-left
override: csv and json stay UTF-8 (U+FFFD for the bad bytes) and keep the rest exactly. The text
format and --watch print one line per row whatever the names, with their controls spelled out.

Usage: scan_formats_test.py VELKIN_SCAN
"""
import csv
import datetime
import io
import json
import os
import pwd
import queue
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time

KEYS = ["protocol", "localAddress", "foreignAddress", "port", "state", "ipv6Only", "pid",
        "holders", "processName", "path", "commandLine", "user", "description", "services",
        "startTime", "portName", "netns", "container", "bytesSent", "bytesReceived"]


def scan(tool, form):
    result = subprocess.run([tool, "--format", form], capture_output=True, timeout=60)
    if result.returncode != 0:
        sys.exit(f"velkin-scan --format {form} failed: {result.stderr.decode(errors='replace')}")
    return result.stdout.decode("utf-8")


# A line of the text format and of --watch: one socket, by its protocol, addresses and state, and
# its owner; "+ " or "- " before it.
LINE = re.compile(r"^([+-] )?(TCP|UDP) \S+:\d+ \S+( [A-Z_0-9]+)? \u2014 ")


def hold_listener(program, *arguments):
    """Starts `program` holding a listening socket of its own; the child and the port."""
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.bind(("127.0.0.1", 0))
    listener.listen(4)
    port = listener.getsockname()[1]
    child = subprocess.Popen([program, "-c", "read line", *arguments], stdin=subprocess.PIPE,
                             pass_fds=(listener.fileno(),))
    listener.close()  # the child holds it alone
    return child, port


def hold_shared_listener(program, *arguments):
    """Starts `program` holding a listening socket that a shell started after it shares; the
    program, the shell and the port."""
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.bind(("127.0.0.1", 0))
    listener.listen(4)
    port = listener.getsockname()[1]
    child = subprocess.Popen([program, "-c", "read line", *arguments], stdin=subprocess.PIPE,
                             pass_fds=(listener.fileno(),))
    sharer = subprocess.Popen(["/bin/sh", "-c", "read line"], stdin=subprocess.PIPE,
                              pass_fds=(listener.fileno(),))
    listener.close()  # the children hold it alone
    return child, sharer, port


def end(child):
    child.stdin.close()
    child.wait(timeout=10)


def wait_for_row(tool, port, has):
    deadline = time.monotonic() + 10
    while True:
        rows = json.loads(scan(tool, "json"))
        row = row_of(rows, port)
        if row and has(row):
            return rows, row
        if time.monotonic() > deadline:
            sys.exit(f"the child's listener on {port} never showed in full: {row}")
        time.sleep(0.05)


def check_text(tool, expected_lines, failures):
    """--format text: every line is one row's line, and the given ones are there."""
    text = scan(tool, "text")
    lines = text.split("\n")
    if lines[-1] != "":
        failures.append("text: the output does not end with a line break")
    for line in lines[:-1]:
        if not LINE.match(line):
            failures.append(f"text: a line that is no row: {line!r}")
    for line in expected_lines:
        if line not in lines:
            failures.append(f"text: {line!r} missing")


def check_sockets_of_one_port(tool, failures):
    """Text: an IPv4 and an IPv6 listener of one port, and a connection to one of them, held by
    one process, are four lines, each naming its own socket."""
    v4 = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    v4.bind(("127.0.0.1", 0))
    v4.listen(4)
    port = v4.getsockname()[1]
    v6 = socket.socket(socket.AF_INET6, socket.SOCK_STREAM)
    try:
        v6.bind(("::1", port))
    except OSError:
        v4.close()
        v6.close()
        return  # no IPv6 loopback here
    v6.listen(4)
    client = socket.create_connection(("127.0.0.1", port))
    accepted, _ = v4.accept()
    held = [v4, v6, client, accepted]
    child = subprocess.Popen(["/bin/sh", "-c", "read line"], stdin=subprocess.PIPE,
                             pass_fds=[s.fileno() for s in held])
    client_port = client.getsockname()[1]
    for s in held:
        s.close()
    try:
        owner = f"\u2014 sh ({child.pid})"
        check_text(tool, [
            f"TCP 127.0.0.1:{port} 0.0.0.0:0 LISTENING {owner}",
            f"TCP [::1]:{port} [::]:0 LISTENING {owner}",
            f"TCP 127.0.0.1:{port} 127.0.0.1:{client_port} ESTABLISHED {owner}",
            f"TCP 127.0.0.1:{client_port} 127.0.0.1:{port} ESTABLISHED {owner}",
        ], failures)
    finally:
        end(child)


def check_watch(tool, program, escaped_name, failures):
    """--watch: a listener that opens and closes while it runs is one "+ " and one "- " line."""
    watch = subprocess.Popen([tool, "--watch", "--interval", "100"], stdout=subprocess.PIPE)
    lines = queue.Queue()
    threading.Thread(target=lambda: [lines.put(raw) for raw in watch.stdout], daemon=True).start()
    child = None
    seen = []

    def wait_for(wanted):
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            try:
                raw = lines.get(timeout=0.2)
            except queue.Empty:
                continue
            line = raw.decode("utf-8").rstrip("\n")
            seen.append(line)
            if not LINE.match(line):
                failures.append(f"watch: a line that is no row: {line!r}")
            if line == wanted:
                return
        failures.append(f"watch: {wanted!r} never came")

    try:
        time.sleep(0.5)  # the first list
        child, port = hold_listener(program)
        shown = f"TCP 127.0.0.1:{port} 0.0.0.0:0 LISTENING \u2014 {escaped_name} ({child.pid})"
        wait_for("+ " + shown)
        end(child)
        child = None
        wait_for("- " + shown)
    finally:
        if child is not None:
            end(child)
        watch.terminate()
        watch.wait(timeout=10)


def row_of(rows, port):
    found = [r for r in rows if r["protocol"] == "TCP" and str(r["port"]) == str(port)
             and r["state"] == "LISTENING"]
    return found[0] if len(found) == 1 else None


def check_traffic(tool, failures):
    """bytesSent and bytesReceived: at least what a connection of this test carried each way, the
    same in csv; null for its listener and for UDP sockets, which keep no counts."""
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.bind(("127.0.0.1", 0))
    listener.listen(4)
    client = socket.create_connection(listener.getsockname())
    accepted, _ = listener.accept()
    with listener, client, accepted:
        up, down = 200_000, 30_000
        sender = threading.Thread(target=client.sendall, args=(b"u" * up,))
        sender.start()
        got = 0
        while got < up:
            got += len(accepted.recv(65536))
        sender.join()
        accepted.sendall(b"d" * down)
        got = 0
        while got < down:
            got += len(client.recv(65536))
        time.sleep(0.05)  # the last bytes acknowledged
        local = "%s:%d" % client.getsockname()
        server = "%s:%d" % listener.getsockname()
        rows = json.loads(scan(tool, "json"))
        mine = [r for r in rows if r["localAddress"] == local and r["foreignAddress"] == server]
        if len(mine) != 1 or not (mine[0]["bytesSent"] or 0) >= up or \
                not (mine[0]["bytesReceived"] or 0) >= down:
            failures.append(f"traffic of {local} → {server}: {mine}")
        heard = [r for r in rows if r["localAddress"] == server and r["state"] == "LISTENING"]
        if not heard or heard[0]["bytesSent"] is not None:
            failures.append(f"a listener with byte counts: {heard}")
        if any(r["bytesSent"] is not None for r in rows if r["protocol"] == "UDP"):
            failures.append("a UDP socket with byte counts")
        csv_rows = [r for r in csv.DictReader(io.StringIO(scan(tool, "csv"), newline=""))
                    if r["localAddress"] == local and r["foreignAddress"] == server]
        if not csv_rows or int(csv_rows[0]["bytesSent"] or 0) < up:
            failures.append(f"csv traffic of {local}: {csv_rows}")


def as_csv_text(value):
    """What a json value becomes in a csv field."""
    if value is None:
        return ""
    if isinstance(value, bool):
        return "true" if value else "false"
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
        # Not UTF-8, markup, an escape sequence that clears a terminal's line, and an override
        # that would show "gpj.exe" as "exe.jpg".
        bad_name = b"bad\xff\xfe<b>\x1b[2K\xe2\x80\xaegpj.exe"
        bad_program = os.path.join(os.fsencode(folder), bad_name)
        shutil.copy(os.path.realpath("/bin/sh"), bad_program)
        marker = 'mark, "quoted"\nline \u00fcn\u00ef \u6f22'
        child, sharer, port = hold_shared_listener(program, marker)
        bad_child, bad_port = hold_listener(bad_program)
        try:
            rows, row = wait_for_row(
                tool, port, lambda r: r["commandLine"] and marker in r["commandLine"])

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

            # The window's search on the command line: the listener's port as a term, every row
            # of that port and no other.
            searched = subprocess.run([tool, "--format", "json", "--search", f"port:{port}"],
                                      capture_output=True, timeout=60)
            found = json.loads(searched.stdout.decode("utf-8")) if searched.returncode == 0 else []
            if not found or any(r["port"] != port for r in found):
                failures.append(f"--search port:{port} gave {found!r}")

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

            # A name that is not UTF-8: both formats give U+FFFD for the bad bytes (scan() reads
            # them as strict UTF-8) and everything else exactly.
            shown_name = "bad\ufffd\ufffd<b>\x1b[2K\u202egpj.exe"
            _, bad_row = wait_for_row(tool, bad_port, lambda r: r["path"])
            bad_csv = row_of(list(csv.DictReader(io.StringIO(scan(tool, "csv"), newline=""))),
                             bad_port)
            for form, found in (("json", bad_row), ("csv", bad_csv)):
                if not found or found["processName"] != shown_name:
                    failures.append(f"{form}: the name {found and found['processName']!r}, "
                                    f"expected {shown_name!r}")
                elif found["path"] != os.path.join(folder, shown_name):
                    failures.append(f"{form}: the path {found['path']!r}")

            # Text: one line per row, the controls spelled out.
            escaped_name = 'odd, "n\u00e4\\nme\u20ac'
            check_text(tool, [
                f"TCP 127.0.0.1:{port} 0.0.0.0:0 LISTENING \u2014 {escaped_name} ({child.pid})",
                f"TCP 127.0.0.1:{bad_port} 0.0.0.0:0 LISTENING \u2014 "
                f"bad\ufffd\ufffd<b>\\x1b[2K\\u202egpj.exe ({bad_child.pid})",
            ], failures)
            check_watch(tool, program, escaped_name, failures)
            check_sockets_of_one_port(tool, failures)
            check_traffic(tool, failures)
        finally:
            end(child)
            end(sharer)
            end(bad_child)
    for failure in failures:
        print("FAIL:", failure)
    print("ok" if not failures else f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
