#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
# The README's first command, `tools/dev.sh run`, on a fresh Debian 12 root
# with nothing of the project installed: it must install what it needs, build,
# and bring up the calculator. The root shares this machine's network
# namespace, so the program inside reaches the Xvfb started here through its
# abstract socket; the check waits for the calculator's window and ends the
# program by its process id.
set -euo pipefail
cd "$(dirname "$0")/../.."

fresh=${TELVORA_FRESH_MACHINE:-../shared/tools/fresh-machine}
skip() { echo "SKIP fresh-root run: $*"; exit 0; }
[ "$(id -u)" -eq 0 ] || skip "making a root needs root"
[ -x "$fresh" ] || skip "no fresh-machine tool at $fresh"
[ "${TELVORA_FRESH_CHECK:-1}" = 1 ] || skip "TELVORA_FRESH_CHECK=${TELVORA_FRESH_CHECK}"
if ! command -v debootstrap >/dev/null && [ ! -f "${FRESH_CACHE:-/tmp/fresh-machine}/root.tar" ]; then
  apt-get install -y -qq debootstrap >/dev/null 2>&1 || skip "no debootstrap and no package registry"
fi

work=$(mktemp -d)
xvfb_pid="" fresh_pid=""
# The tool's pristine root is shared between runs; the root this run works
# in is made in a cache folder of its own, so that what it leaves running
# is told apart from the roots of other runs side by side.
shared_cache=${FRESH_CACHE:-/tmp/fresh-machine}
cache=$work/cache
mkdir -p "$cache"
[ -f "$shared_cache/root.tar" ] && ln -s "$shared_cache/root.tar" "$cache/root.tar"
# Ends whatever still runs inside this run's root.
end_root_processes() {
  local p root
  for p in /proc/[0-9]*; do
    root=$(readlink "$p/root" 2>/dev/null) || continue
    case "$root" in "$cache"/run.*) kill "${p#/proc/}" 2>/dev/null || true ;; esac
  done
}
cleanup() {
  if [ -n "$fresh_pid" ]; then
    end_root_processes
    wait "$fresh_pid" 2>/dev/null || true
  fi
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  # A pristine root made here is kept for the next run.
  if [ -f "$cache/root.tar" ] && [ ! -L "$cache/root.tar" ] && [ ! -e "$shared_cache/root.tar" ]; then
    mkdir -p "$shared_cache" && mv "$cache/root.tar" "$shared_cache/root.tar.$$" &&
      mv "$shared_cache/root.tar.$$" "$shared_cache/root.tar"
  fi
  rm -rf "$work"
}
trap cleanup EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
display=:$(head -n 1 "$work/display")
[ "$display" != ":" ] || { echo "FAIL fresh-root run: Xvfb did not start" >&2; exit 1; }

start=$(date +%s)
FRESH_CACHE=$cache "$fresh" . "DISPLAY=$display tools/dev.sh run" "$work/run.log" >"$work/fresh.out" 2>&1 &
fresh_pid=$!

# The window appears once installing and building are done; a failure ends
# the fresh-machine run first.
window=""
limit=$((start + ${TELVORA_FRESH_TIMEOUT:-1800}))
while [ "$(date +%s)" -lt "$limit" ]; do
  window=$(DISPLAY=$display xdotool search --name '^Kalkulator Telvora' 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  kill -0 "$fresh_pid" 2>/dev/null || break
  sleep 1
done
if [ -z "$window" ]; then
  waited=$(($(date +%s) - start))
  if kill -0 "$fresh_pid" 2>/dev/null; then
    end_root_processes
    why="it was still running"
  else
    status=0
    wait "$fresh_pid" || status=$?
    why="the fresh-machine tool exited ${status}"
  fi
  fresh_pid=""
  echo "FAIL fresh-root run: the calculator did not come up after ${waited} s; ${why}. Its last lines:" >&2
  tail -n 25 "$work/fresh.out" >&2
  if [ -s "$work/run.log" ]; then
    echo "--- the last lines of 'tools/dev.sh run' in the root:" >&2
    tail -n 40 "$work/run.log" >&2
  elif [ -s "$cache/debootstrap.log" ]; then
    echo "--- the root was not made; the last lines of debootstrap:" >&2
    tail -n 25 "$cache/debootstrap.log" >&2
  fi
  exit 1
fi
came_up=$(($(date +%s) - start))
pid=$(DISPLAY=$display xdotool getwindowpid "$window")
kill "$pid"
wait "$fresh_pid" || true
fresh_pid=""
echo "PASS fresh-root run: 'tools/dev.sh run' installed, built and showed the calculator in ${came_up} s"
