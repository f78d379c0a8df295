#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
"""Every question a screen reader can ask of a field's text over AT-SPI,
timed against the real program on its own display and bus: each query at
the start, the middle and the end of a field of 1 KiB and of 1 MiB, the
most a field takes (typed in by the accessibility bus, as a screen reader's
edit would), the best of a few rounds of each. Prints the slowest query on
each field, the ratio of the slowest on 1 MiB to the same query on 1 KiB,
the queries over the goal of 50 ms on 1 MiB, and what became of an edit of
one character more (refused: the field keeps its 1 MiB).

usage: tests/bench/screenreader_queries.py [build-dir]"""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import harness as h  # noqa: E402

build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(h.ROOT, "build"))
os.environ["TELVORA_BIN"] = os.path.join(build, "telvora")
ROUNDS = 5
GOAL_MS = 50.0


def digits(n):
    return ("1234567890" * (n // 10 + 1))[:n]


def queries(pyatspi, text, n):
    """(name, call) for every text query, at the start, middle and end.
    (GetStringAtOffset is left out: Qt 6.4's bridge does not answer it.)"""
    boundaries = [("char", pyatspi.TEXT_BOUNDARY_CHAR), ("word", pyatspi.TEXT_BOUNDARY_WORD_START),
                  ("sentence", pyatspi.TEXT_BOUNDARY_SENTENCE_START), ("line", pyatspi.TEXT_BOUNDARY_LINE_START)]
    out = [("characterCount", lambda: text.characterCount), ("caretOffset", lambda: text.caretOffset),
           ("getText(0, -1)", lambda: text.getText(0, -1)), ("getNSelections", lambda: text.getNSelections()),
           ("getSelection(0)", lambda: text.getSelection(0)),
           ("getDefaultAttributes", lambda: text.getDefaultAttributes()),
           ("getRangeExtents(0, end)", lambda: text.getRangeExtents(0, n, pyatspi.DESKTOP_COORDS)),
           ("getOffsetAtPoint", lambda: text.getOffsetAtPoint(0, 0, pyatspi.DESKTOP_COORDS))]
    for where, at in (("start", 0), ("middle", n // 2), ("end", n)):
        out += [("getAttributeRun@" + where, lambda at=at: text.getAttributeRun(at, False)),
                ("getAttributes@" + where, lambda at=at: text.getAttributes(at)),
                ("getCharacterAtOffset@" + where, lambda at=at: text.getCharacterAtOffset(at)),
                ("getCharacterExtents@" + where,
                 lambda at=at: text.getCharacterExtents(at, pyatspi.DESKTOP_COORDS)),
                ("setCaretOffset@" + where, lambda at=at: text.setCaretOffset(at))]
        for name, b in boundaries:
            out += [("getTextBeforeOffset %s@%s" % (name, where), lambda at=at, b=b: text.getTextBeforeOffset(at, b)),
                    ("getTextAtOffset %s@%s" % (name, where), lambda at=at, b=b: text.getTextAtOffset(at, b)),
                    ("getTextAfterOffset %s@%s" % (name, where), lambda at=at, b=b: text.getTextAfterOffset(at, b))]
    return out


def timed(s, node, n):
    """{query: best milliseconds} on the field holding n digits."""
    pyatspi = h._atspi()
    node.queryEditableText().setTextContents(digits(n))
    text = node.queryText()
    h.wait_for(lambda: text.characterCount == n, what="the field to hold %d characters" % n)
    best = {}
    for _ in range(ROUNDS):
        for name, call in queries(pyatspi, text, n):
            t0 = time.perf_counter()
            try:
                call()
            except Exception as e:
                raise h.Failure("%s on %d characters: %s (the program %s)" % (
                    name, n, e, "runs" if s.running() else "ended with %s" % s.app.returncode))
            ms = (time.perf_counter() - t0) * 1000
            best[name] = min(best.get(name, ms), ms)
        s.settle()
    return best


with h.Session(setting="0") as s:
    s.start()
    field = h.find("text", "Gaji")
    kib = timed(s, field, 1 << 10)
    mib = timed(s, field, h.FIELD_MOST)
    # One character more than a field takes is refused whole.
    field.queryEditableText().setTextContents(digits(h.FIELD_MOST + 1))
    s.settle()
    kept = field.queryText().characterCount
    slowest = max(mib, key=mib.get)
    print("AT-SPI text queries, best of %d: slowest on 1 KiB %s %.2f ms; slowest on 1 MiB %s %.2f ms" % (
        ROUNDS, max(kib, key=kib.get), max(kib.values()), slowest, mib[slowest]))
    print("slowest query on 1 MiB / the same on 1 KiB: %.2f x (%s)" % (mib[slowest] / kib[slowest], slowest))
    top = sorted(mib, key=mib.get, reverse=True)[:5]
    print("the five slowest on 1 MiB: " + ", ".join("%s %.1f ms (%.1f x 1 KiB)" % (q, mib[q], mib[q] / kib[q])
                                                     for q in top))
    over = sorted((q for q in mib if mib[q] > GOAL_MS), key=mib.get, reverse=True)
    print("queries over %.0f ms on 1 MiB: %s" % (GOAL_MS, ", ".join("%s %.1f ms" % (q, mib[q]) for q in over)
                                                  or "none"))
    print("an edit to %d characters: %s" % (h.FIELD_MOST + 1, "refused, the field keeps %d" % kept
                                            if kept == h.FIELD_MOST else "the field holds %d" % kept))
