#!/usr/bin/env bash
# Runs the benchmarks and prints each figure as a ratio to its floor.
# usage: tests/bench/run.sh [build-dir]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}
"$build/tests/bench/conversions_bench" --benchmark_format=json --benchmark_min_time=0.2 >"$build/bench.json"
/usr/bin/python3 - "$build/bench.json" <<'PY'
import json, sys
b = {x["name"]: x for x in json.load(open(sys.argv[1]))["benchmarks"]}
t = lambda n: b[n]["real_time"]
print("text to number / from_chars     %.2f x" % (t("BM_TextToNumber") / t("BM_FromCharsFloor")))
print("number to text / to_chars       %.2f x" % (t("BM_NumberToText") / t("BM_ToCharsFloor")))
print("money pattern / copy            %.2f x" % (t("BM_MoneyPattern") / t("BM_CopyFloor")))
print("Kira, typical amounts           %.2f us" % (t("BM_KiraTypical") / 1000))
kb, mb = b["BM_KiraLong/1024"], b["BM_KiraLong/1048576"]
print("Kira per byte, 1 MB / 1 KB      %.2f x" % (kb["bytes_per_second"] / mb["bytes_per_second"]))
PY
/usr/bin/python3 "$here/startup.py" "$build"
