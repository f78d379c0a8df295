# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers

"""A private CUPS scheduler for the print tests: its own configuration,
spool and socket in a temporary directory, one queue that writes each job's
document to a file, set as the default. Ended by its process id."""

import os
import shutil
import signal
import subprocess
import tempfile

import harness as h

CUPSD_CONF = """Listen {dir}/cups.sock
{listen}
LogLevel warn
WebInterface No
Browsing No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
{jobs}
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
"""

# Jobs only for a user who gives a password (what a shared office printer
# may ask).
PASSWORD_POLICY = """  <Limit Create-Job Print-Job Send-Document Print-URI Validate-Job>
    AuthType Basic
    Require valid-user
    Order deny,allow
  </Limit>"""

FILES_CONF = """ServerRoot {dir}/root
RequestRoot {dir}/spool
CacheDir {dir}/cache
StateDir {dir}/state
TempDir {dir}/tmp
ErrorLog {dir}/log/error_log
AccessLog {dir}/log/access_log
PageLog {dir}/log/page_log
ServerBin {dir}/bin
Sandboxing Relaxed
"""

# A backend that keeps each job's document as out/job-<id>.pdf.
BACKEND = """#!/bin/sh
if [ $# -eq 0 ]; then
  echo 'direct telvora-file "Unknown" "Telvora test output"'
  exit 0
fi
dir=${DEVICE_URI#telvora-file:}
if [ -n "$6" ]; then cat "$6"; else cat; fi > "$dir/job-$1.pdf.part" && mv "$dir/job-$1.pdf.part" "$dir/job-$1.pdf"
"""


class Spooler:
    def __init__(self, password=False, request_limit=None, tcp=False):
        """password: jobs need a password, and the scheduler also listens on
        a loopback port (self.address), as a remote one would.
        request_limit: the largest request the scheduler takes, in bytes (a
        larger document is refused once its job exists).
        tcp: the scheduler listens on a loopback port too (self.address)."""
        self.dir = tempfile.mkdtemp(prefix="telvora-cups-")
        self.address = None
        listen = ""
        if password or tcp:
            import socket
            with socket.socket() as probe:
                probe.bind(("127.0.0.1", 0))
                port = probe.getsockname()[1]
            self.address = "127.0.0.1:%d" % port
            listen = "Listen " + self.address
        os.chmod(self.dir, 0o755)
        for sub in ("root", "spool", "cache", "state", "log", "tmp", "out"):
            os.makedirs(os.path.join(self.dir, sub))
            os.chmod(os.path.join(self.dir, sub), 0o1777 if sub in ("tmp", "out") else 0o755)
        # The system's filters and helpers, with the test backend beside them.
        os.makedirs(os.path.join(self.dir, "bin", "backend"))
        for sub in ("filter", "daemon", "notifier", "monitor", "cgi-bin"):
            if os.path.exists("/usr/lib/cups/" + sub):
                os.symlink("/usr/lib/cups/" + sub, os.path.join(self.dir, "bin", sub))
        backend = os.path.join(self.dir, "bin", "backend", "telvora-file")
        with open(backend, "w") as f:
            f.write(BACKEND)
        os.chmod(backend, 0o755)
        with open(os.path.join(self.dir, "root", "cupsd.conf"), "w") as f:
            f.write(CUPSD_CONF.format(dir=self.dir, listen=listen, jobs=PASSWORD_POLICY if password else ""))
            if request_limit is not None:
                f.write("LimitRequestBody %d\n" % request_limit)
        with open(os.path.join(self.dir, "root", "cups-files.conf"), "w") as f:
            f.write(FILES_CONF.format(dir=self.dir))
        self.env = dict(os.environ, CUPS_SERVER=os.path.join(self.dir, "cups.sock"))
        self.proc = None
        self.out = os.path.join(self.dir, "out")
        try:
            self.start()
            # A raw queue hands the document over unchanged: Qt sends PDF.
            self.run(["lpadmin", "-p", "telvora-test", "-E", "-v", "telvora-file:" + self.out, "-m", "raw"])
            self.run(["lpadmin", "-d", "telvora-test"])
        except BaseException:
            self.close()  # a scheduler that started ends here too
            raise

    def run(self, args):
        r = subprocess.run(args, env=self.env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        h.check(r.returncode == 0, "%s: %s" % (" ".join(args), r.stdout.decode(errors="replace")))
        return r.stdout.decode(errors="replace")

    def start(self):
        self.proc = subprocess.Popen(["cupsd", "-f", "-c", os.path.join(self.dir, "root", "cupsd.conf"), "-s",
                                      os.path.join(self.dir, "root", "cups-files.conf")], env=self.env,
                                     stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        h.wait_for(lambda: subprocess.run(["lpstat", "-r"], env=self.env, stdout=subprocess.PIPE,
                                          stderr=subprocess.DEVNULL).stdout.startswith(b"scheduler is running"),
                   what="cupsd")

    def signal(self, sig):
        self.proc.send_signal(sig)

    def stop(self):
        if self.proc and self.proc.poll() is None:
            self.proc.send_signal(signal.SIGCONT)
            self.proc.terminate()
            self.proc.wait(timeout=10)

    def documents(self):
        return sorted((f for f in os.listdir(self.out) if f.endswith(".pdf")), key=lambda f: int(f[4:-4]))

    def wait_idle(self, count, timeout=30):
        """Waits until no job is pending and `count` documents are out; returns the newest."""
        h.wait_for(lambda: self.run(["lpstat", "-o"]).strip() == "", timeout=timeout, what="empty queue")
        h.wait_for(lambda: len(self.documents()) >= count, what="document")
        return os.path.join(self.out, self.documents()[-1])

    def completed_jobs(self):
        return [l for l in self.run(["lpstat", "-W", "completed", "-o"]).splitlines() if l.strip()]

    def close(self):
        self.stop()
        shutil.rmtree(self.dir, ignore_errors=True)


class SilentServer:
    """A print server that takes every connection and never answers:
    `address` is what CUPS_SERVER names."""

    def __init__(self):
        import socket
        import threading
        self.listener = socket.socket()
        self.listener.bind(("127.0.0.1", 0))
        self.listener.listen(16)
        self.address = "127.0.0.1:%d" % self.listener.getsockname()[1]
        self.connections = []
        threading.Thread(target=self._accept, daemon=True).start()

    def _accept(self):
        while True:
            try:
                client, _ = self.listener.accept()
            except OSError:
                return
            self.connections.append(client)

    def close(self):
        self.listener.close()
        for c in self.connections:
            c.close()


class HeldLine:
    """A socket between the program and the scheduler that passes bytes both
    ways until the program has sent `hold_after` bytes, and then holds the
    rest: the job is in flight, and stays so, until release(). `address` is
    what CUPS_SERVER names."""

    def __init__(self, spooler, hold_after):
        import socket
        import threading
        self.upstream = spooler.env["CUPS_SERVER"]
        self.address = os.path.join(spooler.dir, "held.sock")
        self.hold_after = hold_after
        self.sent = 0
        self.lock = threading.Lock()
        self.holding = threading.Event()
        self.released = threading.Event()
        self.closed = False
        self.events = []
        self.connections = 0  # made through the line so far
        self.listener = socket.socket(socket.AF_UNIX)
        self.listener.bind(self.address)
        self.listener.listen(16)
        self.threads = [threading.Thread(target=self._accept, daemon=True)]
        self.threads[0].start()

    def _accept(self):
        import socket
        import threading
        while True:
            try:
                client, _ = self.listener.accept()
            except OSError:
                return
            server = socket.socket(socket.AF_UNIX)
            try:
                server.connect(self.upstream)
            except OSError as e:
                self.events.append("connect failed: %s" % e)
                client.close()
                continue
            self.events.append("connected")
            self.connections += 1
            for src, dst, counted in ((client, server, True), (server, client, False)):
                t = threading.Thread(target=self._pump, args=(src, dst, counted), daemon=True)
                t.start()
                self.threads.append(t)

    def _pump(self, src, dst, counted):
        try:
            while True:
                data = src.recv(65536)
                if not data:
                    break
                if counted:
                    with self.lock:
                        room = max(0, self.hold_after - self.sent)
                        self.sent += len(data)
                    if len(data) > room:
                        dst.sendall(data[:room])
                        self.holding.set()
                        self.released.wait()
                        data = data[room:]
                if not counted and self.holding.is_set() and not self.released.is_set():
                    self.released.wait()
                dst.sendall(data)
        except OSError as e:
            self.events.append("%s: %s" % ("up" if counted else "down", e))
        finally:
            self.events.append("%s ended after %d bytes sent" % ("up" if counted else "down", self.sent))
            for sock in (src, dst):
                try:
                    sock.shutdown(2)
                except OSError:
                    pass

    def open_connections(self):
        """How many connections still pass bytes (two pumps each)."""
        return sum(1 for t in self.threads[1:] if t.is_alive()) // 2

    def wait_holding(self, timeout=60):
        h.check(self.holding.wait(timeout), "the job never reached the held line")

    def release(self):
        self.released.set()

    def close(self):
        self.released.set()
        self.listener.close()
