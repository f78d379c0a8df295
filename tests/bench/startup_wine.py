#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
"""telvora.exe under wine against its floor, a bare Qt window built for
Windows the same way and started beside it from the unpacked ZIP (on the
same Qt DLLs), under one Xvfb, openbox and wine server: time from exec to
the first window mapped, and the peak memory of the wine process once the
calculator (or the bare window) is shown; medians of warm starts, in turns.
usage: startup_wine.py ZIP BARE_WINDOW.exe"""

import os
import shutil
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "windows"))
import wine_harness as w  # noqa: E402
from wine_harness import h  # noqa: E402

RUNS = 7


def measure(s, exe, classname, title):
    t0 = time.monotonic()
    p = subprocess.Popen([w.WINE, exe], env=s.wine_env, cwd=s.tmp, stdin=subprocess.DEVNULL,
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        h.wait_for(lambda: s.x(["xdotool", "search", "--onlyvisible", "--classname", classname], check=False).strip(),
                   timeout=60, interval=0.005, what="first window")
        mapped = time.monotonic() - t0
        wid = h.wait_for(lambda: s.x(["xdotool", "search", "--onlyvisible", "--name", title], check=False).split(),
                         timeout=60, interval=0.01, what=title)[0]
        time.sleep(0.3)
        pid = int(s.x(["xdotool", "getwindowpid", wid]).strip())
        return mapped, h.peak_rss_kb(pid)
    finally:
        p.kill()
        p.wait()


with w.WineSession(sys.argv[1]) as s:
    exe = os.path.join(s.appdir, "telvora.exe")
    bare = os.path.join(s.appdir, "bare_window.exe")
    shutil.copy(sys.argv[2], bare)
    s.wine("reg", "add", w.OPTIONS_KEY, "/v", w.STARTUP_VALUE, "/t", "REG_SZ", "/d", "0", "/f")
    # One start of each first: wine's own services come up with the first.
    measure(s, exe, "telvora.exe", "^Kalkulator")
    measure(s, bare, "bare_window.exe", "^bare$")
    tel, floor = [], []
    for _ in range(RUNS):
        tel.append(measure(s, exe, "telvora.exe", "^Kalkulator"))
        floor.append(measure(s, bare, "bare_window.exe", "^bare$"))
    tt, bt = (statistics.median(x[0] for x in runs) for runs in (tel, floor))
    tm, bm = (statistics.median(x[1] for x in runs) for runs in (tel, floor))
    print("under wine, start to first window: telvora.exe %.0f ms, bare Qt window %.0f ms, ratio %.2f x"
          % (tt * 1000, bt * 1000, tt / bt))
    print("under wine, peak RSS, calculator shown: telvora.exe %d KiB, bare Qt window %d KiB, ratio %.2f x"
          % (tm, bm, tm / bm))
