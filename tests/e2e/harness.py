# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers

"""Runs the real telvora under its own Xvfb, openbox and session bus, and
reads it back the way a person or a screen reader would: window geometry
from the X server, texts from the accessibility tree and the clipboard.
Everything started here is ended here, by process id."""

import json
import os
import shutil
import signal
import subprocess
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# The windows' titles, as the window manager shows them.
CALCULATOR = "Kalkulator Telvora ::"
TIPS = ":: Tip Hari Ini  ::"
THANK_YOU = "Terima Kasih"


def binary():
    return os.environ.get("TELVORA_BIN", os.path.join(ROOT, "build", "telvora"))


def calculator_fields():
    """The calculator's fields from the table the program is built from
    (TELVORA_FIELDS, which the build writes), in its order, the tab order:
    each a dict of the field's name (its object name without "Field"),
    spoken (its accessible name), result (read only), initial (its text as
    the window opens), left, top and width (twips)."""
    path = os.environ.get("TELVORA_FIELDS", os.path.join(ROOT, "build", "tests", "fields.json"))
    with open(path, encoding="utf-8") as f:
        fields = json.load(f)
    for field in fields:
        field["name"] = field["name"].removesuffix("Field")
    return fields


class Failure(AssertionError):
    pass


class Skip(Exception):
    """The test cannot run here, for the reason given; run() reports it as
    skipped (exit 77, which CTest counts as skipped)."""


def check(cond, message):
    if not cond:
        raise Failure(message)


def peak_rss_kb(pid):
    """The process's peak resident memory so far, in KiB."""
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


# How long a wait for a tool or for the program to come up may take before
# it counts as a hang: long, so that a loaded machine only makes it slower.
PATIENCE = 120.0


def tail(path, lines=5):
    """The last lines of a log file, for a failure."""
    try:
        with open(path, errors="replace") as f:
            return " | ".join(l.strip() for l in f.readlines()[-lines:]) or "(empty)"
    except FileNotFoundError:
        return "(no file)"


def describe(value, limit=2000):
    text = value if isinstance(value, str) else repr(value)
    return text if len(text) <= limit else text[:limit] + " ..."


def wait_for(predicate, timeout=PATIENCE, interval=0.05, what="condition", saw=None):
    """Waits until predicate() gives something true, and gives it back. For
    things that stay once they are there (a window of a running program, a
    line in a file); what comes and goes has a watcher of its own
    (WindowWatcher). A wait that times out says what it saw last: saw(),
    called then, or else the predicate's last answer."""
    deadline = time.monotonic() + timeout
    last = None
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        last = value
        time.sleep(interval)
    if saw is not None:
        try:
            last = saw()
        except Exception as e:  # what went wrong is told, not raised over the timeout
            last = "(could not tell: %r)" % e
    raise Failure("timed out after %.0f s waiting for %s; saw last: %s" % (timeout, what, describe(last)))


def cpu_ticks(pid):
    """The CPU time a process has used, in clock ticks."""
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime, stime


def parse_geometry(xwininfo_output):
    """The client area from xwininfo's answer: x, y, width, height."""
    vals = {}
    for line in xwininfo_output.splitlines():
        line = line.strip()
        for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"):
            if line.startswith(key + ":"):
                vals[key] = int(line.split(":")[1])
    return (vals["Absolute upper-left X"], vals["Absolute upper-left Y"], vals["Width"], vals["Height"])


class SeenWindow:
    """A client window as it was when the window manager took it on."""

    def __init__(self, wid, name, pid, geometry, when):
        self.id, self.name, self.pid, self.geometry, self.when = wid, name, pid, geometry, when

    def __repr__(self):
        return "0x%x %r pid %s at %s" % (self.id, self.name, self.pid, self.geometry)


class WindowWatcher:
    """Every client window the window manager takes on, as it comes: openbox
    lists each in the root window's _NET_CLIENT_LIST once it has placed it,
    and `xprop -spy` reports each change of the list as the X server sends
    it, so a window that shows only a moment (the splash) is seen however
    busy the machine is, where looking at the windows now and then can miss
    it. Each new window is read at once (name, process, geometry) and kept."""

    def __init__(self, session):
        self._s = session
        self._changed = threading.Condition()
        self.seen = []  # in the order they came
        self.listed = set()  # the ids on the list now
        self._reports = 0
        self._proc = session._spawn(["xprop", "-root", "-spy", "_NET_CLIENT_LIST"], stdout=subprocess.PIPE,
                                    stderr=subprocess.DEVNULL)
        threading.Thread(target=self._watch, daemon=True).start()
        # xprop reports the list as it is first: from then on nothing is missed.
        self.wait(lambda: self._reports, what="the window list watched")

    def _watch(self):
        # New: not on the list before (the X server gives a later client
        # the ids of one that has gone).
        listed = set()
        for line in self._proc.stdout:
            now = time.monotonic()
            ids = [int(w, 16) for w in line.decode(errors="replace").replace(",", " ").split() if w.startswith("0x")]
            new = [self._read(i, now) for i in ids if i not in listed]
            listed = set(ids)
            with self._changed:
                self.seen.extend(new)
                self.listed = set(ids)
                self._reports += 1
                self._changed.notify_all()
        with self._changed:
            self._reports = -1  # xprop ended: the display is gone
            self._changed.notify_all()

    def _read(self, wid, when):
        info = self._s.x(["xwininfo", "-id", str(wid)], check=False).decode(errors="replace")
        first = info.split("\n", 2)[1] if info.count("\n") >= 2 else ""
        name = first.split('"', 1)[1].rsplit('"', 1)[0] if first.count('"') >= 2 else None
        try:
            geometry = parse_geometry(info)
        except KeyError:
            geometry = None  # gone before it could be read
        pid = self._s.x(["xprop", "-id", str(wid), "_NET_WM_PID"], check=False).decode().rpartition("=")[2].strip()
        return SeenWindow(wid, name, int(pid) if pid.isdigit() else None, geometry, when)

    def wait(self, predicate, timeout=PATIENCE, what="a window"):
        """Waits, woken by each change of the list, until predicate() gives
        something true; a timeout says which windows came and which are
        listed."""
        deadline = time.monotonic() + timeout
        with self._changed:
            while True:
                value = predicate()
                if value:
                    return value
                left = deadline - time.monotonic()
                if left <= 0 or self._reports < 0:
                    raise Failure("%s waiting for %s; the windows that came: %s; listed now: %s" % (
                        "timed out after %.0f s" % timeout if left <= 0 else "the display went",
                        what, describe(self.seen), ["0x%x" % i for i in sorted(self.listed)]))
                self._changed.wait(left)

    def first(self, match, timeout=PATIENCE, what="a window"):
        """The first window that came and matches, once it has come."""
        return self.wait(lambda: next((w for w in self.seen if match(w)), None), timeout=timeout, what=what)


class Session:
    """A display with a window manager, a session bus with the accessibility
    bus, and a private copy of the program in a temporary directory."""

    def __init__(self, tips=None, setting=None, accessibility=True, installed=None, screen="1024x768"):
        self.tmp = tempfile.mkdtemp(prefix="telvora-e2e-")
        self.accessibility = accessibility
        self.procs = []
        self.app = None
        self.watcher = None
        self._output = bytearray()
        self.env = dict(os.environ)
        self.env.pop("SESSION_MANAGER", None)
        self.env["XDG_CONFIG_HOME"] = os.path.join(self.tmp, "config")
        self.env["XDG_RUNTIME_DIR"] = os.path.join(self.tmp, "runtime")
        self.env["HOME"] = self.tmp
        os.makedirs(self.env["XDG_RUNTIME_DIR"], mode=0o700)
        os.makedirs(self.env["XDG_CONFIG_HOME"])
        self.bindir = os.path.join(self.tmp, "bin")
        os.makedirs(self.bindir)
        # installed: a program on PATH to run as it is; else a private copy.
        self.command = installed or os.path.join(self.bindir, "telvora")
        if not installed:
            shutil.copy2(binary(), self.command)
        if tips is not None:
            with open(os.path.join(self.bindir, "TIPOFDAY.TXT"), "wb") as f:
                f.write(tips)
        if setting is not None:
            self.write_setting(setting)
        try:
            # A bus of its own in any case, so that nothing autolaunches one
            # that would outlive the session.
            self._start_bus(accessibility)
            self._start_display(screen)
        except BaseException:
            self.close()  # what did start ends here too
            raise
        if accessibility:
            os.environ.update({k: self.env[k] for k in ("DBUS_SESSION_BUS_ADDRESS", "DISPLAY")})

    # --- infrastructure -------------------------------------------------
    def _spawn(self, args, **kw):
        p = subprocess.Popen(args, env=self.env, stdin=subprocess.DEVNULL, **kw)
        self.procs.append(p)
        return p

    def _start_display(self, screen="1024x768"):
        r, w = os.pipe()
        logs = {name: os.path.join(self.tmp, name + ".log") for name in ("Xvfb", "openbox")}
        with open(logs["Xvfb"], "wb") as log:
            xvfb = self._spawn(["Xvfb", "-displayfd", str(w), "-screen", "0", screen + "x24", "-nolisten", "tcp",
                                "-dpi", "96"], pass_fds=(w,), stdout=log, stderr=log)
        os.close(w)
        with os.fdopen(r) as f:
            number = f.readline().strip()
        check(number, "Xvfb gave no display number: " + tail(logs["Xvfb"]))
        self.env["DISPLAY"] = ":" + number
        # Another X server that starts at the same moment (another test, a
        # fresh root's, whose /tmp is another but whose abstract sockets are
        # the same) may try the same number before it takes the next: a
        # client that connects just then is refused, and openbox ends at
        # once ("Failed to open the display"). It is started again until it
        # runs.
        ended = []

        def report():
            return "Xvfb %s (its log: %s); openbox ended %d times (statuses %r; its log: %s)" % (
                "runs" if xvfb.poll() is None else "ended with status %s" % xvfb.returncode, tail(logs["Xvfb"]),
                len(ended), ended, tail(logs["openbox"]))

        deadline = time.monotonic() + PATIENCE
        while True:
            with open(logs["openbox"], "ab") as log:
                wm = self._spawn(["openbox", "--sm-disable"], stdout=log, stderr=log)
            wait_for(lambda: wm.poll() is not None or self._wm_ready(), timeout=max(deadline - time.monotonic(), 1),
                     what="openbox ready", saw=report)
            if wm.poll() is None:
                break
            ended.append(wm.returncode)
            check(time.monotonic() < deadline and xvfb.poll() is None, "openbox did not start: " + report())
            time.sleep(0.1)
        self.watcher = WindowWatcher(self)

    def _wm_ready(self):
        out = self.x(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False)
        return b"window id" in out

    def _start_bus(self, accessibility):
        p = self._spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = p.stdout.readline().decode().strip()
        if accessibility:
            self.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"

    def x(self, args, check=True):
        r = subprocess.run(args, env=self.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        if check and r.returncode != 0:
            raise Failure("command failed: " + " ".join(args))
        return r.stdout

    def close(self):
        if self.app and self.app.poll() is None:
            self.app.kill()
            self.app.wait()
        for p in reversed(self.procs):
            if p.poll() is None:
                p.send_signal(signal.SIGTERM)
                try:
                    p.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()
        shutil.rmtree(self.tmp, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    # --- the program ------------------------------------------------------
    def start(self, extra_env=None, terminal=False, args=()):
        """terminal: started from a terminal of its own (a pseudo-terminal
        that is its controlling terminal), whose output terminal_output()
        gives. args: the program's command-line arguments."""
        env = dict(self.env)
        env.update(extra_env or {})
        if not terminal:
            self.app = subprocess.Popen([self.command] + list(args), env=env, cwd=self.tmp,
                                        stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
            # Read as it comes, so that the program never waits on a full
            # pipe, and kept for a failure's report.
            self._output = bytearray()
            threading.Thread(target=self._collect, args=(self.app.stdout, self._output), daemon=True).start()
            return self.app
        import fcntl
        import pty
        import termios
        master, slave = pty.openpty()

        def take_terminal():
            fcntl.ioctl(0, termios.TIOCSCTTY, 0)

        self.app = subprocess.Popen([self.command] + list(args), env=env, cwd=self.tmp, stdin=slave, stdout=slave,
                                    stderr=slave, start_new_session=True, preexec_fn=take_terminal)
        os.close(slave)
        self._terminal = bytearray()

        def read():
            while True:
                try:
                    chunk = os.read(master, 4096)
                except OSError:
                    break
                if not chunk:
                    break
                self._terminal += chunk
            os.close(master)

        threading.Thread(target=read, daemon=True).start()
        return self.app

    @staticmethod
    def _collect(stream, into):
        for chunk in iter(lambda: stream.read1(4096), b""):
            into += chunk

    def terminal_output(self):
        return bytes(self._terminal).decode(errors="replace")

    def output(self):
        """What the program has printed so far (standard output and error)."""
        return bytes(getattr(self, "_terminal", None) or getattr(self, "_output", b"")).decode(errors="replace")

    def exit_status(self, timeout=PATIENCE):
        """The program's exit status, once it has ended; a program that does
        not end within the timeout fails the test with report()."""
        try:
            return self.app.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end within %.0f s: %s" % (timeout, self.report())) from None

    def report(self):
        """What the program was doing, for a failure: whether it runs, each
        thread's state and where it waits (with gdb's backtraces where gdb
        is installed), the windows that came and the end of its output."""
        if self.app is None:
            return "the program was not started"
        parts = []
        if self.app.poll() is not None:
            parts.append("it ended with status %s" % self.app.returncode)
        else:
            threads = []
            for task in sorted(os.listdir("/proc/%d/task" % self.app.pid), key=int):
                try:
                    with open("/proc/%d/task/%s/stat" % (self.app.pid, task)) as f:
                        stat = f.read().rsplit(")", 1)
                    name = stat[0].split("(", 1)[1]
                    with open("/proc/%d/task/%s/wchan" % (self.app.pid, task)) as f:
                        wchan = f.read().strip() or "-"
                    threads.append("%s %s %s %s" % (task, name, stat[1].split()[0], wchan))
                except OSError:
                    continue
            parts.append("it runs; its threads (id, name, state, kernel wait): " + "; ".join(threads))
            if shutil.which("gdb"):
                r = subprocess.run(["gdb", "-batch", "-nx", "-p", str(self.app.pid), "-ex", "thread apply all bt 25"],
                                   stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=120)
                bt = [l for l in r.stdout.decode(errors="replace").splitlines() if l.startswith(("#", "Thread"))]
                parts.append("its threads' stacks:\n" + "\n".join(bt[:200]))
        if self.watcher:
            parts.append("the windows that came: %r; listed now: %r" % (
                self.watcher.seen, ["0x%x" % i for i in sorted(self.watcher.listed)]))
        out = self.output().splitlines()[-30:]
        parts.append("the end of its output:\n" + ("\n".join(out) if out else "(nothing)"))
        return "\n".join(parts)

    def running(self):
        return self.app.poll() is None

    def settle(self, app=None, timeout=PATIENCE, quiet=0.2):
        """Waits until the program has dealt with all it was given: it answers
        on the accessibility bus (its event loop has run since) and then uses
        no CPU for `quiet` seconds. The wait before a check that something
        did not happen. app: a process other than the session's own."""
        proc = app or self.app
        if self.accessibility and app is None and self.running():
            app_node().childCount
        deadline = time.monotonic() + timeout
        last, still_since = None, time.monotonic()
        while time.monotonic() < deadline:
            if proc.poll() is not None:
                return
            now = cpu_ticks(proc.pid)
            if now != last:
                last, still_since = now, time.monotonic()
            elif time.monotonic() - still_since >= quiet:
                return
            time.sleep(0.02)
        raise Failure("the program did not settle within %.0f s: %s" % (timeout, self.report()))

    def setting_path(self):
        return os.path.join(self.env["XDG_CONFIG_HOME"], "telvora", "telvora.ini")

    def write_setting(self, value):
        os.makedirs(os.path.dirname(self.setting_path()), exist_ok=True)
        with open(self.setting_path(), "w") as f:
            f.write("[Options]\nShow%20Tips%20at%20Startup=" + value + "\n")

    def read_setting(self):
        try:
            with open(self.setting_path()) as f:
                for line in f:
                    if line.startswith("Show%20Tips%20at%20Startup="):
                        return line.split("=", 1)[1].strip()
        except FileNotFoundError:
            return None
        return None

    # --- windows ------------------------------------------------------------
    def windows(self):
        """Mapped top-level client windows of the program: {title: id}."""
        out = self.x(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.app.pid), "--name", ""], check=False)
        result = {}
        for wid in out.split():
            name = self.x(["xdotool", "getwindowname", wid], check=False).decode().strip()
            result.setdefault(name, int(wid))
        return result

    def window(self, title, timeout=PATIENCE):
        seen = {}

        def look():
            seen.clear()
            seen.update(self.windows())
            return seen.get(title)

        return wait_for(look, timeout=timeout, what="window " + repr(title), saw=lambda: seen)

    def gone(self, title, timeout=PATIENCE):
        seen = {}

        def look():
            seen.clear()
            seen.update(self.windows())
            return title not in seen

        wait_for(look, timeout=timeout, what="window %r to close" % title, saw=lambda: seen)

    def geometry(self, wid):
        """Client area: x, y, width, height on the screen."""
        return parse_geometry(self.x(["xwininfo", "-id", str(wid)]).decode())

    def window_came(self, match, timeout=PATIENCE, what="a window"):
        """The first of the program's windows the window manager took on
        that matches, as it was then (SeenWindow), once it has come: also a
        window that is gone again."""
        pid = self.app.pid
        return self.watcher.first(lambda w: w.pid == pid and match(w), timeout=timeout, what=what)

    def frame(self, wid):
        """The window with the window manager's frame: x, y, width, height."""
        x, y, w, hgt = self.geometry(wid)
        out = self.x(["xprop", "-id", str(wid), "_NET_FRAME_EXTENTS"], check=False).decode()
        if "=" not in out:
            return x, y, w, hgt
        left, right, top, bottom = (int(v) for v in out.split("=", 1)[1].split(","))
        return x - left, y - top, w + left + right, hgt + top + bottom

    def key(self, *keys, wid=None):
        args = ["xdotool", "key"]
        if wid is not None:
            args += ["--window", str(wid)]
        self.x(args + list(keys))

    def type(self, text):
        self.x(["xdotool", "type", "--delay", "5", text])

    def click_at(self, x, y):
        self.x(["xdotool", "mousemove", "--sync", str(x), str(y)])
        self.x(["xdotool", "click", "1"])

    def activate(self, wid):
        self.x(["xdotool", "windowactivate", "--sync", str(wid)], check=False)

    def close_box(self, wid):
        """Asks the window manager to close the window, as its close box does."""
        self.x(["wmctrl", "-i", "-c", hex(wid)])

    def leave_calculator(self):
        """Clicks "Keluar" on the calculator and waits for the thank-you window."""
        self.activate(self.window(CALCULATOR))
        self.click_at(*centre(find("push button", "Keluar")))
        return self.window(THANK_YOU)

    def type_into(self, name, text):
        """Clicks the field a screen reader names `name` and types the text."""
        self.click_at(*centre(find("text", name)))
        self.type(text)

    def clipboard(self):
        return self.x(["xclip", "-selection", "clipboard", "-o"], check=False).decode()

    def screenshot(self, path, wid=None):
        target = ["-window", str(wid) if wid is not None else "root"]
        self.x(["import"] + target + [path])


# --- the accessibility tree ---------------------------------------------------
def _atspi():
    import pyatspi  # Debian's python3-pyatspi; imported once the bus is set

    return pyatspi


def _apps_named(name):
    desktop = _atspi().Registry.getDesktop(0)
    found = []
    for i in range(desktop.childCount):
        try:
            child = desktop.getChildAtIndex(i)
            if child is not None and child.name == name:
                found.append(child)
        except Exception:
            continue  # an application that is going away
    return found


def app_node(timeout=PATIENCE):
    return wait_for(lambda: next(iter(_apps_named("telvora")), None), timeout=timeout,
                    what="telvora on the accessibility bus")


def descendants(node):
    out = []
    stack = [node]
    while stack:
        n = stack.pop()
        try:
            count = n.childCount
        except Exception:
            continue
        for i in range(count - 1, -1, -1):
            c = n.getChildAtIndex(i)
            if c is not None:
                out.append(c)
                stack.append(c)
    return out


def showing(role=None, name=None, within=None):
    """The nodes on screen now with that role and name (either may be None),
    perhaps none."""
    root = within if within is not None else app_node()
    hits = []
    for n in descendants(root):
        try:
            if role is not None and n.getRoleName() != role:
                continue
            if name is not None and n.name != name:
                continue
            if not n.getState().contains(_atspi().STATE_SHOWING):
                continue
        except Exception:
            continue
        hits.append(n)
    return hits


def on_screen(within=None, limit=60):
    """What is on screen now, for a failure: role and name of each node
    showing (the first `limit`)."""
    nodes = showing(within=within)
    out = []
    for n in nodes[:limit]:
        try:
            out.append("%s %r" % (n.getRoleName(), n.name))
        except Exception:
            continue
    return ", ".join(out) + (" ..." if len(nodes) > limit else "")


def find_all(role=None, name=None, within=None, timeout=PATIENCE):
    """Waits until at least one such node is on screen; returns them all."""
    return wait_for(lambda: showing(role, name, within), timeout=timeout, what="%s %r" % (role, name),
                    saw=lambda: "on screen: " + on_screen(within))


def find(role=None, name=None, within=None, timeout=PATIENCE):
    return find_all(role, name, within, timeout)[0]


def frame(title, timeout=PATIENCE):
    return find("frame", title, timeout=timeout)


def text_of(node):
    t = node.queryText()
    return t.getText(0, t.characterCount)


def centre(node):
    pyatspi = _atspi()
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x + e.width // 2, e.y + e.height // 2


def extents(node):
    pyatspi = _atspi()
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


# The longest text a field takes from the user (a paste past it is refused
# whole): AmountField::kMaxLength.
FIELD_MOST = 1 << 20


def paste_the_most(s, spoken_names, unit=b"7"):
    """Pastes the longest text a field takes, the unit again and again, over
    the text of each field named (as a screen reader names it); returns how
    many characters the fields hold then, in all."""
    text = (unit * (FIELD_MOST // len(unit) + 1))[:FIELD_MOST]
    subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=text, env=s.env, check=True)
    for name in spoken_names:
        field = find("text", name)
        s.click_at(*centre(field))
        s.key("ctrl+a", "ctrl+v")
        wait_for(lambda: field.queryText().characterCount == FIELD_MOST, what="the paste into %s" % name)
    return FIELD_MOST * len(spoken_names)


def expect_print_failure(s, words="pencetak", timeout=PATIENCE, click=True):
    """Clicks "Cetak Data" (unless told not to) and waits for the box that
    tells the user of the printer trouble; checks its words, dismisses it and
    checks that the program runs on. Returns the message."""
    if click:
        s.click_at(*centre(find("push button", "Cetak Data")))
    box = find(None, "Cetak", timeout=timeout)
    msg = " ".join(n.name for n in find_all("label", within=box))
    check(words.lower() in msg.lower(), "message %r lacks %r" % (msg, words))
    s.key("Return")
    s.settle()
    check(s.running(), "program ended after a print failure")
    return msg


def run(tests):
    """Runs each test function in a process of its own (the accessibility
    client binds to the first session bus it meets), or the one named on the
    command line in this process."""
    import subprocess as sp
    import sys
    import traceback

    if len(sys.argv) == 2:
        try:
            tests[sys.argv[1]]()
        except Skip as skip:
            print("SKIP: %s" % skip)
            sys.exit(77)
        except Exception:
            traceback.print_exc()
            sys.exit(1)
        sys.exit(0)
    failed = skipped = 0
    for name in tests:
        r = sp.run([sys.executable, sys.argv[0], name], stdout=sp.PIPE, stderr=sp.STDOUT, timeout=600)
        if r.returncode == 0:
            print("PASS", name)
        elif r.returncode == 77:
            skipped += 1
            print("SKIP %s: %s" % (name, r.stdout.decode(errors="replace").strip().replace("SKIP: ", "", 1)))
        else:
            failed += 1
            print("FAIL", name)
            print(r.stdout.decode(errors="replace"))
    print("%d passed, %d skipped, %d failed" % (len(tests) - failed - skipped, skipped, failed))
    sys.exit(1 if failed else 0)


# --- a screen reader ----------------------------------------------------------
def orcas_of_this_user():
    """The process ids of the Orcas this user runs that this process can see,
    as Orca itself counts them before it starts."""
    r = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], stdout=subprocess.PIPE,
                       stderr=subprocess.DEVNULL)
    return [int(p) for p in r.stdout.split()]


# Orca 43 will not start while it sees another process named orca of the
# same user ("Another screen reader process is already running for this
# session"): it asks pgrep, which reads /proc. In a PID namespace of its own
# with its own /proc, it sees no other, and no other sees into it; a user
# namespace lets a user without root make one. Root needs none, and in a
# chroot (a fresh root) may have none; there the root folder is no mount
# point whose propagation unshare could change, so only /proc, which is
# one, is made private before the namespace's own proc goes over it.
if os.geteuid() == 0:
    OWN_SESSION = ["unshare", "--pid", "--fork", "--kill-child", "--mount", "--propagation", "unchanged",
                   "sh", "-c", 'mount --make-rprivate /proc && mount -t proc proc /proc && exec "$@"', "own-session"]
else:
    OWN_SESSION = ["unshare", "--user", "--map-current-user", "--pid", "--fork", "--mount-proc", "--kill-child"]


def own_session_refused():
    """Why Orca cannot be given a session of its own here, or None."""
    if not shutil.which("unshare"):
        return "unshare (util-linux) is not installed"
    r = subprocess.run(OWN_SESSION + ["true"], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    if r.returncode != 0:
        return "this system refuses a PID namespace of the user's own (%s)" % (
            r.stderr.decode(errors="replace").strip() or "unshare exit %d" % r.returncode)
    return None


class ScreenReader:
    """Orca, Debian's screen reader, reading the session's desktop, with
    speech-dispatcher handing each utterance to a synthesiser that writes it
    to a file instead of speaking it. heard() is what reached the
    synthesiser, one utterance a string, in order (Orca's own log, which it
    writes late, serves only to tell what went wrong).

    own_session: Orca runs in a PID namespace of its own, so that it starts
    beside any other Orca of the user (the user's own screen reader, another
    test run); where the system allows none, the test is skipped, saying why.
    Without it Orca runs as a user's own would."""

    # Ends each utterance in the file; never split within one.
    END = "\x1e"

    def __init__(self, session, own_session=True):
        self.s = session
        tmp = session.tmp
        self.log = os.path.join(tmp, "orca.log")
        self.output = os.path.join(tmp, "orca.out")
        self.spoken = os.path.join(tmp, "spoken.txt")
        config = os.path.join(session.env["XDG_CONFIG_HOME"], "speech-dispatcher")
        os.makedirs(os.path.join(config, "modules"))
        with open(os.path.join(config, "speechd.conf"), "w") as f:
            f.write('AudioOutputMethod "libao"\nAddModule "file" "sd_generic" "file.conf"\n'
                    'DefaultModule file\nLanguageDefaultModule "en" "file"\n')
        with open(os.path.join(config, "modules", "file.conf"), "w") as f:
            f.write("GenericExecuteSynth \"printf '%%s\\\\036' \\'$DATA\\' >> %s\"\n" % self.spoken)
            # No splitting into sentences: a character that no text has.
            f.write('GenericDelimiters "\x1f"\nGenericMaxChunkLength 1000000\n')
            f.write('GenericCmdDependency "printf"\nAddVoice "en" "MALE1" "default"\nDefaultVoice "default"\n')
        # libao's null driver: the speech goes to no sound card.
        with open(os.path.join(session.env["HOME"], ".libao"), "w") as f:
            f.write("default_driver=null\n")
        prefix = []
        if own_session:
            refused = own_session_refused()
            if refused:
                raise Skip("Orca cannot have a session of its own beside another Orca of the user: " + refused)
            prefix = OWN_SESSION
        session._spawn(["speech-dispatcher", "--run-single", "--timeout", "0"],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        socket = os.path.join(session.env["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
        wait_for(lambda: os.path.exists(socket), what="speech-dispatcher")
        # The accessibility bus, up before Orca asks for it: Orca gives up at
        # once when the bus's launcher is not yet answering.
        wait_for(self._accessibility_bus, what="the accessibility bus")
        # Not --replace: that would end every other Orca of the user, the
        # desktop's own among them. What Orca prints is kept for a failure.
        with open(self.output, "wb") as out:
            self.orca = session._spawn(prefix + ["orca", "--debug-file=" + self.log],
                                       stdout=out, stderr=subprocess.STDOUT)
        self.mark = 0
        # Orca's start (Python, GTK, the accessibility registry) is slow on a
        # busy machine.
        self.wait("Screen reader on")

    def _accessibility_bus(self):
        r = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                            "org.a11y.Bus.GetAddress"], env=self.s.env, stdout=subprocess.PIPE,
                           stderr=subprocess.DEVNULL)
        return r.returncode == 0 and b"unix:" in r.stdout

    def heard(self):
        try:
            with open(self.spoken, errors="replace") as f:
                text = f.read()
        except FileNotFoundError:
            return []
        return [" ".join(u.split()) for u in text.split(self.END)[:-1]]

    def running(self):
        return self.orca.poll() is None

    def report(self):
        """What Orca did, for a failure: whether it runs, the last things it
        said, what it printed, and the end of its own log."""
        def tail(path, lines):
            try:
                with open(path, errors="replace") as f:
                    return "".join(f.readlines()[-lines:]).rstrip() or "(nothing)"
            except FileNotFoundError:
                return "(no file)"
        state = "Orca is running" if self.running() else "Orca ended with exit status %s" % self.orca.returncode
        return "%s; the last it said: %r\n--- what Orca printed:\n%s\n--- the end of Orca's log:\n%s" % (
            state, self.heard()[-8:], tail(self.output, 30), tail(self.log, 15))

    def wait(self, words, timeout=60, exact=False):
        """Waits until Orca says something that holds `words` (or is
        `words`, when exact), after what was waited for last; returns that
        utterance."""
        def found():
            said = self.heard()
            for i in range(self.mark, len(said)):
                if said[i] == words if exact else words in said[i]:
                    self.mark = i + 1
                    return said[i]
            if not self.running():
                raise Failure("Orca ended before it said %r: %s" % (words, self.report()))
            return None

        try:
            return wait_for(found, timeout=timeout, interval=0.1, what="Orca to say %r" % words)
        except Failure as failure:
            if "Orca ended" in str(failure):
                raise
            raise Failure("%s (it said %r since): %s" % (failure, self.heard()[self.mark:][-8:],
                                                         self.report())) from None

    def after(self, action, words, timeout=60, exact=False):
        """Does the action, then waits until Orca says `words`."""
        self.mark = len(self.heard())
        action()
        return self.wait(words, timeout=timeout, exact=exact)

    def said_since(self, mark):
        """Everything said after the mark (a count of utterances)."""
        return self.heard()[mark:]


class AnotherOrca:
    """Another Orca of the same user, as a user's own screen reader runs: on a
    display and bus of its own, not in a session of its own. When the user
    already runs one (Orca counts every process named orca of the user), that
    one serves."""

    def __init__(self):
        self.session = None
        self.already = orcas_of_this_user()
        if self.already:
            return
        self.session = Session(accessibility=False)
        try:
            self.reader = ScreenReader(self.session, own_session=False)
        except BaseException:
            self.session.close()
            raise

    def pids(self):
        return self.already or [self.reader.orca.pid]

    def running(self):
        """Whether it still runs, as Orca sees it."""
        return any(p in orcas_of_this_user() for p in self.pids())

    def started_here(self):
        """Whether this is the Orca started for the test, which only the
        test ends; one that was already running (the user's, or another
        test run's on the same machine) may end as its owner pleases."""
        return self.session is not None

    def close(self):
        if self.session:
            self.session.close()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
