#!/usr/bin/env python3
"""velkin-scan --free and --close on this machine's real processes and connections.

  free          a child of this test listens on a port: --free PORT --yes ends it (SIGTERM) and
                says the port is free; exit code 0
  stubborn      a child that ignores SIGTERM: --free says it still runs (exit code 1), and
                --force ends it at once (exit code 0)
  own           this test listens itself: it runs velkin-scan, so it is kept, the port is said
                to stay open and nothing is ended; exit code 1
  no terminal   --free without --yes on a pipe asks for --yes and ends nothing; exit code 2
  hidden        as nobody, a port of root's process: it cannot be seen, and the command that
                frees it is named; exit code 1 (needs root to become nobody)
  close         as root, a connection of this test: its own socket reads the abort, the other
                end the reset, and this test lives on; exit code 0 (needs root)
  close refused as nobody: the missing right is named, the connection is as it was; exit code 1
                (needs root to become nobody)
  close gone    a connection that is not there: nothing is closed; exit code 1

Usage: connection_commands_test.py VELKIN_SCAN
"""
import errno
import os
import signal
import socket
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tool_cases import check, run, run_cases  # noqa: E402

LISTENER = """
import signal, socket, sys, time
if sys.argv[1] == "stubborn":
    signal.signal(signal.SIGTERM, signal.SIG_IGN)
server = socket.socket()
server.bind(("127.0.0.1", 0))
server.listen()
print(server.getsockname()[1], flush=True)
time.sleep(600)
"""


class Listener:
    """A child process of this test that listens on a port of the kernel's choice."""

    def __init__(self, kind="plain"):
        self.process = subprocess.Popen([sys.executable, "-c", LISTENER, kind],
                                        stdout=subprocess.PIPE, text=True)
        self.port = int(self.process.stdout.readline())

    def __enter__(self):
        return self

    def __exit__(self, *_):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()
        self.process.stdout.close()


def connection():
    listener = socket.socket()
    listener.bind(("127.0.0.1", 0))
    listener.listen()
    client = socket.create_connection(listener.getsockname())
    accepted, _ = listener.accept()
    return listener, client, accepted


def read_error(sock):
    sock.setblocking(False)
    try:
        sock.recv(1)
    except OSError as error:
        return error.errno
    return 0


def case_free(tool):
    with Listener() as child:
        code, out, errors = run(tool, "--free", str(child.port), "--yes")
        check(code == 0, f"exit code {code}: {out} {errors}")
        check(child.process.wait(timeout=10) == -signal.SIGTERM, "the child was not asked to end")
        check(f"Ended python3 ({child.process.pid})" in out or
              f"({child.process.pid})" in out, out)
        check(f"Port {child.port} is free now." in out, out)
    return f"port {child.port} freed"


def case_stubborn(tool):
    with Listener("stubborn") as child:
        started = time.monotonic()
        code, out, _ = run(tool, "--free", str(child.port), "--yes")
        check(code == 1 and "is still running: --force ends it at once." in out, f"{code} {out}")
        check(time.monotonic() - started >= 2.5, "it did not wait for the process to end")
        check(child.process.poll() is None, "a process that ignores SIGTERM ended")
        code, out, _ = run(tool, "--free", str(child.port), "--yes", "--force")
        check(code == 0, f"--force: exit code {code}: {out}")
        check(child.process.wait(timeout=10) == -signal.SIGKILL, "--force did not kill it")
    return "still running said, then ended with --force"


def case_own(tool):
    with socket.socket() as server:
        server.bind(("127.0.0.1", 0))
        server.listen()
        port = server.getsockname()[1]
        code, out, _ = run(tool, "--free", str(port), "--yes")
    check(code == 1, f"exit code {code}: {out}")
    check(f"({os.getpid()})" in out and f"cannot be ended and keeps port {port} open." in out, out)
    return "the program that runs velkin-scan is kept"


def case_no_terminal(tool):
    with Listener() as child:
        code, _, errors = run(tool, "--free", str(child.port), stdin=subprocess.PIPE)
        check(code == 2 and "add --yes" in errors, f"{code} {errors}")
        check(child.process.poll() is None, "it ended a process without asking")
    return "asks for --yes, ends nothing"


def case_hidden(tool):
    with Listener() as child:
        code, out, _ = run(tool, "--free", str(child.port), "--yes", user="nobody")
        check(code == 1, f"exit code {code}: {out}")
        check(f"sudo velkin-scan --free {child.port}" in out and "not visible to you" in out, out)
        check(child.process.poll() is None, "root's process was ended by nobody")
    return "root's process is not visible to nobody, and the command is named"


def case_close(tool):
    listener, client, accepted = connection()
    with listener, client, accepted:
        local = "%s:%d" % client.getsockname()
        remote = "%s:%d" % client.getpeername()
        code, out, errors = run(tool, "--close", local, remote)
        check(code == 0, f"exit code {code}: {out} {errors}")
        check(out == f"Closed the connection {local} \u2192 {remote}.\n", out)
        check(read_error(client) == errno.ECONNABORTED, "its own socket did not read the abort")
        check(read_error(accepted) == errno.ECONNRESET, "the other end did not read the reset")
        code, out, _ = run(tool, "--close", local, remote)
        check(code == 1 and "There is no connection" in out, f"again: {code} {out}")
    return f"{local} \u2192 {remote} closed, then not there"


def case_close_refused(tool):
    listener, client, accepted = connection()
    with listener, client, accepted:
        local = "%s:%d" % client.getsockname()
        remote = "%s:%d" % client.getpeername()
        code, out, _ = run(tool, "--close", local, remote, user="nobody")
        check(code == 1, f"exit code {code}: {out}")
        check("CAP_NET_ADMIN" in out and f"sudo velkin-scan --close {local} {remote}" in out, out)
        check(read_error(client) == errno.EAGAIN, "the connection was closed all the same")
    return "the missing right is named"


def case_close_gone(tool):
    code, out, _ = run(tool, "--close", "127.0.0.1:1", "127.0.0.1:2")
    check(code == 1 and "There is no connection 127.0.0.1:1 \u2192 127.0.0.1:2." in out,
          f"{code} {out}")
    return "nothing closed"


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    tool = os.path.abspath(sys.argv[1])
    root = os.geteuid() == 0
    cases = [("free", case_free, False), ("stubborn", case_stubborn, False),
             ("own", case_own, False), ("no terminal", case_no_terminal, False),
             ("hidden", case_hidden, True), ("close", case_close, True),
             ("close refused", case_close_refused, True), ("close gone", case_close_gone, False)]
    return run_cases(tool, root, cases)


if __name__ == "__main__":
    sys.exit(main())
