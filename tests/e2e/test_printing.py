#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
"""Both print buttons through a real CUPS scheduler, and its absence."""

import os
import re
import subprocess
import time

import harness as h
from spooler import Spooler

CALC = "Kalkulator Telvora ::"


def pdf_text(path, *args):
    return subprocess.run(["pdftotext"] + list(args) + [path, "-"], stdout=subprocess.PIPE, check=True).stdout.decode()


def type_into(s, name, text):
    s.click_at(*h.centre(h.find("text", name)))
    s.type(text)


def statement_and_window_print_on_a_real_queue():
    cups = Spooler()
    try:
        with h.Session(setting="0") as s:
            s.env["CUPS_SERVER"] = cups.env["CUPS_SERVER"]
            s.start()
            s.activate(s.window(CALC))
            for name, amount in (("Gaji", "4"), ("Elaun", "3"), ("Diri", "2")):
                type_into(s, name, amount)
            s.click_at(*h.centre(h.find("push button", "Kira")))
            time.sleep(0.3)
            s.click_at(*h.centre(h.find("push button", "Cetak Data")))
            statement = cups.wait_idle(1)
            text = pdf_text(statement, "-layout")
            lines = [l for l in text.splitlines() if l.strip()]
            h.check("TELVORA" in lines[0], "first line %r" % lines[0])
            gaji = next(l for l in lines if "Gaji" in l)
            h.check(gaji.rstrip().endswith("= $4.00"), "Gaji line %r" % gaji)
            total = next(l for l in lines if "JUMLAH" in l and "$7.00" in l)
            h.check(total.index("=") == gaji.index("="), "amounts not aligned")
            h.check("example.org" in lines[-1], "last line %r" % lines[-1])

            s.click_at(*h.centre(h.find("push button", "Cetak Form")))
            doc = cups.wait_idle(2)
            images = subprocess.run(["pdfimages", "-list", doc], stdout=subprocess.PIPE, check=True).stdout.decode()
            rows = [r for r in images.splitlines()[2:] if r.strip()]
            h.check(len(rows) == 1, "images %r" % rows)
            h.check(rows[0].split()[3:5] == ["285", "501"], "image size %r" % rows[0])
            info = subprocess.run(["pdfinfo", doc], stdout=subprocess.PIPE, check=True).stdout.decode()
            h.check(re.search(r"^Pages:\s+1$", info, re.M), info)
            h.check(len(cups.completed_jobs()) == 2, "two jobs: %r" % cups.completed_jobs())

            # The spooler stops: the next click tells the user, the program goes on.
            cups.stop()
            s.activate(s.window(CALC))
            h.expect_print_failure(s)
    finally:
        cups.close()


h.run({f.__name__: f for f in (statement_and_window_print_on_a_real_queue,)})
