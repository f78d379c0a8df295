#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
# Runs the benchmarks and prints each figure as a ratio to its floor.
# usage: tests/bench/run.sh [build-dir]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}
"$build/tests/bench/conversions_bench" --benchmark_format=json --benchmark_min_time=0.2 \
  --benchmark_repetitions=7 >"$build/bench.json"
/usr/bin/python3 - "$build/bench.json" <<'PY'
import json, sys
# The fastest of the repetitions: the least disturbed by the rest of the machine.
b = {}
for x in json.load(open(sys.argv[1]))["benchmarks"]:
    if x.get("run_type") != "iteration":
        continue
    if x["name"] not in b or x["real_time"] < b[x["name"]]["real_time"]:
        b[x["name"]] = x
t = lambda n: b[n]["real_time"]
print("money pattern / copy            %.2f x" % (t("BM_MoneyPattern") / t("BM_CopyFloor")))
print("Kira, typical amounts           %.2f us" % (t("BM_KiraTypical") / 1000))
print("Kira near a double's top / typical %.2f x" % (t("BM_KiraNearDoubleTop") / t("BM_KiraTypical")))
kb, mb = b["BM_KiraLong/1024"], b["BM_KiraLong/1048576"]
print("Kira per byte, 1 MB / 1 KB      %.2f x" % (kb["bytes_per_second"] / mb["bytes_per_second"]))
PY
/usr/bin/python3 "$here/startup.py" "$build"
# The Windows program under wine against a bare Qt window built the same
# way, when the Windows build has made its ZIP and the bare window.
win_zip=$(ls "$here"/../../build-win/packages/telvora-*-win64.zip 2>/dev/null | head -n1 || true)
win_bare=$here/../../build-win/tests/windows/bare_window.exe
if [ -n "$win_zip" ] && [ -f "$win_bare" ]; then
  /usr/bin/python3 "$here/startup_wine.py" "$win_zip" "$win_bare"
fi
QT_QPA_PLATFORM=offscreen "$build/tests/bench/megafield_bench"
# Every AT-SPI text query on a field of 1 MiB against 1 KiB, over the
# accessibility bus of the real program.
/usr/bin/python3 "$here/screenreader_queries.py" "$build"
# How soon a screen reader hears "Mencetak…" after Cetak Data, and how soon
# a statement of a 40 MB field being laid out stops.
/usr/bin/python3 "$here/print_heard.py" "$build"
QT_QPA_PLATFORM=offscreen "$build/tests/bench/printstop_bench" 40
# The statement of a 10 MB field printed, and of a 100 MB one declined.
QT_QPA_PLATFORM=offscreen "$build/tests/bench/longstatement_bench" 100 10
# The real program printing the statement of ten fields of a megabyte to a private
# queue: its peak memory beside the text.
/usr/bin/python3 "$here/longstatement_program.py" "$build" 10
# The statement of ten fields of a megabyte side by side: to a private
# queue, and kept as a PDF file through "Simpan PDF…" with no queue; the
# file's time against the queue's (at most 1.5 x) and the memory each adds.
/usr/bin/python3 "$here/savepdf_program.py" "$build" 10

# Tip files of 100 MB in three shapes (a million ordinary lines, only empty
# lines, one line) against wc -l over the same file: load time and the peak
# memory the load added, as a share of the file's size.
tips=$(mktemp -d)
trap 'rm -rf "$tips"' EXIT
/usr/bin/python3 - "$tips" <<'PY'
import os, sys
d = sys.argv[1]
size = 100 * 1000 * 1000
line = "Tip tentang zakat pendapatan nombor %07d " + "x" * 60 + "\r\n"
with open(os.path.join(d, "lines"), "w", newline="") as f:
    for i in range(1000000):
        f.write(line % i)
with open(os.path.join(d, "empty"), "wb") as f:
    f.write(b"\r" * size)
with open(os.path.join(d, "one"), "wb") as f:
    f.write(b"kata " * (size // 5))
PY
for shape in lines empty one; do
  file="$tips/$shape"
  size_kb=$(( $(stat -c %s "$file") / 1024 ))
  cat "$file" >/dev/null  # warm the page cache for both
  best_wc=999999; best_load=999999; mem=0
  for _ in 1 2 3 4 5; do
    s=$(date +%s%N); wc -l "$file" >/dev/null; e=$(date +%s%N)
    t=$(( (e - s) / 1000 )); [ "$t" -lt "$best_wc" ] && best_wc=$t
    out=$("$build/tests/bench/tipload_bench" "$file")
    t=$(echo "$out" | awk '{printf "%d", $3 * 1000}'); [ "$t" -lt "$best_load" ] && best_load=$t
    mem=$(echo "$out" | awk '{print $5}')
  done
  /usr/bin/python3 -c "print('tip file, 100 MB of %-5s: load %.1f ms, wc -l %.1f ms, ratio %.2f x; peak memory added %.2f x the file' % ('$shape', $best_load/1000, $best_wc/1000, $best_load/$best_wc, $mem/$size_kb))"
done
