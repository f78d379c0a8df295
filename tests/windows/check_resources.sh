#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
# What Explorer shows of telvora.exe, read back from its resources: the
# seven icon sizes in one icon group and the version from project(VERSION).
# usage: check_resources.sh WINDRES EXE MAJOR MINOR PATCH
set -eu
windres=$1 exe=$2 major=$3 minor=$4 patch=$5
rc=$(mktemp)
trap 'rm -f "$rc"' EXIT
"$windres" -i "$exe" -O rc >"$rc"
fail() { echo "$exe: $*" >&2; exit 1; }
icons=$(grep -c 'RT_ICON \*/' "$rc" || true)
[ "$icons" -eq 7 ] || fail "$icons icon images, not 7"
grep -q 'RT_GROUP_ICON' "$rc" || fail "no icon group"
grep -q "FILEVERSION $major, $minor, $patch, 0" "$rc" || fail "no FILEVERSION $major, $minor, $patch, 0"
grep -q "VALUE \"ProductVersion\", \"$major.$minor.$patch\"" "$rc" || fail "no ProductVersion $major.$minor.$patch"
echo "$exe: 7 icon images in a group, version $major.$minor.$patch"
