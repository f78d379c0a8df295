#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
"""The translation files, as a translator and lupdate leave them.

  translated FOLDER            every message of every .ts in FOLDER has its
                               translation: none unfinished, vanished or
                               empty, the same %N places as the source, an
                               access letter where the source has one
  current LUPDATE SRC FOLDER   lupdate over SRC, as update_translations runs
                               it, changes no telvora_*.ts in FOLDER: no text
                               of the sources is missing, none is left over
"""
import difflib
import glob
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# As src/language/CMakeLists.txt has lupdate write the files.
LUPDATE_OPTIONS = ["-locations", "none", "-no-obsolete"]


def text_of(element):
    """The text with the bytes lupdate writes as <byte value=.../>."""
    if element is None:
        return ""
    out = element.text or ""
    for child in element:
        if child.tag == "byte":
            value = child.get("value")
            out += chr(int(value[1:], 16) if value.startswith("x") else int(value))
        elif child.tag == "numerusform":
            out += text_of(child)
        out += child.tail or ""
    return out


def places(text):
    return sorted(set(re.findall(r"%L?(\d+)", text)))


def access_letters(text):
    return len(re.findall(r"&(?!&)\S", text.replace("&&", "")))


def faults_of(ts):
    faults = []
    root = ET.parse(ts).getroot()
    if root.tag != "TS" or not root.get("language"):
        return ["not a translation file with a language"]
    count = 0
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            count += 1
            source = text_of(message.find("source"))
            translation = message.find("translation")
            where = "%s: %r" % (name, source)
            kind = translation.get("type") if translation is not None else "missing"
            if kind:
                faults.append("%s is %s" % (where, kind))
                continue
            forms = translation.findall("numerusform") or [translation]
            for form in forms:
                text = text_of(form)
                if not text.strip():
                    faults.append("%s has an empty translation" % where)
                elif places(text) != places(source) and message.get("numerus") != "yes":
                    faults.append("%s: the translation %r has the places %s, the source %s"
                                  % (where, text, places(text), places(source)))
                elif access_letters(source) and not access_letters(text):
                    faults.append("%s: the translation %r has no access letter" % (where, text))
    if count == 0:
        faults.append("no message at all")
    return faults


def translated(folder):
    files = sorted(glob.glob(os.path.join(folder, "*.ts")))
    if not files:
        print("no .ts file in", folder)
        return 1
    failed = 0
    for ts in files:
        faults = faults_of(ts)
        for fault in faults:
            print("%s: %s" % (os.path.basename(ts), fault))
        print("%s: %s" % (os.path.basename(ts), "%d faults" % len(faults) if faults else "every message translated"))
        failed += len(faults)
    return 1 if failed else 0


def current(lupdate, src, folder):
    files = sorted(glob.glob(os.path.join(folder, "telvora_*.ts")))
    if not files:
        print("no telvora_*.ts in", folder)
        return 1
    sources = sorted(os.path.join(d, f) for d, _, names in os.walk(src) for f in names
                     if f.endswith((".cpp", ".h")))
    with tempfile.TemporaryDirectory() as tmp:
        copies = []
        for ts in files:
            copy = os.path.join(tmp, os.path.basename(ts))
            shutil.copyfile(ts, copy)
            copies.append(copy)
        project = os.path.join(tmp, "project.json")
        with open(project, "w") as f:
            json.dump({"projectFile": os.path.join(src, "CMakeLists.txt"), "includePaths": [src],
                       "sources": sources, "translations": copies}, f)
        r = subprocess.run([lupdate, "-project", project] + LUPDATE_OPTIONS, stdout=subprocess.PIPE,
                           stderr=subprocess.STDOUT, text=True)
        print(r.stdout, end="")
        if r.returncode != 0:
            print("lupdate failed with", r.returncode)
            return 1
        failed = 0
        for ts, copy in zip(files, copies):
            before = open(ts, encoding="utf-8").read().splitlines(keepends=True)
            after = open(copy, encoding="utf-8").read().splitlines(keepends=True)
            if before != after:
                failed += 1
                print("%s is not what lupdate makes of the sources (build update_translations, then "
                      "translate what it marks unfinished):" % os.path.basename(ts))
                sys.stdout.writelines(difflib.unified_diff(before, after, ts, "lupdate's"))
            else:
                print("%s holds every text of the sources and no other" % os.path.basename(ts))
        return 1 if failed else 0


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "translated":
        sys.exit(translated(sys.argv[2]))
    if len(sys.argv) == 5 and sys.argv[1] == "current":
        sys.exit(current(*sys.argv[2:]))
    print(__doc__, file=sys.stderr)
    sys.exit(2)
