#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
# Runs a test only where the tools it drives are installed and the program
# it drives is built; otherwise it says which are missing (and the Debian
# packages that have them, or how to build the program) and exits 77, which
# CTest reports as skipped.
#   needs.sh [built:PROGRAM...] TOOL... [py:MODULE...] -- COMMAND [ARGUMENTS...]
missing=""
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  case "$1" in
    built:*)
      program=${1#built:}
      if [ ! -x "$program" ]; then
        echo "SKIP: $program is not built (cmake --build $(dirname "$program") --target $(basename "$program");" \
          "tools/dev.sh check builds only the unit and widget tests)"
        exit 77
      fi
      ;;
    py:*) /usr/bin/python3 -c "import ${1#py:}" 2>/dev/null || missing="$missing ${1#py:} (Python module)" ;;
    *) command -v "$1" >/dev/null 2>&1 || missing="$missing $1" ;;
  esac
  shift
done
[ "${1:-}" = "--" ] && shift
if [ -n "$missing" ]; then
  echo "SKIP: needs$missing; the README's test packages have them (tools/dev.sh test installs them)"
  exit 77
fi
exec "$@"
