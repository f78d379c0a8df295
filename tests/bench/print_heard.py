#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
"""How soon a screen reader can hear that a print has begun: the real
program on its own display and bus, its print server one that takes the
connection and never answers (the print then waits 5 s on it), "Cetak Data"
clicked; the time from the click until the calculator's notification reads
"Mencetak…" over AT-SPI (each read answered in milliseconds: an upper bound),
the worst of a few rounds, against the goal of 0.5 s.

usage: tests/bench/print_heard.py [build-dir]"""

import os
import sys
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "e2e"))
import harness as h  # noqa: E402
from spooler import SilentServer  # noqa: E402

build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(h.ROOT, "build"))
os.environ["TELVORA_BIN"] = os.path.join(build, "telvora")
os.environ.setdefault("TELVORA_FIELDS", os.path.join(build, "tests", "fields.json"))
ROUNDS = 3
GOAL = 0.5


def notification():
    found = [n.name for n in h.descendants(h.app_node()) if n.getRoleName() == "notification"]
    return found[0] if found else None


server = SilentServer()
try:
    with h.Session(setting="0") as s:
        s.start(extra_env={"CUPS_SERVER": server.address})
        s.activate(s.window(h.CALCULATOR))
        button = h.centre(h.find("push button", "Cetak Data"))
        worst = 0.0
        for _ in range(ROUNDS):
            s.click_at(*button)
            clicked = time.monotonic()
            h.wait_for(lambda: notification() == "Mencetak…", interval=0.005, what="Mencetak… heard")
            worst = max(worst, time.monotonic() - clicked)
            h.find(None, "Cetak")  # the failure box, once the wait is over
            s.key("Return")
            h.wait_for(lambda: not h.showing(None, "Cetak"), what="the box gone")
        print("\"Mencetak…\" heard %.3f s after the click at worst (goal %.1f s): %.2f x the goal"
              % (worst, GOAL, worst / GOAL))
finally:
    server.close()
