#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
# The signing step as a distributor uses it: without a certificate it leaves
# the program as it is; with one (a throw-away self-signed certificate made
# here, its password in a file) the program carries an Authenticode
# signature by that certificate.
# usage: check_signing.sh SIGN-SCRIPT PROGRAM.exe
set -eu
sign=$1 exe=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check_signing: $*" >&2; exit 1; }
cp "$exe" "$work/plain.exe"
env -u TELVORA_SIGN_PKCS12 "$sign" "$work/plain.exe"
cmp -s "$exe" "$work/plain.exe" || fail "without a certificate the program was changed"

openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Telvora test signer" \
  -keyout "$work/key.pem" -out "$work/cert.pem" 2>/dev/null
printf 'rahsia sahaja\n' >"$work/password"
openssl pkcs12 -export -inkey "$work/key.pem" -in "$work/cert.pem" -out "$work/cert.pfx" \
  -passout "file:$work/password"
cp "$exe" "$work/signed.exe"
TELVORA_SIGN_PKCS12=$work/cert.pfx TELVORA_SIGN_PASSWORD_FILE=$work/password "$sign" "$work/signed.exe"
# A self-signed certificate is not trusted, so the check of the chain fails;
# the signature itself, its signer and the file's digest are read back.
out=$(osslsigncode verify -in "$work/signed.exe" 2>&1 || true)
echo "$out" | grep -q "Telvora test signer" || fail "no signature by the test certificate: $out"
echo "$out" | grep -q "Calculated message digest" || fail "no digest in the signature: $out"
calculated=$(echo "$out" | sed -n 's/^Calculated message digest *: *//p' | head -n 1)
current=$(echo "$out" | sed -n 's/^Current message digest *: *//p' | head -n 1)
[ -n "$calculated" ] && [ "$calculated" = "$current" ] || fail "the signed digest does not match the file: $out"
echo "check_signing: unsigned without a certificate; signed by it with one"
