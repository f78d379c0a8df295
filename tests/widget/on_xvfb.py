#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
"""Runs a command on a virtual X server of its own, which it starts and ends.
usage: on_xvfb.py COMMAND [ARGUMENT...]"""

import os
import subprocess
import sys

r, w = os.pipe()
server = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-dpi", "96"],
                          pass_fds=(w,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
os.close(w)
with os.fdopen(r) as f:
    number = f.readline().strip()
if not number:
    sys.exit("on_xvfb.py: Xvfb gave no display number")
try:
    env = dict(os.environ, DISPLAY=":" + number, QT_QPA_PLATFORM="xcb")
    sys.exit(subprocess.run(sys.argv[1:], env=env).returncode)
finally:
    server.terminate()
    server.wait()
