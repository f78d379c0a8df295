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
# clang-tidy again only over the sources that changed since their last
# clean run in this build folder.
exec /usr/bin/env python3 tools/tidy_changed.py "$build"
