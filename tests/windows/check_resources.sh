#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
# What Explorer shows of telvora.exe, read back from its resources: the
# seven icon sizes in one icon group, and the version as its four numbers
# (file and product) and its text, and its manifest.
# usage: check_resources.sh WINDRES EXE A,B,C,D TEXT   e.g. ... 1,0,0,5 1.00.0005
set -eu
windres=$1 exe=$2 numbers=$3 text=$4
rc=$(mktemp)
trap 'rm -f "$rc"' EXIT
"$windres" -i "$exe" -O rc >"$rc"
fail() { echo "$exe: $*" >&2; exit 1; }
icons=$(grep -c 'RT_ICON \*/' "$rc" || true)
[ "$icons" -eq 7 ] || fail "$icons icon images, not 7"
grep -q 'RT_GROUP_ICON' "$rc" || fail "no icon group"
spaced=$(echo "$numbers" | sed 's/,/, /g')
grep -q "FILEVERSION $spaced\$" "$rc" || fail "no FILEVERSION $spaced: $(grep VERSION "$rc" | head -n 2 | tr '\n' ' ')"
grep -q "PRODUCTVERSION $spaced\$" "$rc" || fail "no PRODUCTVERSION $spaced"
for key in FileVersion ProductVersion; do
  grep -q "VALUE \"$key\", \"$text\"" "$rc" || fail "no $key \"$text\""
done
# The manifest: the invoker's rights, Windows 10 and 11, per-monitor DPI v2.
grep -q 'RT_MANIFEST' "$rc" || fail "no manifest"
grep -q 'requestedExecutionLevel level=""asInvoker""' "$rc" || fail "the manifest asks for more than the invoker's rights"
grep -q '8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a' "$rc" || fail "the manifest does not name Windows 10 and 11"
grep -q 'PerMonitorV2' "$rc" || fail "the manifest declares no per-monitor DPI awareness"
echo "$exe: 7 icon images in a group, version $spaced, \"$text\", manifest asInvoker, Windows 10/11, PerMonitorV2"
