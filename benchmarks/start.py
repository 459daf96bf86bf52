#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up, side by side: the time from starting Ťukal to its user selection dialog
shown, against the time a bare Qt Widgets window takes to show, on the same X server in
the same run. The two are started in turn, each a first start with an empty home, and
the medians compared; peak memory (maximum resident set) likewise.

No window manager runs under Xvfb, so this script activates the main window as soon as
it is shown, as a window manager does; the dialog opens on that activation. A session
bus runs, as on any desktop: without one, Qt's accessibility would start a bus of its own
(dbus-launch) at every start and measure that instead.

The third program shows the same first two windows as Ťukal and does nothing else: the
floor that no cut inside Ťukal can go below.

    start.py TUKAL BARE_WINDOW SAME_WINDOWS [RUNS]
"""
import os
import select
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "support", "ui"))
from Xlib import X  # noqa: E402
from pristupnost import BUS_CONFIG  # noqa: E402
from xsezeni import XSession, stop_process  # noqa: E402


def session_bus(folder):
    """A private session bus, as a desktop session has; (process, address)."""
    config = os.path.join(folder, "session.conf")
    with open(config, "w") as f:
        f.write(BUS_CONFIG.format(dir=folder))
    bus = subprocess.Popen(["dbus-daemon", "--config-file=" + config, "--nofork",
                            "--print-address"], stdout=subprocess.PIPE, text=True)
    return bus, bus.stdout.readline().strip()


def title(xs, window):
    prop = window.get_full_property(xs.atom("_NET_WM_NAME"), xs.atom("UTF8_STRING"))
    if not prop:
        return None
    return prop.value.decode() if isinstance(prop.value, bytes) else prop.value


def measure(xs, argv, titles, bus):
    """Seconds from the start until a window titled titles[-1] is mapped, focusing each
    window of the earlier titles as it maps; the program's processor seconds; its peak
    memory in KiB; and the seconds until the first window was mapped."""
    root = xs.x.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    xs.x.sync()
    with tempfile.TemporaryDirectory() as home:
        env = xs.env({"HOME": home, "DBUS_SESSION_BUS_ADDRESS": bus})
        for name in ("XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "QT_QPA_PLATFORM"):
            env.pop(name, None)
        start = time.perf_counter()
        proc = subprocess.Popen(argv, env=env, cwd=home, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        waiting = list(titles)
        first = None
        deadline = start + 30
        while waiting:
            if not xs.x.pending_events():
                if not select.select([xs.x.fileno()], [], [], max(0, deadline - time.perf_counter()))[0]:
                    proc.kill()
                    raise SystemExit("%s: no window %r" % (argv[0], waiting[0]))
            event = xs.x.next_event()
            if event.type == X.MapNotify and title(xs, event.window) == waiting[0]:
                if first is None:
                    first = time.perf_counter() - start
                waiting.pop(0)
                if waiting:
                    event.window.set_input_focus(X.RevertToParent, X.CurrentTime)
                    xs.x.sync()
        elapsed = time.perf_counter() - start
        proc.terminate()
        _, _, usage = os.wait4(proc.pid, 0)
    root.change_attributes(event_mask=X.NoEventMask)
    xs.x.sync()
    return elapsed, usage.ru_utime + usage.ru_stime, usage.ru_maxrss, first


def main():
    tukal, bare, same = (os.path.abspath(a) for a in sys.argv[1:4])
    runs = int(sys.argv[4]) if len(sys.argv) > 4 else 15
    first_two = ["Ťukal 1.02", "Výběr uživatele"]
    programs = {"bare Qt window": ([bare], ["Holé okno"]),
                "Ťukal to the user selection": ([tukal], first_two),
                "the same windows, nothing else": ([same], first_two)}
    results = {name: [] for name in programs}
    with XSession() as xs:
        bus, address = session_bus(xs.tmp)
        try:
            for name, (argv, titles) in programs.items():
                measure(xs, argv, titles, address)  # warm the file cache
            for _ in range(runs):
                for name, (argv, titles) in programs.items():
                    results[name].append(measure(xs, argv, titles, address))
        finally:
            stop_process(bus)

    print("Start-up, median of %d runs each, alternating (processor time beside: it varies"
          " less on a busy machine):" % runs)
    medians = {}
    for name, values in results.items():
        seconds, cpu, memory = (statistics.median(v[i] for v in values) for i in range(3))
        medians[name] = (seconds, cpu, memory)
        print("  %-30s %7.1f ms  (min %.1f, max %.1f)  processor %6.1f ms  peak memory %5.1f MiB"
              % (name, seconds * 1000, min(v[0] for v in values) * 1000,
                 max(v[0] for v in values) * 1000, cpu * 1000, memory / 1024))
    bare, tukal, floor = medians.values()
    main_window = statistics.median(v[3] for v in results["Ťukal to the user selection"])
    print("  Ťukal to its main window       %7.1f ms" % (main_window * 1000))
    print("  Ťukal / bare window: time %.2f× (main window alone %.2f×), processor %.2f×,"
          " peak memory %.2f×" % (tukal[0] / bare[0], main_window / bare[0], tukal[1] / bare[1],
                                  tukal[2] / bare[2]))
    print("  the same windows / bare window: time %.2f×; Ťukal / the same windows: %.2f×"
          % (floor[0] / bare[0], tukal[0] / floor[0]))

if __name__ == "__main__":
    main()
