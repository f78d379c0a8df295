#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
"""The real program prints the statement of a salary field of megabytes to a
private CUPS queue, answered Yes: its peak resident memory as a ratio to the
field's text, before "Cetak Data" (the field itself) and once the job is out
(what the print added on top), and the document's size.
usage: longstatement_program.py [build-dir [megabytes]]"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import harness as h  # noqa: E402
from spooler import Spooler  # noqa: E402

build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(h.ROOT, "build"))
os.environ["TELVORA_BIN"] = os.path.join(build, "telvora")
megabytes = int(sys.argv[2]) if len(sys.argv) > 2 else 50
size = megabytes << 20

cups = Spooler()
try:
    with h.Session(setting="0") as s:
        s.env["CUPS_SERVER"] = cups.env["CUPS_SERVER"]
        s.start()
        s.activate(s.window(h.CALCULATOR))
        subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=b"7" * size, env=s.env, check=True)
        salary = h.find("text", "Gaji")
        s.click_at(*h.centre(salary))
        s.key("ctrl+a", "ctrl+v")
        h.wait_for(lambda: salary.queryText().characterCount == size, timeout=600, what="pasted field")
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
        print("statement of a %d MB field printed to a queue in %.1f s: peak memory %.2f x the text "
              "(%.2f x before the print, %.2f x added by it), document %.2f x the text"
              % (megabytes, took, peak / text_kb, before / text_kb, (peak - before) / text_kb,
                 os.path.getsize(document) / size))
finally:
    cups.close()
