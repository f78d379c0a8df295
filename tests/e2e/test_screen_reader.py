#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
"""A blind user's journey with Orca, Debian's screen reader: every step is
spoken, and the program answers all along."""

import os
import subprocess

import harness as h
from spooler import Spooler

# Each field as Orca names it when the focus comes to it, in the tab order:
# its name, then "read only" for a result, then its role.
FIELDS = [f["spoken"] + (" read only" if f["result"] else "") + " text" for f in h.calculator_fields()]


def answers(s):
    """The program still answers: over the accessibility bus (a question that
    it must answer itself), and it settles."""
    h.check(h.app_node().childCount > 0, "no window on the accessibility bus")
    s.settle()
    h.check(s.running(), "the program ended")


def a_blind_user_types_moves_and_hears_the_results():
    """Beside another Orca of the same user (a blind developer's own screen
    reader): the test's Orca runs in a session of its own."""
    with h.AnotherOrca() as other, h.Session(setting="0") as s:
        orca = h.ScreenReader(s)
        h.check(other.running(), "the other Orca (%s) is not running" % other.pids())
        s.start()
        orca.wait("Gaji text")
        # Through every field and back to the first, each with its label.
        for name in FIELDS[1:]:
            orca.after(lambda: s.key("Tab"), name)
        for _ in range(6):
            s.key("Tab")
        orca.after(lambda: s.key("Tab"), "Gaji text")
        # Typing, then moving by character and by word to both ends: the
        # first move after typing is spoken too.
        orca.after(lambda: s.type("123"), "3", exact=True)
        orca.after(lambda: s.key("Left"), "3", exact=True)
        orca.after(lambda: s.key("Home"), "1", exact=True)
        # Control stays down until Orca has spoken: it tells a word move from
        # a character move by the keys held when it reads the move.
        s.x(["xdotool", "keydown", "ctrl"])
        orca.after(lambda: s.key("Right"), "123", exact=True)
        orca.after(lambda: s.key("Left"), "123", exact=True)
        s.x(["xdotool", "keyup", "ctrl"])
        orca.after(lambda: s.key("End"), "blank", exact=True)
        orca.after(lambda: s.key("shift+Home"), "selected", exact=True)
        orca.after(lambda: s.key("Right"), "Text unselected.", exact=True)
        answers(s)
        # "Kira" by Space and by Enter: the results are read out.
        for _ in range(len(FIELDS) - 1):
            s.key("Tab")
        orca.after(lambda: s.key("Tab"), "Kira push button")
        said = orca.after(lambda: s.key("space"), "Zakat Yang Wajib Dibayar")
        h.check("C. Pendapatan Bersih Yang Layak Dizakat (A-B) $123.00. Zakat Yang Wajib Dibayar $3.08." in said,
                "results spoken as %r" % said)
        orca.after(lambda: s.key("Return"), "Zakat Yang Wajib Dibayar $3.08.")
        answers(s)
        # "Padam" empties the fields, which a blind user is told.
        orca.after(lambda: s.key("Tab", "Tab"), "Padam push button")
        orca.after(lambda: s.key("space"), "Semua ruangan dikosongkan.")
        # The figures of a year, "Kira", and back to the zakat: every figure
        # is read whole, on focus and at both ends.
        for _ in range(3):
            s.key("Tab")
        orca.after(lambda: s.key("Tab"), "Gaji text")
        for name, figure in (("Gaji", "4"), ("Elaun", "3"), ("Bonus", "2"), ("Diri", "2"), ("Isteri", "1"),
                             ("Anak-anak", "2")):
            if name != "Gaji":
                orca.after(lambda: s.key("Tab"), name + " text")
            orca.after(lambda: s.type(figure), figure, exact=True)
        for _ in range(len(FIELDS) - 1 - FIELDS.index("Anak-anak text")):
            s.key("Tab")
        orca.after(lambda: s.key("Tab"), "Kira push button")
        orca.after(lambda: s.key("space"), "Zakat Yang Wajib Dibayar $0.10.")
        # (The name and the value are two utterances; a value cut short
        # does not hold the words waited for.)
        orca.after(lambda: s.key("shift+Tab"), "Zakat Yang Wajib Dibayar read only text")
        orca.wait("$0.10 selected")
        # Orca's own "say the line" (KP_8, the desktop layout's), which reads
        # the line run by run.
        orca.after(lambda: s.key("KP_Up"), "$0.10")
        s.key("ctrl+End")
        orca.after(lambda: s.key("KP_Up"), "$0.10")
        orca.after(lambda: s.key("shift+Tab"), "C. Pendapatan Bersih Yang Layak Dizakat (A-B) read only text")
        orca.wait("$4.00 selected")
        answers(s)
        if other.started_here():
            h.check(other.running(), "the other Orca ended during the test")


def hears_at_the_tip(orca, action, tip):
    """The action brings the focus to the tip's stop: Orca says its name and
    then, in the same utterance or a later one, the tip."""
    mark = len(orca.heard())
    orca.after(action, "Tahukah anda")
    try:
        h.wait_for(lambda: any(tip in u for u in orca.said_since(mark)), what="the tip")
    except h.Failure:
        raise h.Failure("Orca did not say the tip %r at its stop; it said %r" % (tip, orca.said_since(mark))) from None


def a_blind_user_hears_the_tips_and_the_thank_you():
    """(The splash is read as a dialog too, but it is up for 1.5 s only,
    which a loaded machine's Orca may not meet: the widget tests check how
    it reads.)"""
    with h.Session(tips=b"Isi gaji setahun.\r\nTekan Kira bila siap.\r\n") as s:
        orca = h.ScreenReader(s)
        s.start()
        said = orca.wait(":: Tip Hari Ini :: dialog")
        h.check("Isi gaji setahun." in said, "the tip window read as %r" % said)
        orca.wait("OK push button")
        # The tip's own stop is heard with the tip on show.
        hears_at_the_tip(orca, lambda: s.key("Tab"), "Isi gaji setahun.")
        orca.after(lambda: s.key("Tab"), "Next Tip push button")
        # The next tip, once: not the dialog again before it.
        mark = len(orca.heard())
        orca.after(lambda: s.key("space"), "notification Tekan Kira bila siap.")
        answers(s)
        told = [u for u in orca.said_since(mark) if "Tekan Kira bila siap." in u]
        h.check(told == ["notification Tekan Kira bila siap."], "the next tip was said as %r" % told)
        hears_at_the_tip(orca, lambda: s.key("shift+Tab"), "Tekan Kira bila siap.")
        orca.after(lambda: s.key("Escape"), "Kalkulator Telvora ::")
        answers(s)
        said = orca.after(s.leave_calculator, "Terima Kasih dialog")
        h.check("Sweet memory IPC" in said, "the thank-you window read as %r" % said)
        answers(s)
        # Its menu, by F10 and along the Tab path, each step heard: a menu
        # with its name, and the picture's words.
        orca.after(lambda: s.key("F10"), "Keluar popup menu")
        orca.after(lambda: s.key("Escape"), "Sweet memory IPC")
        orca.after(lambda: s.key("Tab"), "Keluar popup menu")
        orca.after(lambda: s.key("shift+Tab"), "Sweet memory IPC")
        orca.after(lambda: s.key("Tab"), "Keluar popup menu")
        s.key("Return")
        h.check(s.exit_status() == 0, "Enter on the menu did not end the program")


def a_paste_past_what_a_field_takes_is_refused_and_heard():
    """A paste of 40 MB into Bonus: refused whole, the box that says so heard
    in Malay, the field as it was, and Orca goes on following the focus and
    reading the field (with the paste taken, Orca's questions about it took
    longer than it waits and its focus went dead); and so it does with the
    field holding the most it takes."""
    with h.Session(setting="0") as s:
        # On the clipboard before Orca starts: Orca reads the clipboard of its
        # own when it changes, and the X owner serves one reader at a time.
        subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=b"7" * (40 << 20), env=s.env, check=True)
        orca = h.ScreenReader(s)
        s.start()
        orca.wait("Gaji text")
        orca.after(lambda: s.key("Tab", "Tab"), "Bonus text")
        orca.after(lambda: s.key("ctrl+v"), "Teks itu terlalu panjang untuk ruangan ini")
        bonus = h.find("text", "Bonus")
        count = bonus.queryText().characterCount
        h.check(count == 1, "Bonus holds %d characters after the refused paste" % count)
        orca.after(lambda: s.key("Return"), "Bonus text")
        orca.after(lambda: s.key("Tab"), "Diri text")
        orca.after(lambda: s.key("shift+Tab"), "Bonus text")
        orca.after(lambda: s.type("5"), "5", exact=True)
        # At the most a field takes, Orca goes on all the same.
        subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=b"7" * h.FIELD_MOST, env=s.env, check=True)
        s.key("ctrl+a", "ctrl+v")
        h.wait_for(lambda: bonus.queryText().characterCount == h.FIELD_MOST, what="the paste of the most a field takes")
        orca.after(lambda: s.key("Tab"), "Diri text")
        orca.after(lambda: s.key("shift+Tab"), "Bonus text")
        orca.after(lambda: s.key("Home"), "Text unselected.", exact=True)
        orca.after(lambda: s.key("Right"), "7", exact=True)
        answers(s)
        h.check(orca.running(), "Orca ended")


def a_statement_kept_as_a_pdf_is_heard_where_it_went():
    """No default printer: Orca reads the box that says so, the save dialog
    that Alt+S opens, and, after Enter, where the statement went."""
    cups = Spooler()
    try:
        cups.run(["lpadmin", "-x", "telvora-test"])
        with h.Session(setting="0") as s:
            documents = os.path.join(s.tmp, "Documents")
            os.makedirs(documents)
            orca = h.ScreenReader(s)
            s.start(extra_env={"CUPS_SERVER": cups.env["CUPS_SERVER"]})
            orca.wait("Gaji text")
            orca.after(lambda: s.click_at(*h.centre(h.find("push button", "Cetak Data"))), "Tiada pencetak lalai")
            orca.after(lambda: s.key("alt+s"), "Simpan PDF")
            orca.after(lambda: s.key("Return"), "Penyata disimpan")
            path = os.path.join(documents, "Penyata Zakat.pdf")
            h.check(os.path.exists(path), "no %s" % path)
            s.key("Return")
            answers(s)
            h.check(orca.running(), "Orca ended")
    finally:
        cups.close()


h.run({f.__name__: f for f in (a_statement_kept_as_a_pdf_is_heard_where_it_went,
                               a_blind_user_types_moves_and_hears_the_results,
                               a_blind_user_hears_the_tips_and_the_thank_you,
                               a_paste_past_what_a_field_takes_is_refused_and_heard)})
