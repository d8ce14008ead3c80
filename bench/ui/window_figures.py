#!/usr/bin/python3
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
import select
import shutil
import socket
import statistics
import subprocess
import tempfile
import time

import Xlib.display
import Xlib.error
import Xlib.Xatom
from Xlib import X


def start_display():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
        pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        return server, ":" + pipe.readline().strip()


class WindowWatch:
    """Waits for the window titled Velkin to be mapped, through one X connection of this script's
    own held for the whole run: the server reports each top-level window's creation, mapping and
    title changes as events, so no poll opens a connection while the program opens its own."""

    TITLE = "Velkin"

    def __init__(self, display_name):
        self.display = Xlib.display.Display(display_name)
        self.root = self.display.screen().root
        self.names = (self.display.intern_atom("_NET_WM_NAME"), Xlib.Xatom.WM_NAME)
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.display.sync()

    def close(self):
        self.display.close()

    def titled(self, window):
        for atom in self.names:
            try:
                value = window.get_full_property(atom, X.AnyPropertyType)
            except Xlib.error.XError:  # the window has gone
                return False
            if value is not None:
                title = value.value
                return (title.decode("utf-8", "replace") if isinstance(title, bytes)
                        else str(title)) == self.TITLE
        return False

    def forget(self):
        """Drops what was reported so far (the windows of an earlier start)."""
        self.display.sync()
        while self.display.pending_events():
            self.display.next_event()

    def wait_for_window(self, process):
        """Returns once a top-level window titled Velkin is mapped; ends the script when the
        process ends first."""
        mapped = set()
        while True:
            while self.display.pending_events():
                event = self.display.next_event()
                if event.type == X.CreateNotify:
                    # Its title may be set after it is mapped. A window that has gone by then
                    # answers with an error, which is of no interest.
                    event.window.change_attributes(event_mask=X.PropertyChangeMask,
                                                   onerror=Xlib.error.CatchError())
                elif event.type == X.MapNotify:
                    mapped.add(event.window.id)
                    if self.titled(event.window):
                        return
                elif event.type == X.UnmapNotify or event.type == X.DestroyNotify:
                    mapped.discard(event.window.id)
                elif (event.type == X.PropertyNotify and event.window.id in mapped
                      and event.atom in self.names and self.titled(event.window)):
                    return
            if process.poll() is not None:
                raise SystemExit(f"velkin ended with {process.returncode}")
            select.select([self.display], [], [], 0.05)


def start(program, env, watch):
    watch.forget()
    began = time.perf_counter()
    process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    watch.wait_for_window(process)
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
    watch = None
    try:
        watch = WindowWatch(display)
        times = []
        for _ in range(arguments.starts):
            process, elapsed = start(program, env, watch)
            times.append(elapsed * 1000)
            stop(process)
        print(f"start to first frame: median {statistics.median(times):.0f} ms "
              f"(min {min(times):.0f}, max {max(times):.0f}, {len(times)} starts)")

        process, _ = start(program, env, watch)
        time.sleep(arguments.settle)
        base = memory_of(process.pid)
        stop(process)
        print(f"resident memory, this machine's sockets only: {base['VmRSS']:.1f} MiB "
              f"(peak {base['VmHWM']:.1f} MiB)")

        listeners = open_listeners(arguments.sockets)
        try:
            process, _ = start(program, env, watch)
            time.sleep(arguments.settle)
            loaded = memory_of(process.pid)
            stop(process)
        finally:
            for listener in listeners:
                listener.close()
        print(f"resident memory with {arguments.sockets} more listening sockets: "
              f"{loaded['VmRSS']:.1f} MiB (peak {loaded['VmHWM']:.1f} MiB)")
    finally:
        if watch is not None:
            watch.close()
        server.terminate()
        server.wait()
        shutil.rmtree(data_dir, ignore_errors=True)


if __name__ == "__main__":
    main()
