#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
"""The real program prints the statement of fields of megabytes to a private
CUPS queue, answered Yes: its peak resident memory as a ratio to the fields'
text, before "Cetak Data" (the fields themselves) and once the job is out
(what the print added on top), and the document's size. The fields are
filled a mebibyte each (the most a field takes), as many as the megabytes
asked for, up to the ten input fields.
usage: longstatement_program.py [build-dir [megabytes]]"""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import harness as h  # noqa: E402
from spooler import Spooler  # noqa: E402

build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(h.ROOT, "build"))
os.environ["TELVORA_BIN"] = os.path.join(build, "telvora")
inputs = [f["spoken"] for f in h.calculator_fields() if not f["result"]]
megabytes = min(int(sys.argv[2]) if len(sys.argv) > 2 else 10, len(inputs))

cups = Spooler()
try:
    with h.Session(setting="0") as s:
        s.env["CUPS_SERVER"] = cups.env["CUPS_SERVER"]
        s.start()
        s.activate(s.window(h.CALCULATOR))
        size = h.paste_the_most(s, inputs[:megabytes])
        s.settle()
        before = h.peak_rss_kb(s.app.pid)
        start = time.monotonic()
        s.click_at(*h.centre(h.find("push button", "Cetak Data")))
        h.wait_for(lambda: h.showing("push button", "Ya"), timeout=600, what="the question")
        s.click_at(*h.centre(h.find("push button", "Ya")))
        document = cups.wait_idle(1, timeout=1200)
        took = time.monotonic() - start
        peak = h.peak_rss_kb(s.app.pid)
        text_kb = size / 1024
        print("statement of %d MB of fields printed to a queue in %.1f s: peak memory %.2f x the text "
              "(%.2f x before the print, %.2f x added by it), document %.2f x the text"
              % (megabytes, took, peak / text_kb, before / text_kb, (peak - before) / text_kb,
                 os.path.getsize(document) / size))
finally:
    cups.close()
