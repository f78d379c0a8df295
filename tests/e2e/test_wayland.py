#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
"""In a Wayland session (weston, headless): with an X display at hand the
program runs on X, where its windows keep their places; on Wayland alone it
runs as a Wayland client and says nothing."""

import os
import shutil
import signal
import subprocess
import sys
import tempfile

import harness as h

WAYLAND_PLUGIN = "/usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqwayland-generic.so"


class Weston:
    def __init__(self):
        self.dir = tempfile.mkdtemp(prefix="telvora-weston-")
        os.chmod(self.dir, 0o700)
        self.socket = "wayland-telvora"
        env = dict(os.environ, XDG_RUNTIME_DIR=self.dir)
        env.pop("DISPLAY", None)
        self.proc = subprocess.Popen(["weston", "--backend=headless-backend.so", "--use-pixman", "--idle-time=0",
                                      "--socket=" + self.socket], env=env, stdin=subprocess.DEVNULL,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        h.wait_for(lambda: os.path.exists(os.path.join(self.dir, self.socket)), what="weston")

    def env(self):
        return {"WAYLAND_DISPLAY": self.socket, "XDG_RUNTIME_DIR": self.dir}

    def close(self):
        self.proc.terminate()
        self.proc.wait(timeout=10)
        shutil.rmtree(self.dir, ignore_errors=True)


def with_an_x_display_the_windows_keep_their_places():
    weston = Weston()
    try:
        with h.Session(setting="0", accessibility=False) as s:
            env = weston.env()
            s.env.pop("QT_QPA_PLATFORM", None)
            s.start(extra_env=env)
            calc = s.window(h.CALCULATOR)
            h.check(s.geometry(calc) == (278, 58, 285, 501), "calculator geometry %r" % (s.geometry(calc),))
    finally:
        weston.close()


def on_wayland_alone_it_runs_and_says_nothing():
    weston = Weston()
    try:
        with h.Session(tips=b"Alpha") as s:
            env = dict(s.env)
            env.pop("DISPLAY", None)
            env.pop("QT_QPA_PLATFORM", None)
            env.update(weston.env())
            app = subprocess.Popen([s.command], env=env, cwd=s.tmp, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
            # A Wayland client shows nothing to the X tools; the accessibility
            # tree shows its windows: the run goes past the splash into the
            # calculator and the tips, and the program is then idle.
            h.find(None, h.CALCULATOR)
            h.find("dialog", h.TIPS)
            s.settle(app=app)
            h.check(app.poll() is None, "the program ended on Wayland: %r" % app.poll())
            app.send_signal(signal.SIGTERM)
            out, _ = app.communicate(timeout=10)
            h.check(app.returncode == 0, "exit status %r" % app.returncode)
            h.check(out.strip() == b"", "it said: %r" % out.decode(errors="replace"))
    finally:
        weston.close()


if not shutil.which("weston") or not os.path.exists(WAYLAND_PLUGIN):
    print("SKIP: weston and qt6-wayland are needed for the Wayland tests")
    sys.exit(77)
h.run({f.__name__: f for f in (with_an_x_display_the_windows_keep_their_places,
                               on_wayland_alone_it_runs_and_says_nothing)})
