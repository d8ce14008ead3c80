"""What the tests that run velkin-scan as a program share: the check, a run of the tool (as
another user, when asked), and the loop that runs the cases and says what came of each."""

import pwd
import subprocess


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def run(tool, *arguments, user=None, stdin=subprocess.DEVNULL):
    """The tool's exit code, standard output and standard error; as `user` from the root folder,
    which every user may enter."""
    kwargs = {}
    if user:
        entry = pwd.getpwnam(user)
        kwargs = dict(user=entry.pw_uid, group=entry.pw_gid, extra_groups=[], cwd="/")
    result = subprocess.run([tool, *arguments], capture_output=True, timeout=120, stdin=stdin,
                            **kwargs)
    return result.returncode, result.stdout.decode("utf-8"), result.stderr.decode("utf-8")


def run_cases(tool, is_root, cases):
    """Runs each (name, case, needs_root) of `cases` with the tool, one line each; 1 when any
    failed, else 0. A case that needs root is skipped without it."""
    failed = 0
    for name, case, needs_root in cases:
        if needs_root and not is_root:
            print(f"{name}: skipped, needs root")
            continue
        try:
            print(f"{name}: {case(tool)}", flush=True)
        except Failure as failure:
            failed += 1
            print(f"{name}: FAILED: {failure}", flush=True)
    return 1 if failed else 0
