#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
"""clang-tidy over the sources under src/ that changed since their last clean
run in a build folder: a source is checked again when its text, its compile
command, .clang-tidy, or any of the project's headers it includes (read from
its #include lines, so that this may run while the folder builds) changed.
With fewer sources than cores, each source's checks are shared among a few
processes. Exits non-zero on any finding.
usage: tools/tidy_changed.py BUILD-DIR"""

import concurrent.futures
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

src = os.path.join(root, "src") + os.sep
include = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def project_headers(source, seen):
    """The headers under src/ that a file includes, directly or through
    others (every #include line counts, whatever its conditions)."""
    try:
        with open(source, encoding="utf-8", errors="replace") as f:
            text = f.read()
    except OSError:
        return
    for name in include.findall(text):
        for base in (os.path.dirname(source), os.path.join(root, "src")):
            path = os.path.normpath(os.path.join(base, name))
            if path.startswith(src) and os.path.isfile(path):
                if path not in seen:
                    seen.add(path)
                    project_headers(path, seen)
                break


with open(os.path.join(root, ".clang-tidy"), "rb") as f:
    settings = f.read()


def key(entry):
    h = hashlib.sha256(settings)
    h.update(entry["command"].encode())
    source = os.path.abspath(entry["file"])
    headers = set()
    project_headers(source, headers)
    for p in [source] + sorted(headers):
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
# The checks .clang-tidy turns on, shared round the processes of each source
# when there are cores to spare (most of a source's time goes to the checks,
# not to reading it).
cores = os.cpu_count() or 2
listed = subprocess.run(["clang-tidy", "-p", build, "--list-checks", files[0]], stdout=subprocess.PIPE,
                        stderr=subprocess.DEVNULL, text=True, check=True).stdout
checks = [l.strip() for l in listed.splitlines()[1:] if l.strip()]
shares = max(1, min(4, cores // len(files), len(checks)))
groups = [checks[i::shares] for i in range(shares)] if shares > 1 else [None]


def tidy(job):
    path, group = job
    command = ["clang-tidy", "-p", build, "-quiet", path]
    if group:
        command.insert(1, "--checks=-*," + ",".join(group))
    return subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)


with concurrent.futures.ThreadPoolExecutor(cores) as pool:
    results = list(pool.map(tidy, [(f, g) for f in files for g in groups]))
if any(r.returncode != 0 for r in results):
    found = sorted({l for r in results for l in r.stdout.splitlines() if "warning:" in l or "error:" in l})
    sys.stderr.write("\n".join(found or [r.stdout for r in results if r.returncode != 0]) +
                     "\nclang-tidy: findings above\n")
    sys.exit(1)
for e, k in todo:
    with open(stamp_of(e), "w") as f:
        f.write(k)
print("clang-tidy: no findings in src/ (%d of %d sources checked again)" % (len(todo), len(entries)))
