#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
# Sets up a Debian 12 machine for Telvora, builds it, and then starts the
# program (run), runs the quick checks of everyday work (check: the unit and
# widget tests, their long property runs cut to a fixed sample, and the lint,
# seconds when little changed), runs every test
# (test, what CI runs), or makes the Windows ZIP and installer (windows).
# Safe to run again: it installs only what is missing and rebuilds only what
# changed.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-run}
case "$mode" in run|check|test|windows) ;; *) echo "usage: $0 run|check|test|windows" >&2; exit 2 ;; esac

build_pkgs=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools qt6-qpa-plugins libgl-dev libxcb1-dev libcups2-dev
  fonts-liberation fonts-urw-base35 fonts-dejavu-core fonts-wine)
test_pkgs=(fonts-liberation2 libgtest-dev googletest libbenchmark-dev clang libclang-rt-14-dev xvfb openbox xdotool xclip wmctrl
  x11-utils imagemagick at-spi2-core python3-pyatspi dbus python3 poppler-utils cups cups-client
  desktop-file-utils appstream dpkg-dev file lintian clang-format clang-tidy debootstrap wine64
  ghostscript tesseract-ocr tesseract-ocr-eng weston qt6-wayland orca speech-dispatcher)
# The Windows build: the cross compiler, xz for Debian's Qt source, NSIS,
# osslsigncode for a distributor's signature, and python3, which puts the
# ZIP's entries in order.
windows_pkgs=(g++-mingw-w64-x86-64-posix xz-utils nsis osslsigncode python3)
pkgs=("${build_pkgs[@]}")
[ "$mode" = test ] && pkgs+=("${test_pkgs[@]}" "${windows_pkgs[@]}")
[ "$mode" = check ] && pkgs+=(libgtest-dev googletest clang-format clang-tidy)
[ "$mode" = windows ] && pkgs+=("${windows_pkgs[@]}")

# One question to dpkg for all of them (a package it does not know is
# missing too).
mapfile -t installed < <(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "${pkgs[@]}" 2>/dev/null |
  awk '$1 == "ii" { sub(/:.*/, "", $2); print $2 }')
missing=()
for p in "${pkgs[@]}"; do
  [[ " ${installed[*]} " == *" $p "* ]] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  echo "Installing what is missing: ${missing[*]}"
  echo "  reading Debian's package lists (apt-get update)"
  $sudo apt-get update -qq
  # How many packages that makes with what they need, so that the download
  # and the set-up can say how far they are.
  total=$($sudo apt-get install -s --no-install-recommends "${missing[@]}" 2>/dev/null | grep -c '^Inst ' || true)
  echo "  ${total} packages to download and set up"
  set +e
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}" 2>&1 |
    awk -v total="$total" '
      /^Get:/ { if (++got % 20 == 0 || got == total) printf "  downloaded %d of %d\n", got, total; fflush() }
      /^Setting up / { if (++set % 20 == 0 || set == total) printf "  set up %d of %d\n", set, total; fflush() }
      /^(E|W): / { print; fflush() }'
  status=${PIPESTATUS[0]}
  set -e
  [ "$status" -eq 0 ] || { echo "apt-get install failed (exit $status)" >&2; exit "$status"; }
fi

jobs=$(nproc)
# The build folders are the presets of CMakePresets.json: default (build/),
# asan (build-asan/), fuzz (build-fuzz/) and windows (build-win/).
folder() { # preset
  case $1 in
    default) echo build ;;
    windows) echo build-win ;;
    *) echo "build-$1" ;;
  esac
}
generate() { # preset, extra cmake arguments...
  local preset=$1; shift
  local log
  log=$(mktemp)
  echo "Configuring $(folder "$preset")"
  # A configure that fails shows all it printed; one that works only says,
  # when the tests are to run, whether tests and benchmarks are off.
  if ! cmake --preset "$preset" "$@" >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    return 1
  fi
  case "$mode" in test|check) grep -E '(Tests|Benchmarks) are off' "$log" || true ;; esac
  rm -f "$log"
}
configure() { # preset, extra cmake arguments...
  generate "$@" || return 1
  build_only "$1"
}
build_only() { # preset
  echo "Building $(folder "$1")"
  # shellcheck disable=SC2086 # targets: a list of names, or none (all)
  cmake --build --preset "$1" -j "$jobs" ${targets:+--target $targets}
}

# The program for 64-bit Windows in build-win, against a Qt for mingw that
# tools/build-qt-mingw.sh makes once (about 27 CPU-minutes) and keeps in the
# cache.
configure_windows() {
  local qt
  # In the full run the Windows Qt has been building in the background
  # since the start (see below): its progress is shown here.
  if [ -n "${qt_build:-}" ]; then
    local status=0
    wait "$qt_build" || status=$?
    qt_build=""
    cat "$qt_log"
    [ "$status" -eq 0 ] || { echo "building the Windows Qt failed (exit $status)" >&2; return "$status"; }
  fi
  qt=$(tools/build-qt-mingw.sh)
  # A build folder made against another Qt (or none) starts again.
  if [ -f build-win/CMakeCache.txt ] && ! grep -qxF "Qt6_DIR:PATH=$qt/lib/cmake/Qt6" build-win/CMakeCache.txt; then
    rm -rf build-win
  fi
  configure windows -DCMAKE_PREFIX_PATH="$qt" "$@"
}

if [ "$mode" = run ]; then
  configure default -DTELVORA_REQUIRE_TESTS=OFF
  # Outside a desktop session (a fresh root, a remote shell) no runtime
  # folder is set; one of the user's own, as a session would give, keeps Qt
  # from making one itself and saying so.
  if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR=/tmp/runtime-$(id -u)
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  fi
  exec ./build/telvora
fi
if [ "$mode" = check ]; then
  # What the unit and widget tests need is built, and the program (so that
  # the end-to-end tests ctest lists can run); the lint (clang-tidy over the
  # sources that changed, which reads only the sources and the compile
  # commands) runs beside the build and the tests.
  generate default -DTELVORA_REQUIRE_TESTS=ON
  tools/lint.sh build &
  lint=$!
  status=0
  targets="quick_checks telvora" build_only default || { wait "$lint"; exit 1; }
  # The long property runs (the every-cent sweep, the random sequences)
  # take a short fixed sample here; tools/dev.sh test runs them whole.
  TELVORA_SHORT_RUNS=1 ctest --preset default -j "$jobs" -L 'unit|widget' || status=$?
  wait "$lint" || status=$?
  exit "$status"
fi
if [ "$mode" = windows ]; then
  configure_windows -DTELVORA_REQUIRE_TESTS=OFF
  echo "Packing the ZIP and the installer"
  (cd build-win && cpack --config CPackConfig.cmake)
  ls -l build-win/packages/telvora-*-win64.*
  exit 0
fi
# The full run: every step runs even when one before it failed, and one
# summary at the end says how each went (a skipped test with the reason it
# gave), and the run fails if any step did.
summary=()
failed=0
declare -A outcome
step() { # name, [--after earlier-step-name]..., command...
  local name=$1
  shift
  while [ "$1" = --after ]; do
    if [ "${outcome[$2]:-}" != passed ]; then
      summary+=("skipped $name: \"$2\" did not pass")
      outcome[$name]=skipped
      return 0
    fi
    shift 2
  done
  echo
  echo "== $name"
  local start=$SECONDS status=0 out
  out=$(mktemp)
  : >"$failures"
  "$@" > >(tee "$out") 2>&1 || status=$?
  # The tee, not the Windows Qt building in the background.
  wait $!
  local last
  last=$(tail -n 1 "$out")
  if [ "$status" -ne 0 ]; then
    summary+=("FAILED  $name ($((SECONDS - start)) s)")
    # Under it, the tests that failed with the first failing line of each
    # (from run_ctest), or else the first error the step printed.
    if [ -s "$failures" ]; then
      local lines
      mapfile -t lines <"$failures"
      summary+=("${lines[@]}")
    else
      local first
      first=$(grep -m 1 -E 'error:|Error|FAIL' "$out" || true)
      [ -z "$first" ] || summary+=("  first error: ${first:0:300}")
    fi
    outcome[$name]=failed
    failed=1
  elif [[ $last == SKIP* ]]; then
    summary+=("skipped $name: ${last#SKIP }")
    outcome[$name]=skipped
  else
    summary+=("passed  $name ($((SECONDS - start)) s)")
    outcome[$name]=passed
  fi
  rm -f "$out"
}
# CTest by a test preset of CMakePresets.json (its build folder, and the
# labels it runs); afterwards the tests it skipped, with the reason each
# printed (CTest shows a skipped test's output only with -V), and for the
# summary the tests that failed.
run_ctest() { # preset, more ctest arguments...
  local preset=$1 dir
  dir=$(folder "$1")
  shift
  local status=0 console
  console=$(mktemp)
  ctest --preset "$preset" -j "$jobs" "$@" 2>&1 | tee "$console" || status=$?
  [ "$status" -eq 0 ] || /usr/bin/env python3 tools/failed_tests.py "$dir" "$console" >"$failures" || true
  rm -f "$console"
  local log="$dir/Testing/Temporary/LastTest.log"
  if [ -f "$log" ]; then
    awk '/^[0-9]+\/[0-9]+ Testing: / { name = $3 } /^SKIP: / { print "  skipped " name ": " substr($0, 7) }' \
      "$log" | sort -u | tee -a "$skipped"
  fi
  return "$status"
}
skipped=$(mktemp)
failures=$(mktemp)
qt_log=$(mktemp)
trap 'rm -f "$skipped" "$failures" "$qt_log"' EXIT
asan_tests() (
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  run_ctest asan
)
build_fuzzers() {
  targets=fuzzers configure fuzz
}

# The Windows Qt, where the cache has none, costs about 27 CPU-minutes: on
# 2 cores a quarter of an hour or more. It builds from the start, in the
# background and at a lower priority, in the time the end-to-end tests,
# the fuzzers and the fresh root spend waiting (on windows, timers, the
# package mirror), rather than after them; the Windows build waits for it.
nice -n 10 tools/build-qt-mingw.sh >"$qt_log" 2>&1 &
qt_build=$!
step "build" configure default -DTELVORA_REQUIRE_TESTS=ON
# 1. Everything on the release build: logic, widgets, end to end, package.
step "unit, widget, end-to-end and package tests" --after build run_ctest default
# 1b. The widget and printing tests again under a second set of faces (no
# test may pass only with the faces of one machine): where the machine's
# own set draws Arial in Liberation Sans 2.x (fonts-liberation2), this one
# has Liberation 1.x and DejaVu only.
second_font_set() (
  export FONTCONFIG_FILE=$PWD/tests/fonts/liberation1-dejavu.conf
  run_ctest default -R '^(widget\.|e2e\.test_printing\.)'
)
step "widget and printing tests under a second font set" --after build second_font_set
# 2. Formatting and static checks over the project's own sources.
step "lint" --after build tools/lint.sh build
# 3. Logic and widget tests again under AddressSanitizer and UBSan (optimised,
# as sanitizers are usually run: the every-cent sweep is 30x slower at -O0).
step "sanitizer build" configure asan
step "unit and widget tests under ASan and UBSan" --after "sanitizer build" asan_tests
# 4. The fuzzers, each for a bounded time, built with clang.
step "fuzzer build" build_fuzzers
step "fuzzers" --after "fuzzer build" run_ctest fuzz
# 5. The README's first command on a fresh Debian 12 root: it installs what it
# needs, builds, and the calculator comes up.
step "the README's run command on a fresh Debian 12 root" tests/fresh/run_on_fresh_root.sh
# 6. The whole program for Windows: logic and widget tests under wine, then
# the ZIP and the installer made and the real telvora.exe driven from them.
step "Windows build" configure_windows -DTELVORA_REQUIRE_TESTS=ON
step "Windows tests under wine" --after "Windows build" run_ctest windows
# 7. The release artifacts, Linux and Windows, built twice in two folders at
# two times: the same bytes.
step "reproducible builds" --after "Windows build" tests/release/reproducible.sh "$(tools/build-qt-mingw.sh --print-prefix)"
# 8. The Windows Qt built once more in another folder: the same DLLs, and the
# same ZIP against each. A Qt build costs about 27 CPU-minutes, so only where
# there are 8 cores or more (about 6 minutes on 15).
qt_reproducible() {
  if [ "$jobs" -lt 8 ]; then
    echo "SKIP a second Qt build would take a quarter of an hour or more on $jobs cores: run tests/release/reproducible-qt.sh"
    return 0
  fi
  tests/release/reproducible-qt.sh "$(tools/build-qt-mingw.sh --print-prefix)"
}
step "reproducible Windows Qt" --after "Windows build" qt_reproducible

echo
echo "== Summary"
printf '%s\n' "${summary[@]}"
if [ -s "$skipped" ]; then
  echo "Skipped tests:"
  sort -u "$skipped"
fi
[ "$failed" -eq 0 ] && echo "All steps passed." || echo "Some steps FAILED (see above)."
exit "$failed"
