#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
"""Start-up, the splash's triggers and the ways the program ends."""

import os
import shutil
import subprocess
import tempfile
import threading
import time

import harness as h

SPLASH = (206, 171, 420, 235)
CALCULATOR = (278, 58, 285, 501)


def splash_came(s):
    """The splash as it came on screen (its id and geometry then): found by
    its size, as it has no caption bar, among the windows the window
    manager took on, so that it is seen however briefly it shows."""
    return s.window_came(lambda w: w.geometry is not None and w.geometry[2:] == SPLASH[2:], what="splash")


def splash_window(s):
    return splash_came(s).id


def splash_then_calculator_on_timer():
    with h.Session(setting="0") as s:
        t0 = time.monotonic()
        s.start()
        splash = splash_came(s)
        h.check(splash.geometry == SPLASH, "splash geometry %r" % (splash.geometry,))
        labels = {n.name for n in h.find_all("label")}
        h.check("Version 1.0.5" in labels and "Telvora" in labels, "splash labels %r" % labels)
        calc = s.window(h.CALCULATOR)
        elapsed = time.monotonic() - t0
        h.check(1.2 < elapsed < 4.0, "calculator after %.2f s" % elapsed)
        h.check(s.geometry(calc) == CALCULATOR, "calculator geometry %r" % (s.geometry(calc),))
        h.check(len(s.windows()) == 1, "splash still shown: %r" % s.windows())
        state = s.x(["xprop", "-id", str(calc), "_NET_WM_STATE"]).decode()
        h.check("SKIP_TASKBAR" not in state, "calculator must have a task-bar button")


def the_splash_lasts_one_and_a_half_seconds_at_every_start():
    """From the splash on screen to the calculator on screen: 1.5 s at each of
    several starts, later only by what putting a window on screen takes. The
    window manager's list of windows, watched as it changes, tells when each
    came."""
    intervals = []
    for _ in range(4):
        with h.Session(setting="0", accessibility=False) as s:
            spy = s._spawn(["xprop", "-root", "-spy", "_NET_CLIENT_LIST"], stdout=subprocess.PIPE)
            first_seen = {}
            lines = []

            def watch():
                for line in spy.stdout:
                    now = time.monotonic()
                    lines.append(line)
                    for word in line.decode().replace(",", " ").split():
                        if word.startswith("0x"):
                            first_seen.setdefault(int(word, 16), now)

            threading.Thread(target=watch, daemon=True).start()
            h.wait_for(lambda: lines, what="the window list watched")
            s.start()
            splash = splash_window(s)
            calc = s.window(h.CALCULATOR)
            h.wait_for(lambda: splash in first_seen and calc in first_seen, what="both windows listed")
            intervals.append(first_seen[calc] - first_seen[splash])
    print("splash to calculator: " + ", ".join("%.3f s" % i for i in intervals))
    for i in intervals:
        h.check(1.48 <= i <= 1.5 + 0.3, "the calculator came %.3f s after the splash" % i)


# Keys, as xdotool names them, and whether they yield a character.
SPLASH_KEYS = [("a", True), ("shift+a", True), ("7", True), ("space", True), ("Return", True), ("Escape", True),
               ("BackSpace", True), ("Tab", True), ("shift+Tab", True), ("ctrl+b", True),
               ("Delete", False), ("alt+a", False), ("F1", False), ("Left", False), ("shift", False),
               ("ctrl", False), ("Home", False)]


def splash_keys():
    """A key closes the splash when it yields a character, well before its
    timer would: the calculator then comes up within a second of the splash."""
    with h.Session(setting="0") as s:
        for key, closes in SPLASH_KEYS:
            if s.app:
                s.app.kill()
                s.app.wait()
            s.start()
            wid = splash_window(s)
            seen = time.monotonic()
            if key == "a":
                state = s.x(["xprop", "-id", str(wid), "_NET_WM_STATE"]).decode()
                h.check("SKIP_TASKBAR" in state, "splash shows on the task bar: " + state)
            s.activate(wid)
            s.key(key)
            if closes:
                s.window(h.CALCULATOR)
                h.check(time.monotonic() - seen < 1.0, "%s did not close the splash (%.2f s)" % (key, time.monotonic() - seen))
            else:
                s.settle()
                early = time.monotonic() - seen < 1.0
                h.check(not early or h.CALCULATOR not in s.windows(), "%s closed the splash" % key)


def splash_has_a_border_no_caption_and_ignores_the_close_request():
    with h.Session(setting="0") as s:
        s.start()
        wid = splash_window(s)
        h.check(s.geometry(wid) == SPLASH, "splash geometry %r" % (s.geometry(wid),))
        extents = s.x(["xprop", "-id", str(wid), "_NET_FRAME_EXTENTS"]).decode()
        sides = [int(v) for v in extents.split("=")[1].split(",")]
        h.check(len(set(sides)) == 1 and sides[0] > 0, "a border alone, no caption bar: " + extents)
        name = s.x(["xprop", "-id", str(wid), "WM_NAME", "_NET_WM_NAME"]).decode()
        h.check("telvora" not in name.lower(), "the splash's title reaches the window manager: " + name)
        s.activate(wid)
        s.key("alt+F4")
        s.close_box(wid)
        calc = s.window(h.CALCULATOR)
        h.check(s.running() and calc, "the close request ended the program")


def splash_click_on_frame_only():
    with h.Session(setting="0") as s:
        s.start()
        wid = splash_window(s)
        seen = time.monotonic()
        x, y, _, _ = s.geometry(wid)
        lx, ly = h.centre(h.find("label", "Version 1.0.5"))
        s.click_at(lx, ly)                # a label on the frame
        s.click_at(x + 3, y + 3)          # the window margin outside the frame
        s.settle()
        h.check(h.CALCULATOR not in s.windows() or time.monotonic() - seen > 1.0,
                "a click off the frame's surface dismissed the splash")
        s.click_at(x + 30, y + 200)       # the frame's own purple surface
        s.window(h.CALCULATOR)
        # Well before the timer: measured from when the splash was seen.
        h.check(time.monotonic() - seen < 1.2, "the click on the frame did not close the splash")


def leave_through_thank_you_window():
    with h.Session(setting="0") as s:
        s.start()
        ty = s.leave_calculator()
        s.gone(h.CALCULATOR)
        state = s.x(["xprop", "-id", str(ty), "_NET_WM_STATE"]).decode()
        h.check("SKIP_TASKBAR" in state, "thank-you window on the task bar")
        s.key("a", "Return")
        s.settle()
        h.check(s.running(), "typing in the thank-you window ended the program")
        s.click_at(*h.centre(h.find("popup menu", "Keluar")))
        h.check(s.exit_status() == 0, "menu Keluar must end with status 0")


def f10_takes_the_keyboard_to_the_thank_you_menu():
    with h.Session(setting="0") as s:
        s.start()
        ty = s.leave_calculator()
        s.activate(ty)
        s.key("F10")
        s.settle()
        h.check(s.running(), "F10 alone ended the program")
        s.key("Return")
        h.check(s.exit_status() == 0, "F10 then Enter did not choose Keluar")


def calculator_close_box_ends_program_without_thank_you():
    with h.Session(setting="0") as s:
        s.start()
        s.close_box(s.window(h.CALCULATOR))
        h.check(s.exit_status() == 0, "closing the last window must end the program")
        h.check(h.THANK_YOU not in s.windows(), "thank-you window appeared")


def thank_you_close_box_ends_program():
    with h.Session(setting="0") as s:
        s.start()
        s.close_box(s.leave_calculator())
        h.check(s.exit_status() == 0, "closing the thank-you window must end the program")


def without_a_display_one_line_says_so():
    """No display to show the windows on, whichever way: one plain line and
    the status 1, never Qt's abort (SIGABRT, a core, advice to reinstall).
    No display named at all is a unit test's (tests/start/no_display.cmake)."""
    runtime = tempfile.mkdtemp(prefix="telvora-runtime-")
    os.chmod(runtime, 0o700)
    # An X display no server can stand behind: a socket path in a folder
    # that does not exist, and a number whose socket is not there.
    free = next(n for n in range(7300, 7400) if not os.path.exists("/tmp/.X11-unix/X%d" % n))
    cases = [
        ({"DISPLAY": os.path.join(runtime, "none", "x:0")}, [], "DISPLAY"),
        ({"DISPLAY": ":%d" % free}, [], "DISPLAY"),
        ({"QT_QPA_PLATFORM": "nosuchplatform"}, [], "nosuchplatform"),
        ({"DISPLAY": ":%d" % free, "QT_QPA_PLATFORM": "nosuchplatform"}, [], "nosuchplatform"),
        ({"DISPLAY": ":%d" % free}, ["-platform", "nosuchplatform"], "nosuchplatform"),
        ({"QT_QPA_PLATFORM": "wayland", "XDG_RUNTIME_DIR": runtime}, [], "wayland"),
        ({"WAYLAND_DISPLAY": "none-here", "XDG_RUNTIME_DIR": runtime}, [], "WAYLAND_DISPLAY"),
    ]
    try:
        for extra, args, named in cases:
            env = {k: v for k, v in os.environ.items()
                   if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR")}
            env.update(extra)
            r = subprocess.run([h.binary()] + args, env=env, cwd=runtime, stdin=subprocess.DEVNULL,
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=30)
            err = r.stderr.decode(errors="replace").splitlines()
            what = "%r %r" % (extra, args)
            h.check(r.returncode == 1, "%s: exit status %d" % (what, r.returncode))
            h.check(len(err) == 1 and err[0].startswith("telvora: tiada paparan untuk menunjukkan tetingkap (")
                    and "; no display found: " in err[0] and named in err[0],
                    "%s: stderr %r" % (what, err))
            malay = err[0].partition(" tetingkap (")[2].partition("); no display found: ")[0] if err else ""
            english = [w for w in (" is not set", " could not", " has no ", "the platform", " display \"")
                       if w in malay]
            h.check(malay and not english, "%s: the Malay half %r says %r" % (what, malay, english))
            h.check(not [f for f in os.listdir(runtime) if f.startswith("core")], "%s: a core was left" % what)
    finally:
        shutil.rmtree(runtime, ignore_errors=True)


def windows_are_moved_into_a_small_screen_just_enough():
    """On a screen too small for the calculator's place, it moves up just
    enough to show whole (or to the top-left corner when it is larger than
    the screen); the windows that fit keep their places."""
    for screen, expect in (("1024x560", "bottom"), ("640x480", "corner")):
        width, height = (int(v) for v in screen.split("x"))
        with h.Session(tips=b"Alpha", screen=screen, accessibility=False) as s:
            s.start()
            splash = splash_came(s)
            h.check(splash.geometry == SPLASH, "%s: splash geometry %r" % (screen, splash.geometry))
            calc = s.window(h.CALCULATOR)
            tips = h.wait_for(lambda: next((w for t, w in s.windows().items() if "Tip" in t), None), what="tips")
            h.wait_for(lambda: s.frame(calc)[1] + s.frame(calc)[3] <= height or s.frame(calc)[1] == 0,
                       what="calculator moved into the screen")
            x, y, w, hh = s.frame(calc)
            client = s.geometry(calc)
            h.check(client[2:] == CALCULATOR[2:], "%s: calculator resized %r" % (screen, client))
            if expect == "bottom":
                h.check(y + hh == height and client[0] == CALCULATOR[0],
                        "%s: calculator frame %r not just within the screen" % (screen, (x, y, w, hh)))
            else:
                h.check(y == 0 and client[0] == CALCULATOR[0],
                        "%s: calculator frame %r not at the top" % (screen, (x, y, w, hh)))
            h.check(s.geometry(tips) == (242, 190, 361, 219), "%s: tip window moved %r" % (screen, s.geometry(tips)))


def a_closed_output_pipe_or_sigpipe_ends_nothing():
    """Started as `telvora 2>&1 | true` (its output a pipe nobody reads),
    and sent SIGPIPE: the program runs on, and ends as usual."""
    import signal
    with h.Session(setting="0", accessibility=False) as s:
        r, w = os.pipe()
        os.close(r)  # nobody reads: every write fails
        s.app = subprocess.Popen([s.command], env=dict(s.env, QT_LOGGING_RULES="*.debug=true"), cwd=s.tmp,
                                 stdin=subprocess.DEVNULL, stdout=w, stderr=w)
        os.close(w)
        s.window(h.CALCULATOR)
        s.app.send_signal(signal.SIGPIPE)
        s.settle()
        h.check(s.running(), "ended with status %r" % s.app.poll())
        s.app.send_signal(signal.SIGTERM)
        status = s.exit_status()
        h.check(status == 0, "exit status %r after SIGTERM" % status)


h.run({f.__name__: f for f in (a_closed_output_pipe_or_sigpipe_ends_nothing,
                               without_a_display_one_line_says_so, windows_are_moved_into_a_small_screen_just_enough, splash_then_calculator_on_timer,
                               the_splash_lasts_one_and_a_half_seconds_at_every_start,
                               splash_has_a_border_no_caption_and_ignores_the_close_request, splash_keys, splash_click_on_frame_only,
                               leave_through_thank_you_window, f10_takes_the_keyboard_to_the_thank_you_menu,
                               calculator_close_box_ends_program_without_thank_you, thank_you_close_box_ends_program)})
