#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
#
# Makes Qt for 64-bit Windows (mingw-w64, posix threads) from Debian's own
# source of qt6-base, once, and keeps it in a cache outside the tree:
#
#   ${XDG_CACHE_HOME:-~/.cache}/telvora/qt-<version>-mingw-<recipe hash>
#
# The hash covers the recipe (Qt's configure options, the toolchain file
# cmake/mingw-w64.cmake and the layout of what is kept), Debian's version of the source and the cross compiler's version,
# so changing any of them builds a new Qt; an unchanged recipe reuses the
# old one in well under a second. The
# build happens in a temporary folder beside the cache entry and is moved
# into place only when it is complete, so an interrupted run leaves nothing
# that a later run would mistake for a finished Qt.
#
# Two builds of the same recipe give the same DLLs wherever they run (any
# folder, any machine with the same Debian packages): no link time, no
# archive times, no path of the temporary folder, one SOURCE_DATE_EPOCH.
# tests/release/reproducible-qt.sh checks it.
#
# Prints the prefix on its last line of standard output. Progress goes to
# standard error.
#
# Usage: tools/build-qt-mingw.sh [--print-prefix]
#   --print-prefix  only print where the cached Qt is (or would be); build
#                   nothing, install nothing.
set -euo pipefail
cd "$(dirname "$0")/.."

say() { echo "qt-mingw: $*" >&2; }

cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/telvora
jobs=${TELVORA_QT_JOBS:-$(nproc)}
cross_cxx=x86_64-w64-mingw32-g++-posix

# The host tools (moc, rcc, uic) come from Debian's Qt, so the source must be
# the very version of qt6-base-dev on this machine.
src_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
if [ -z "$src_version" ]; then
  say "qt6-base-dev is not installed: its moc, rcc and uic build the Windows Qt"
  exit 1
fi
# Only what Telvora loads: Core, Gui, Widgets, PrintSupport, Test, the
# Windows, offscreen and minimal platforms, the ICO and JPEG readers and the
# Windows styles. Debian's source leaves out wintab.h, hence no tablet events.
qt_options=(
  -DCMAKE_BUILD_TYPE=Release
  -DQT_QMAKE_TARGET_MKSPEC=win32-g++
  -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_opengl=OFF -DINPUT_opengl=no
  -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_network=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_tabletevent=OFF
  -DFEATURE_gif=OFF
  # The same bytes from every build, wherever it runs: the linker writes no
  # time into the DLLs, and archives keep no times, owners or modes (D, as
  # Debian's binutils do by default).
  -DCMAKE_SHARED_LINKER_FLAGS=-Wl,--no-insert-timestamp
  -DCMAKE_MODULE_LINKER_FLAGS=-Wl,--no-insert-timestamp
  -DCMAKE_EXE_LINKER_FLAGS=-Wl,--no-insert-timestamp
  "-DCMAKE_C_ARCHIVE_CREATE=<CMAKE_AR> qcD <TARGET> <LINK_FLAGS> <OBJECTS>"
  "-DCMAKE_C_ARCHIVE_APPEND=<CMAKE_AR> qD <TARGET> <LINK_FLAGS> <OBJECTS>"
  "-DCMAKE_C_ARCHIVE_FINISH=<CMAKE_RANLIB> -D <TARGET>"
  "-DCMAKE_CXX_ARCHIVE_CREATE=<CMAKE_AR> qcD <TARGET> <LINK_FLAGS> <OBJECTS>"
  "-DCMAKE_CXX_ARCHIVE_APPEND=<CMAKE_AR> qD <TARGET> <LINK_FLAGS> <OBJECTS>"
  "-DCMAKE_CXX_ARCHIVE_FINISH=<CMAKE_RANLIB> -D <TARGET>"
)
# The folders the build happens in are temporary ones of random names: the
# compiler writes them as "qtbase" and "qtbase-build" wherever a path goes
# into an object (__FILE__, debugging data). WORK stands for the build's
# temporary folder.
prefix_maps='-ffile-prefix-map=WORK/src=qtbase -ffile-prefix-map=WORK/build=qtbase-build'
# The project's own cross toolchain, whose text is part of the recipe.
toolchain_file=$(cd "$(dirname "$0")/.." && pwd)/cmake/mingw-w64.cmake
toolchain=$(cat "$toolchain_file")
# Raise when what is kept beside the libraries changes (licences, say).
layout=2

upstream=${src_version%%+*}         # 6.4.2
upstream=${upstream#*:}
cxx_version=$($cross_cxx -dumpfullversion 2>/dev/null || echo none)
recipe() { printf '%s\n' "${qt_options[@]}" "$prefix_maps" "$toolchain" "$layout" "$src_version" "$cxx_version"; }
recipe_hash=$(recipe | sha256sum | cut -c1-12)
prefix=$cache_root/qt-$upstream-mingw-$recipe_hash

if [ "${1:-}" = --print-prefix ]; then
  echo "$prefix"
  exit 0
fi

if [ -f "$prefix/.complete" ]; then
  say "reusing $prefix"
  echo "$prefix"
  exit 0
fi

sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo
need=()
for p in g++-mingw-w64-x86-64-posix xz-utils cmake ninja-build; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  say "installing ${need[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
  cxx_version=$($cross_cxx -dumpfullversion)
  recipe_hash=$(recipe | sha256sum | cut -c1-12)
  prefix=$cache_root/qt-$upstream-mingw-$recipe_hash
fi

# Debian's source, kept in the cache too so a recipe change does not fetch it
# again.
src_dir=$cache_root/src
mkdir -p "$src_dir"
orig=$(ls "$src_dir"/qt6-base_"${upstream}"*.orig.tar.xz 2>/dev/null | head -n1 || true)
if [ -z "$orig" ]; then
  if ! apt-get source --print-uris qt6-base="$src_version" >/dev/null 2>&1; then
    # A deb-src twin of the machine's own Debian sources: the same mirrors
    # and suites, in a file of its own.
    sources=/etc/apt/sources.list.d/debian.sources
    if [ -f "$sources" ]; then
      say "adding a deb-src twin of $sources"
      sed 's/^Types:.*/Types: deb-src/' "$sources" | $sudo tee /etc/apt/sources.list.d/telvora-deb-src.sources >/dev/null
    elif grep -qE '^deb ' /etc/apt/sources.list 2>/dev/null; then
      say "adding a deb-src twin of /etc/apt/sources.list"
      sed -n 's/^deb /deb-src /p' /etc/apt/sources.list | $sudo tee /etc/apt/sources.list.d/telvora-deb-src.list >/dev/null
    else
      say "no Debian source list to make a deb-src entry from"
      exit 1
    fi
    $sudo apt-get update -qq
  fi
  say "fetching Debian's source of qt6-base $src_version"
  (cd "$src_dir" && apt-get source -o APT::Sandbox::User=root --download-only -qq qt6-base="$src_version" >/dev/null)
  orig=$(ls "$src_dir"/qt6-base_"${upstream}"*.orig.tar.xz | head -n1)
fi

mkdir -p "$cache_root"
work=$(mktemp -d "$cache_root/.qt-build.XXXXXX")
trap 'rm -rf "$work"' EXIT
say "unpacking $(basename "$orig")"
mkdir "$work/src"
tar -xf "$orig" -C "$work/src" --strip-components=1

# One time for everything the build stamps (rcc's file times among them):
# the source's own, as the tarball gives it. One locale and time zone too.
SOURCE_DATE_EPOCH=$(stat -c %Y "$work/src/CMakeLists.txt")
export SOURCE_DATE_EPOCH LC_ALL=C TZ=UTC
flags=${prefix_maps//WORK/$work}

say "configuring (log: $work/configure.log)"
if ! cmake -S "$work/src" -B "$work/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain_file" \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  "${qt_options[@]}" \
  >"$work/configure.log" 2>&1; then
  tail -n 40 "$work/configure.log" >&2
  say "configure failed"
  exit 1
fi

say "building with $jobs jobs (about 27 CPU-minutes: 5 minutes on 15 cores, 20 on 2 busy ones)"
start=$(date +%s)
set +e
cmake --build "$work/build" -j "$jobs" 2>&1 | tee "$work/build.log" | {
  shown=0
  while IFS= read -r line; do
    [[ $line =~ ^\[([0-9]+)/([0-9]+)\] ]] || continue
    pct=$(( 100 * BASH_REMATCH[1] / BASH_REMATCH[2] ))
    if [ "$pct" -ge $((shown + 5)) ]; then
      shown=$(( pct - pct % 5 ))
      say "$(printf '%3d%%  (%d of %d steps, %d s)' "$shown" "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" $(( $(date +%s) - start )))"
    fi
  done
}
status=${PIPESTATUS[0]}
set -e
if [ "$status" -ne 0 ]; then
  grep -E -B2 -A12 'FAILED|error:' "$work/build.log" | head -n 60 >&2
  say "build failed"
  exit 1
fi

say "installing"
DESTDIR="$work/stage" cmake --install "$work/build" >/dev/null
# The licence texts Qt names (SPDX files) and the notices of the code of
# other projects that it builds in, for the packages to ship.
licences=$work/stage$prefix/licenses/qtbase
mkdir -p "$licences/3rdparty"
cp "$work/src/LICENSES/"*.txt "$licences/"
for part in "$work/src/src/3rdparty/"*/; do
  name=$(basename "$part")
  files=$(find "$part" -maxdepth 1 -type f \( -name 'qt_attribution.json' -o -iname 'LICENSE*' -o -iname 'COPYING*' \
    -o -iname '*.LICENSE' -o -iname 'LICENCE*' \))
  [ -n "$files" ] || continue
  mkdir -p "$licences/3rdparty/$name"
  # shellcheck disable=SC2086
  cp $files "$licences/3rdparty/$name/"
done
touch "$work/stage$prefix/.complete"
rm -rf "$prefix"
mv "$work/stage$prefix" "$prefix"
say "ready in $(( $(date +%s) - start )) s: $prefix"
echo "$prefix"
