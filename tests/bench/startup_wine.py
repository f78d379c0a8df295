#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
"""Time from exec to the first window being mapped for telvora.exe under
wine (unpacked from the ZIP) next to the Linux binary, under one Xvfb and
openbox: the first start in a new wine prefix (wine's own services start
with it), then medians of warm starts with the wine server running.
usage: startup_wine.py ZIP LINUX_BINARY"""

import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "windows"))
import wine_harness as w  # noqa: E402
from wine_harness import h  # noqa: E402

RUNS = 7


def first_window(s, args, env, classname):
    t0 = time.monotonic()
    p = subprocess.Popen(args, env=env, cwd=s.tmp, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                         stderr=subprocess.DEVNULL)
    try:
        h.wait_for(lambda: s.x(["xdotool", "search", "--onlyvisible", "--classname", classname], check=False).strip(),
                   timeout=60, interval=0.005, what="first window")
        return time.monotonic() - t0
    finally:
        p.kill()
        p.wait()


with w.WineSession(sys.argv[1]) as s:
    exe = os.path.join(s.appdir, "telvora.exe")
    linux = [os.path.abspath(sys.argv[2])]
    # The Linux binary keeps its setting elsewhere: no tip window either way
    # matters here, only the first window (the splash).
    cold = first_window(s, [w.WINE, exe], s.wine_env, "telvora.exe")
    s.wine("reg", "add", w.OPTIONS_KEY, "/v", w.STARTUP_VALUE, "/t", "REG_SZ", "/d", "0", "/f")
    warm = statistics.median(first_window(s, [w.WINE, exe], s.wine_env, "telvora.exe") for _ in range(RUNS))
    native = statistics.median(first_window(s, linux, s.env, "telvora") for _ in range(RUNS))
    print("start to first window: telvora.exe under wine %.0f ms (first start in a new prefix %.0f ms), "
          "Linux telvora %.0f ms, ratio %.1f x" % (warm * 1000, cold * 1000, native * 1000, warm / native))
