#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
"""The tests that failed in the last CTest run of a build folder, one line
each: the name, how it ended when that was not a plain failure (a timeout, a
signal), and its first failing line (Qt Test's FAIL! with its place,
GoogleTest's failure with its message, a Python test's exception, a
sanitizer's report, or else the last line it printed).
usage: tools/failed_tests.py BUILD-DIR [CTEST-CONSOLE-OUTPUT]"""

import os
import re
import sys

build = sys.argv[1]
temporary = os.path.join(build, "Testing", "Temporary")


def read(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            return f.read()
    except OSError:
        return ""


failed = [line.split(":", 1)[1] for line in read(os.path.join(temporary, "LastTestsFailed.log")).splitlines()
          if ":" in line]
if not failed:
    sys.exit(0)

# How each ended, as CTest printed it: "***Timeout", "***Exception: SegFault".
endings = {}
if len(sys.argv) > 2:
    for m in re.finditer(r"Test\s+#\d+: (\S+) \.*\s*(?:Subprocess aborted)?(\*\*\*[^\n]*?)\s+[\d.]+ sec",
                         read(sys.argv[2])):
        endings[m.group(1)] = m.group(2).strip("* ")

# Each test's output in the log.
outputs = {}
for m in re.finditer(r"^\d+/\d+ Test: (\S+)\n.*?^Output:\n-+\n(.*?)^<end of output>", read(
        os.path.join(temporary, "LastTest.log")), re.M | re.S):
    outputs[m.group(1)] = m.group(2).splitlines()


def first_failing_line(lines):
    for i, line in enumerate(lines):
        if line.startswith("FAIL!  :"):
            # Qt Test: the message, its indented details, and "Loc: [place]".
            parts, place = [line[len("FAIL!  :"):].strip()], ""
            for detail in lines[i + 1:]:
                if not detail.startswith("   "):
                    break
                m = re.match(r"\s*Loc: \[(.*)\]", detail)
                if m:
                    place = " (%s)" % m.group(1)
                    break
                parts.append(detail.strip())
            return "; ".join(parts) + place
        if re.search(r":\d+: Failure$", line):
            # GoogleTest: the place, then the message up to the next mark.
            parts = [line.strip()]
            for detail in lines[i + 1:i + 6]:
                if not detail.strip() or detail.startswith("["):
                    break
                parts.append(detail.strip())
            return parts[0] + " " + "; ".join(parts[1:])
        if re.search(r"ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:", line):
            return line.strip()
        if line.startswith("Traceback (most recent call last):"):
            exception = next((l for l in lines[i + 1:] if l.strip() and not l[0].isspace()), "")
            if exception:
                return exception.strip()
    last = [l.strip() for l in lines if l.strip()]
    return "last printed: " + last[-1] if last else "printed nothing"


for name in failed:
    ending = endings.get(name, "Failed")
    what = "" if ending == "Failed" else ending + "; "
    line = first_failing_line(outputs.get(name, []))
    if len(line) > 300:
        line = line[:300] + "..."
    print("  %s: %s%s" % (name, what, line))
