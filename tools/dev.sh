#!/usr/bin/env bash
# Sets up a Debian 12 machine for Telvora, builds it, and then either starts
# the program (run) or runs every test (test). Safe to run again: it installs
# only what is missing and rebuilds only what changed.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-run}
case "$mode" in run|test) ;; *) echo "usage: $0 run|test" >&2; exit 2 ;; esac

build_pkgs=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev libxcb1-dev
  fonts-liberation fonts-urw-base35 fonts-dejavu-core)
test_pkgs=(libgtest-dev googletest libbenchmark-dev clang libclang-rt-14-dev xvfb openbox xdotool xclip wmctrl
  x11-utils imagemagick at-spi2-core python3-pyatspi dbus python3 poppler-utils cups cups-client
  desktop-file-utils appstream dpkg-dev g++-mingw-w64-x86-64-posix wine64)
pkgs=("${build_pkgs[@]}")
[ "$mode" = test ] && pkgs+=("${test_pkgs[@]}")

missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

jobs=$(nproc)
configure() { # dir, extra cmake arguments...
  local dir=$1; shift
  [ -f "$dir/build.ninja" ] || cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

configure build
if [ "$mode" = run ]; then
  exec ./build/telvora
fi

# 1. Everything on the release build: logic, widgets, end to end, benchmarks' smoke runs.
ctest --test-dir build --output-on-failure -j "$jobs"
# 2. Logic and widget tests again under AddressSanitizer and UBSan.
configure build-asan -DCMAKE_BUILD_TYPE=Debug -DTELVORA_SANITIZE=address,undefined
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" -L 'unit|widget'
# 3. The fuzzers, each for a bounded time, built with clang.
configure build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DTELVORA_LOGIC_ONLY=ON -DTELVORA_FUZZ=ON
ctest --test-dir build-fuzz --output-on-failure -j "$jobs" -L fuzz
# 4. The plain C++ logic cross-built for Windows, its tests under wine.
configure build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DTELVORA_LOGIC_ONLY=ON -DCMAKE_BUILD_TYPE=Release
ctest --test-dir build-win --output-on-failure
