#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
# Renders the application icon's PNG sizes from its SVG (needs librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v rsvg-convert >/dev/null; then
  echo "make-icons.sh needs rsvg-convert: apt-get install librsvg2-bin" >&2
  exit 1
fi
for size in 16 24 32 48 64 128 256; do
  mkdir -p "packaging/icons/${size}x${size}"
  rsvg-convert -w "$size" -h "$size" packaging/org.example.Telvora.svg -o "packaging/icons/${size}x${size}/org.example.Telvora.png"
done
# The Windows icon: the same sizes, each stored as PNG in one .ico.
python3 - <<'PY'
import struct
sizes = [16, 24, 32, 48, 64, 128, 256]
images = [open(f"packaging/icons/{s}x{s}/org.example.Telvora.png", "rb").read() for s in sizes]
offset = 6 + 16 * len(sizes)
head = struct.pack("<HHH", 0, 1, len(sizes))
for s, data in zip(sizes, images):
    head += struct.pack("<BBBBHHII", s % 256, s % 256, 0, 0, 1, 32, len(data), offset)
    offset += len(data)
with open("packaging/org.example.Telvora.ico", "wb") as f:
    f.write(head + b"".join(images))
PY
