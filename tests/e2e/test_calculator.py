#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
"""The calculator typed into as a person would, read back by a screen reader
and through the clipboard."""

import harness as h

CALC = h.CALCULATOR
FIELDS = h.calculator_fields()


def fields():
    """The calculator's fields, top to bottom as they stand in the window."""
    edits = h.find_all("text")
    return sorted(edits, key=lambda n: (h.extents(n)[1], h.extents(n)[0]))


def texts():
    """Each field's text by its name; the fields as the window shows them,
    top to bottom, are matched with the table's sorted by place."""
    order = [f["name"] for f in sorted(FIELDS, key=lambda f: (f["top"], f["left"]))]
    return {n: h.text_of(node) for n, node in zip(order, fields())}



def kira_padam_and_the_author_box():
    with h.Session(setting="0") as s:
        s.start()
        s.activate(s.window(CALC))
        h.check(len(fields()) == len(FIELDS), "%d fields, not %d" % (len(fields()), len(FIELDS)))
        for name, amount in (("Gaji", "4"), ("Elaun", "3"), ("Bonus", "2"), ("Diri", "2"), ("Isteri", "1"),
                             ("Anak-anak", "2")):
            s.type_into(name, amount)
        s.click_at(*h.centre(h.find("push button", "Kira")))
        # The fields not typed in keep the text they opened with.
        want = {f["name"]: f["initial"] for f in FIELDS}
        want.update({"salary": "$4.00", "allowances": "$3.00", "bonus": "$2.00", "oneself": "$2.00", "spouse": "$1.00",
                     "children": "$2.00", "totalIncome": "$9.00", "totalSpending": "$5.00", "netIncome": "$4.00",
                     "zakat": "$0.10"})
        h.wait_for(lambda: texts() == want, what="computed texts")
        s.click_at(*h.centre(h.find("push button", "Kira")))
        s.settle()
        h.check(texts() == want, "a second Kira changed the texts: %r" % texts())

        # The zakat field takes no typing, but copies.
        zakat = h.find("text", "Zakat Yang Wajib Dibayar")
        s.click_at(*h.centre(zakat))
        s.type("99")
        s.key("ctrl+a", "ctrl+c")
        h.wait_for(lambda: s.clipboard() == "$0.10", what="the zakat on the clipboard (%r)" % s.clipboard())
        h.check(texts()["zakat"] == "$0.10", "read-only field edited")

        s.click_at(*h.centre(h.find("push button", "Pengarang")))
        box = h.find(None, "Pengarang")
        lines = [n.name for n in h.find_all("label", within=box)]
        body = [l for l in lines if "\n" in l]
        h.check(body and len(body[0].split("\n")) == 5, "author box lines %r" % lines)
        s.key("Return")
        h.wait_for(lambda: not [n for n in h.showing(None, "Pengarang") if n.getRoleName() != "push button"],
                   what="the author box closed")

        s.click_at(*h.centre(h.find("push button", "Padam")))
        h.wait_for(lambda: all(v == "" for v in texts().values()), what="all fields empty")


def a_total_too_large_says_so_and_feeds_no_zakat():
    with h.Session(setting="0") as s:
        s.start()
        s.activate(s.window(CALC))
        kira = h.centre(h.find("push button", "Kira"))
        s.type_into("Gaji", "60000")
        s.type_into("Diri", "10000")
        s.click_at(*kira)
        h.wait_for(lambda: texts()["zakat"] == "$1,250.00", what="first zakat")
        for name in ("Gaji", "Elaun"):
            s.click_at(*h.centre(h.find("text", name)))
            s.key("ctrl+a")
            s.type("1E308")
        s.click_at(*kira)
        want = {"totalIncome": "Terlalu besar", "totalSpending": "$10,000.00", "netIncome": "Terlalu besar", "zakat": "Terlalu besar"}
        h.wait_for(lambda: {n: texts()[n] for n in want} == want, what="failed steps shown")
        s.click_at(*kira)
        s.settle()
        h.check({n: texts()[n] for n in want} == want, "a second Kira changed the texts: %r" % texts())


def print_without_a_printer_tells_the_user():
    with h.Session(setting="0") as s:
        s.env["CUPS_SERVER"] = s.tmp + "/no-cups.sock"
        s.start()
        s.activate(s.window(CALC))
        s.type_into("Gaji", "4")
        h.expect_print_failure(s)
        h.check(texts()["salary"] == "4", "field changed")


h.run({f.__name__: f for f in (kira_padam_and_the_author_box, a_total_too_large_says_so_and_feeds_no_zakat,
                                       print_without_a_printer_tells_the_user)})
