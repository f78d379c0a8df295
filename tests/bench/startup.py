#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
"""Time from exec to the first window being mapped, and peak memory once the
calculator is shown, for telvora and for a bare Qt window; prints the ratios
(medians of several runs, each under the same Xvfb and openbox)."""

import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import harness as h  # noqa: E402

build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(h.ROOT, "build"))
# The program measured is the one of the build folder given.
os.environ["TELVORA_BIN"] = os.path.join(build, "telvora")
RUNS = 7


def measure(s, args, title_wait):
    t0 = time.monotonic()
    p = subprocess.Popen(args, env=s.env, cwd=s.tmp, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        h.wait_for(lambda: s.x(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(p.pid), "--name", ""],
                               check=False).strip(), interval=0.002, what="first window")
        mapped = time.monotonic() - t0
        h.wait_for(lambda: title_wait in s.x(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(p.pid),
                                              "--name", title_wait, "getwindowname", "%@"], check=False).decode(),
                   interval=0.01, what=title_wait)
        time.sleep(0.3)
        rss = h.peak_rss_kb(p.pid)
    finally:
        p.kill()
        p.wait()
    return mapped, rss


with h.Session(tips=open(os.path.join(h.ROOT, "assets", "TIPOFDAY.TXT"), "rb").read(), accessibility=False) as s:
    tel, bare = [], []
    for _ in range(RUNS):
        tel.append(measure(s, [os.path.join(s.bindir, "telvora")], "Kalkulator"))
        bare.append(measure(s, [os.path.join(build, "tests", "bench", "bare_window")], "bare"))
    tt = statistics.median(x[0] for x in tel)
    bt = statistics.median(x[0] for x in bare)
    tm = statistics.median(x[1] for x in tel)
    bm = statistics.median(x[1] for x in bare)
    print("start to first window: telvora %.1f ms, bare Qt %.1f ms, ratio %.2f x" % (tt * 1000, bt * 1000, tt / bt))
    print("peak RSS, calculator shown: telvora %d KiB, bare Qt %d KiB, ratio %.2f x" % (tm, bm, tm / bm))
