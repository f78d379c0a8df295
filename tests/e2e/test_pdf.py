#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
"""Keeping a document as a PDF file where the printer does not take it:
the failure box's "Simpan PDF…", Qt's save dialog driven by keys, and the
file read back as the queue's document is."""

import contextlib
import ctypes
import errno
import os
import re
import subprocess
import tempfile

import harness as h
from spooler import Spooler

CALC = h.CALCULATOR
FIGURES = (("Gaji", "123456.78"), ("Elaun", "2500"), ("Diri", "9000"))


def layout_text(pdf):
    return subprocess.run(["pdftotext", "-layout", pdf, "-"], stdout=subprocess.PIPE, check=True).stdout.decode()


def files_under(top, leave_out=()):
    """Every file and folder below `top`, but those below the `leave_out`
    folders."""
    found = set()
    for root, dirs, files in os.walk(top):
        dirs[:] = [d for d in dirs if os.path.join(root, d) not in leave_out]
        found.update(os.path.join(root, n) for n in dirs + files)
    return found


@contextlib.contextmanager
def calculator_with_figures():
    """The calculator on screen with the figures worked out, its default
    printer a private CUPS queue, its temporary folder one of its own, and
    a documents folder in its home."""
    cups = Spooler()
    try:
        with h.Session(setting="0") as s:
            s.documents = os.path.join(s.tmp, "Documents")
            os.makedirs(s.documents)
            s.tmpdir = os.path.join(s.tmp, "tmpdir")
            os.makedirs(s.tmpdir)
            s.start(extra_env={"CUPS_SERVER": cups.env["CUPS_SERVER"], "TMPDIR": s.tmpdir})
            s.activate(s.window(CALC))
            for name, amount in FIGURES:
                s.type_into(name, amount)
            s.click_at(*h.centre(h.find("push button", "Kira")))
            h.wait_for(lambda: h.text_of(h.find("text", "Gaji")) == "$123,456.78", what="computed")
            yield s, cups
    finally:
        cups.close()


def printed_statement(s, cups):
    """"Cetak Data" on the working queue: the text of the document it got."""
    count = len(cups.documents())
    s.click_at(*h.centre(h.find("push button", "Cetak Data")))
    return layout_text(cups.wait_idle(count + 1))


def failure_box(s, words, click=True):
    """Waits for the box that tells of the trouble, checks its words, and
    returns its message."""
    if click:
        s.click_at(*h.centre(h.find("push button", "Cetak Data")))
    box = h.find(None, "Cetak")
    msg = " ".join(n.name for n in h.find_all("label", within=box))
    h.check(words.lower() in msg.lower(), "message %r lacks %r" % (msg, words))
    h.check(h.find_all("push button", "Simpan PDF…", within=box), "no Simpan PDF in the box")
    return msg


def save_dialog():
    """Qt's save dialog, once it is up."""
    return h.find(None, "Simpan PDF")


def save_by_keys(s, name=None):
    """Alt+S in the failure box, then in the dialog the name typed over the
    one it starts with (or that one kept) and Enter."""
    s.key("alt+s")
    save_dialog()
    if name is not None:
        s.key("ctrl+a")
        s.type(name)
    s.key("Return")


def told(prefix):
    """The message of the box that comes up once a file is saved."""
    label = h.wait_for(lambda: next((n for n in h.showing("label") if n.name.startswith(prefix)), None),
                       what="a label starting %r" % prefix)
    return label.name


def unasked(s):
    """What the program has in its temporary folder, its settings folder and
    beside itself; but Qt's file dialog's own memory of the folders it was
    in (QtProject.conf, which every Qt program's dialog shares), whose
    text must hold none of the figures."""
    qt = os.path.join(s.env["XDG_CONFIG_HOME"], "QtProject.conf")
    if os.path.exists(qt):
        with open(qt, "rb") as f:
            text = f.read()
        h.check(not any(amount.encode() in text for _, amount in FIGURES) and b"123,456" not in text,
                "the figures in %s: %r" % (qt, text))
    return (files_under(s.tmpdir) | files_under(s.env["XDG_CONFIG_HOME"]) | files_under(s.bindir)) - {qt}


def kept_as_the_queue_would_print_it(make_it_fail, words, name):
    with calculator_with_figures() as (s, cups):
        queued = printed_statement(s, cups)
        make_it_fail(cups)
        before = unasked(s)
        failure_box(s, words)
        save_by_keys(s, name)
        path = os.path.join(s.documents, (name or "Penyata Zakat") + ".pdf")
        message = told("Penyata disimpan: ")
        h.check(message == "Penyata disimpan: " + path, "told %r" % message)
        s.key("Return")
        s.settle()
        h.check(os.listdir(s.documents) == [os.path.basename(path)], "documents: %r" % os.listdir(s.documents))
        saved = layout_text(path)
        queued_lines, saved_lines = queued.split("\n"), saved.split("\n")
        for i, (q, p) in enumerate(zip(queued_lines, saved_lines)):
            h.check(q == p, "line %d: the queue got %r, the file holds %r" % (i + 1, q, p))
        h.check(len(queued_lines) == len(saved_lines),
                "%d lines to the queue, %d in the file" % (len(queued_lines), len(saved_lines)))
        h.check("$123,456.78" in saved, "the figures not in the file")
        h.check(unasked(s) == before, "files made beside the one asked for: %r" % (unasked(s) - before))
        h.check(h.text_of(h.find("text", "Gaji")) == "$123,456.78", "a field changed")


def with_no_queue_the_statement_is_saved_as_the_queue_prints_it():
    """No default printer: "Tiada pencetak lalai", Alt+S, Enter on the name
    the dialog starts with: "Penyata Zakat.pdf" in the documents folder,
    its text line for line what the queue was given for the same figures."""
    kept_as_the_queue_would_print_it(lambda cups: cups.run(["lpadmin", "-x", "telvora-test"]),
                                     "Tiada pencetak lalai", None)


def with_a_refusing_queue_the_statement_is_saved_under_a_name_typed():
    """The queue refuses: its words, Alt+S, a name typed without ".pdf"."""
    kept_as_the_queue_would_print_it(lambda cups: cups.run(["cupsreject", "telvora-test"]), "menolak",
                                     "zakat tahun ini")


def a_cancelled_dialog_writes_nothing():
    with calculator_with_figures() as (s, cups):
        cups.run(["lpadmin", "-x", "telvora-test"])
        before = unasked(s)
        failure_box(s, "Tiada pencetak lalai")
        s.key("alt+s")
        save_dialog()
        s.key("Escape")
        h.wait_for(lambda: not h.showing(None, "Simpan PDF"), what="the dialog gone")
        s.settle()
        h.check(not [n for n in h.showing("label") if n.name.startswith("Penyata disimpan")], "told as saved")
        h.check(os.listdir(s.documents) == [], "documents: %r" % os.listdir(s.documents))
        h.check(unasked(s) == before, "files made: %r" % (unasked(s) - before))
        h.check(s.running(), "the program ended")


def private_mounts():
    """Mounts made from here on are seen by this process and what it starts
    alone, and go with them. Root's alone: a folder's mode does not stop
    root."""
    if os.geteuid() != 0:
        return False
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.unshare(0x00020000) != 0:  # CLONE_NEWNS
        raise h.Skip("no mount namespace of its own: %s" % os.strerror(ctypes.get_errno()))
    # In a chroot the root is no mount point of its own, so there the
    # mounts under the folder the tests work in are made private instead.
    if subprocess.run(["mount", "--make-rprivate", "/"], stderr=subprocess.DEVNULL).returncode != 0:
        where = subprocess.run(["findmnt", "-n", "-o", "TARGET", "-T", tempfile.gettempdir()],
                               capture_output=True, text=True, check=True).stdout.strip()
        subprocess.run(["mount", "--make-rprivate", where], check=True)
    return True


def fails_to_save(prepare, words, name, keep=None):
    """The documents folder made so by `prepare` (a file `keep` in it, to
    be replaced): the save fails and is told with the system's words,
    nothing of it is left and the file there stays as it was."""
    mounts = private_mounts()
    with calculator_with_figures() as (s, cups):
        try:
            reason = prepare(s.documents, mounts)
            # Some pages of words that do not pack small, well past any
            # block left free.
            import random
            rnd = random.Random(43)
            words = " ".join("".join(rnd.choice("abcdefghijklmnopqrstuvwxyz") for _ in range(rnd.randint(1, 9)))
                             for _ in range(4000))
            subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=words.encode(), env=s.env, check=True)
            s.click_at(*h.centre(h.find("text", "Bonus")))
            s.key("ctrl+a", "ctrl+v")
            h.wait_for(lambda: h.text_of(h.find("text", "Bonus")) == words, what="pasted field")
            cups.run(["lpadmin", "-x", "telvora-test"])
            listed = sorted(os.listdir(s.documents))
            kept = open(os.path.join(s.documents, keep), "rb").read() if keep else None
            failure_box(s, "Tiada pencetak lalai")
            save_by_keys(s, name)
            if keep:
                # The dialog's own question: the file is there.
                yes = h.wait_for(lambda: [b for b in h.showing("push button") if b.name in ("Yes", "Ya")],
                                 what="the dialog's question")
                s.click_at(*h.centre(yes[0]))
            msg = failure_box(s, "tidak dapat disimpan", click=False)
            h.check(reason in msg and os.path.join(s.documents, name + ".pdf") in msg, "message %r" % msg)
            s.key("Return")
            s.settle()
            h.check(sorted(os.listdir(s.documents)) == listed, "documents: %r" % os.listdir(s.documents))
            if keep:
                h.check(open(os.path.join(s.documents, keep), "rb").read() == kept, "the file there changed")
            h.check(s.running(), "the program ended")
        finally:
            if mounts:
                subprocess.run(["umount", s.documents], check=False)


def a_read_only_folder_is_told_with_the_systems_reason():
    def read_only(folder, mounts):
        if mounts:
            subprocess.run(["mount", "-t", "tmpfs", "-o", "ro,size=1m", "tmpfs", folder], check=True)
            return os.strerror(errno.EROFS)
        os.chmod(folder, 0o555)
        return os.strerror(errno.EACCES)
    fails_to_save(read_only, "tidak dapat disimpan", "Penyata Zakat")


def a_full_disk_keeps_the_file_there_and_leaves_no_half_file():
    def full(folder, mounts):
        if not mounts:
            raise h.Skip("a small file system of its own needs root")
        subprocess.run(["mount", "-t", "tmpfs", "-o", "size=64k", "tmpfs", folder], check=True)
        with open(os.path.join(folder, "Penyata Zakat.pdf"), "wb") as f:
            f.write(b"%PDF-1.4 the statement of last year\n")
        # Filled to the last block.
        fd = os.open(os.path.join(folder, "isi"), os.O_WRONLY | os.O_CREAT, 0o644)
        try:
            for size in (4096, 1):
                try:
                    while True:
                        os.write(fd, b"\0" * size)
                except OSError as e:
                    h.check(e.errno == errno.ENOSPC, "filling: %s" % e)
        finally:
            os.close(fd)
        return os.strerror(errno.ENOSPC)
    fails_to_save(full, "tidak dapat disimpan", "Penyata Zakat", keep="Penyata Zakat.pdf")


def malay_words():
    """Patterns of every Malay text the dialog may show: the translations of
    Qt's words (translations/qtbase_ms.ts) and the program's own Malay
    source texts, a %N standing for anything and the access letter's "&"
    gone, as a screen reader reads them."""
    import xml.etree.ElementTree as ET
    texts = [m.text or "" for m in ET.parse(os.path.join(h.ROOT, "translations", "qtbase_ms.ts")).iter("translation")]
    texts += [m.text or "" for m in ET.parse(os.path.join(h.ROOT, "translations", "telvora_en.ts")).iter("source")]
    patterns = []
    for t in texts:
        t = re.sub(r"&(?!&)", "", t).replace("&&", "&")
        parts = [re.escape(p) for p in re.split(r"%L?\d+", t)]
        patterns.append(re.compile("^" + ".+".join(parts) + "$", re.S))
    return patterns


def every_text_of_the_save_dialog_is_malay():
    """Every label, button, header, tool tip and choice the save dialog
    shows a person or a screen reader, in its list view and its detail
    view, is a Malay text, or the name of a file or folder."""
    with calculator_with_figures() as (s, cups):
        os.makedirs(os.path.join(s.documents, "Arkib"))
        with open(os.path.join(s.documents, "penyata lama.pdf"), "wb") as f:
            f.write(b"%PDF-1.4\n")
        cups.run(["lpadmin", "-x", "telvora-test"])
        failure_box(s, "Tiada pencetak lalai")
        s.key("alt+s")
        dialog = save_dialog()
        h.find("list item", "Arkib", within=dialog)
        malay = malay_words()
        names = set()
        for part in filter(None, s.documents.split("/")):
            names.add(part)
        names |= {"/", s.documents, s.tmp, os.path.dirname(s.tmp), "Arkib", "penyata lama.pdf", "Penyata Zakat"}

        def foreign(within):
            """The texts shown that are neither Malay nor a name."""
            out = set()
            for n in h.descendants(within):
                try:
                    if not n.getState().contains(h._atspi().STATE_SHOWING):
                        continue
                    shown = [n.name, n.description]
                    if n.getRoleName() in ("label", "push button", "combo box"):
                        try:
                            shown.append(h.text_of(n))
                        except Exception:
                            pass
                except Exception:
                    continue
                for text in shown:
                    text = (text or "").strip()
                    if not text or text in names or text.startswith("/") or re.fullmatch(r"[\d\s:/.,-]+", text):
                        continue
                    if not any(p.match(text) for p in malay):
                        out.add("%s %r" % (n.getRoleName(), text))
            return out

        seen = foreign(dialog)
        # The detail view: its column headers and each file's size, kind and
        # date.
        detail = next(b for b in h.showing("push button", within=dialog)
                      if b.name in ("Paparan Terperinci", "Detail View"))
        s.click_at(*h.centre(detail))
        h.wait_for(lambda: h.showing("table column header", within=dialog) or h.showing("column header", within=dialog),
                   what="the detail view's headers")
        seen |= foreign(dialog)
        # A file's size, kind and date are the system locale's and its
        # MIME data's words, not Qt's: shown, not checked.
        data = {t for t in seen if t.startswith(("table cell", "list item"))}
        seen -= data
        print("the files' data as shown: %s" % sorted(data))
        h.check(not seen, "not in Malay: %s" % sorted(seen))
        s.key("Escape")


h.run({f.__name__: f for f in (every_text_of_the_save_dialog_is_malay, with_no_queue_the_statement_is_saved_as_the_queue_prints_it,
                               with_a_refusing_queue_the_statement_is_saved_under_a_name_typed,
                               a_cancelled_dialog_writes_nothing,
                               a_read_only_folder_is_told_with_the_systems_reason,
                               a_full_disk_keeps_the_file_there_and_leaves_no_half_file)})
