#!/usr/bin/env python3
"""Figures of the real program under Xvfb: process start to first frame, and resident memory.

- start to first frame: the host shows its window at the engine's first frame, so the time from
  starting `velkin` to its window being mapped is that figure (median of several starts);
- resident memory (VmRSS, VmHWM) once the list shows this machine's sockets plus N listening
  loopback sockets that this script opens itself (default 10,000).

Usage: window_figures.py PATH/TO/velkin [--starts 7] [--sockets 10000]
Figures only: nothing here passes or fails.
"""

import argparse
import os
import resource
import shutil
import socket
import statistics
import subprocess
import tempfile
import time


def start_display():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
        pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        return server, ":" + pipe.readline().strip()


def visible_window(env):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Velkin$"], env=env,
                           capture_output=True, text=True).stdout.split()
    return int(found[0]) if found else None


def start(program, env):
    began = time.perf_counter()
    process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    while visible_window(env) is None:
        if process.poll() is not None:
            raise SystemExit(f"velkin ended with {process.returncode}")
        time.sleep(0.002)
    return process, time.perf_counter() - began


def memory_of(pid):
    values = {}
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            key, _, value = line.partition(":")
            if key in ("VmRSS", "VmHWM"):
                values[key] = int(value.split()[0]) / 1024
    return values


def open_listeners(count):
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (min(hard, max(soft, count + 256)), hard))
    listeners = []
    for _ in range(count):
        listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        listener.bind(("127.0.0.1", 0))
        listener.listen(1)
        listeners.append(listener)
    return listeners


def stop(process):
    process.terminate()
    try:
        process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--starts", type=int, default=7)
    parser.add_argument("--sockets", type=int, default=10_000)
    parser.add_argument("--settle", type=float, default=8.0,
                        help="seconds to let the first scan and the list finish")
    arguments = parser.parse_args()
    program = os.path.abspath(arguments.program)

    server, display = start_display()
    data_dir = tempfile.mkdtemp(prefix="velkin-figures-")
    env = dict(os.environ, DISPLAY=display, ORVANE_DATA_DIR=data_dir, QT_QPA_PLATFORM="xcb")
    try:
        times = []
        for _ in range(arguments.starts):
            process, elapsed = start(program, env)
            times.append(elapsed * 1000)
            stop(process)
        print(f"start to first frame: median {statistics.median(times):.0f} ms "
              f"(min {min(times):.0f}, max {max(times):.0f}, {len(times)} starts)")

        process, _ = start(program, env)
        time.sleep(arguments.settle)
        base = memory_of(process.pid)
        stop(process)
        print(f"resident memory, this machine's sockets only: {base['VmRSS']:.1f} MiB "
              f"(peak {base['VmHWM']:.1f} MiB)")

        listeners = open_listeners(arguments.sockets)
        try:
            process, _ = start(program, env)
            time.sleep(arguments.settle)
            loaded = memory_of(process.pid)
            stop(process)
        finally:
            for listener in listeners:
                listener.close()
        print(f"resident memory with {arguments.sockets} more listening sockets: "
              f"{loaded['VmRSS']:.1f} MiB (peak {loaded['VmHWM']:.1f} MiB)")
    finally:
        server.terminate()
        server.wait()
        shutil.rmtree(data_dir, ignore_errors=True)


if __name__ == "__main__":
    main()
