#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
# The project's formatting (clang-format) and static checks (clang-tidy, as
# .clang-tidy sets them) over its own sources. Needs a configured build
# folder for the compile commands; exits non-zero on any finding.
# usage: tools/lint.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
mapfile -t sources < <(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h')
clang-format --dry-run --Werror "${sources[@]}"
echo "clang-format: ${#sources[@]} files as .clang-format has them"
# clang-tidy again only when a source, its settings or the compile commands
# changed since its last clean run in this build folder.
stamp="$build/.clang-tidy-clean"
key=$(find src -type f | sort | xargs cat .clang-tidy "$build/compile_commands.json" | sha256sum | cut -d' ' -f1)
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$key" ]; then
  echo "clang-tidy: no findings in src/ (nothing changed since its last run)"
  exit 0
fi
out=$(mktemp)
trap 'rm -f "$out"' EXIT
if ! run-clang-tidy -p "$build" -j "$(nproc)" -quiet "$PWD/src/" >"$out" 2>&1; then
  grep -E 'warning:|error:' "$out" | sort -u >&2 || cat "$out" >&2
  echo "clang-tidy: findings above" >&2
  exit 1
fi
echo "$key" >"$stamp"
echo "clang-tidy: no findings in src/"
