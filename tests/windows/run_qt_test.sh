#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
# Runs a Qt Test program under wine and prints its log. Under wine, Qt Test's
# own output reaches neither a pipe nor a file, so it writes the log to a
# file of its own, which is printed afterwards.
#   run_qt_test.sh WINE PROGRAM.exe [ARGUMENTS...]
set -uo pipefail
wine=$1 exe=$2
shift 2
log=$(mktemp --suffix=.txt)
trap 'rm -f "$log"' EXIT
"$wine" "$exe" -o "Z:${log//\//\\},txt" "$@"
status=$?
cat "$log"
exit $status
