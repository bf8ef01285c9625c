#!/usr/bin/env python3
"""Start-up probe for scripts/bench-startup.sh.

Starts two programs alternately on the X display in $DISPLAY and, for each run,
measures the time from process start to the first window of that process
being mapped, and its peak memory (VmHWM) once the window is shown and the
program has settled. The window is seen from X events, not by polling: the
probe listens for MapNotify on the root window (SubstructureNotify) before it
starts the program, and matches each newly mapped window to the process by
its _NET_WM_PID (looking into window-manager frames too).

Only the standard library is used; Xlib is reached through ctypes.
"""

import argparse
import ctypes
import ctypes.util
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
MAP_NOTIFY = 19
XA_CARDINAL = 6
SUCCESS = 0


class XMapEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("event", ctypes.c_ulong),
        ("window", ctypes.c_ulong),
        ("override_redirect", ctypes.c_int),
    ]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xmap", XMapEvent), ("pad", ctypes.c_long * 24)]


ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)


class Display:
    """The little of Xlib the probe needs."""

    def __init__(self):
        name = ctypes.util.find_library("X11") or "libX11.so.6"
        x = ctypes.CDLL(name)
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x.XPending.argtypes = [ctypes.c_void_p]
        x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
        x.XConnectionNumber.argtypes = [ctypes.c_void_p]
        x.XInternAtom.restype = ctypes.c_ulong
        x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x.XGetWindowProperty.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long, ctypes.c_int,
            ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int),
            ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p),
        ]
        x.XQueryTree.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
            ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)), ctypes.POINTER(ctypes.c_uint),
        ]
        x.XFree.argtypes = [ctypes.c_void_p]
        x.XSetErrorHandler.argtypes = [ERROR_HANDLER]
        x.XSetErrorHandler.restype = ctypes.c_void_p
        self.x = x
        self.dpy = x.XOpenDisplay(None)
        if not self.dpy:
            raise SystemExit("bench: cannot open the X display %r" % os.environ.get("DISPLAY"))
        # A window can vanish between its MapNotify and our questions about
        # it; Xlib's default handler would end the probe on the BadWindow.
        self._on_error = ERROR_HANDLER(lambda d, e: 0)
        x.XSetErrorHandler(self._on_error)
        self.root = x.XDefaultRootWindow(self.dpy)
        self.net_wm_pid = x.XInternAtom(self.dpy, b"_NET_WM_PID", 0)
        self.fd = x.XConnectionNumber(self.dpy)
        x.XSelectInput(self.dpy, self.root, SUBSTRUCTURE_NOTIFY_MASK)
        x.XSync(self.dpy, 0)

    def drain(self):
        """Throws away the events already queued."""
        self.x.XSync(self.dpy, 0)
        ev = XEvent()
        while self.x.XPending(self.dpy):
            self.x.XNextEvent(self.dpy, ctypes.byref(ev))

    def pid_of(self, window):
        actual_type = ctypes.c_ulong()
        actual_format = ctypes.c_int()
        nitems = ctypes.c_ulong()
        after = ctypes.c_ulong()
        data = ctypes.c_void_p()
        status = self.x.XGetWindowProperty(
            self.dpy, window, self.net_wm_pid, 0, 1, 0, XA_CARDINAL, ctypes.byref(actual_type),
            ctypes.byref(actual_format), ctypes.byref(nitems), ctypes.byref(after), ctypes.byref(data))
        pid = None
        if status == SUCCESS and data.value:
            if actual_format.value == 32 and nitems.value >= 1:
                pid = ctypes.cast(data, ctypes.POINTER(ctypes.c_long))[0]
            self.x.XFree(data)
        return pid

    def children(self, window):
        root = ctypes.c_ulong()
        parent = ctypes.c_ulong()
        kids = ctypes.POINTER(ctypes.c_ulong)()
        count = ctypes.c_uint()
        if not self.x.XQueryTree(self.dpy, window, ctypes.byref(root), ctypes.byref(parent), ctypes.byref(kids),
                                 ctypes.byref(count)):
            return []
        result = [kids[i] for i in range(count.value)]
        if kids:
            self.x.XFree(kids)
        return result

    def belongs_to(self, window, pid, depth=3):
        """Whether the window, or a client window inside its frame, is the process's."""
        if self.pid_of(window) == pid:
            return True
        if depth == 0:
            return False
        return any(self.belongs_to(child, pid, depth - 1) for child in self.children(window))

    def wait_for_map(self, pid, deadline, alive):
        """Waits for a window of pid to be mapped; returns the time it was seen, or None."""
        ev = XEvent()
        while True:
            while self.x.XPending(self.dpy):
                self.x.XNextEvent(self.dpy, ctypes.byref(ev))
                if ev.type == MAP_NOTIFY and self.belongs_to(ev.xmap.window, pid):
                    return time.perf_counter()
            now = time.perf_counter()
            if now >= deadline or not alive():
                return None
            select.select([self.fd], [], [], min(deadline - now, 0.05))


def cpu_ms(pid):
    """CPU time the process's threads have run so far, in ms (from schedstat, in ns)."""
    total = 0
    task_dir = "/proc/%d/task" % pid
    for tid in os.listdir(task_dir):
        try:
            with open("%s/%s/schedstat" % (task_dir, tid)) as stat:
                total += int(stat.read().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            pass
    return total / 1e6


def peak_rss_kib(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise RuntimeError("no VmHWM for process %d" % pid)


_reported = set()


def report_stderr(program, err):
    """Passes on what a program wrote to stderr, each message once."""
    text = err.decode(errors="replace").strip()
    if text and (program, text) not in _reported:
        _reported.add((program, text))
        sys.stderr.write("bench: %s wrote to stderr:\n%s\n" % (os.path.basename(program), text))


def run_once(display, program, env, settle, timeout):
    """One start: (ms to the first mapped window, CPU ms spent by then, peak memory in KiB)."""
    workdir = tempfile.mkdtemp(prefix="mirvane-bench-")
    try:
        os.mkdir(os.path.join(workdir, "data"))
        display.drain()
        start = time.perf_counter()
        proc = subprocess.Popen([program], cwd=workdir, env=env, stdin=subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        try:
            shown = display.wait_for_map(proc.pid, start + timeout, lambda: proc.poll() is None)
            if shown is None:
                if proc.poll() is not None:
                    raise RuntimeError("%s ended (exit code %s) before showing a window" %
                                       (program, proc.returncode))
                raise RuntimeError("%s showed no window within %.0f s" % (program, timeout))
            cpu = cpu_ms(proc.pid)
            # Let the program finish what it does right after showing the
            # window (timers, first paint) before its high-water mark is read.
            time.sleep(settle)
            if proc.poll() is not None:
                raise RuntimeError("%s ended on its own (exit code %s)" % (program, proc.returncode))
            peak = peak_rss_kib(proc.pid)
        finally:
            if proc.poll() is None:
                proc.send_signal(signal.SIGKILL)
            _, err = proc.communicate()
        report_stderr(program, err)
        return (shown - start) * 1000.0, cpu, peak
    finally:
        shutil.rmtree(workdir, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bare", required=True, help="the bare Qt dialog")
    parser.add_argument("--program", required=True, help="the real program")
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--settle", type=float, default=0.3, help="seconds between window and memory reading")
    parser.add_argument("--timeout", type=float, default=10.0)
    parser.add_argument("--max-startup-ratio", type=float, default=1.25)
    parser.add_argument("--max-memory-ratio", type=float, default=1.10)
    parser.add_argument("--check", action="store_true", help="fail when a ratio is over its limit")
    parser.add_argument("--verbose", action="store_true", help="print every run")
    args = parser.parse_args()
    if args.runs < 1:
        parser.error("--runs must be at least 1")

    env = dict(os.environ)
    env["QT_QPA_PLATFORM"] = "xcb"  # a shown window, whatever the caller's setting
    runtime_dir = None
    if not env.get("XDG_RUNTIME_DIR"):
        # As in a desktop session; spares Qt a warning on every start.
        runtime_dir = tempfile.mkdtemp(prefix="mirvane-bench-runtime-")
        env["XDG_RUNTIME_DIR"] = runtime_dir
    display = Display()
    programs = [("bare dialog", os.path.abspath(args.bare)), ("mirvane", os.path.abspath(args.program))]

    results = {name: ([], [], []) for name, _ in programs}
    try:
        # One start of each first, unmeasured, so neither pays for a cold file cache.
        for _, path in programs:
            run_once(display, path, env, 0.05, args.timeout)
        for i in range(args.runs):
            for name, path in programs:
                ms, cpu, kib = run_once(display, path, env, args.settle, args.timeout)
                results[name][0].append(ms)
                results[name][1].append(kib / 1024.0)
                results[name][2].append(cpu)
                if args.verbose:
                    print("  run %2d  %-12s %7.1f ms  %6.1f MB  (CPU %.1f ms)" % (i + 1, name, ms, kib / 1024.0, cpu))
    finally:
        if runtime_dir:
            shutil.rmtree(runtime_dir, ignore_errors=True)

    med = {name: [statistics.median(values) for values in lists] for name, lists in results.items()}
    print("%d runs each, alternating; start to first mapped window, peak memory (VmHWM)," % args.runs)
    print("and the CPU time the process had used when its window was mapped")
    print("%-12s %10s %14s %10s %12s %8s" % ("", "median ms", "range ms", "median MB", "range MB", "CPU ms"))
    for name, (times, mems, cpus) in results.items():
        print("%-12s %10.1f %14s %10.1f %12s %8.1f" % (
            name, med[name][0], "%.1f-%.1f" % (min(times), max(times)),
            med[name][1], "%.1f-%.1f" % (min(mems), max(mems)), med[name][2]))
    base_t, base_m, base_c = med["bare dialog"]
    prog_t, prog_m, prog_c = med["mirvane"]
    startup_ratio = prog_t / base_t
    memory_ratio = prog_m / base_m
    print("mirvane / bare dialog: start-up %.2f (limit %.2f), memory %.2f (limit %.2f); CPU time %.2f" % (
        startup_ratio, args.max_startup_ratio, memory_ratio, args.max_memory_ratio, prog_c / base_c))
    if os.getloadavg()[0] > (os.cpu_count() or 1):
        print("Note: the machine is busy (load %.1f on %d CPUs); the times are noisy." %
              (os.getloadavg()[0], os.cpu_count() or 1))

    failures = []
    if startup_ratio > args.max_startup_ratio:
        failures.append("start-up ratio %.2f is over %.2f" % (startup_ratio, args.max_startup_ratio))
    if memory_ratio > args.max_memory_ratio:
        failures.append("memory ratio %.2f is over %.2f" % (memory_ratio, args.max_memory_ratio))
    if failures:
        print("OVER THE LIMIT: " + "; ".join(failures))
        if args.check:
            return 1
    else:
        print("Within the limits.")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except RuntimeError as error:
        sys.exit("bench: %s" % error)
