#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
# Builds the committed tree twice, in two folders of different names and
# depths (on file systems of two kinds where the machine has them), with the files' times, the time zone and the build's umask changed
# between the two, and checks that every release artifact is the same bytes: the
# Linux program and its .deb, and (given the Windows Qt's prefix) telvora.exe,
# the ZIP and the installer. Prints each artifact's SHA-256. Each build packs
# under its own umask (022 and 027): a package keeps no mode of the packer's.
# usage: reproducible.sh [WINDOWS_QT_PREFIX]
set -euo pipefail
cd "$(dirname "$0")/../.."
windows_qt=${1:-}
work=$(mktemp -d /tmp/telvora-reproducible.XXXXXX)
# The second Windows build on a file system of another kind where one is at
# hand (tmpfs lists a folder in the order its files were made, ext4 by a
# hash seeded per file system): the ZIP and the installer must not keep the
# order in which a file system happens to list its folders. (The .deb's
# Installed-Size counts what its folders take on the disk, so the Linux
# builds stay on one kind.)
other=$work
for place in /dev/shm /var/tmp "$PWD"; do
  if [ -d "$place" ] && [ -w "$place" ] && [ "$(stat -f -c %T "$place")" != "$(stat -f -c %T /tmp)" ]; then
    other=$(mktemp -d "$place/telvora-reproducible.XXXXXX")
    break
  fi
done
trap 'rm -rf "$work" "$other"' EXIT
[ -z "$(git status --porcelain --untracked-files=no)" ] || echo "note: the working tree has changes; this builds the last commit"
echo "building in $work ($(stat -f -c %T "$work")); the second Windows build in $other ($(stat -f -c %T "$other"))"

one=$work/one/telvora two=$work/second/build/of/telvora-src
win_one=$one/build-win win_two=$other/out/release-win
git clone -q . "$one"
git clone -q . "$two"
# Another checkout time for every file of the second.
git -C "$two" ls-files -z | (cd "$two" && xargs -0 touch -d '2001-02-03 04:05:06')

build() { # source, build folder name, Windows build folder, time zone, umask
  local src=$1 dir=$1/$2 win=$3 zone=$4 mask=$5
  mkdir -p "$(dirname "$dir")"
  (
    umask "$mask"
    export TZ=$zone
    cmake -S "$src" -B "$dir" -G Ninja -DTELVORA_TESTS=OFF
    cmake --build "$dir"
    (cd "$dir" && cpack -G DEB)
    if [ -n "$windows_qt" ]; then
      cmake -S "$src" -B "$win" -G Ninja -DTELVORA_TESTS=OFF -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$windows_qt" -DQT_HOST_PATH=/usr
      cmake --build "$win"
      (cd "$win" && cpack --config CPackConfig.cmake)
    fi
  ) >"$dir.log" 2>&1 || { echo "the build in $dir failed:" >&2; tail -n 40 "$dir.log" >&2; return 1; }
}
build "$one" build "$win_one" UTC 022 &
first=$!
build "$two" out/release "$win_two" Asia/Kuala_Lumpur 027 &
second=$!
status=0
wait "$first" || status=1
wait "$second" || status=1
[ "$status" -eq 0 ] || exit 1

artifacts=(telvora packages/telvora_*_amd64.deb)
[ -n "$windows_qt" ] && artifacts+=(-win/telvora.exe -win/packages/telvora-*-win64.zip -win/packages/telvora-*-win64.exe)
differ=0
for artifact in "${artifacts[@]}"; do
  case $artifact in
    -win/*) rel=${artifact#-win/} da=$win_one db=$win_two ;;
    *) rel=$artifact da=$one/build db=$two/out/release ;;
  esac
  a=$(compgen -G "$da/$rel" || true)
  b=$(compgen -G "$db/$rel" || true)
  if [ -z "$a" ] || [ -z "$b" ]; then
    echo "missing: $rel" >&2
    differ=1
    continue
  fi
  ha=$(sha256sum <"$a" | cut -d' ' -f1)
  hb=$(sha256sum <"$b" | cut -d' ' -f1)
  if [ "$ha" = "$hb" ]; then
    echo "same     $ha  $(basename "$a")"
  else
    echo "DIFFERS  $ha  $hb  $(basename "$a"): first difference $(cmp "$a" "$b" | sed 's/.*: //')" >&2
    differ=1
  fi
done
exit "$differ"
