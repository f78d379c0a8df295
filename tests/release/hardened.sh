#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
# The program is built as Debian hardens a package, read back from the
# binary itself (what hardening-check looks at). For the Linux program: a
# position-independent executable, read-only relocations bound at start
# (RELRO with BIND_NOW), the stack protector and fortified functions in use.
# For telvora.exe: ASLR with high-entropy addresses, DEP, the stack
# protector and fortified functions, no link time, and no libssp DLL.
# usage: hardened.sh elf FILE | hardened.sh pe OBJDUMP FILE
set -eu
fail() { echo "$file: $*" >&2; exit 1; }
case $1 in
elf)
  file=$2
  readelf -h "$file" | grep -q 'Type: *DYN' || fail "not position-independent"
  readelf -d "$file" | grep -q 'FLAGS_1.*PIE' || fail "no PIE flag"
  readelf -d "$file" | grep -Eq '\(FLAGS\).*BIND_NOW|FLAGS_1.*NOW' || fail "not bound at start (no BIND_NOW)"
  readelf -lW "$file" | grep -q GNU_RELRO || fail "no RELRO segment"
  syms=$(readelf --dyn-syms -W "$file")
  echo "$syms" | grep -q '__stack_chk_fail' || fail "no stack protector (__stack_chk_fail)"
  echo "$syms" | grep -Eq '__[a-z_]+_chk\b' || fail "no fortified function (__*_chk)"
  echo "$file: PIE, full RELRO (BIND_NOW), stack protector, fortified functions"
  ;;
pe)
  objdump=$2 file=$3
  head=$("$objdump" -p "$file")
  for flag in HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT; do
    echo "$head" | grep -q "$flag" || fail "no $flag"
  done
  echo "$head" | grep -q 'Time/Date.*1970' || fail "a link time in the header: $(echo "$head" | grep Time/Date)"
  echo "$head" | grep -qi 'DLL Name: libssp' && fail "needs libssp-0.dll"
  code=$("$objdump" -d "$file")
  echo "$code" | grep -q '<__stack_chk_fail>' || fail "no stack protector (__stack_chk_fail)"
  echo "$code" | grep -Eq '<__chk_fail>|<__[a-z]+_chk>' || fail "no fortified function (__*_chk, __chk_fail)"
  echo "$file: ASLR (high entropy), DEP, stack protector, fortified functions, no link time"
  ;;
*) echo "usage: $0 elf FILE | $0 pe OBJDUMP FILE" >&2; exit 2 ;;
esac
