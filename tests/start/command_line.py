#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
"""The program's command line, answered on the terminal with no display:
--help and --version with the status 0, a mistake with 2, the language
from --language, else the Language setting, else Malay.

  command_line.py PROGRAM VERSION MANUAL FUNCTION
  (VERSION as project() has it, MANUAL the man page as built)
"""
import os
import re
import subprocess
import sys
import tempfile

PROGRAM, VERSION, MANUAL, FUNCTION = sys.argv[1:5]
failures = []


def run(args, setting=None):
    """The program with no display and a settings folder of its own, where
    `setting` is the Language it holds (none: no file)."""
    with tempfile.TemporaryDirectory() as home:
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LANG")}
        # The system's locale never chooses the language.
        env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"), LANG="en_US.UTF-8")
        if setting is not None:
            name = os.path.splitext(os.path.basename(PROGRAM))[0]
            folder = os.path.join(home, "config", name)
            os.makedirs(folder)
            with open(os.path.join(folder, name + ".ini"), "w") as f:
                f.write("[Options]\nLanguage=%s\n" % setting)
        r = subprocess.run([PROGRAM] + args, env=env, cwd=home, stdin=subprocess.DEVNULL,
                           stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60)
        return r.returncode, r.stdout.decode(), r.stderr.decode()


def expect(what, got, wanted):
    if got != wanted:
        failures.append("%s: %r, not %r" % (what, got, wanted))


def expect_in(what, text, *parts):
    for part in parts:
        if part not in text:
            failures.append("%s: %r has no %r" % (what, text, part))


def release(version):
    major, minor, patch = version.split(".")
    return "%s.%02d.%04d" % (int(major), int(minor), int(patch))


def help_is_the_usage_in_the_language_chosen():
    cases = [  # arguments, setting, words of the usage, the --language line
        (["--help"], None, "Penggunaan:", "Bahasa tetingkap: ms (Bahasa Melayu), en (English)"),
        (["-h"], None, "Pilihan:", "--language <kod>"),
        (["--language", "en", "--help"], None, "Usage:", "The language of the windows: ms (Bahasa Melayu)"),
        (["--help", "--language=EN"], None, "Options:", "--language <code>"),
        (["--help"], "en", "Usage:", "Displays version information."),
        (["--help", "--language", "ms"], "en", "Penggunaan:", "Memaparkan maklumat versi."),
    ]
    for args, setting, usage, line in cases:
        what = "%s with the setting %r" % (" ".join(args), setting)
        status, out, err = run(args, setting)
        expect(what + ": status", status, 0)
        expect(what + ": standard error", err, "")
        expect_in(what, out, usage, line, "--version", "--help")


def version_is_the_release():
    for args in (["--version"], ["-v"], ["--language", "en", "--version"]):
        status, out, err = run(args)
        expect(" ".join(args), (status, out, err), (0, "Telvora %s\n" % release(VERSION), ""))


def a_mistake_is_told_with_the_status_2():
    cases = [  # arguments, what standard error names
        (["--bogus"], "'bogus'"),
        (["-x"], "'x'"),
        (["extra"], "extra"),
        (["--bogus", "--language"], "'--language'"),
        (["--help", "--bogus"], "'bogus'"),
        (["--language", "en", "--bogus"], "'bogus'"),
    ]
    for args, named in cases:
        what = " ".join(args)
        status, out, err = run(args)
        expect(what + ": status", status, 2)
        expect(what + ": standard output", out, "")
        lines = err.splitlines()
        expect(what + ": lines on standard error", len(lines), 2)
        expect_in(what, err, "telvora: ", named, "telvora --help")
    # In the language chosen.
    expect_in("--language en --bogus", run(["--language", "en", "--bogus"])[2], "Unknown option 'bogus'.", "See ")
    expect_in("--bogus", run(["--bogus"])[2], "Pilihan 'bogus' tidak dikenali.", "Lihat ")


def language_with_no_code_lists_the_languages():
    for args, setting in ((["--language"], None), (["-language"], "en"), (["--language", "en", "--language"], None)):
        what = "%s with the setting %r" % (" ".join(args), setting)
        expect(what, run(args, setting), (0, "ms  Bahasa Melayu\nen  English\n", ""))


def an_unknown_language_is_told_and_malay_used():
    cases = [  # arguments, setting, the language told
        (["--language", "fr", "--help"], None, "fr"),
        (["--language", "en_US", "--help"], None, "en_US"),
        (["--help"], "klingon", "klingon"),
        (["--language", "xx", "--help"], "en", "xx"),
    ]
    for args, setting, told in cases:
        what = "%s with the setting %r" % (" ".join(args), setting)
        status, out, err = run(args, setting)
        expect(what + ": status", status, 0)
        expect(what + ": standard error",
               err, 'telvora: tiada bahasa "%s" dalam program ini; Bahasa Melayu digunakan '
                    "(bahasa yang ada: ms, en)\n" % told)
        expect_in(what, out, "Penggunaan:")


def the_manual_lists_every_option_and_the_version():
    status, out, _ = run(["--help"])
    expect("--help: status", status, 0)
    options = set(re.findall(r"^\s+(?:-\w, )?(--[\w-]+)", out, re.M)) - {"--help-all"}
    expect("the options --help lists", sorted(options), ["--help", "--language", "--version"])
    with open(MANUAL) as f:
        manual = f.read().replace("\\-", "-")
    section = manual.partition(".SH OPTIONS")[2].partition(".SH ")[0]
    for option in sorted(options):
        expect_in("the manual's OPTIONS", section, option)
    expect_in("the manual", manual, "Telvora " + release(VERSION), ".SH EXIT STATUS")
    for wrong in ("takes no options", "menus"):
        if wrong in manual:
            failures.append("the manual still says %r" % wrong)


if __name__ == "__main__":
    globals()[FUNCTION]()
    for f in failures:
        print(f)
    print("%s: %s" % (FUNCTION, "%d failures" % len(failures) if failures else "as it should"))
    sys.exit(1 if failures else 0)
