#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
"""Both print buttons through a real CUPS scheduler, and its absence."""

import contextlib
import os
import re
import signal
import subprocess
import time

import harness as h
from spooler import HeldLine, SilentServer, Spooler

CALC = h.CALCULATOR


def pdf_text(path, *args):
    return subprocess.run(["pdftotext"] + list(args) + [path, "-"], stdout=subprocess.PIPE, check=True).stdout.decode()



@contextlib.contextmanager
def calculator_on_queue():
    """The calculator on screen, its default printer a private CUPS queue."""
    cups = Spooler()
    try:
        with h.Session(setting="0") as s:
            s.env["CUPS_SERVER"] = cups.env["CUPS_SERVER"]
            s.start()
            s.activate(s.window(CALC))
            yield s, cups
    finally:
        cups.close()


def ends_at_its_end(path):
    """The queue got the document and nothing after it: a PDF ends at its
    last "%%EOF" line."""
    with open(path, "rb") as f:
        data = f.read()
    h.check(data.rstrip(b"\r\n").endswith(b"%%EOF"),
            "%d bytes, %r at the end" % (len(data), data[-40:]))


def statement_and_window_print_on_a_real_queue():
    with calculator_on_queue() as (s, cups):
        for name, amount in (("Gaji", "4"), ("Elaun", "3"), ("Diri", "2")):
            s.type_into(name, amount)
        s.click_at(*h.centre(h.find("push button", "Kira")))
        h.wait_for(lambda: fields_text(s, "Gaji") == "$4.00", what="computed")
        s.click_at(*h.centre(h.find("push button", "Cetak Data")))
        statement = cups.wait_idle(1)
        ends_at_its_end(statement)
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
        ends_at_its_end(doc)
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


def word_boxes(pdf):
    """Each word of the document as poppler reads it: (text, xMin, xMax, yMin)."""
    xml = pdf_text(pdf, "-bbox")
    return [(m.group(5), float(m.group(1)), float(m.group(3)), float(m.group(2))) for m in re.finditer(
        r'<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>', xml)]


def a_statement_keeps_its_words_whole_and_breaks_only_a_word_longer_than_a_line():
    """A field of words running over several lines, then a number longer
    than a line: every word comes out whole, and the number fills each line
    to the right edge."""
    import random
    rnd = random.Random(36)
    # Letters the statement's own texts do not use in capitals.
    words = ["".join(rnd.choice("QWX") for _ in range(rnd.randint(1, 14))) for _ in range(60)]
    number = "7" * 300
    with calculator_on_queue() as (s, cups):
        text = " ".join(words) + " " + number
        subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=text.encode(), env=s.env, check=True)
        salary = h.find("text", "Gaji")
        s.click_at(*h.centre(salary))
        s.key("ctrl+a", "ctrl+v")
        h.wait_for(lambda: fields_text(s, "Gaji") == text, what="pasted field")
        s.click_at(*h.centre(h.find("push button", "Cetak Data")))
        boxes = word_boxes(cups.wait_idle(1))
        printed = [b[0] for b in boxes if re.fullmatch("[QWX]+", b[0])]
        h.check(sorted(printed) == sorted(words), "words split or lost: %r" % sorted(set(printed) - set(words)))
        tops = sorted({round(b[3], 1) for b in boxes if re.fullmatch("[QWX]+", b[0])})
        h.check(len(tops) >= 3, "the words on %d lines" % len(tops))
        pieces = [b for b in boxes if re.fullmatch("7+", b[0])]
        h.check("".join(p[0] for p in pieces) == number, "the number as printed: %r" % [p[0] for p in pieces])
        h.check(len(pieces) >= 4, "the number on %d lines" % len(pieces))
        # Every piece but the last reaches the edge: no word of the page ends
        # a digit's width or more beyond it.
        digit = (pieces[1][2] - pieces[1][1]) / len(pieces[1][0])
        right = max(b[2] for b in boxes)
        for p in pieces[:-1]:
            h.check(p[2] + digit > right, "a piece ends %.1f pt before the edge: %r" % (right - p[2], p[0]))
        full = {len(p[0]) for p in pieces[1:-1]}
        h.check(len(full) == 1, "lines of the number hold %r digits" % full)


def with_calculator_on_queue(test):
    with calculator_on_queue() as (s, cups):
        s.type_into("Gaji", "4")
        test(s, cups)
        h.check(fields_text(s, "Gaji") == "4", "a field changed")


def fields_text(s, name):
    return h.text_of(h.find("text", name))


def a_refused_job_is_reported():
    def test(s, cups):
        cups.run(["cupsreject", "telvora-test"])
        msg = h.expect_print_failure(s, "menolak dokumen")
        # The Malay sentence first; the scheduler's own words only after it.
        h.check(msg.index("Kata sistem pencetak:") > msg.index("menolak dokumen."), "message %r" % msg)
        s.click_at(*h.centre(h.find("push button", "Cetak Form")))
        h.expect_print_failure(s, "menolak", click=False)
        h.check(cups.documents() == [], "documents printed: %r" % cups.documents())
    with_calculator_on_queue(test)


def a_document_refused_after_its_job_began_is_reported_and_the_job_cancelled():
    """The scheduler takes the job but refuses its document (too large for
    it): the user is told, and the job does not stay behind in the queue."""
    cups = Spooler(request_limit=4096)
    try:
        with h.Session(setting="0") as s:
            s.start(extra_env={"CUPS_SERVER": cups.env["CUPS_SERVER"]})
            s.activate(s.window(CALC))
            s.type_into("Gaji", "4")
            msg = h.expect_print_failure(s, "tiada ruang")
            h.check("Dokumen dibatalkan." in msg, "the cancel, confirmed, not told: %r" % msg)
            h.wait_for(lambda: cups.run(["lpstat", "-o"]).strip() == "", what="no job left in the queue")
            h.check(len(cups.completed_jobs()) == 1, "jobs: %r" % cups.completed_jobs())
            h.check(cups.documents() == [], "documents printed: %r" % cups.documents())
    finally:
        cups.close()


def a_stopped_scheduler_is_reported_and_freezes_nothing():
    """Also heard while it waits: a screen reader is told the print has
    begun before the box, and what it finds afterwards is the box's news,
    not that of the print before."""
    def test(s, cups):
        s.click_at(*h.centre(h.find("push button", "Cetak Form")))
        h.wait_for(lambda: announced() == "Gambar tetingkap dihantar ke pencetak.",
                   what="the window print told as sent (heard %r)" % announced())
        cups.wait_idle(1)  # stopped with nothing under way
        cups.signal(signal.SIGSTOP)
        try:
            s.click_at(*h.centre(h.find("push button", "Cetak Data")))
            h.wait_for(lambda: announced() == "Mencetak…" or h.showing(None, "Cetak"),
                       what="the print told as begun")
            h.check(announced() == "Mencetak…", "the box came first; heard %r" % announced())
            msg = h.expect_print_failure(s, "tidak menjawab", click=False)
            h.check(announced() == msg, "the notification reads %r after %r" % (announced(), msg))
        finally:
            cups.signal(signal.SIGCONT)
    with_calculator_on_queue(test)


def announced():
    """What the calculator's notification for a screen reader says now."""
    found = [n.name for n in h.descendants(h.app_node()) if n.getRoleName() == "notification"]
    return found[0] if found else None


def a_scheduler_stopped_during_the_job_is_reported():
    """The job is held in flight (part of the document sent, the rest held
    back) while the scheduler stops, and comes back later."""
    with h.Session(setting="0") as s:
        run_with_a_held_job(s, signal.SIGCONT)


def a_scheduler_killed_during_the_job_is_reported():
    """The same, and the stopped scheduler dies."""
    with h.Session(setting="0") as s:
        run_with_a_held_job(s, signal.SIGKILL)


def a_statement_of_hundreds_of_pages_asks_first_and_no_sends_nothing():
    """Fields of megabytes make a statement of hundreds of pages: a Malay
    question comes first, No is its default, and No sends nothing; the
    calculator answers a screen reader all the while."""
    with calculator_on_queue() as (s, cups):
        h.paste_the_most(s, ["Gaji", "Bonus", "Diri"])
        s.click_at(*h.centre(h.find("push button", "Cetak Data")))
        # Until the question comes, every question of the screen reader's is
        # answered at once.
        slowest = 0.0
        question = None
        deadline = time.monotonic() + h.PATIENCE
        while question is None and time.monotonic() < deadline:
            asked = time.monotonic()
            h.check(h.find("push button", "Kira").name == "Kira", "the calculator's button unnamed")
            slowest = max(slowest, time.monotonic() - asked)
            question = next((n for n in h.showing("label") if n.name.startswith("Penyata ini mengandungi")), None)
        h.check(question is not None, "no question before the long statement")
        print("question: %s (slowest answer meanwhile %.2f s)" % (question.name, slowest))
        pages = int(re.search(r"mengandungi (\d+) halaman", question.name).group(1))
        h.check(pages > 20, "%d pages" % pages)
        h.check(slowest < 1.0, "the calculator took %.2f s to answer" % slowest)
        s.key("Return")  # the default: Tidak
        h.wait_for(lambda: not [n for n in h.showing("label") if n.name.startswith("Penyata ini")],
                   what="the question gone")
        # The print is done with once the window takes a key again.
        s.click_at(*h.centre(h.find("text", "Elaun")))
        s.type("5")
        h.wait_for(lambda: fields_text(s, "Elaun").strip() == "5", what="the window taking keys again")
        h.check(cups.documents() == [] and cups.completed_jobs() == [], "a job was sent: %r" % cups.completed_jobs())


def leave_during_a_long_layout(by_close_box, unit=b"7"):
    """Every input field as long as a field takes (10 MiB in all, one word
    each or many words), "Cetak Data", Ya; while the pages are laid out,
    "Keluar" (or the close box): the print stops, the window goes as it goes
    when nothing prints, and no job reaches the queue."""
    with calculator_on_queue() as (s, cups):
        h.paste_the_most(s, [f["spoken"] for f in h.calculator_fields() if not f["result"]], unit)
        leave = h.centre(h.find("push button", "Keluar"))
        s.click_at(*h.centre(h.find("push button", "Cetak Data")))
        h.wait_for(lambda: h.showing("push button", "Ya"), what="the question")
        # Straight after Ya, without asking the program anything (a question
        # waits on the layout's turns of the event loop): the X server hands
        # the program the click on Ya first, and so the leaving comes while
        # the pages are laid out.
        s.click_at(*h.centre(h.find("push button", "Ya")))
        asked = time.monotonic()
        if by_close_box:
            s.close_box(s.window(CALC))
        else:
            s.click_at(*leave)
        if by_close_box:
            # Nothing else is open: the program ends.
            status = s.exit_status()
            h.check(status == 0, "exit status %r after the close box" % status)
        else:
            s.window(h.THANK_YOU)
            s.gone(CALC)
        print("left %.2f s after the click" % (time.monotonic() - asked))
        # The pages go to the queue as they are drawn: the job begun is
        # cancelled, nothing of it printed and nothing left waiting.
        h.check(cups.run(["lpstat", "-o"]).strip() == "", "a job left in the queue: %r" % cups.run(["lpstat", "-o"]))
        h.check(len(cups.completed_jobs()) <= 1, "jobs: %r" % cups.completed_jobs())
        h.check(cups.documents() == [], "documents printed: %r" % cups.documents())
        if not by_close_box:
            s.click_at(*h.centre(h.find("popup menu", "Keluar")))
            h.check(s.exit_status() == 0, "menu Keluar must end with status 0")
        h.check(cups.documents() == [], "documents printed: %r" % cups.documents())


def keluar_during_a_long_layout_stops_it_and_leaves():
    leave_during_a_long_layout(by_close_box=False)


def the_close_box_during_a_long_layout_stops_it_and_ends():
    leave_during_a_long_layout(by_close_box=True)


def keluar_during_a_long_layout_of_many_words_stops_it_and_leaves():
    leave_during_a_long_layout(by_close_box=False, unit=b"7 ")


def run_with_a_held_job(s, ending):
    cups = Spooler()
    line = HeldLine(cups, hold_after=16 << 10)
    try:
        s.start(extra_env={"CUPS_SERVER": line.address})
        s.activate(s.window(CALC))
        # A field of a hundred kilobytes: a document well past the part the
        # line lets through.
        subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=b"7" * (100 << 10), env=s.env, check=True)
        s.click_at(*h.centre(h.find("text", "Elaun")))
        s.key("ctrl+a", "ctrl+v")
        h.wait_for(lambda: len(fields_text(s, "Elaun")) == 100 << 10, what="pasted field")
        s.click_at(*h.centre(h.find("push button", "Cetak Data")))
        # The job is in flight once part of its document has passed; a box
        # before that would be the program telling of some other trouble.
        h.wait_for(lambda: line.holding.is_set() or h.showing(None, "Cetak"), what="the job on the held line")
        if not line.holding.is_set():
            told = [n.name for n in h.find_all("label", within=h.find(None, "Cetak"))]
            h.check(False, "a message before the job was under way: %r; the line saw %r" % (told, line.events))
        cups.signal(signal.SIGSTOP)
        if ending == signal.SIGKILL:
            cups.signal(signal.SIGKILL)
            cups.proc.wait()
        line.release()
        start = time.monotonic()
        msg = h.expect_print_failure(s, click=False)
        print("%s: message after %.1f s: %s" % (ending.name, time.monotonic() - start, msg))
        # The scheduler never confirmed the cancel: the user is not told the
        # document was cancelled, but where to look.
        h.check("dibatalkan" not in msg and "mungkin masih dicetak" in msg and "telvora-test" in msg,
                "message %r" % msg)
        h.check(cups.documents() == [], "a document came out: %r" % cups.documents())
        if ending == signal.SIGCONT:
            cups.signal(signal.SIGCONT)
            # Going on, it finds the document broken off and the cancel.
            h.wait_for(lambda: cups.run(["lpstat", "-o"]).strip() == "", timeout=30,
                       what="the job gone (queue %r)" % cups.run(["lpstat", "-o"]))
            s.settle()
            h.check(cups.documents() == [], "a document came out: %r" % cups.documents())
    finally:
        line.close()
        cups.close()


def paste_into(s, name, text):
    subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=text, env=s.env, check=True)
    s.click_at(*h.centre(h.find("text", name)))
    s.key("ctrl+a", "ctrl+v")
    h.wait_for(lambda: len(fields_text(s, name)) == len(text), what="pasted field")


def leave_while_waiting(by_close_box, hold):
    """While the program waits on the print system (a server that never
    answers, or a line that stops passing the document), "Keluar" or the
    close box: taken as soon as the wait ends, with no box to answer first,
    and nothing printed."""
    cups = Spooler()
    server = line = None
    try:
        with h.Session(setting="0") as s:
            if hold:
                line = HeldLine(cups, hold_after=16 << 10)
                address = line.address
            else:
                server = SilentServer()
                address = server.address
            s.start(extra_env={"CUPS_SERVER": address})
            s.activate(s.window(CALC))
            paste_into(s, "Elaun", b"7" * (100 << 10))
            leave = h.centre(h.find("push button", "Keluar"))
            s.click_at(*h.centre(h.find("push button", "Cetak Data")))
            if hold:
                line.wait_holding()
                before_the_stop = line.connections
            else:
                h.wait_for(lambda: server.connections, what="the program's connection")
            asked = time.monotonic()
            if by_close_box:
                s.close_box(s.window(CALC))
            else:
                s.click_at(*leave)
            # No box meanwhile: the print ends quietly. With the close box
            # the windows go at once; once the wait is over the program asks
            # for the cancel over a connection of its own, and stays, out of
            # sight, a bounded time to see it through.
            def ended():
                if not s.running():
                    return True
                windows = s.windows()
                h.check("Cetak" not in windows, "a box came first: %r" % sorted(windows))
                if by_close_box:
                    return CALC not in windows and (not line or line.connections > before_the_stop)
                return h.THANK_YOU in windows and CALC not in windows
            h.wait_for(ended, timeout=60, what="the window to go and the cancel asked")
            print("left %.1f s after the click" % (time.monotonic() - asked))
            if line and by_close_box:
                # The line holds on past the program's own wait for the
                # cancel (3 s): the program, out of sight, is still there to
                # see it through once the line passes again.
                time.sleep(4)
                h.check(s.running(), "the program ended with its cancel unconfirmed")
            if line:
                line.release()
            if by_close_box:
                h.wait_for(lambda: not s.running(), timeout=30, what="the program to end")
                h.check(s.exit_status() == 0, "exit status %r" % s.exit_status())
            h.wait_for(lambda: cups.run(["lpstat", "-o"]).strip() == "", timeout=30,
                       what="no job left (queue %r)" % cups.run(["lpstat", "-o"]))
            if not by_close_box:
                s.settle()
            h.check(cups.documents() == [], "documents printed: %r" % cups.documents())
    finally:
        for held in (line, server):
            if held:
                held.close()
        cups.close()


def keluar_while_the_printer_is_looked_up_is_taken_when_the_wait_ends():
    leave_while_waiting(by_close_box=False, hold=False)


def keluar_while_the_document_is_held_is_taken_when_the_wait_ends():
    leave_while_waiting(by_close_box=False, hold=True)


def the_close_box_while_the_document_is_held_ends_when_the_wait_ends():
    leave_while_waiting(by_close_box=True, hold=True)


def a_stop_over_tcp_cancels_the_job_on_its_printer():
    """The scheduler over a loopback port, as a print server elsewhere: the
    cancel of a print left part-way goes to the printer's own address, and
    nothing stays queued."""
    cups = Spooler(tcp=True)
    try:
        with h.Session(setting="0") as s:
            s.start(extra_env={"CUPS_SERVER": cups.address})
            s.activate(s.window(CALC))
            h.paste_the_most(s, [f["spoken"] for f in h.calculator_fields() if not f["result"]])
            leave = h.centre(h.find("push button", "Keluar"))
            s.click_at(*h.centre(h.find("push button", "Cetak Data")))
            s.click_at(*h.centre(h.find("push button", "Ya")))
            # The job is under way once the scheduler lists it.
            h.wait_for(lambda: cups.run(["lpstat", "-o"]).strip(), what="the job under way")
            s.click_at(*leave)
            s.window(h.THANK_YOU)
            h.wait_for(lambda: cups.run(["lpstat", "-o"]).strip() == "", timeout=30,
                       what="no job left (queue %r)" % cups.run(["lpstat", "-o"]))
            h.check(cups.documents() == [], "documents printed: %r" % cups.documents())
    finally:
        cups.close()


def a_signal_during_a_print_cancels_its_job(sig):
    """A termination signal while a long statement goes to the queue: the
    program ends, and its job goes with it."""
    cups = Spooler()
    try:
        with h.Session(setting="0") as s:
            s.start(extra_env={"CUPS_SERVER": cups.env["CUPS_SERVER"]})
            s.activate(s.window(CALC))
            h.paste_the_most(s, [f["spoken"] for f in h.calculator_fields() if not f["result"]])
            s.click_at(*h.centre(h.find("push button", "Cetak Data")))
            s.click_at(*h.centre(h.find("push button", "Ya")))
            h.wait_for(lambda: cups.run(["lpstat", "-o"]).strip(), what="the job under way")
            s.app.send_signal(sig)
            status = s.exit_status()
            h.check(status == 0, "%s: exit status %r" % (sig.name, status))
            queued = cups.run(["lpstat", "-o"]).strip()
            h.check(queued == "", "%s: a job left in the queue: %r" % (sig.name, queued))
            h.check(cups.documents() == [], "%s: documents printed: %r" % (sig.name, cups.documents()))
    finally:
        cups.close()


def sigterm_during_a_print_cancels_its_job():
    a_signal_during_a_print_cancels_its_job(signal.SIGTERM)


def sigint_during_a_print_cancels_its_job():
    a_signal_during_a_print_cancels_its_job(signal.SIGINT)


def sighup_during_a_print_cancels_its_job():
    a_signal_during_a_print_cancels_its_job(signal.SIGHUP)


def a_queue_that_asks_for_a_password_is_refused_without_a_prompt():
    """Started from a terminal, the program asks nothing there: the job is
    refused with a message, and the windows go on."""
    cups = Spooler(password=True)
    try:
        with h.Session(setting="0") as s:
            s.start(extra_env={"CUPS_SERVER": cups.address}, terminal=True)
            s.activate(s.window(CALC))
            s.type_into("Gaji", "4")
            h.expect_print_failure(s, "kata laluan")
            h.check("assword" not in s.terminal_output(), "a prompt on the terminal: %r" % s.terminal_output())
            h.check(cups.documents() == [], "documents printed: %r" % cups.documents())
            h.check(fields_text(s, "Gaji") == "4", "a field changed")
    finally:
        cups.close()


def the_figures_never_touch_the_disk_and_sigterm_ends_a_print():
    """While the statement is on its way (the scheduler stopped mid-job), no
    file anywhere in the program's temporary folder holds the figures, and
    SIGTERM then ends the program by itself."""
    cups = Spooler()
    try:
        with h.Session(setting="0") as s:
            tmp = os.path.join(s.tmp, "tmpdir")
            os.makedirs(tmp)
            s.start(extra_env={"CUPS_SERVER": cups.env["CUPS_SERVER"], "TMPDIR": tmp})
            s.activate(s.window(CALC))
            s.type_into("Gaji", "123456.78")
            s.click_at(*h.centre(h.find("push button", "Kira")))
            h.wait_for(lambda: fields_text(s, "Gaji") == "$123,456.78", what="computed")
            cups.signal(signal.SIGSTOP)
            s.click_at(*h.centre(h.find("push button", "Cetak Data")))
            s.settle()  # the document is drawn and waits on the stopped scheduler
            held = []
            for root, _, files in os.walk(tmp):
                for f in files:
                    with open(os.path.join(root, f), "rb") as fh:
                        if b"123" in fh.read():
                            held.append(f)
            h.check(held == [], "files holding the figures: %r" % held)
            s.app.send_signal(signal.SIGTERM)
            status = s.exit_status()
            h.check(status == 0, "exit status %r after SIGTERM" % status)
            cups.signal(signal.SIGCONT)
    finally:
        cups.close()


def sigterm_while_the_printer_is_looked_up_sends_no_job_and_ends_at_once():
    """The look-up is held in flight on a line the test controls; SIGTERM
    comes, and the line lets the look-up through at once: the program ends
    without waiting for it, and sends no job."""
    cups = Spooler()
    line = HeldLine(cups, hold_after=0)
    try:
        with h.Session(setting="0") as s:
            s.start(extra_env={"CUPS_SERVER": line.address})
            s.activate(s.window(CALC))
            s.type_into("Gaji", "4")
            s.click_at(*h.centre(h.find("push button", "Cetak Data")))
            line.wait_holding()
            start = time.monotonic()
            s.app.send_signal(signal.SIGTERM)
            line.release()
            status = s.exit_status()
            print("ended %.2f s after SIGTERM" % (time.monotonic() - start))
            h.check(status == 0, "exit status %r after SIGTERM" % status)
            h.wait_for(lambda: not line.open_connections(), what="the program's connections to close")
            h.check(cups.completed_jobs() == [] and cups.run(["lpstat", "-o"]).strip() == "",
                    "a job was sent: %r" % cups.completed_jobs())
            h.check(cups.documents() == [], "documents printed: %r" % cups.documents())
    finally:
        line.close()
        cups.close()


def termination_signals_end_the_program_cleanly():
    """Also with the tip window open, which refuses its close box."""
    for sig in (signal.SIGINT, signal.SIGHUP, signal.SIGTERM):
        with h.Session(tips=b"Alpha", accessibility=False) as s:
            s.start()
            s.window(CALC)
            h.wait_for(lambda: any("Tip" in t for t in s.windows()), what="tip window")
            s.app.send_signal(sig)
            status = s.exit_status()
            h.check(status == 0, "%s: exit status %r" % (sig.name, status))


h.run({f.__name__: f for f in (statement_and_window_print_on_a_real_queue, a_refused_job_is_reported,
                               a_statement_keeps_its_words_whole_and_breaks_only_a_word_longer_than_a_line,
                               a_statement_of_hundreds_of_pages_asks_first_and_no_sends_nothing,
                               keluar_during_a_long_layout_stops_it_and_leaves,
                               the_close_box_during_a_long_layout_stops_it_and_ends,
                               keluar_during_a_long_layout_of_many_words_stops_it_and_leaves,
                               a_queue_that_asks_for_a_password_is_refused_without_a_prompt,
                               the_figures_never_touch_the_disk_and_sigterm_ends_a_print,
                               termination_signals_end_the_program_cleanly,
                               sigterm_while_the_printer_is_looked_up_sends_no_job_and_ends_at_once,
                               a_stopped_scheduler_is_reported_and_freezes_nothing,
                               a_document_refused_after_its_job_began_is_reported_and_the_job_cancelled,
                               a_scheduler_stopped_during_the_job_is_reported,
                               a_scheduler_killed_during_the_job_is_reported,
                               keluar_while_the_printer_is_looked_up_is_taken_when_the_wait_ends,
                               keluar_while_the_document_is_held_is_taken_when_the_wait_ends,
                               the_close_box_while_the_document_is_held_ends_when_the_wait_ends,
                               a_stop_over_tcp_cancels_the_job_on_its_printer,
                               sigterm_during_a_print_cancels_its_job,
                               sigint_during_a_print_cancels_its_job,
                               sighup_during_a_print_cancels_its_job)})
