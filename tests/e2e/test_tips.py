#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
"""The tip window at start-up, its keys and its remembered setting."""

import os
import stat

import harness as h

TIPS = "Tip Hari Ini"
CALC = h.CALCULATOR


def tip_window(s):
    return h.wait_for(lambda: next((w for t, w in s.windows().items() if TIPS in t), None), what="tip window")


def tip_text():
    labels = [n for n in h.find_all("label") if n.name not in ("Tahukah anda ...", "")]
    box = h.find("check box", "Show Tips at Startup")
    x0, y0, _, _ = h.extents(box)
    # The tip is the label above the check box and below "Tahukah anda ...".
    tips = [n for n in labels if h.extents(n)[1] < y0 and h.extents(n)[3] > 100]
    return tips[0].name if tips else ""


def first_start_shows_tips_in_front_and_stores_one():
    with h.Session(tips=b"Alpha\r\nBeta\rGamma") as s:
        s.start()
        wid = tip_window(s)
        s.window(CALC)
        h.check(s.geometry(wid) == (242, 190, 361, 219), "tip window geometry %r" % (s.geometry(wid),))
        active = int(s.x(["xdotool", "getactivewindow"]).strip())
        h.check(active == wid, "the tip window must be active")
        h.wait_for(lambda: tip_text() == "Alpha", what="first tip")
        h.check(s.read_setting() == "1", "setting after first start: %r" % s.read_setting())
        s.key("alt+n")
        h.wait_for(lambda: tip_text() == "Beta", what="second tip")
        s.click_at(*h.centre(h.find("push button", "Next Tip")))
        h.wait_for(lambda: tip_text() == "Gamma", what="third tip")
        s.key("alt+s")
        h.wait_for(lambda: s.read_setting() == "0", what="setting 0 after Alt+S")
        s.key("Escape")
        s.gone(TIPS)
        h.check(CALC in s.windows(), "calculator must stay")


def stored_zero_shows_only_the_calculator():
    with h.Session(tips=b"Alpha", setting="0") as s:
        s.start()
        s.window(CALC)
        s.settle()
        h.check(not any(TIPS in t for t in s.windows()), "tip window shown with setting 0")
        h.check(s.read_setting() == "0", "setting rewritten")


def corrupt_setting_counts_as_on_and_is_repaired():
    with h.Session(tips=b"Alpha", setting="abc") as s:
        s.start()
        tip_window(s)
        h.check(s.read_setting() == "1", "corrupt setting not repaired: %r" % s.read_setting())


def a_fifo_or_a_stale_lock_in_the_settings_place_delays_nothing():
    """A FIFO where the setting file belongs counts as no setting; a lock left
    by a killed save is no reason to wait. Either way the windows come up at
    once and the FIFO stays a FIFO."""
    import os
    import stat
    for kind in ("fifo", "lock"):
        with h.Session(tips=b"Alpha") as s:
            os.makedirs(os.path.dirname(s.setting_path()), exist_ok=True)
            if kind == "fifo":
                os.mkfifo(s.setting_path())
            else:
                s.write_setting("1")
                open(s.setting_path() + ".lock", "w").close()
            s.start()
            s.window(CALC)
            tip_window(s)
            if kind == "fifo":
                h.check(stat.S_ISFIFO(os.lstat(s.setting_path()).st_mode), "the FIFO was replaced")
            else:
                s.key("alt+s")
                h.wait_for(lambda: s.read_setting() == "0", timeout=3, what="setting 0 beside a stale lock")


def missing_file_shows_the_help_text_and_enter_closes():
    with h.Session() as s:
        s.start()
        tip_window(s)
        h.wait_for(lambda: tip_text().startswith("That the TIPOFDAY.TXT file was not found?"), what="help text")
        s.key("Return")
        s.gone(TIPS)


def tip_window_keeps_the_program_running_after_the_others():
    with h.Session(tips=b"Alpha") as s:
        s.start()
        tip_window(s)
        s.close_box(s.window(CALC))
        s.gone(CALC)
        s.settle()
        h.check(s.running(), "program ended while the tip window was open")
        s.click_at(*h.centre(h.find("push button", "OK")))
        h.check(s.exit_status() == 0, "closing the tip window last must end the program")


def thank_you_close_box_leaves_the_tip_window_running():
    with h.Session(tips=b"Alpha") as s:
        s.start()
        tip_window(s)
        s.close_box(s.leave_calculator())
        s.gone(h.THANK_YOU)
        s.settle()
        h.check(s.running() and any(TIPS in t for t in s.windows()), "tip window must keep the program running")
        s.activate(tip_window(s))
        s.key("Escape")
        h.check(s.exit_status() == 0, "closing the tip window last must end the program")


def menu_end_closes_the_tip_window_too():
    with h.Session(tips=b"Alpha") as s:
        s.start()
        tip_window(s)
        s.leave_calculator()
        h.check(any(TIPS in t for t in s.windows()), "tip window must stay beside the thank-you window")
        s.click_at(*h.centre(h.find("popup menu", "Keluar")))
        h.check(s.exit_status() == 0, "menu Keluar must end the program")


def a_setting_file_too_large_to_read_is_told_and_left_alone():
    """A setting file over the cap holding 0: the tips show, since the file
    is not read, and the tip window says so in Malay, naming the file; the
    file is left as it is."""
    with h.Session(tips=b"Alpha") as s:
        os.makedirs(os.path.dirname(s.setting_path()), exist_ok=True)
        big = b";" * (1 << 20) + b"\n[Options]\nShow%20Tips%20at%20Startup=0\n"
        with open(s.setting_path(), "wb") as f:
            f.write(big)
        s.start()
        tip_window(s)
        told = h.wait_for(lambda: [n.name for n in h.showing("label") if n.name.startswith("Fail tetapan ")],
                          what="the notice that the setting file is too large")
        h.check(len(told) == 1 and s.setting_path() in told[0] and "terlalu besar" in told[0], "told %r" % told)
        s.key("Return")
        h.wait_for(lambda: not [n for n in h.showing("label") if n.name.startswith("Fail tetapan ")],
                   what="the notice closed")
        h.wait_for(lambda: tip_text() == "Alpha", what="the tip")
        with open(s.setting_path(), "rb") as f:
            h.check(f.read() == big, "the setting file was changed")


def a_missing_configuration_folder_is_made_whole():
    """XDG_CONFIG_HOME below folders that are not there: the whole path is
    made, for the user alone, and the choice is kept."""
    with h.Session(tips=b"Alpha") as s:
        base = s.env["XDG_CONFIG_HOME"]
        s.env["XDG_CONFIG_HOME"] = os.path.join(base, "nothere", "deeper")
        s.start()
        tip_window(s)
        h.wait_for(lambda: s.read_setting() == "1", what="setting 1 in the new folder")
        s.key("alt+s")
        h.wait_for(lambda: s.read_setting() == "0", what="setting 0 in the new folder")
        for made in ("nothere", "nothere/deeper", "nothere/deeper/telvora"):
            mode = stat.S_IMODE(os.stat(os.path.join(base, made)).st_mode)
            h.check(mode == 0o700, "%s has mode %o" % (made, mode))


h.run({f.__name__: f for f in (first_start_shows_tips_in_front_and_stores_one, stored_zero_shows_only_the_calculator,
                               corrupt_setting_counts_as_on_and_is_repaired,
                               a_fifo_or_a_stale_lock_in_the_settings_place_delays_nothing,
                               missing_file_shows_the_help_text_and_enter_closes,
                               tip_window_keeps_the_program_running_after_the_others,
                               thank_you_close_box_leaves_the_tip_window_running,
                               menu_end_closes_the_tip_window_too,
                               a_setting_file_too_large_to_read_is_told_and_left_alone,
                               a_missing_configuration_folder_is_made_whole)})
