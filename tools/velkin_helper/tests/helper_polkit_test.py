#!/usr/bin/env python3
"""velkin-helper run for real: as root with good and bad requests, then through polkit's pkexec
for another user, as the window runs it.

  good requests  as root: "owners" names this test's listener and its process; "close" resets a
                 connection of this test's (its own socket reads the reset, this test lives on);
                 "end" ends a child of this test by its PID and start, and a wrong start ends
                 nothing
  bad requests   as root: every malformed request, a path, a shell's words, PID 1 and this
                 test itself are refused with exit code 2 and a refusal, and nothing is done
  polkit         a system bus, polkitd and a rule of this test's own that lets the user nobody
                 use the helper's action without a password (the shipped policy with the
                 helper's path of this build): as nobody, the window's own code runs pkexec
                 with the helper and reads the owners of root's sockets and closes root's
                 connection; without the rule, pkexec finds no authentication agent and says
                 so. It needs root, pkexec, polkitd and dbus-daemon, and no system bus running
                 already (one that this test did not start is left alone): without them it is
                 skipped, saying why.

Usage: helper_polkit_test.py VELKIN_HELPER ELEVATION_PROBE POLICY
"""
import errno
import json
import os
import pwd
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

BUS_SOCKET = "/run/dbus/system_bus_socket"
POLKITD = "/usr/lib/polkit-1/polkitd"
PKEXEC = "/usr/bin/pkexec"
ACTIONS = "/usr/share/polkit-1/actions"
RULES = "/etc/polkit-1/rules.d"
# The test's copy of the action, so that it never stands in for an installed one.
TEST_ACTION = "com.orvane.velkin.administer.test"


class Failure(Exception):
    pass


class Skipped(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def run(command, user=None, timeout=60):
    kwargs = {}
    if user:
        entry = pwd.getpwnam(user)
        kwargs = dict(user=entry.pw_uid, group=entry.pw_gid, extra_groups=[], cwd="/")
    result = subprocess.run(command, capture_output=True, timeout=timeout, **kwargs)
    return result.returncode, result.stdout.decode("utf-8", "replace"), \
        result.stderr.decode("utf-8", "replace")


def helper(tool, *request):
    code, out, errors = run([tool, *request])
    answer = json.loads(out) if out.strip() else None
    return code, answer, errors


def connection():
    """A listener of this test and one connection to it: (listener, client, accepted)."""
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.bind(("127.0.0.1", 0))
    listener.listen()
    client = socket.create_connection(listener.getsockname())
    accepted, _ = listener.accept()
    return listener, client, accepted


def ends(sock):
    return "%s:%d" % sock.getsockname(), "%s:%d" % sock.getpeername()


def start_of(pid):
    with open(f"/proc/{pid}/stat") as stat:
        return stat.read().rsplit(")", 1)[1].split()[19]


def read_error(sock):
    sock.setblocking(False)
    try:
        sock.recv(1)
    except OSError as error:
        return error.errno
    return 0


def case_good_requests(tool):
    listener, client, accepted = connection()
    with listener, client, accepted:
        code, answer, errors = helper(tool, "owners")
        check(code == 0, f"owners: exit code {code}: {errors}")
        server = "%s:%d" % listener.getsockname()
        mine = [s for s in answer["owners"]
                if s["localAddress"] == server and s["foreignAddress"] == "0.0.0.0:0"]
        check(mine and mine[0]["holders"][0]["pid"] == os.getpid(), f"owners of {server}: {mine}")
        local, remote = ends(client)
        code, answer, errors = helper(tool, "close", local, remote)
        check(code == 0 and answer["outcome"] == "closed", f"close: {code} {answer} {errors}")
        check(read_error(client) == errno.ECONNABORTED, "the closed end does not read the abort")
        check(read_error(accepted) == errno.ECONNRESET, "the other end does not read the reset")
    sleeper = subprocess.Popen(["sleep", "600"])
    try:
        wrong = f"{sleeper.pid},{int(start_of(sleeper.pid)) + 1}"
        code, answer, _ = helper(tool, "end", "ask", wrong)
        check(code == 0 and answer["outcome"] == "replaced", f"a wrong start: {answer}")
        check(sleeper.poll() is None, "a process with another start was ended")
        code, answer, _ = helper(tool, "end", "ask", f"{sleeper.pid},{start_of(sleeper.pid)}")
        check(code == 0 and answer["outcome"] == "ended", f"end: {answer}")
        check(sleeper.wait(timeout=10) == -signal.SIGTERM, "the sleeper was not asked to end")
    finally:
        if sleeper.poll() is None:
            sleeper.kill()
            sleeper.wait()
    return "owners, close and end answered; the connection was reset, the child ended"


def case_bad_requests(tool):
    sleeper = subprocess.Popen(["sleep", "600"])
    listener, client, accepted = connection()
    try:
        pid = str(sleeper.pid)
        local, remote = ends(client)
        bad = [[], ["owners", "--all"], ["end", "ask", pid], ["end", "ask", f"{pid},x"],
               ["end", "force", f"{pid};kill {pid}"], ["end", "ask", f"/proc/{pid}"],
               ["end", "ask", "1," + start_of(1)], ["end", "ask", f"{os.getpid()},1"],
               ["close", local], ["close", local, "localhost:" + remote.split(":")[1]],
               ["close", f"$({local})", remote], ["close", local, remote, "extra"],
               ["sh", "-c", f"kill {pid}"], ["--help"]]
        for request in bad:
            code, out, errors = run([tool, *request])
            check(code == 2, f"{request}: exit code {code}")
            check("refused" in json.loads(out), f"{request}: {out}")
            check(errors.startswith("velkin-helper: "), f"{request}: {errors}")
        check(sleeper.poll() is None, "a refused request ended the process")
        check(read_error(client) == errno.EAGAIN, "a refused request closed the connection")
    finally:
        listener.close(), client.close(), accepted.close()
        sleeper.kill()
        sleeper.wait()
    return f"{len(bad)} bad requests refused, nothing done"


class PolkitSession:
    """A system bus and polkitd of this test's own, with the test's action and rule."""

    def __init__(self, tool, policy):
        for program in (PKEXEC, POLKITD):
            if not os.path.exists(program):
                raise Skipped(f"{program} is not installed")
        if not shutil.which("dbus-daemon"):
            raise Skipped("dbus-daemon is not installed")
        if not os.stat(PKEXEC).st_mode & 0o4000:
            raise Skipped(f"{PKEXEC} is not setuid")
        if os.path.exists(BUS_SOCKET):
            raise Skipped(f"a system bus runs already ({BUS_SOCKET}): it is left alone")
        self.folder = tempfile.mkdtemp(prefix="velkin-polkit-")
        self.processes = []
        self.files = []
        with open(policy) as source:
            text = source.read()
        check("<allow_active>auth_admin_keep</allow_active>" in text, "the policy's defaults")
        text = text.replace('"com.orvane.velkin.administer"', f'"{TEST_ACTION}"')
        # The helper of this build: pkexec picks the action whose program it runs.
        path_key = '<annotate key="org.freedesktop.policykit.exec.path">'
        start = text.index(path_key) + len(path_key)
        text = text[:start] + tool + text[text.index("</annotate>", start):]
        self.write(f"{ACTIONS}/{TEST_ACTION}.policy", text)
        self.rule = f"{RULES}/00-velkin-test-{os.getpid()}.rules"
        self.allow_nobody(True)
        config = os.path.join(self.folder, "bus.conf")
        with open(config, "w") as bus:
            bus.write(f"""<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path={BUS_SOCKET}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
""")
        os.makedirs(os.path.dirname(BUS_SOCKET), exist_ok=True)
        self.start(["dbus-daemon", "--nofork", "--config-file", config])
        self.wait_for(lambda: os.path.exists(BUS_SOCKET), "the system bus")
        self.start([POLKITD, "--no-debug"])
        self.wait_for(self.polkit_answers, "polkitd")

    def write(self, path, text):
        with open(path, "w") as file:
            file.write(text)
        self.files.append(path)

    def allow_nobody(self, allowed):
        if allowed:
            self.write(self.rule, f"""polkit.addRule(function(action, subject) {{
  if (action.id == "{TEST_ACTION}" && subject.user == "nobody") return polkit.Result.YES;
}});
""")
        elif os.path.exists(self.rule):
            os.remove(self.rule)
        # polkitd reads the rules again when their folder changes.
        time.sleep(1.5)

    def start(self, command):
        self.processes.append(subprocess.Popen(command, stdout=subprocess.DEVNULL,
                                               stderr=subprocess.DEVNULL))

    def wait_for(self, ready, what):
        for _ in range(100):
            if ready():
                return
            time.sleep(0.1)
        raise Failure(f"{what} did not start")

    def polkit_answers(self):
        code, out, _ = run(["pkaction", "--action-id", TEST_ACTION, "--verbose"], timeout=10)
        self.action = out
        return code == 0

    def close(self):
        for process in reversed(self.processes):
            process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        for path in self.files + [BUS_SOCKET]:
            if os.path.exists(path):
                os.remove(path)
        shutil.rmtree(self.folder, ignore_errors=True)


def probe(probe_tool, tool, *request):
    """The window's own run through pkexec, as nobody: (failure number, answer or words)."""
    code, out, errors = run([probe_tool, PKEXEC, tool, *request], user="nobody", timeout=120)
    check(code == 0, f"the probe failed: {code} {errors}")
    failure, _, rest = out.partition("\n")
    return int(failure), rest.strip()


def case_polkit(tool, probe_tool, policy):
    session = PolkitSession(tool, policy)
    try:
        check("implicit active:   auth_admin_keep" in session.action, session.action)
        listener, client, accepted = connection()
        with listener, client, accepted:
            failure, answer = probe(probe_tool, tool, "owners")
            check(failure == 0, f"owners through pkexec: failure {failure}: {answer}")
            server = "%s:%d" % listener.getsockname()
            owners = [s for s in json.loads(answer)["owners"] if s["localAddress"] == server]
            check(owners and owners[0]["holders"][0]["pid"] == os.getpid(),
                  f"root's listener {server} as the helper saw it: {owners}")
            local, remote = ends(client)
            failure, answer = probe(probe_tool, tool, "close", local, remote)
            check(failure == 0 and json.loads(answer)["outcome"] == "closed",
                  f"close through pkexec: {failure} {answer}")
            check(read_error(client) == errno.ECONNABORTED, "root's connection was not reset")
            # A request the helper does not take is its failure, in its words.
            failure, answer = probe(probe_tool, tool, "owners", "/etc/shadow")
            check(failure == 5 and answer.startswith("velkin-helper: "), f"{failure} {answer}")
        # Without the rule, polkit wants an administrator's password and has no agent to ask.
        session.allow_nobody(False)
        failure, answer = probe(probe_tool, tool, "owners")
        check(failure == 2, f"without the rule and an agent: failure {failure}: {answer}")
    finally:
        session.close()
    return "nobody read root's owners and closed root's connection through pkexec; " \
           "without the rule, no agent was said"


def main():
    if len(sys.argv) != 4:
        print(__doc__)
        return 2
    tool, probe_tool, policy = (os.path.abspath(argument) for argument in sys.argv[1:])
    if os.geteuid() != 0:
        print("skipped: the helper is run as root here, and polkit needs root to set up")
        return 0
    cases = [("good requests", lambda: case_good_requests(tool)),
             ("bad requests", lambda: case_bad_requests(tool)),
             ("polkit", lambda: case_polkit(tool, probe_tool, policy))]
    failed = 0
    for name, case in cases:
        try:
            print(f"{name}: {case()}", flush=True)
        except Skipped as skipped:
            print(f"{name}: skipped: {skipped}", flush=True)
        except Failure as failure:
            failed += 1
            print(f"{name}: FAILED: {failure}", flush=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
