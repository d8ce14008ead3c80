#!/usr/bin/env python3
"""velkin-scan --check on this machine's real sockets and settings, with its exit codes.

Each case runs the real tool and reads its text and its json:
  listener      a TCP listener of this test: TCP/IPv4 names this test's process and socket, the
                other protocols and families are free; exit code 1
  other user    the same listener, checked as another user (nobody): a socket whose process
                cannot be seen, and its user; exit code 1 (needs root to drop to that user)
  kept          a free port that this test adds to net.ipv4.ip_local_reserved_ports, restored
                after: free, and said to be kept out of automatic assignment; exit code 0
                (needs root)
  privileged    a free port below net.ipv4.ip_unprivileged_port_start, as another user: the
                bind is refused and the port needs root; exit code 1 (needs root)
  free          a free port: free in every protocol and family; exit code 0
  arguments     malformed command lines: exit code 2 with the usage

Usage: port_check_test.py VELKIN_SCAN
"""
import json
import os
import pwd
import socket
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tool_cases import Failure, check, run, run_cases  # noqa: E402

RESERVED = "/proc/sys/net/ipv4/ip_local_reserved_ports"
UNPRIVILEGED = "/proc/sys/net/ipv4/ip_unprivileged_port_start"


def checked(tool, port, user=None):
    """The text lines and the json of a check of `port`, and the exit code (the same for both)."""
    code, text, errors = run(tool, "--check", str(port), user=user)
    json_code, json_text, _ = run(tool, "--check", str(port), "--format", "json", user=user)
    check(code == json_code, f"exit codes {code} and {json_code} for text and json")
    check(code in (0, 1), f"exit code {code}: {errors}")
    report = json.loads(json_text)
    check(report["port"] == port, f"port {report['port']}")
    check(report["free"] == (code == 0), f"free is {report['free']} with exit code {code}")
    lines = text.splitlines()
    check(len(lines) == 4 and len(report["checks"]) == 4, f"not one line a family: {text}")
    for line, family in zip(lines, ("TCP IPv4", "TCP IPv6", "UDP IPv4", "UDP IPv6")):
        check(line.startswith(f"{family} :{port} \u2014 "), f"line {line!r}")
    return code, lines, report


def kinds(report, index):
    return [verdict["kind"] for verdict in report["checks"][index]["verdicts"]]


def free_port(kind=socket.SOCK_STREAM):
    """A port that nothing holds now, in TCP and UDP over IPv4 and IPv6 (the kernel's choice)."""
    for _ in range(50):
        with socket.socket(socket.AF_INET, kind) as probe:
            probe.bind(("0.0.0.0", 0))
            port = probe.getsockname()[1]
        taken = False
        for family, address in ((socket.AF_INET, "0.0.0.0"), (socket.AF_INET6, "::")):
            for other in (socket.SOCK_STREAM, socket.SOCK_DGRAM):
                with socket.socket(family, other) as attempt:
                    if family == socket.AF_INET6:
                        attempt.setsockopt(socket.IPPROTO_IPV6, socket.IPV6_V6ONLY, 1)
                    try:
                        attempt.bind((address, port))
                    except OSError:
                        taken = True
        if not taken:
            return port
    raise Failure("no free port found")


def case_listener(tool):
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as listener:
        listener.bind(("0.0.0.0", 0))
        listener.listen()
        port = listener.getsockname()[1]
        code, lines, report = checked(tool, port)
    check(code == 1, f"exit code {code} for a port in use")
    used = report["checks"][0]["verdicts"][0]
    check(used["kind"] == "usedByProcess", f"TCP/IPv4: {used}")
    check(used["pid"] == os.getpid(), f"pid {used['pid']}, this test is {os.getpid()}")
    check(used["sockets"][0]["localAddress"] == f"0.0.0.0:{port}", f"sockets {used['sockets']}")
    check(report["checks"][0]["bind"]["outcome"] == "inUse", f"bind {report['checks'][0]['bind']}")
    check(f"in use by " in lines[0] and f"({os.getpid()})" in lines[0], lines[0])
    for index in (1, 2, 3):
        check(report["checks"][index]["free"], f"family {index} is not free: {lines[index]}")
    return f"port {port}: {lines[0]}"


def case_other_user(tool):
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as listener:
        listener.bind(("127.0.0.1", 0))
        listener.listen()
        port = listener.getsockname()[1]
        code, lines, report = checked(tool, port, user="nobody")
    check(code == 1, f"exit code {code}")
    unseen = report["checks"][0]["verdicts"][0]
    check(unseen["kind"] == "usedNotVisible", f"TCP/IPv4: {unseen}")
    check(unseen["user"] == pwd.getpwuid(os.getuid()).pw_name, f"user {unseen['user']}")
    check("whose process cannot be seen (opened by root)" in lines[0], lines[0])
    return f"port {port} as nobody: {lines[0]}"


def case_kept(tool):
    with open(RESERVED, encoding="ascii") as file:
        before = file.read().strip()
    port = free_port()
    try:
        with open(RESERVED, "w", encoding="ascii") as file:
            file.write(f"{before},{port}" if before else str(port))
        code, lines, report = checked(tool, port)
    finally:
        with open(RESERVED, "w", encoding="ascii") as file:
            file.write(before if before else "\n")
    with open(RESERVED, encoding="ascii") as file:
        check(file.read().strip() == before, "ip_local_reserved_ports was not restored")
    check(code == 0, f"exit code {code} for a port kept from automatic assignment: {lines}")
    for index in range(4):
        check(kinds(report, index) == ["free", "keptFromAutomatic"], f"{index}: {lines[index]}")
    check("kept out of automatic assignment" in lines[0], lines[0])
    return f"port {port}: {lines[0]}"


def case_privileged(tool):
    with open(UNPRIVILEGED, encoding="ascii") as file:
        start = int(file.read())
    if start <= 1:
        return "skipped: every port is unprivileged here"
    port = start - 1
    code, lines, report = checked(tool, port, user="nobody")
    check(code == 1, f"exit code {code} below the unprivileged start")
    for index in range(4):
        check(kinds(report, index)[0] == "needsPrivilege", f"{index}: {lines[index]}")
        check(report["checks"][index]["verdicts"][0]["unprivilegedPortStart"] == start,
              report["checks"][index])
    outcomes = {c["bind"]["outcome"] for c in report["checks"]}
    check(outcomes <= {"refused", "inUse"} and "refused" in outcomes, f"binds {outcomes}")
    check("needs root" in lines[0], lines[0])
    return f"port {port} as nobody: {lines[0]}"


def case_free(tool):
    port = free_port()
    code, lines, report = checked(tool, port)
    check(code == 0, f"exit code {code} for a free port: {lines}")
    for index in range(4):
        check(kinds(report, index)[0] == "free", f"{index}: {lines[index]}")
        check(report["checks"][index]["bind"] == {"outcome": "free", "code": None, "text": None},
              report["checks"][index]["bind"])
    only_udp = run(tool, "--check", str(port), "--protocol", "udp")
    check(only_udp[0] == 0 and len(only_udp[1].splitlines()) == 2 and
          only_udp[1].startswith("UDP IPv4"), f"--protocol udp: {only_udp[1]}")
    return f"port {port}: {lines[0]}"


def case_arguments(tool):
    for arguments in (["--check"], ["--check", "0"], ["--check", "65536"], ["--check", "80x"],
                      ["--check", "-1"], ["--check", "80", "--protocol", "sctp"],
                      ["--check", "80", "--format", "csv"], ["--check", "80", "--watch"]):
        code, out, errors = run(tool, *arguments)
        check(code == 2, f"{arguments}: exit code {code}")
        check(out == "" and "usage: velkin-scan --check PORT" in errors, f"{arguments}: {errors}")
    return "malformed command lines end with exit code 2 and the usage"


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    tool = os.path.abspath(sys.argv[1])
    root = os.geteuid() == 0
    cases = [("listener", case_listener, False), ("other user", case_other_user, True),
             ("kept", case_kept, True), ("privileged", case_privileged, True),
             ("free", case_free, False), ("arguments", case_arguments, False)]
    return run_cases(tool, root, cases)


if __name__ == "__main__":
    sys.exit(main())
