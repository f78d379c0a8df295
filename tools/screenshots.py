#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
"""Takes the screenshots of each window that README.md and docs/using.md
show, under Xvfb and openbox.
usage: tools/screenshots.py [build-dir]  (writes docs/*.png)"""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import harness as h  # noqa: E402

if len(sys.argv) > 1:
    os.environ["TELVORA_BIN"] = os.path.join(sys.argv[1], "telvora")
docs = os.path.join(h.ROOT, "docs")
tips = open(os.path.join(h.ROOT, "assets", "TIPOFDAY.TXT"), "rb").read()


def frame_of(s, wid):
    """The window manager's frame around a client window, for a shot with its title bar."""
    out = s.x(["xwininfo", "-children", "-id", str(wid)]).decode()
    for line in out.splitlines():
        if line.strip().startswith("Parent window id:"):
            parent = int(line.split()[3], 16)
            root = s.x(["xwininfo", "-root"]).decode()
            return parent if "0x%x" % parent not in root else wid
    return wid


def calculator_after_kira(s, scale):
    calc = s.window("Kalkulator Telvora ::")
    s.activate(calc)
    x, y, w, hgt = s.geometry(calc)
    for field_y, text in ((25, "48000"), (49, "6,000"), (129, "9000"), (153, "4000")):
        s.click_at(x + round(230 * scale), y + round(field_y * scale))
        s.type(text)
    s.click_at(x + round(232 * scale), y + round(460 * scale))  # Kira
    time.sleep(0.4)
    return calc


with h.Session(tips=tips, accessibility=False) as s:
    s.start()
    time.sleep(0.5)
    splash = next(iter(s.windows().values()))
    s.screenshot(os.path.join(docs, "splash.png"), splash)
    tip = s.window(":: Tip Hari Ini  ::")
    time.sleep(0.5)
    s.screenshot(os.path.join(docs, "tips.png"), frame_of(s, tip))
    s.key("Escape")
    calc = calculator_after_kira(s, 1)
    s.screenshot(os.path.join(docs, "calculator.png"), frame_of(s, calc))
    x, y, w, hgt = s.geometry(calc)
    s.click_at(x + 142, y + 460)  # Keluar
    ty = s.window("Terima Kasih")
    time.sleep(0.4)
    s.screenshot(os.path.join(docs, "thankyou.png"), frame_of(s, ty))

# The calculator on a screen scaled to 200 %, as on many laptops.
with h.Session(tips=tips, setting="0", accessibility=False, screen="1400x1300") as s:
    s.start(extra_env={"QT_SCALE_FACTOR": "2"})
    calc = calculator_after_kira(s, 2)
    s.screenshot(os.path.join(docs, "calculator-200.png"), frame_of(s, calc))
print("screenshots written to", docs)
