# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers

"""The Windows program under wine, on its own Xvfb and openbox, in a wine
prefix of its own made for the session. Windows has no screen reader that
reaches X, so the windows are found by their titles and sizes, their
controls by where the layout puts them, and texts are read back through the
clipboard and the pixels on the screen. Everything started here is ended
here, by process id."""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "e2e"))

import harness as h  # noqa: E402

WINE = shutil.which("wine64") or "/usr/lib/wine/wine64"
WINESERVER = os.path.join(os.path.dirname(os.path.realpath(WINE)), "wineserver")
if not os.path.exists(WINESERVER):
    WINESERVER = shutil.which("wineserver") or "wineserver"

SPLASH_SIZE = (420, 235)
# A tool window's frame is drawn by wine inside its X window, not by the
# window manager: the splash's 3-pixel dialog frame round its client area.
SPLASH_ON_X = (426, 241)
CALCULATOR = (278, 58, 285, 501)
TIPS = ":: Tip Hari Ini  ::"
OPTIONS_KEY = r"HKCU\Software\telvora\telvora\Options"
STARTUP_VALUE = "Show Tips at Startup"


def px(twips):
    """Pixels at 96 dpi from the layout's twips, rounded as the program does."""
    return (twips * 2 + 15) // 30


def twips_centre(left, top, width, height):
    return px(left) + px(width) // 2, px(top) + px(height) // 2


def twips_rect(left, top, width, height):
    return px(left), px(top), px(width), px(height)


class WineSession(h.Session):
    """A display, a window manager, a wine prefix and its server. The program
    is unpacked from the ZIP into a folder with a space in its name."""

    def __init__(self, zip_path=None, wine_env=None):
        self.tmp = tempfile.mkdtemp(prefix="telvora-wine-")
        self.accessibility = False
        self.procs = []
        self.app = None
        self.env = dict(os.environ)
        for k in ("SESSION_MANAGER", "DBUS_SESSION_BUS_ADDRESS", "WINESERVER"):
            self.env.pop(k, None)
        self.env.update(HOME=self.tmp, XDG_CONFIG_HOME=os.path.join(self.tmp, "config"),
                        XDG_CACHE_HOME=os.path.join(self.tmp, "cache"), XDG_DATA_HOME=os.path.join(self.tmp, "data"))
        self._configure_window_manager()
        self._start_display()
        # Wine's processes carry a mark of this session, so that every one of
        # them is found and ended at the close.
        self.prefix = os.path.join(self.tmp, "prefix")
        self.mark = "TELVORA_WINE_SESSION=" + self.tmp
        self.wine_env = dict(self.env, WINEPREFIX=self.prefix, WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=",
                             TELVORA_WINE_SESSION=self.tmp, **(wine_env or {}))
        r = subprocess.run([os.path.join(HERE, "prepare_wineprefix.sh"), self.prefix], env=self.wine_env,
                           stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=300)
        h.check(r.returncode == 0, "wine prefix not made: " + r.stdout.decode(errors="replace"))
        # A server of our own in the foreground, so it and its clients end
        # with the session.
        self.procs.append(subprocess.Popen([WINESERVER, "-f", "-p"], env=self.wine_env, stdin=subprocess.DEVNULL,
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        self.appdir = None
        if zip_path:
            self.appdir = self.unpack(zip_path, os.path.join(self.tmp, "Program Saya"))
        self.command = os.path.join(self.appdir, "telvora.exe") if self.appdir else None

    def _configure_window_manager(self):
        """Windows gives the keyboard to a window that the program in front
        shows and activates, one without a task-bar button too (the
        thank-you window). Wine 8 leaves the X focus of its windows to the
        window manager and never asks for it, and openbox gives none to a
        new window that skips the task bar: openbox is told to focus the
        program's new windows as they come up, as Windows does."""
        with open("/etc/xdg/openbox/rc.xml", encoding="utf-8") as f:
            rc = f.read()
        rule = "<application class=\"telvora.exe\"><focus>yes</focus></application>"
        h.check("</applications>" in rc, "openbox's rc.xml has no <applications> section")
        rc = rc.replace("</applications>", rule + "\n</applications>", 1)
        os.makedirs(os.path.join(self.env["XDG_CONFIG_HOME"], "openbox"), exist_ok=True)
        with open(os.path.join(self.env["XDG_CONFIG_HOME"], "openbox", "rc.xml"), "w", encoding="utf-8") as f:
            f.write(rc)

    def unpack(self, zip_path, where):
        with zipfile.ZipFile(zip_path) as z:
            z.extractall(where)
        tops = os.listdir(where)
        h.check(len(tops) == 1, "the ZIP holds one folder, not %r" % tops)
        return os.path.join(where, tops[0])

    def wine(self, *args, timeout=60):
        # Output to a file, not a pipe: the services wine starts on the way
        # inherit it and would hold a pipe open long after the program ends.
        with tempfile.TemporaryFile() as out:
            status = subprocess.run([WINE] + list(args), env=self.wine_env, stdin=subprocess.DEVNULL, stdout=out,
                                    stderr=subprocess.DEVNULL, timeout=timeout).returncode
            out.seek(0)
            return status, out.read().decode("utf-8", errors="replace")

    def start(self, command=None, extra_env=None):
        env = dict(self.wine_env)
        env.update(extra_env or {})
        exe = command or self.command
        self.app = subprocess.Popen([WINE, exe], env=env, cwd=self.tmp, stdin=subprocess.DEVNULL,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return self.app

    def windows(self):
        """Mapped top-level windows of wine's processes in this session
        (wine names them by the unix process that draws them)."""
        out = self.x(["xdotool", "search", "--all", "--onlyvisible", "--name", ""], check=False)
        result = {}
        for wid in out.split():
            pid = self.x(["xdotool", "getwindowpid", wid], check=False).strip()
            if not pid or not self._ours(int(pid)):
                continue
            name = self.x(["xdotool", "getwindowname", wid], check=False).decode().strip()
            result.setdefault(name, int(wid))
        return result

    def _ours(self, pid):
        try:
            with open("/proc/%d/environ" % pid, "rb") as f:
                return self.mark.encode() in f.read().split(b"\0")
        except OSError:
            return False

    def find_sized(self, size, timeout=10):
        def find():
            for wid in self.windows().values():
                if self.geometry(wid)[2:] == size:
                    return wid
            return None

        return h.wait_for(find, timeout=timeout, what="window of size %r" % (size,))

    def click_in(self, wid, point):
        x, y, _, _ = self.geometry(wid)
        self.click_at(x + point[0], y + point[1])

    def stable_pixels(self, wid, rect, timeout=10):
        """The pixels of rect once the window has drawn them: two grabs a
        moment apart agree, and they are not all one colour."""
        last = [None]

        def drawn():
            now = self.pixels(wid, rect)
            if now == last[0] and len(set(now)) > 1:
                return now
            last[0] = now
            return None

        return h.wait_for(drawn, timeout=timeout, interval=0.1, what="the window drawn and still")

    def pixels(self, wid, rect):
        """The window's pixels in rect (x, y, w, h of its client area), as raw RGB."""
        x, y, w, hgt = rect
        r = subprocess.run(["import", "-window", str(wid), "-crop", "%dx%d+%d+%d" % (w, hgt, x, y), "+repage",
                            "-depth", "8", "rgb:-"], env=self.env, stdout=subprocess.PIPE,
                           stderr=subprocess.DEVNULL)
        h.check(r.returncode == 0 and len(r.stdout) == w * hgt * 3, "screenshot of %r failed" % (rect,))
        return r.stdout

    def registry_value(self, key, name, *view):
        """The value's text as reg shows it (a DWORD as 0x...); view:
        "/reg:64" for the 64-bit registry."""
        status, out = self.wine("reg", "query", key, "/v", name, *view)
        if status != 0:
            return None
        for line in out.splitlines():
            line = line.strip()
            if not line.startswith(name):
                continue
            rest = line[len(name):].split(None, 1)
            if len(rest) == 2 and rest[0].startswith("REG_"):
                return rest[1].strip()
        return None

    def close(self):
        # The server takes its clients with it; anything left in this prefix
        # is ended by its id.
        subprocess.run([WINESERVER, "-k"], env=self.wine_env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline:
            left = [int(p) for p in os.listdir("/proc") if p.isdigit() and self._ours(int(p))]
            if not left:
                break
            for pid in left:
                try:
                    os.kill(pid, signal.SIGKILL)
                except OSError:
                    pass
            time.sleep(0.1)
        super().close()
