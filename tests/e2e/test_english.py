#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
"""The program in English, as a user chooses it: by the desktop entry's
action, by the Language setting, by --language; never by the system's
locale. Its windows, its boxes and what a screen reader hears are English,
with the figures as in Malay."""

import configparser
import os
import subprocess

import harness as h
from spooler import Spooler

HERE = os.path.dirname(os.path.abspath(__file__))
DESKTOP = os.path.join(HERE, "..", "..", "packaging", "org.example.Telvora.desktop")

CALCULATOR = "Telvora Calculator ::"
TIPS = ":: Tip of the Day  ::"
THANK_YOU = "Thank You"
BUTTONS = ["Compute", "Author", "Clear", "Exit", "Print Data", "Print Form"]


def action_arguments():
    """The arguments of the desktop entry's English action, after the
    program's name."""
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(DESKTOP)
    action = entry["Desktop Action english"]
    h.check(action["Name"] == "Telvora (English)", "the action is named %r" % action["Name"])
    h.check("english" in entry["Desktop Entry"]["Actions"].split(";"), "the entry lists no english action")
    words = action["Exec"].split()
    h.check(words[0] == "telvora", "the action runs %r" % words[0])
    return words[1:]


def write_settings(s, **values):
    """The program's INI file with the given keys of [Options]."""
    os.makedirs(os.path.dirname(s.setting_path()), exist_ok=True)
    with open(s.setting_path(), "w") as f:
        f.write("[Options]\n" + "".join("%s=%s\n" % (k.replace(" ", "%20"), v) for k, v in values.items()))


def buttons_of_the_calculator():
    h.find("push button", "Compute")
    return sorted(b.name for b in h.find_all("push button") if b.name not in ("OK", "Next Tip"))


def the_desktop_action_starts_every_window_in_english():
    """Tips on: the tip window and the calculator come up in English, the
    buttons say what they do, Exit leads to the thank-you window."""
    with h.Session() as s:
        s.start(args=action_arguments(), extra_env={"LANG": "ms_MY.UTF-8"})
        s.window(CALCULATOR)
        s.window(TIPS)
        h.check(buttons_of_the_calculator() == sorted(BUTTONS), "buttons %r" % buttons_of_the_calculator())
        h.find("label", "Did you know ...")
        h.find("check box", "Show Tips at Startup")
        s.activate(s.window(CALCULATOR))
        s.click_at(*h.centre(h.find("push button", "Exit")))
        s.window(THANK_YOU)
        h.check(CALCULATOR not in s.windows(), "the calculator stayed")


def the_setting_chooses_english_and_the_locale_never_does():
    cases = [  # the settings, the locale, the calculator's title
        ({}, "en_US.UTF-8", "Kalkulator Telvora ::"),
        ({"Language": "en"}, "ms_MY.UTF-8", CALCULATOR),
        ({"Language": "ms"}, "en_GB.UTF-8", "Kalkulator Telvora ::"),
        ({"Language": "fr"}, "fr_FR.UTF-8", "Kalkulator Telvora ::"),
    ]
    for settings, locale, title in cases:
        # (One accessibility client a process: these sessions are read by X.)
        with h.Session(accessibility=False) as s:
            write_settings(s, **dict({"Show Tips at Startup": "0"}, **settings))
            s.start(extra_env={"LANG": locale, "LC_ALL": locale, "LANGUAGE": locale.split(".")[0]})
            s.window(title)
            s.settle()
            h.check(TIPS not in s.windows(), "%r: the tips came up" % settings)
            if settings.get("Language") == "fr":
                h.check('tiada bahasa "fr"' in s.output(), "%r: not told: %r" % (settings, s.output()))


def a_screen_reader_hears_the_english():
    """Orca reads the fields by their English names and the results in
    English, the figures as the Malay program gives them."""
    with h.Session(setting="0") as s:
        orca = h.ScreenReader(s)
        s.start(args=["--language", "en"])
        orca.wait("Salary text")
        orca.after(lambda: s.type("123"), "3", exact=True)
        orca.after(lambda: s.key("Tab"), "Allowances text")
        # From the second field to the last, then to the first button.
        for _ in range(len(h.calculator_fields()) - 2):
            s.key("Tab")
        orca.after(lambda: s.key("Tab"), "Compute push button")
        said = orca.after(lambda: s.key("space"), "Zakat Payable")
        h.check("C. Net Income Liable to Zakat (A-B) $123.00. Zakat Payable $3.08." in said,
                "results spoken as %r" % said)
        orca.after(lambda: s.key("Tab", "Tab"), "Clear push button")
        orca.after(lambda: s.key("space"), "All fields cleared.")


def the_english_statement_prints_in_the_malay_layout():
    """The statement printed in English: its words English, its figures
    as typed and computed, every amount at the column of the Malay one."""
    cups = Spooler()
    try:
        with h.Session(setting="0") as s:
            s.env["CUPS_SERVER"] = cups.env["CUPS_SERVER"]
            s.start(args=["--language", "en"])
            s.activate(s.window(CALCULATOR))
            for name, amount in (("Salary", "4"), ("Allowances", "3"), ("Self", "2")):
                s.type_into(name, amount)
            s.click_at(*h.centre(h.find("push button", "Compute")))
            h.wait_for(lambda: h.text_of(h.find("text", "Salary")) == "$4.00", what="computed")
            s.click_at(*h.centre(h.find("push button", "Print Data")))
            statement = cups.wait_idle(1)
            text = subprocess.run(["pdftotext", "-layout", statement, "-"], stdout=subprocess.PIPE,
                                  check=True).stdout.decode()
    finally:
        cups.close()
    lines = [line for line in text.splitlines() if line.strip()]
    salary = next(line for line in lines if "Salary" in line)
    h.check(salary.rstrip().endswith("= $4.00"), "the salary line %r" % salary)
    for label, amount in (("Allowances", "$3.00"), ("Self", "$2.00"), ("TOTAL", "$7.00"),
                          ("Paid to institutions that pay members' zakat", "="),
                          ("RM2961.98), no zakat is due", "$5.00"),
                          ("TOTAL LIABLE TO ZAKAT", "$0.13")):
        line = next((line for line in lines if label in line and amount in line), None)
        h.check(line, "no line with %r and %r in %r" % (label, amount, lines))
        h.check(line.index("=") == salary.index("="), "%r not at the column of the salary's amount" % line)
    for heading in ("A. Income from All Sources (Yearly)", "B. Allowed Spending (Yearly)",
                    "C. Net Income Liable to Zakat ( A-B)", "If the income is below the nisab (Nov 2001 =",
                    " Author "):
        h.check(any(heading in line for line in lines), "no %r in %r" % (heading, lines))
    for malay in ("Gaji", "Pendapatan", "Pengarang", "JUMLAH"):
        h.check(not any(malay in line for line in lines), "Malay %r printed: %r" % (malay, lines))


if __name__ == "__main__":
    h.run({f.__name__: f for f in (the_desktop_action_starts_every_window_in_english,
                                    the_setting_chooses_english_and_the_locale_never_does,
                                    a_screen_reader_hears_the_english,
                                    the_english_statement_prints_in_the_malay_layout)})
