#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
# makensis for a 64-bit installer: Telvora is a 64-bit program, and its
# installer and uninstaller are built from NSIS's amd64 stubs (which also
# run on a wine that has no 32-bit side).
exec makensis -XTarget\ amd64-unicode "$@"
