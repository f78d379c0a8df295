#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
"""The .deb: installs on this machine, puts telvora on PATH with its tip
file and desktop data, starts from PATH, and is removed again."""

import glob
import os
import shutil
import subprocess
import sys
import tempfile

import harness as h

BUILD = os.environ.get("TELVORA_BUILD", os.path.join(h.ROOT, "build"))


def sh(*args, **kw):
    r = subprocess.run(list(args), stdout=subprocess.PIPE, stderr=subprocess.STDOUT, **kw)
    h.check(r.returncode == 0, "%s failed:\n%s" % (" ".join(args), r.stdout.decode(errors="replace")))
    return r.stdout.decode(errors="replace")


def licence_is_stated(deb):
    """The package carries its machine-readable copyright file and says its
    licence; lintian finds no error about either. Its other findings are
    printed for the record."""
    listing = sh("dpkg-deb", "-c", deb)
    h.check("./usr/share/doc/telvora/copyright" in listing, "copyright file in the package:\n" + listing)
    info = sh("dpkg-deb", "-f", deb, "Description")
    h.check("GNU General Public License, version 3 or later" in info, "licence in the description: " + info)
    r = subprocess.run(["lintian", "--tag-display-limit", "0", deb], stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    findings = r.stdout.decode(errors="replace").splitlines()
    print("lintian:\n  " + "\n  ".join(findings))
    bad = [f for f in findings if f.startswith("E:") and ("copyright" in f or "licen" in f)]
    h.check(not bad, "lintian errors about the licence: %r" % bad)


def deb_installs_and_starts_from_path():
    if os.geteuid() != 0:
        print("SKIP: installing a package needs root")
        return
    if subprocess.run(["dpkg-query", "-W", "telvora"], stdout=subprocess.DEVNULL,
                      stderr=subprocess.DEVNULL).returncode == 0:
        print("SKIP: a telvora package is already installed on this machine")
        return
    out = tempfile.mkdtemp(prefix="telvora-deb-")
    try:
        sh("cpack", "-G", "DEB", "-B", out, "--config", os.path.join(BUILD, "CPackConfig.cmake"))
        debs = glob.glob(os.path.join(out, "telvora_*.deb"))
        h.check(len(debs) == 1, "one package: %r" % debs)
        licence_is_stated(debs[0])
        sh("apt-get", "install", "-y", "--no-install-recommends", debs[0], env=dict(os.environ,
                                                                                   DEBIAN_FRONTEND="noninteractive"))
        try:
            path = shutil.which("telvora")
            h.check(path == "/usr/bin/telvora", "telvora on PATH: %r" % path)
            real = os.path.realpath(path)
            h.check(os.path.isfile(os.path.join(os.path.dirname(real), "TIPOFDAY.TXT")), "tip file beside program")
            h.check("GPL-3+" in open("/usr/share/doc/telvora/copyright").read(), "installed copyright file")
            sh("desktop-file-validate", "/usr/share/applications/org.example.Telvora.desktop")
            sh("appstreamcli", "validate", "--no-net", "/usr/share/metainfo/org.example.Telvora.metainfo.xml")
            for icon in ("48x48/apps/org.example.Telvora.png", "scalable/apps/org.example.Telvora.svg"):
                h.check(os.path.exists("/usr/share/icons/hicolor/" + icon), "icon " + icon)
            first_tip = open("/usr/lib/telvora/TIPOFDAY.TXT", "rb").read().split(b"\r\n")[0].decode()
            with h.Session(installed="telvora") as s:
                s.start()
                s.window(h.TIPS)
                h.wait_for(lambda: any(n.name == first_tip for n in h.find_all("label")), what="first tip")
        finally:
            sh("apt-get", "remove", "-y", "telvora", env=dict(os.environ, DEBIAN_FRONTEND="noninteractive"))
        h.check(shutil.which("telvora") is None, "telvora still on PATH after removal")
    finally:
        shutil.rmtree(out, ignore_errors=True)


h.run({f.__name__: f for f in (deb_installs_and_starts_from_path,)})
