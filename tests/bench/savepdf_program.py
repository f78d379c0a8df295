#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
"""The real program's statement of fields of a mebibyte each (the most a
field takes), as many as the megabytes asked for up to the ten input
fields, side by side: sent to a private CUPS queue, and kept as a PDF file through "Simpan
PDF…" with no queue. For each, the time from the long statement's "Ya" to
the document whole (the queue's file complete, or "Penyata disimpan"
shown), the best of three, and the peak memory the three added as a ratio
to the fields' text; then the save's time as a ratio to the queue's (the
goal: at most 1.5).
usage: savepdf_program.py [build-dir [megabytes [queue|file]]]"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import harness as h  # noqa: E402
from spooler import Spooler  # noqa: E402

build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(h.ROOT, "build"))
os.environ["TELVORA_BIN"] = os.path.join(build, "telvora")
inputs = [f["spoken"] for f in h.calculator_fields() if not f["result"]]
megabytes = min(int(sys.argv[2]) if len(sys.argv) > 2 else 10, len(inputs))
ROUNDS = 3


def answer_yes(s):
    h.wait_for(lambda: h.showing("push button", "Ya"), timeout=600, what="the question")
    s.click_at(*h.centre(h.find("push button", "Ya")))
    return time.monotonic()


def run(to_file):
    cups = Spooler()
    try:
        with h.Session(setting="0") as s:
            documents = os.path.join(s.tmp, "Documents")
            os.makedirs(documents)
            s.start(extra_env={"CUPS_SERVER": cups.env["CUPS_SERVER"]})
            s.activate(s.window(h.CALCULATOR))
            if to_file:
                cups.run(["lpadmin", "-x", "telvora-test"])
            size = h.paste_the_most(s, inputs[:megabytes])
            s.settle()
            before = h.peak_rss_kb(s.app.pid)
            times = []
            for i in range(ROUNDS):
                s.click_at(*h.centre(h.find("push button", "Cetak Data")))
                if to_file:
                    h.find(None, "Cetak", timeout=600)
                    s.key("alt+s")
                    h.find(None, "Simpan PDF")
                    s.key("ctrl+a")
                    s.type("penyata %d" % i)
                    s.key("Return")
                    start = answer_yes(s)
                    h.wait_for(lambda: [n for n in h.showing("label") if n.name.startswith("Penyata disimpan")],
                               timeout=1200, what="told as saved")
                    times.append(time.monotonic() - start)
                    s.key("Return")
                else:
                    start = answer_yes(s)
                    cups.wait_idle(i + 1, timeout=1200)
                    times.append(time.monotonic() - start)
                s.settle()
            return min(times), (h.peak_rss_kb(s.app.pid) - before) / (size / 1024)
    finally:
        cups.close()


if len(sys.argv) > 3:
    # One side, in a process of its own: the accessibility client binds to
    # the first session bus it meets.
    print("%f %f" % run(sys.argv[3] == "file"))
    sys.exit(0)


def side(name):
    out = subprocess.run([sys.executable, __file__, build, str(megabytes), name], stdout=subprocess.PIPE, check=True)
    return [float(x) for x in out.stdout.decode().split()[-2:]]


queued, queued_memory = side("queue")
saved, saved_memory = side("file")
print("statement of %d MB of fields, Ya to whole: to the queue %.2f s, as a PDF file %.2f s: %.2f x (goal 1.5 x); "
      "peak memory added %.2f x the text to the queue, %.2f x as a file"
      % (megabytes, queued, saved, saved / queued, queued_memory, saved_memory))
