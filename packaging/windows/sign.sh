#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
# Signs a Windows program (Authenticode, with osslsigncode) in place when a
# certificate is given, and does nothing otherwise:
#   TELVORA_SIGN_PKCS12         the certificate and its key, a .pfx/.p12 file
#   TELVORA_SIGN_PASSWORD_FILE  a file holding its password (never the
#                               password itself on a command line)
#   TELVORA_SIGN_TIMESTAMP_URL  optional: a time-stamping server, so that the
#                               signature outlives the certificate
# usage: sign.sh FILE.exe
set -eu
file=$1
[ -n "${TELVORA_SIGN_PKCS12:-}" ] || exit 0
command -v osslsigncode >/dev/null || { echo "sign.sh: osslsigncode is not installed (apt-get install osslsigncode)" >&2; exit 1; }
[ -r "$TELVORA_SIGN_PKCS12" ] || { echo "sign.sh: cannot read $TELVORA_SIGN_PKCS12" >&2; exit 1; }
set -- sign -pkcs12 "$TELVORA_SIGN_PKCS12" -n Telvora -h sha256
[ -n "${TELVORA_SIGN_PASSWORD_FILE:-}" ] && set -- "$@" -readpass "$TELVORA_SIGN_PASSWORD_FILE"
[ -n "${TELVORA_SIGN_TIMESTAMP_URL:-}" ] && set -- "$@" -ts "$TELVORA_SIGN_TIMESTAMP_URL"
signed="$file.signed"
rm -f "$signed"
osslsigncode "$@" -in "$file" -out "$signed" >/dev/null
mv -f "$signed" "$file"
echo "sign.sh: signed $file"
