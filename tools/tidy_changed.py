#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
"""clang-tidy over the sources under src/ that changed since their last clean
run in a build folder: a source is checked again when its text, its compile
command, .clang-tidy, or any of the project's headers it includes (as ninja
recorded them) changed. Exits non-zero on any finding.
usage: tools/tidy_changed.py BUILD-DIR"""

import hashlib
import json
import os
import re
import subprocess
import sys

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
stamps = os.path.join(build, ".clang-tidy-stamps")
os.makedirs(stamps, exist_ok=True)

with open(os.path.join(build, "compile_commands.json")) as f:
    entries = [e for e in json.load(f) if os.path.abspath(e["file"]).startswith(os.path.join(root, "src") + os.sep)
               and "_autogen" not in e["file"]]

# The headers each object was built with, as ninja keeps them.
deps = {}
out = subprocess.run(["ninja", "-C", build, "-t", "deps"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                     text=True).stdout
current = None
for line in out.splitlines():
    if line and not line.startswith(" "):
        current = os.path.normpath(os.path.join(build, line.split(":", 1)[0]))
        deps[current] = []
    elif current and line.strip():
        deps[current].append(line.strip())

with open(os.path.join(root, ".clang-tidy"), "rb") as f:
    settings = f.read()


def key(entry):
    h = hashlib.sha256(settings)
    h.update(entry["command"].encode())
    source = os.path.abspath(entry["file"])
    paths = [source]
    m = re.search(r"-o (\S+)", entry["command"])
    if m:
        obj = os.path.normpath(os.path.join(entry["directory"], m.group(1)))
        paths += sorted(p for p in deps.get(obj, []) if p.startswith(os.path.join(root, "src") + os.sep))
    for p in paths:
        h.update(p.encode())
        try:
            with open(p, "rb") as f:
                h.update(f.read())
        except OSError:
            h.update(b"<missing>")
    return h.hexdigest()


def stamp_of(entry):
    return os.path.join(stamps, hashlib.sha256(os.path.abspath(entry["file"]).encode()).hexdigest())


todo = []
for e in entries:
    k = key(e)
    try:
        with open(stamp_of(e)) as f:
            if f.read() == k:
                continue
    except OSError:
        pass
    todo.append((e, k))

if not todo:
    print("clang-tidy: no findings in src/ (no source changed since its last run)")
    sys.exit(0)
files = [os.path.abspath(e["file"]) for e, _ in todo]
r = subprocess.run(["run-clang-tidy", "-p", build, "-j", str(os.cpu_count() or 2), "-quiet"]
                   + ["^" + re.escape(f) + "$" for f in files], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                   text=True)
if r.returncode != 0:
    found = sorted({l for l in r.stdout.splitlines() if "warning:" in l or "error:" in l})
    sys.stderr.write("\n".join(found or [r.stdout]) + "\nclang-tidy: findings above\n")
    sys.exit(1)
for e, k in todo:
    with open(stamp_of(e), "w") as f:
        f.write(k)
print("clang-tidy: no findings in src/ (%d of %d sources checked again)" % (len(todo), len(entries)))
