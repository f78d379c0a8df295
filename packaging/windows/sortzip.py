#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
"""Rewrites a ZIP with its entries in the order of their names.

CPack adds a folder's files in the order the file system lists them, which
differs from one file system to another (ext4 orders by a hash seeded per
file system, tmpfs by the time each was made): the same files would pack
into other bytes on another machine. Each entry keeps its name, time, mode
and extra fields; the data is compressed again at a fixed level."""
import os
import sys
import zipfile


def main(path):
    tmp = path + ".sorting"
    with zipfile.ZipFile(path) as src, zipfile.ZipFile(tmp, "w") as dst:
        for old in sorted(src.infolist(), key=lambda i: i.filename):
            new = zipfile.ZipInfo(old.filename, old.date_time)
            new.external_attr = old.external_attr
            new.create_system = old.create_system
            new.extra = old.extra
            new.compress_type = zipfile.ZIP_STORED if old.is_dir() else zipfile.ZIP_DEFLATED
            dst.writestr(new, src.read(old), compresslevel=9)
    os.replace(tmp, path)


if __name__ == "__main__":
    for p in sys.argv[1:]:
        main(p)
