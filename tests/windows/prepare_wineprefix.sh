#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
# Makes a fresh wine prefix for the Windows tests: nothing from an earlier
# run, no Mono or Gecko prompts, and the faces the windows ask for mapped to
# the same stand-ins the Linux build uses. The folders named after the
# prefix go on its PATH, for programs that load DLLs from where they were
# built; NAME=VALUE arguments become the user's environment variables (wine
# does not hand every variable of its own environment on).
#   prepare_wineprefix.sh PREFIX [NAME=VALUE | FOLDER]...
set -euo pipefail
prefix=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
[ -x "$wine" ] || wine=$(command -v wine)
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
rm -rf "$prefix"
mkdir -p "$prefix"
# wineboot ends when the prefix is made; the server it started goes when
# idle, and is asked to go now.
"$wine" wineboot -i >/dev/null 2>&1
reg="$here/fonts.reg"
"$wine" regedit /S "Z:${reg//\//\\}" >/dev/null 2>&1
path=""
for arg in "$@"; do
  case "$arg" in
    [A-Za-z_]*=*) "$wine" reg add 'HKCU\Environment' /v "${arg%%=*}" /t REG_SZ /d "${arg#*=}" /f >/dev/null 2>&1 ;;
    *) path+="Z:${arg//\//\\};" ;;
  esac
done
if [ -n "$path" ]; then
  "$wine" reg add 'HKCU\Environment' /v PATH /t REG_EXPAND_SZ /d "$path" /f >/dev/null 2>&1
fi
server=$(dirname "$(readlink -f "$wine")")/wineserver
[ -x "$server" ] || server=wineserver
"$server" -w
