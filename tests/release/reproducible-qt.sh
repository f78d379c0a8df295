#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
# The Windows Qt is the same bytes wherever it is built: builds it once more
# (tools/build-qt-mingw.sh) in a cache of its own, in a folder of another
# name and depth than the given one, and checks that the two builds hold the
# same DLLs and archives, and that the program built against each gives the
# same ZIP. The files that name the folder Qt was built for (.prl, .pc, .pri,
# target_qt.conf) differ and ship in no package. Prints the ZIPs' SHA-256.
# Costs a Qt build, about 27 CPU-minutes (TELVORA_QT_JOBS limits its jobs).
# usage: reproducible-qt.sh [WINDOWS_QT_PREFIX [SECOND_PREFIX]]
#   the first by default the machine's cache (built first when it is
#   missing); a second prefix given (another machine's build, say) is
#   compared as it is, without building.
set -euo pipefail
cd "$(dirname "$0")/../.."
first=${1:-$(tools/build-qt-mingw.sh | tail -n 1)}
[ -f "$first/.complete" ] || { echo "no complete Qt in $first" >&2; exit 1; }
work=$(mktemp -d /tmp/telvora-reproducible-qt.XXXXXX)
trap 'rm -rf "$work"' EXIT

second=${2:-}
if [ -z "$second" ]; then
  # Debian's source, already fetched for the first, is not fetched again.
  cache=$work/another/place/for/the/cache
  mkdir -p "$cache/telvora/src"
  for orig in "$(dirname "$first")"/src/qt6-base_*.orig.tar.xz; do
    [ -f "$orig" ] && cp "$orig" "$cache/telvora/src/"
  done
  echo "building the Windows Qt again in $cache"
  second=$(XDG_CACHE_HOME=$cache tools/build-qt-mingw.sh | tail -n 1)
fi
[ -f "$second/.complete" ] || { echo "no complete Qt in $second" >&2; exit 1; }

differ=0
count=0
while IFS= read -r -d '' file; do
  rel=${file#"$first"/}
  count=$((count + 1))
  if ! cmp -s "$file" "$second/$rel"; then
    echo "DIFFERS  $rel" >&2
    differ=1
  fi
done < <(find "$first" -type f \( -name '*.dll' -o -name '*.a' \) -print0)
[ "$count" -gt 0 ] || { echo "no DLLs in $first" >&2; exit 1; }
[ "$differ" -eq 0 ] && echo "same     $count DLLs and archives"

# The program from the last commit against each, packed as the ZIP.
git clone -q . "$work/src"
zips=()
for qt in "$first" "$second"; do
  dir=$work/build-$((${#zips[@]} + 1))
  {
    cmake -S "$work/src" -B "$dir" -G Ninja -DTELVORA_TESTS=OFF -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
      -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$qt" -DQT_HOST_PATH=/usr
    cmake --build "$dir"
    (cd "$dir" && cpack -G ZIP --config CPackConfig.cmake)
  } >"$dir.log" 2>&1 || { echo "the build against $qt failed:" >&2; tail -n 40 "$dir.log" >&2; exit 1; }
  zips+=("$(compgen -G "$dir/packages/telvora-*-win64.zip")")
done
a=$(sha256sum <"${zips[0]}" | cut -d' ' -f1)
b=$(sha256sum <"${zips[1]}" | cut -d' ' -f1)
if [ "$a" = "$b" ]; then
  echo "same     $a  $(basename "${zips[0]}")"
else
  echo "DIFFERS  $a  $b  $(basename "${zips[0]}"): first difference $(cmp "${zips[@]}" | sed 's/.*: //')" >&2
  differ=1
fi
exit "$differ"
