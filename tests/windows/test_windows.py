#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
"""telvora.exe as a Windows user meets it: unpacked from the ZIP anywhere,
or installed by the installer and started from its installed place."""

import difflib
import glob
import hashlib
import os
import re
import subprocess
import tempfile
import time

import wine_harness as w
from wine_harness import h

import spooler  # noqa: E402  (beside harness.py, which wine_harness puts on the path)


ZIP = os.environ.get("TELVORA_WIN_ZIP", "")
INSTALLER = os.environ.get("TELVORA_WIN_INSTALLER", "")
STYLES = os.environ.get("TELVORA_WIN_STYLES", "")
HOLDFILE = os.environ.get("TELVORA_WIN_HOLDFILE", "")

# Where the pictures to look at stand, in the client areas' own pixels.
TIP_TEXT = (w.px(120) + w.px(180), w.px(120) + w.px(600), w.px(4755), w.px(1935))
LONG_CAPTION = (120, 4080, 2535, 255)  # "Caruman kepada institusi / koperasi"

UNINSTALL_KEY = r"Software\Microsoft\Windows\CurrentVersion\Uninstall\Telvora"

WS_EX_TOOLWINDOW = 0x80
WS_EX_APPWINDOW = 0x40000


T0 = time.monotonic()


def step(what):
    """Says how far a test got, for the log of one that fails."""
    print("%6.1f s  %s" % (time.monotonic() - T0, what), flush=True)


def read_window(s, wid):
    """The words on a window, as a person reads them (tesseract)."""
    s.stable_pixels(wid, (0, 0) + tuple(s.geometry(wid)[2:]))
    shot = os.path.join(s.tmp, "page.png")
    s.screenshot(shot, wid)
    r = subprocess.run(["tesseract", shot, "-"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    return r.stdout.decode(errors="replace")


def open_calculator(s):
    """Starts the program with the tip window off; the calculator, active,
    and a keyboard on it."""
    set_startup_value(s, "0")
    s.start()
    calc = s.window(h.CALCULATOR, timeout=30)
    s.activate(calc)
    return calc, Keyboard(s)


def set_dpi(s, dpi):
    """The screen's dots per inch as Windows' display setting gives them
    (120 for 125 %)."""
    status, _ = s.wine("reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t", "REG_DWORD", "/d",
                       str(dpi), "/f")
    h.check(status == 0, "reg add failed")


def tip_window(s, timeout=10):
    return s.window(w.TIPS, timeout=timeout)


def set_startup_value(s, value):
    status, _ = s.wine("reg", "add", w.OPTIONS_KEY, "/v", w.STARTUP_VALUE, "/t", "REG_SZ", "/d", value, "/f")
    h.check(status == 0, "reg add failed")


# The calculator's controls in the order Tab goes through them.
TAB_ORDER = [f["name"] for f in h.calculator_fields()] + ["Kira", "Pengarang", "Padam", "Keluar", "Cetak Data",
                                                         "Cetak Form"]


class Keyboard:
    """Reaches the calculator's controls as a keyboard user does: by Tab and
    Shift+Tab from the first field, which has the focus as the window opens."""

    def __init__(self, s):
        self.s = s
        self.at = 0

    def go(self, name):
        target = TAB_ORDER.index(name)
        ahead = (target - self.at) % len(TAB_ORDER)
        back = len(TAB_ORDER) - ahead
        if ahead and ahead <= back:
            self.s.key(*["Tab"] * ahead)
        elif ahead:
            self.s.key(*["shift+Tab"] * back)
        self.at = target

    def type_into(self, name, text):
        self.go(name)  # tabbing in selects the field's text
        self.s.key("ctrl+a")
        self.s.type(text)

    def press(self, name):
        self.go(name)
        self.s.key("space")

    def read(self, name):
        """A field's text, through the clipboard."""
        sentinel = b"(nothing copied)"
        subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=sentinel, env=self.s.env, check=True)
        self.go(name)
        self.s.key("ctrl+a", "ctrl+c")
        return h.wait_for(lambda: (lambda got: got if got != sentinel.decode() else None)(self.s.clipboard()),
                          timeout=5, what="the %s field on the clipboard" % name)


def controls(s, title, kind, marks=False):
    """The texts of the controls of one kind ("Button", "Static") on each
    visible window of that title, as Windows holds them (a screen reader's
    names for them), without their "&" unless marks (the Alt letters)."""
    status, out = s.wine(STYLES, "--controls", title)
    h.check(status == 0, "no window %r: %r" % (title, out))
    found = {}
    for line in out.splitlines():
        if not line.startswith("window="):
            continue
        fields = dict(part.split("=", 1) for part in line.rstrip("\r\n").split(" ", 2))
        found.setdefault(int(fields["window"]), [])
        if fields["class"] == kind and fields["text"]:
            found[int(fields["window"])].append(fields["text"] if marks else fields["text"].replace("&", ""))
    return list(found.values())


def changed_pixels(s, wid, before, timeout=5):
    return h.wait_for(lambda: (lambda now: now if now != before else None)(s.pixels(wid, TIP_TEXT)),
                      timeout=timeout, what="the tip area to change")


def watch_windows(s, until_text):
    """Starts the window reader: every state of the program's windows as
    Windows holds them, until a window with until_text is the active one.
    It appends to a file of its own, read here by name."""
    path = os.path.join(s.tmp, "windows-%d.txt" % time.monotonic_ns())
    with open(path, "ab") as out:
        reader = subprocess.Popen([w.WINE, STYLES, "60", "telvora.exe", until_text], env=s.wine_env,
                                  stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.DEVNULL)

    def lines():
        with open(path, encoding="utf-8", errors="replace") as f:
            return f.read().splitlines()

    h.wait_for(lambda: lines()[:1] == ["ready"], timeout=30, what="the window reader to look")
    return reader, lines


def seen_windows(reader, lines):
    status = reader.wait(timeout=70)
    h.check(status == 0,
            "the window reader did not see the window it waited for active; it saw:\n" + "\n".join(lines()))
    seen = []
    for line in lines()[1:]:
        fields = dict(part.split("=", 1) for part in line.split(" ", 5))
        seen.append({"style": int(fields["style"], 16), "exstyle": int(fields["exstyle"], 16),
                     "owner": fields["owner"] == "1", "active": fields["active"] == "1",
                     "size": tuple(map(int, fields["size"].split("x"))), "text": fields["text"]})
    return seen


def ink_columns(s, wid, rect):
    """The columns of rect that hold a pixel darker than the lightest one
    (a caption's letters on its plain ground)."""
    raw = s.pixels(wid, rect)
    width = rect[2]
    grey = [sum(raw[i:i + 3]) for i in range(0, len(raw), 3)]
    ground = max(grey)
    return sorted({i % width for i, g in enumerate(grey) if g < ground - 150})


def unpacked_program_end_to_end():
    """Splash, calculator at its place, tip window in front with the file's
    first tip, the setting in the registry, a computation read back through
    the clipboard, and both ways out."""
    with w.WineSession(ZIP) as s:
        step("unpacked")
        tips = os.path.join(s.appdir, "TIPOFDAY.TXT")
        h.check(os.path.isfile(tips), "the ZIP has no TIPOFDAY.TXT beside the program")
        with open(tips, "wb") as f:
            f.write(b"Alif satu dua tiga\r\nBa empat lima enam\r\n")
        reader, out = watch_windows(s, h.CALCULATOR)
        s.start()
        # Watched as it comes, not looked for: it shows only 1.5 s.
        s.watcher.first(lambda x: x.geometry is not None and x.geometry[2:] == w.SPLASH_ON_X
                        and x.pid is not None and s._ours(x.pid), timeout=30, what="the splash")
        calc = s.window(h.CALCULATOR, timeout=10)
        h.check(s.geometry(calc) == w.CALCULATOR, "calculator geometry %r" % (s.geometry(calc),))
        # The splash as Windows has it: no caption text, and a tool window
        # (no task-bar button).
        splashes = [x for x in seen_windows(reader, out) if x["size"] == w.SPLASH_SIZE]
        h.check(splashes, "the window reader never saw the splash")
        for x in splashes:
            h.check(x["text"] == "", "the splash's window text is %r" % x["text"])
            h.check(x["exstyle"] & WS_EX_TOOLWINDOW and not x["exstyle"] & WS_EX_APPWINDOW,
                    "the splash would have a task-bar button: %r" % x)
        h.check(not any(s.geometry(x)[2:] == w.SPLASH_ON_X for x in s.windows().values()), "splash still shown")
        tipwid = tip_window(s)
        h.wait_for(lambda: int(s.x(["xdotool", "getactivewindow"]).strip() or 0) == tipwid,
                   what="the tip window in front")
        h.check(s.registry_value(w.OPTIONS_KEY, w.STARTUP_VALUE) == "1", "stored value after the first start")

        first = s.stable_pixels(tipwid, TIP_TEXT)
        h.check(len(set(first)) > 1, "the tip area is blank")
        s.key("alt+n")
        second = changed_pixels(s, tipwid, first)
        s.key("alt+s")
        h.wait_for(lambda: s.registry_value(w.OPTIONS_KEY, w.STARTUP_VALUE) == "0", what="0 in the registry")
        s.key("Return")
        s.gone(w.TIPS)

        step("computing")
        s.activate(calc)
        # The longest caption on one line, whole (under wine a wider face
        # once wrapped it after the "/", hiding the rest).
        box = w.twips_rect(*LONG_CAPTION)
        ink = ink_columns(s, calc, box)
        h.check(ink and ink[-1] >= 0.9 * box[2], "the long caption's ink ends at x %r of %d" % (ink[-1:], box[2]))
        keys = Keyboard(s)
        for name, amount in (("salary", "60000"), ("allowances", "1234.5"), ("oneself", "10000")):
            keys.type_into(name, amount)
        keys.press("Kira")
        want = {"totalIncome": "$61,234.50", "totalSpending": "$10,000.00", "netIncome": "$51,234.50",
                "zakat": "$1,280.86"}
        got = {name: keys.read(name) for name in want}
        h.check(got == want, "results %r" % got)

        reader, out = watch_windows(s, h.THANK_YOU)
        keys.press("Keluar")
        thanks = s.window(h.THANK_YOU, timeout=10)
        s.gone(h.CALCULATOR)
        # Windows makes it the active window as it opens, with no click: a
        # tool window (no task-bar button) that the program shows active.
        shown = [x for x in seen_windows(reader, out) if x["text"] == h.THANK_YOU]
        h.check(shown and shown[-1]["active"], "the thank-you window is not the active window: %r" % shown)
        for x in shown:
            h.check(x["exstyle"] & WS_EX_TOOLWINDOW and not x["exstyle"] & WS_EX_APPWINDOW,
                    "the thank-you window would have a task-bar button: %r" % x)
        # The keyboard is there without a click: F10 takes it to the menu,
        # Enter chooses "Keluar". (The X focus that wine's keys come through
        # is the window manager's, told to give it as Windows does; see
        # WineSession.)
        h.wait_for(lambda: int(s.x(["xdotool", "getactivewindow"], check=False).strip() or 0) == thanks,
                   what="the keyboard on the thank-you window")
        s.key("F10")
        s.settle()
        s.key("Return")
        h.check(s.exit_status(timeout=10) == 0, "the thank-you menu did not end the program")

        # The same file the other way round: what shows first is the file's
        # first line, drawn as the second tip was.
        with open(tips, "wb") as f:
            f.write(b"Ba empat lima enam\r\nAlif satu dua tiga\r\n")
        set_startup_value(s, "1")
        step("second start, the tips the other way round")
        s.start()
        tipwid = tip_window(s, timeout=30)
        shown = s.stable_pixels(tipwid, TIP_TEXT)
        h.check(shown == second, "the first tip is not the file's first line")
        s.app.kill()
        s.app.wait()

        # The stored 0: the calculator alone.
        set_startup_value(s, "0")
        step("third start, 0 stored")
        s.start()
        calc = s.window(h.CALCULATOR, timeout=30)
        s.settle()
        h.check(w.TIPS not in s.windows(), "tip window shown with 0 stored")
        s.activate(calc)
        Keyboard(s).press("Keluar")
        s.window(h.THANK_YOU, timeout=10)


def long_caption_whole_at_120_dpi():
    """At 120 dpi (a screen at 125 %) the longest caption is still one
    whole line in its box."""
    with w.WineSession(ZIP) as s:
        set_startup_value(s, "0")
        set_dpi(s, 120)
        s.start()
        calc = s.window(h.CALCULATOR, timeout=30)
        h.check(s.geometry(calc)[2:] == (356, 626), "not drawn at 125 %%: %r" % (s.geometry(calc),))
        box = tuple(round(v * 1.25) for v in w.twips_rect(*LONG_CAPTION))
        s.stable_pixels(calc, box)
        ink = ink_columns(s, calc, box)
        h.check(ink and ink[-1] >= 0.9 * box[2], "the long caption's ink ends at x %r of %d" % (ink[-1:], box[2]))


# Every field of the calculator (left, top, width in twips; all 285 high).
FIELDS = {f["name"]: (f["left"], f["top"], f["width"]) for f in h.calculator_fields()}


def frame_sides(s, wid, scale, left, top, width):
    """Which of a field's four frame lines are missing: along the middle
    column and the middle row through the field, the first pixel that is not
    the window's background, from each side, must be the frame's line, not
    the field's inside (a line cut off by the field's edge)."""
    x, y = w.px(left) * scale, w.px(top) * scale
    fw, fh = w.px(width) * scale, w.px(285) * scale
    margin = 4
    box = (int(x) - margin, int(y) - margin, int(fw) + 2 * margin + 2, int(fh) + 2 * margin + 2)
    raw = s.pixels(wid, box)

    def at(cx, cy):
        i = (cy * box[2] + cx) * 3
        return tuple(raw[i:i + 3])

    background = at(0, 0)
    inside = at(box[2] // 2, margin + 3)  # the field's own colour, in from its top

    def frame(p):
        # (The frame is grey, or the focus colour on the field with the focus.)
        return p not in (background, inside, (255, 255, 255))

    def first(points):
        for p in points:
            if at(*p) != background:
                return at(*p)
        return None

    mid_x, mid_y = box[2] // 2, box[3] // 2
    sides = {"top": first((mid_x, cy) for cy in range(box[3])),
             "bottom": first((mid_x, cy) for cy in reversed(range(box[3]))),
             "left": first((cx, mid_y) for cx in range(box[2])),
             "right": first((cx, mid_y) for cx in reversed(range(box[2])))}
    return [side for side, p in sides.items() if p is None or not frame(p)]


def fields_framed_at_96_120_and_144_dpi():
    """At 100 %, 125 % and 150 % every field's frame is whole on all four
    sides (a field whose edge falls between two screen pixels at 125 % lost
    its last line)."""
    missing = []
    for dpi in (96, 120, 144):
        with w.WineSession(ZIP) as s:
            set_startup_value(s, "0")
            set_dpi(s, dpi)
            s.start()
            calc = s.window(h.CALCULATOR, timeout=30)
            scale = dpi / 96
            # Drawn once the last field is (the window may be taller than
            # the screen at 150 %: only the fields are read).
            left, top, width = FIELDS["zakat"]
            s.stable_pixels(calc, tuple(int(v * scale) for v in w.twips_rect(left, top, width, 285)))
            for name, (left, top, width) in FIELDS.items():
                cut = frame_sides(s, calc, scale, left, top, width)
                if cut:
                    missing.append("%s at %d dpi: %s" % (name, dpi, ", ".join(cut)))
    h.check(not missing, "frame lines missing: " + "; ".join(missing))


# The sessions' screen is 1024 x 768.
SCREEN_HEIGHT = 768

# The calculator in English, as a person reads it.
# The headings and the longest captions, whole lines, and the buttons: a
# caption cut by its box would not read whole.
ENGLISH_WORDS = ("A. Income from All Sources (Yearly)", "B. Allowed Spending (Yearly)",
                 "C. Net Income Liable to Zakat (A-B)", "Paid to an institution / co-op",
                 "that has paid zakat on behalf of its", "EPF Contributions", "Zakat Payable",
                 "TOTAL LIABLE TO ZAKAT", "Allowances", "Compute", "Author", "Clear", "Exit", "Print Data",
                 "Print Form")
MALAY_WORDS = ("Kira", "Pengarang", "Padam", "Keluar", "Cetak", "Gaji", "Elaun")


def read_window_enlarged(s, wid):
    """The words on the part of a window the screen shows (a window taller
    than the screen at 150 %% shows its top), read from a picture three times
    as large: the small faces of 100 %% read as a person reads them."""
    x, y, width, height = s.geometry(wid)
    shown = min(height, SCREEN_HEIGHT - max(y, 0))
    s.stable_pixels(wid, (0, 0, width, shown))
    shot = os.path.join(s.tmp, "window.png")
    raw = s.pixels(wid, (0, 0, width, shown))
    subprocess.run(["convert", "-size", "%dx%d" % (width, shown), "-depth", "8", "rgb:-", "-filter", "point",
                    "-resize", "300%", shot], input=raw, check=True)
    r = subprocess.run(["tesseract", shot, "-"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    return r.stdout.decode(errors="replace")


def reads(words, phrase):
    """Whether a line read holds the phrase, as OCR reads a small face: case
    and punctuation aside, and at most a letter in seven or so misread (a
    line cut short by its box loses a word, more than that)."""
    def plain(text):
        return " ".join("".join(c for c in text.lower() if c.isalnum() or c == " ").split())

    want = plain(phrase)
    for line in words.splitlines():
        got = plain(line)
        if want in got:
            return True
        for start in range(max(1, len(got) - len(want) + 1)):
            if difflib.SequenceMatcher(None, want, got[start:start + len(want) + 2]).ratio() >= 0.85:
                return True
    return False


def set_language(s, code):
    status, _ = s.wine("reg", "add", w.OPTIONS_KEY, "/v", "Language", "/t", "REG_SZ", "/d", code, "/f")
    h.check(status == 0, "reg add failed")


def english_whole_at_96_120_and_144_dpi():
    """With Language=en in the registry the calculator is English at 100 %,
    125 % and 150 %: the same size as the Malay, every button and caption
    read whole, no Malay left; the thank-you window too."""
    for dpi in (96, 120, 144):
        with w.WineSession(ZIP) as s:
            step("%d dpi" % dpi)
            set_language(s, "en")
            set_dpi(s, dpi)
            s.start()
            tips = s.window(":: Tip of the Day  ::", timeout=30)
            h.wait_for(lambda: int(s.x(["xdotool", "getactivewindow"]).strip() or 0) == tips,
                       what="the tip window in front")
            words = read_window_enlarged(s, tips)
            for word in ("Did you know", "Show Tips at Startup", "Next Tip"):
                h.check(reads(words, word), "%r not read in the tip window at %d dpi; read: %r" % (word, dpi, words))
            s.key("Return")
            s.gone(":: Tip of the Day  ::")
            calc = s.window("Telvora Calculator ::", timeout=30)
            if dpi == 120:
                h.check(s.geometry(calc)[2:] == (356, 626), "not drawn at 125 %%: %r" % (s.geometry(calc),))
            words = read_window_enlarged(s, calc)
            for word in ENGLISH_WORDS:
                h.check(reads(words, word), "%r not read at %d dpi; read: %r" % (word, dpi, words))
            for word in MALAY_WORDS:
                h.check(word not in words, "Malay %r at %d dpi; read: %r" % (word, dpi, words))
            s.activate(calc)
            Keyboard(s).press("Keluar")  # (by its place in the tab order: "Exit")
            thanks = s.window("Thank You", timeout=10)
            words = read_window_enlarged(s, thanks)
            for word in ("Keluar", "Terima"):
                h.check(word not in words, "Malay %r in the thank-you window at %d dpi; read: %r" % (word, dpi, words))


def installer_in_english_gives_an_english_program():
    """English chosen on the installer's first page, at 100 %, 125 % and
    150 %: its pages are English, the program it starts from its last page
    speaks English, and the user's setting says so."""
    for dpi in (96, 120, 144):
        step("%d dpi" % dpi)
        install_in_english(dpi)


def install_in_english(dpi):
    with w.WineSession() as s:
        set_dpi(s, dpi)
        setup = subprocess.Popen([w.WINE, INSTALLER], env=s.wine_env, cwd=s.tmp, stdin=subprocess.DEVNULL,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            s.activate(s.window("Bahasa Pemasang", timeout=60))
            s.key("Down")  # English, offered second
            s.key("Return")
            wizard = s.window("Telvora Setup", timeout=30)
            for page in ("Welcome", "License", "Install Location", "Completing"):
                step("the page with " + repr(page))
                seen = [""]

                def showing(page=page, seen=seen):
                    seen[0] = read_window_enlarged(s, wizard)
                    return seen[0] if reads(seen[0], page) else None

                try:
                    words = h.wait_for(showing, timeout=120, what="the page with %r" % page)
                except h.Failure:
                    raise h.Failure("no page with %r at %d dpi; the last read: %r" % (page, dpi, seen[0]))
                h.check("Pemasangan" not in words, "Malay on the page at %d dpi: %r" % (dpi, words))
                s.activate(wizard)
                s.key("Return")
            step("the program started from the last page")
            tip_window_english = s.window(":: Tip of the Day  ::", timeout=60)
            h.check(tip_window_english and s.window("Telvora Calculator ::", timeout=30), "no English calculator")
            setup.wait(timeout=60)
        finally:
            if setup.poll() is None:
                setup.kill()
                setup.wait()
        language = s.registry_value(w.OPTIONS_KEY, "Language")
        h.check(language == "en", "the Language setting is %r" % language)


def the_command_line_answers_without_a_window():
    """--version, --help and a mistake answer on the program's output with
    the statuses 0 and 2, and no window comes up."""
    with w.WineSession(ZIP) as s:
        for args, status, words in ((["--version"], 0, "Telvora 1.00.0005"),
                                    (["--help", "--language", "en"], 0, "--language <code>"),
                                    (["--bogus"], 2, "")):
            got, out = s.wine(s.command, *args)
            h.check(got == status, "%r: status %r" % (args, got))
            h.check(words in out, "%r: output %r" % (args, out))
        h.check(not s.windows(), "a window came up: %r" % s.windows())


def installer_speaks_malay_first_and_names_itself():
    """The installer's properties name it and its version, and it asks for no
    administrator's rights; started, it asks for the language in Malay with
    Malay chosen, and its pages are then in Malay."""
    r = subprocess.run([os.environ.get("TELVORA_WINDRES", "x86_64-w64-mingw32-windres"), "-i", INSTALLER, "-O", "rc"],
                       stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    rc = r.stdout.decode(errors="replace")
    for want in ("FILEVERSION 1, 0, 0, 5", '"FileVersion", "1.00.0005"', '"ProductVersion", "1.00.0005"',
                 '"CompanyName", "The Telvora developers"', '"ProductName", "Telvora"'):
        h.check(want in rc, "the installer's version resource has no %s" % want)
    # Its manifest (which windres does not list) asks for the user's rights.
    with open(INSTALLER, "rb") as f:
        head = f.read(1 << 20)
    h.check(b'<requestedExecutionLevel level="asInvoker"' in head, "the installer asks for more than the user's rights")
    h.check("1.0.5" not in os.path.basename(INSTALLER), "the installer's name: %s" % os.path.basename(INSTALLER))
    with w.WineSession() as s:
        setup = subprocess.Popen([w.WINE, INSTALLER], env=s.wine_env, cwd=s.tmp, stdin=subprocess.DEVNULL,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            chooser = s.window("Bahasa Pemasang", timeout=60)
            # The question's own buttons are Malay too.
            words = read_window(s, chooser)
            h.check("bahasa" in words, "the language question is not in Malay; read: %r" % words)
            seen = controls(s, "Bahasa Pemasang", "Button", marks=True)
            h.check(seen == [["&Pilih", "&Batal"]], "the language question's buttons and their Alt letters: %r" % seen)
            s.activate(chooser)
            s.key("Return")  # the language offered first
            welcome = s.window("Pemasangan Telvora", timeout=30)
            words = read_window(s, welcome)
            h.check("Selamat datang" in words, "the welcome page is not in Malay; read: %r" % words)
            for english in ("Setup", "Next", "Cancel", "Install"):
                h.check(english not in words, "English %r on the welcome page; read: %r" % (english, words))
            # Every button of the wizard has its Alt letter, "Batal" too.
            buttons = controls(s, "Pemasangan Telvora", "Button", marks=True)
            h.check(buttons and all("&" in b for found in buttons for b in found) and
                    any("&Batal" in found for found in buttons), "the wizard's buttons: %r" % buttons)
        finally:
            setup.kill()
            setup.wait()
        # The uninstaller of a silent install (in Malay) speaks Malay too:
        # its title, its text and its button say the same word.
        status, _ = s.wine(INSTALLER, "/S", timeout=180)
        h.check(status == 0, "installer exit status %r" % status)
        place = s.registry_value("HKCU\\" + UNINSTALL_KEY, "InstallLocation", "/reg:64")
        h.check(place, "no uninstall entry")
        remover = subprocess.Popen([w.WINE, place + "\\Uninstall.exe"], env=s.wine_env, cwd=s.tmp,
                                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            confirm = s.window("Nyahpasang Telvora", timeout=60)
            words = read_window(s, confirm)
            h.check("dinyahpasang" in words and "Batal" in words, "the uninstaller is not in Malay; read: %r" % words)
            for english in ("Uninstall", "Click", "Cancel", "Remove"):
                h.check(english not in words, "English %r in the uninstaller; read: %r" % (english, words))
        finally:
            # The uninstaller runs on as a copy of itself; the session's
            # wine server ends with the session.
            remover.kill()
            remover.wait()


def read_printed(path):
    """The words on a printed PostScript document, as a person reads them:
    each page drawn by ghostscript and read by tesseract (wine's PostScript
    driver draws the glyphs as outlines, so there is no text to extract)."""
    pages = os.path.join(os.path.dirname(path), "page-%d.png")
    r = subprocess.run(["gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=pnggray", "-r200",
                        "-sOutputFile=" + pages, path], stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    h.check(r.returncode == 0, "ghostscript: " + r.stdout.decode(errors="replace"))
    text = []
    for page in sorted(glob.glob(pages.replace("%d", "*"))):
        r = subprocess.run(["tesseract", page, "-", "--psm", "6"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        h.check(r.returncode == 0, "tesseract failed on " + page)
        text.append(r.stdout.decode(errors="replace"))
    return text


def statement_printed_through_wine_to_cups():
    """"Cetak Data" in telvora.exe goes through Windows' print spooler
    (wine's, which hands it to CUPS) to the default printer: the private
    scheduler's queue receives one page with the typed figures."""
    sp = spooler.Spooler()
    try:
        with w.WineSession(ZIP, wine_env={"CUPS_SERVER": sp.env["CUPS_SERVER"]}) as s:
            _, keys = open_calculator(s)
            for name, amount in (("salary", "60000"), ("oneself", "10000")):
                keys.type_into(name, amount)
            keys.press("Kira")
            h.wait_for(lambda: keys.read("zakat") == "$1,250.00", what="the zakat computed")
            step("printing the statement")
            keys.press("Cetak Data")
            document = sp.wait_idle(1, timeout=60)
            with open(document, "rb") as f:
                ps = f.read()
            h.check(ps.startswith(b"%!PS-Adobe") and b"%%Creator: Wine PostScript Driver" in ps,
                    "not the Windows spooler's PostScript: %r" % ps[:80])
            pages = read_printed(document)
            h.check(len(pages) == 1, "%d pages" % len(pages))
            lines = [re.sub(r"\s+", " ", line).strip() for line in pages[0].splitlines()]
            for want in ("Gaji = $60,000.00", "Diri = $10,000.00", "JUMLAH YANG KENA ZAKAT = $1,250.00"):
                h.check(want in lines, "%r not printed; read: %r" % (want, lines))
            h.check(s.running(), "the program ended after printing")
    finally:
        sp.close()


def start_menu_entries(s, machine):
    """The Telvora entries of the machine's Start menu, or of the user's."""
    if machine:
        menus = [os.path.join(s.prefix, "drive_c", "ProgramData")]
    else:
        # The user folders link to the home folder, so no search goes
        # through them.
        menus = glob.glob(os.path.join(s.prefix, "drive_c", "users", "*", "AppData", "Roaming"))
    return [lnk for m in menus
            for lnk in glob.glob(os.path.join(m, "Microsoft", "Windows", "Start Menu", "Programs", "Telvora", "*.lnk"))]


def install_start_and_uninstall(s, machine):
    """Installs silently, for the user or (machine) for every user; checks
    the folder, the Start-menu entry and the uninstall entry in the user's
    or the machine's registry; starts the installed program, which finds its
    tip file; uninstalls, and nothing is left."""
    step("installing" + (" for every user" if machine else " for the user"))
    status, _ = s.wine(INSTALLER, "/S", *(["/ALLUSERS"] if machine else []), timeout=180)
    h.check(status == 0, "installer exit status %r" % status)
    if machine:
        home = os.path.join(s.prefix, "drive_c", "Program Files", "Telvora")
        place = "C:\\Program Files\\Telvora"
    else:
        homes = glob.glob(os.path.join(s.prefix, "drive_c", "users", "*", "AppData", "Local", "Programs", "Telvora"))
        h.check(len(homes) == 1, "the user's programs folder has no Telvora: %r" % homes)
        home = homes[0]
        place = None
    for name in ("telvora.exe", "TIPOFDAY.TXT", "Qt6Widgets.dll", "platforms/qwindows.dll", "qt.conf",
                 "LICENSE.txt", "Uninstall.exe"):
        h.check(os.path.isfile(os.path.join(home, name)), "installed folder has no " + name)
    h.check(any(os.path.basename(p) == "Telvora.lnk" for p in start_menu_entries(s, machine)),
            "Start menu %r" % start_menu_entries(s, machine))
    h.check(not start_menu_entries(s, not machine), "an entry in the other Start menu too")

    # The entry of Apps and Features: where it is, how large, whose, in the
    # registry of the install's kind only.
    root, other = ("HKLM", "HKCU") if machine else ("HKCU", "HKLM")
    entry = {name: s.registry_value(root + "\\" + UNINSTALL_KEY, name, "/reg:64")
             for name in ("DisplayName", "InstallLocation", "EstimatedSize", "DisplayVersion", "Publisher",
                          "UninstallString")}
    h.check(s.registry_value(other + "\\" + UNINSTALL_KEY, "DisplayName", "/reg:64") is None,
            "an uninstall entry under %s too" % other)
    h.check(entry["InstallLocation"] and (place is None or entry["InstallLocation"] == place),
            "uninstall entry %r" % entry)
    h.check(entry["DisplayName"] == "Telvora" and entry["DisplayVersion"] == "1.00.0005"
            and entry["Publisher"] == "The Telvora developers", "uninstall entry %r" % entry)
    h.check(entry["EstimatedSize"] and int(entry["EstimatedSize"], 16) > 10000, "uninstall entry %r" % entry)
    exe = entry["InstallLocation"] + "\\telvora.exe"
    step("starting the installed program")
    s.start(exe)
    tipwid = tip_window(s, timeout=30)
    found = s.stable_pixels(tipwid, TIP_TEXT)
    s.app.kill()
    s.app.wait()
    # Without its file the window says so: a different text.
    tips = os.path.join(home, "TIPOFDAY.TXT")
    os.rename(tips, tips + ".away")
    step("starting it without its tip file")
    s.start(exe)
    tipwid = tip_window(s, timeout=30)
    h.check(s.stable_pixels(tipwid, TIP_TEXT) != found, "the installed program did not read its tip file")
    s.app.kill()
    s.app.wait()
    os.rename(tips + ".away", tips)

    step("uninstalling")
    # The uninstaller copies itself away and runs from there.
    status, _ = s.wine(entry["InstallLocation"] + "\\Uninstall.exe", "/S", timeout=120)
    h.check(status == 0, "uninstaller exit status %r" % status)
    h.wait_for(lambda: not os.path.exists(home), timeout=60, what="the installed folder to go")
    h.wait_for(lambda: not start_menu_entries(s, machine), timeout=30, what="the Start-menu entry to go")
    # The copy NSIS ran from %TEMP% goes too once it has ended, and the
    # user's programs folder that the install made.
    wait_until(lambda: not [x for x in temp_entries(s) if x.lower().startswith("~nsu")],
               lambda: sorted(temp_entries(s)), "the uninstaller's copy in %TEMP% to go")
    if not machine:
        folder_gone(os.path.dirname(home), "the empty %LOCALAPPDATA%\\Programs to go")
    h.check(s.registry_value(root + "\\" + UNINSTALL_KEY, "DisplayName", "/reg:64") is None,
            "the uninstall entry is left")


def refused_statement_box(s, sp):
    """The calculator with a salary, its printer made to refuse jobs, then
    "Cetak Data": the box that tells it."""
    _, keys = open_calculator(s)
    keys.type_into("salary", "60000")
    sp.run(["cupsreject", "telvora-test"])
    step("printing the statement to a printer that refuses it")
    keys.press("Cetak Data")
    return s.window("Cetak", timeout=60)


def statement_refused_by_the_printer_is_told():
    """A printer that refuses jobs (cupsreject behind wine's spooler, which
    then fails the document's end): "Cetak Data" tells it in Malay, nothing
    reaches the queue, and the program goes on."""
    sp = spooler.Spooler()
    try:
        with w.WineSession(ZIP, wine_env={"CUPS_SERVER": sp.env["CUPS_SERVER"]}) as s:
            box = refused_statement_box(s, sp)
            words = re.sub(r"\s+", " ", read_window(s, box))
            h.check("Dokumen tidak dapat" in words and "pencetak" in words, "the message box says: %r" % words)
            h.check(not sp.documents(), "a document reached the queue")
            s.activate(box)
            s.key("Return")
            h.wait_for(lambda: "Cetak" not in s.windows(), timeout=30, what="the message box to close")
            h.check(s.running(), "the program ended after the message")
    finally:
        sp.close()


def statement_kept_as_a_pdf_through_the_system_dialog():
    """The printer refuses the statement: "Simpan PDF…" (Alt+S) in the box
    opens Windows' own save dialog (wine's, not Qt's); Enter there, on the
    name it starts with, writes the statement, whole, as "Penyata
    Zakat.pdf", and the program says so."""
    sp = spooler.Spooler()
    try:
        with w.WineSession(ZIP, wine_env={"CUPS_SERVER": sp.env["CUPS_SERVER"]}) as s:
            box = refused_statement_box(s, sp)
            s.activate(box)
            s.key("alt+s")
            step("the save dialog")
            dialog = s.window("Simpan PDF", timeout=60)
            words = re.sub(r"\s+", " ", read_window(s, dialog))
            # Wine's own dialog speaks wine's language (English here), where
            # Qt's would say "Simpan" and "Batal". (The name it starts with
            # shows in the file Enter writes.)
            h.check("Cancel" in words and "Batal" not in words, "not the system's dialog: %r" % words)
            s.activate(dialog)
            s.key("Return")
            step("told where it went")
            h.wait_for(lambda: dialog not in s.windows().values(), timeout=60, what="the dialog to close")
            # The user's documents folder, in the prefix or (linked there)
            # in the home.
            places = [os.path.join(s.prefix, "drive_c", "users", "*", "Documents", "Penyata Zakat.pdf"),
                      os.path.join(s.tmp, "*", "Penyata Zakat.pdf")]
            saved = h.wait_for(lambda: sorted({os.path.realpath(f) for p in places for f in glob.glob(p)}),
                               timeout=60, what="Penyata Zakat.pdf written")
            h.check(len(saved) == 1, "files: %r" % saved)
            with open(saved[0], "rb") as f:
                pdf = f.read()
            h.check(pdf.startswith(b"%PDF-") and pdf.rstrip().endswith(b"%%EOF"), "not a whole PDF: %r" % pdf[:40])
            text = subprocess.run(["pdftotext", "-layout", saved[0], "-"], stdout=subprocess.PIPE, check=True).stdout
            h.check(b"Gaji" in text and b"60000" in text, "the statement not in the file: %r" % text[:400])
            message = s.window("Simpan PDF", timeout=60)
            said = re.sub(r"\s+", " ", read_window(s, message))
            h.check(reads(said, "Penyata disimpan"), "the box says: %r" % said)
            h.check(not sp.documents(), "a document reached the queue")
            s.activate(message)
            s.key("Return")
            h.check(s.running(), "the program ended after saving")
    finally:
        sp.close()


def installer_pages_through_to_jalankan_telvora():
    """A user clicks through the installer with Enter, page by page (each
    read before the next key), and leaves "Jalankan Telvora" ticked on the
    last: the installed program starts. Wine's user holds an administrator's
    rights, so this is the path where the installer hands the program to the
    desktop's shell instead of starting it itself."""
    with w.WineSession() as s:
        setup = subprocess.Popen([w.WINE, INSTALLER], env=s.wine_env, cwd=s.tmp, stdin=subprocess.DEVNULL,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            s.activate(s.window("Bahasa Pemasang", timeout=60))
            s.key("Return")
            wizard = s.window("Pemasangan Telvora", timeout=30)
            for page, then in (("Selamat datang", "Return"), ("Lesen", "Return"),
                               ("Folder Destinasi", "Return"), ("telah dipasang", "Return")):
                step("the page with " + repr(page))
                seen = [""]

                def showing(page=page, seen=seen):
                    seen[0] = read_window(s, wizard)
                    return seen[0] if page in seen[0] else None

                try:
                    words = h.wait_for(showing, timeout=120, what="the page with %r" % page)
                except h.Failure:
                    raise h.Failure("no page with %r; the last read: %r" % (page, seen[0]))
                h.check("Setup" not in words, "English on the page: %r" % words)
                s.activate(wizard)
                s.key(then)
            step("the program started from the last page")
            tip_window(s, timeout=60)
            h.check(s.window(h.CALCULATOR, timeout=30), "no calculator")
            setup.wait(timeout=60)
        finally:
            if setup.poll() is None:
                setup.kill()
                setup.wait()


def windows_named(s, name):
    """Every mapped window of this session's wine with that name."""
    out = s.x(["xdotool", "search", "--all", "--onlyvisible", "--name", "^%s$" % re.escape(name)], check=False)
    return [int(wid) for wid in out.split()
            if (lambda pid: pid and s._ours(int(pid)))(s.x(["xdotool", "getwindowpid", wid], check=False).strip())]


def installed_state(s, home):
    """What an install is made of: every file in its folder with its
    bytes' hash, its uninstall entry, its Start-menu entries, the setting."""
    files = {}
    for root, _, names in os.walk(home):
        for name in names:
            path = os.path.join(root, name)
            with open(path, "rb") as f:
                files[os.path.relpath(path, home)] = hashlib.sha256(f.read()).hexdigest()
    entry = {name: s.registry_value("HKCU\\" + UNINSTALL_KEY, name, "/reg:64")
             for name in ("DisplayName", "DisplayVersion", "InstallLocation", "UninstallString", "EstimatedSize")}
    return {"files": files, "entry": entry, "menu": sorted(start_menu_entries(s, False)),
            "setting": s.registry_value(w.OPTIONS_KEY, w.STARTUP_VALUE)}


def wizard_page(s, wizard, page):
    """Waits for the page that shows the words page, read off the screen."""
    seen = [""]

    def showing():
        seen[0] = read_window(s, wizard)
        return seen[0] if page in seen[0] else None

    try:
        return h.wait_for(showing, timeout=120, what="the page with %r" % page)
    except h.Failure:
        raise h.Failure("no page with %r; the last read: %r" % (page, seen[0]))


# The installer's pages, each with words it shows, in the order Enter goes
# through them.
PAGES = ("Selamat datang", "Lesen", "Folder Destinasi", "telah dipasang")


def start_from_shortcut(s):
    """Starts the program as the user does, from its Start-menu entry."""
    menu = start_menu_entries(s, False)
    h.check(len(menu) == 1, "Start menu %r" % menu)
    with tempfile.TemporaryFile() as err:
        status = subprocess.run([w.WINE, "start", "/unix", menu[0]], env=s.wine_env, stdin=subprocess.DEVNULL,
                                stdout=err, stderr=err, timeout=60).returncode
        err.seek(0)
        said = err.read().decode("utf-8", errors="replace")
    h.check(status == 0, "the Start-menu entry did not start: %r; wine said: %s" % (status, said[-2000:]))


def installer_left_on_any_page_keeps_the_install_and_replaces_it_after_pasang():
    """An installed Telvora stays whole while the installer, started again,
    is left on any of its pages before "Pasang" (Esc, then "Ya" to its
    Malay question): the same files, the Apps entry, the Start-menu entry
    that starts the program, the setting. Run to the end over it, the new
    files take the place of the old ones, the new program starts and the
    setting is kept."""
    with w.WineSession() as s:
        step("installing silently")
        status, _ = s.wine(INSTALLER, "/S", timeout=180)
        h.check(status == 0, "installer exit status %r" % status)
        homes = glob.glob(os.path.join(s.prefix, "drive_c", "users", "*", "AppData", "Local", "Programs", "Telvora"))
        h.check(len(homes) == 1, "no installed folder: %r" % homes)
        home = homes[0]
        set_startup_value(s, "0")
        installed = installed_state(s, home)
        h.check("telvora.exe" in installed["files"] and installed["entry"]["DisplayName"] == "Telvora"
                and installed["menu"], "not installed: %r" % installed)

        for pages_seen in range(3):
            step("leaving on the page with %r" % PAGES[pages_seen])
            setup = subprocess.Popen([w.WINE, INSTALLER], env=s.wine_env, cwd=s.tmp, stdin=subprocess.DEVNULL,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                # The language kept by the install: no question.
                wizard = s.window("Pemasangan Telvora", timeout=60)
                for page in PAGES[:pages_seen + 1]:
                    wizard_page(s, wizard, page)
                    s.activate(wizard)
                    s.key("Return" if page != PAGES[pages_seen] else "Escape")
                question = h.wait_for(lambda: [x for x in windows_named(s, "Pemasangan Telvora") if x != wizard],
                                      what="the question before leaving")[0]
                s.stable_pixels(question, (0, 0) + tuple(s.geometry(question)[2:]))
                seen = controls(s, "Pemasangan Telvora", "Static") + controls(s, "Pemasangan Telvora", "Button")
                h.check(["Adakah anda pasti hendak keluar dari Pemasangan Telvora?"] in seen and ["Ya", "Tidak"] in seen,
                        "the question is not in Malay: %r" % seen)
                s.activate(question)
                s.key("Return")
                h.check(setup.wait(timeout=60) != 0, "the installer said it installed")
            finally:
                if setup.poll() is None:
                    setup.kill()
                    setup.wait()
            now = installed_state(s, home)
            h.check(now == installed, "the install changed: %r, was %r" % (now, installed))
            start_from_shortcut(s)
            calc = s.window(h.CALCULATOR, timeout=30)
            h.check(w.TIPS not in s.windows(), "the setting was lost: the tip window shows")
            s.close_box(calc)
            s.gone(h.CALCULATOR)

        # The file as an older version left it: the new one takes its place.
        tips = os.path.join(home, "TIPOFDAY.TXT")
        with open(tips, "wb") as f:
            f.write(b"Tip versi lama\r\n")
        step("installing over it to the end")
        setup = subprocess.Popen([w.WINE, INSTALLER], env=s.wine_env, cwd=s.tmp, stdin=subprocess.DEVNULL,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            wizard = s.window("Pemasangan Telvora", timeout=60)
            for page in PAGES:
                wizard_page(s, wizard, page)
                s.activate(wizard)
                s.key("Return")
            # "Jalankan Telvora" left ticked: the new program, with the
            # setting kept (the calculator alone).
            s.window(h.CALCULATOR, timeout=60)
            h.check(w.TIPS not in s.windows(), "the setting was lost: the tip window shows")
            setup.wait(timeout=60)
        finally:
            if setup.poll() is None:
                setup.kill()
                setup.wait()
        now = installed_state(s, home)
        h.check(now["files"] == installed["files"], "the files after the upgrade: %r" % now["files"])
        h.check(now["entry"] == installed["entry"] and now["menu"] == installed["menu"] and now["setting"] == "0",
                "after the upgrade: %r" % now)


PROGRAM_OPEN = "Telvora sedang dibuka. Tutup Telvora, kemudian pilih Cuba Semula."


def program_processes(s):
    """The session's running telvora.exe processes (wine gives a program's
    Windows path as its command line)."""
    found = []
    for pid in os.listdir("/proc"):
        if not pid.isdigit() or not s._ours(int(pid)):
            continue
        try:
            with open("/proc/%s/cmdline" % pid, "rb") as f:
                command = f.read().split(b"\0")[0]
        except OSError:
            continue
        if command.lower().endswith(b"\\telvora.exe"):
            found.append(int(pid))
    return found


def install_silently(s):
    """Installs for the user with /S; the installed folder."""
    step("installing silently")
    status, _ = s.wine(INSTALLER, "/S", timeout=180)
    h.check(status == 0, "installer exit status %r" % status)
    homes = glob.glob(os.path.join(s.prefix, "drive_c", "users", "*", "AppData", "Local", "Programs", "Telvora"))
    h.check(len(homes) == 1, "no installed folder: %r" % homes)
    return homes[0]


def start_installed_program(s):
    """Starts the installed program as its user does, from the Start menu,
    with the tip window off: the calculator alone."""
    set_startup_value(s, "0")
    step("starting the installed program from the Start menu")
    start_from_shortcut(s)
    s.window(h.CALCULATOR, timeout=60)
    h.wait_for(lambda: program_processes(s), what="the program's process")


def close_program(s):
    """Closes the calculator by its close box, which ends the program when
    the tip window is not open, and waits for its process to end."""
    step("closing the program")
    s.close_box(s.window(h.CALCULATOR, timeout=30))
    h.wait_for(lambda: not program_processes(s), timeout=60, what="the program to end")


def uninstall_command(s, quiet):
    """The uninstall entry's command (its quiet one for a deployment tool)
    as wine's arguments: the program, then what follows it."""
    command = s.registry_value("HKCU\\" + UNINSTALL_KEY, "QuietUninstallString" if quiet else "UninstallString",
                               "/reg:64")
    m = re.fullmatch(r'"([^"]+)"(.*)', command or "")
    h.check(m, "uninstall command %r" % command)
    rest = m.group(2).strip()
    options = []
    if rest.startswith("/S "):
        options, rest = ["/S"], rest[3:]
    return [m.group(1)] + options + ([rest] if rest else [])


def own_dialog(s, title, wizard):
    """The installer's own dialog of that title over its wizard, drawn;
    its texts and its buttons' labels with their Alt letters."""
    box = h.wait_for(lambda: [x for x in windows_named(s, title) if x != wizard], timeout=60,
                     what="a dialog %r over the wizard" % title)[0]
    s.stable_pixels(box, (0, 0) + tuple(s.geometry(box)[2:]))
    texts = [t for found in controls(s, title, "Static") for t in found]
    buttons = controls(s, title, "Button", marks=True)
    return box, texts, buttons


def asked_program_open(s, title, wizard):
    box, texts, buttons = own_dialog(s, title, wizard)
    h.check(PROGRAM_OPEN in texts and ["&Cuba Semula", "&Batal"] in buttons,
            "not the question about the open program: %r %r" % (texts, buttons))
    return box


def wait_until(predicate, seen, what, timeout=60):
    """wait_for, saying what was seen last when it times out."""
    try:
        return h.wait_for(predicate, timeout=timeout, what=what)
    except h.Failure:
        raise h.Failure("timed out waiting for %s; saw %r" % (what, seen()))


def folder_gone(path, what=None):
    """Waits for the folder to go; a timeout names what it still holds."""
    wait_until(lambda: not os.path.exists(path), lambda: os.path.exists(path) and sorted(os.listdir(path)),
               what or "%s to go" % path)


def temp_entries(s):
    """What the user's %TEMP% holds."""
    temps = glob.glob(os.path.join(s.prefix, "drive_c", "users", "*", "Temp"))
    h.check(len(temps) == 1, "the user's temp folder: %r" % temps)
    return set(os.listdir(temps[0]))


def installer_waits_for_the_running_program():
    """Telvora open (started from the Start menu): "Pasang" asks, in Malay
    and in the project's own dialog, to close it first. "Batal" (Alt+B)
    ends the installer with every file, entry and the setting as they
    were; "Cuba Semula" (Alt+C) with the program still open asks again,
    and once it is closed the install runs to its end, the same files in
    place and the setting kept."""
    with w.WineSession() as s:
        home = install_silently(s)
        start_installed_program(s)
        installed = installed_state(s, home)
        for answer in ("Batal", "Cuba Semula"):
            step("installing over the running program, then %r" % answer)
            setup = subprocess.Popen([w.WINE, INSTALLER], env=s.wine_env, cwd=s.tmp, stdin=subprocess.DEVNULL,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                wizard = s.window("Pemasangan Telvora", timeout=60)
                for page in PAGES[:3]:
                    wizard_page(s, wizard, page)
                    s.activate(wizard)
                    s.key("Return")
                box = asked_program_open(s, "Pemasangan Telvora", wizard)
                h.check(installed_state(s, home) == installed, "the install changed before the answer")
                s.activate(box)
                if answer == "Batal":
                    s.key("alt+b")
                    h.check(setup.wait(timeout=60) != 0, "the installer said it installed")
                    h.check(program_processes(s), "the program was ended")
                else:
                    s.key("alt+c")
                    h.wait_for(lambda: box not in windows_named(s, "Pemasangan Telvora"),
                               what="the question to close")
                    again = asked_program_open(s, "Pemasangan Telvora", wizard)
                    h.check(installed_state(s, home) == installed, "the install changed while the program ran")
                    close_program(s)
                    s.activate(again)
                    s.key("Return")  # "Cuba Semula", the default
                    wizard_page(s, wizard, PAGES[3])
                    s.activate(wizard)
                    s.key("Return")  # "Selesai", "Jalankan Telvora" ticked
                    s.window(h.CALCULATOR, timeout=60)
                    h.check(setup.wait(timeout=60) == 0, "the installer's status after the install")
            finally:
                if setup.poll() is None:
                    setup.kill()
                    setup.wait()
            now = installed_state(s, home)
            h.check(now == installed, "after %r: %r, was %r" % (answer, now, installed))


def uninstaller_waits_for_the_running_program_and_leaves_nothing():
    """Telvora open: "Nyahpasang" (as Apps and Features starts the
    uninstaller) asks to close it first; "Batal" leaves the install whole.
    Closed, "Cuba Semula" removes it all: the folder and the empty
    %LOCALAPPDATA%\\Programs it made, the Start-menu entry and its folder,
    the Apps entry, nothing left in %TEMP%; the setting stays, and the last
    page says so."""
    with w.WineSession() as s:
        home = install_silently(s)
        temp_before = temp_entries(s)
        start_installed_program(s)
        installed = installed_state(s, home)
        command = uninstall_command(s, quiet=False)
        for answer in ("Batal", "Cuba Semula"):
            step("uninstalling the running program, then %r" % answer)
            remover = subprocess.Popen([w.WINE] + command, env=s.wine_env, cwd=s.tmp, stdin=subprocess.DEVNULL,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                wizard = s.window("Nyahpasang Telvora", timeout=60)
                wizard_page(s, wizard, "dinyahpasang")
                s.activate(wizard)
                s.key("Return")  # "Nyahpasang"
                box = asked_program_open(s, "Nyahpasang Telvora", wizard)
                s.activate(box)
                if answer == "Batal":
                    s.key("alt+b")
                    h.check(remover.wait(timeout=60) != 0, "the uninstaller said it uninstalled")
                    h.check(program_processes(s), "the program was ended")
                    now = installed_state(s, home)
                    h.check(now == installed, "after \"Batal\": %r, was %r" % (now, installed))
                else:
                    close_program(s)
                    s.activate(box)
                    s.key("alt+c")
                    words = re.sub(r"\s+", " ", wizard_page(s, wizard, "Tetapan"))
                    # The last page's caption names the step too.
                    title = s.x(["xdotool", "getwindowname", str(wizard)], check=False).decode().rstrip("\n")
                    texts = " ".join(t for found in controls(s, title, "Static") for t in found)
                    h.check("Tetapan anda" in texts and "disimpan" in texts
                            and "HKEY_CURRENT_USER\\Software\\telvora" in texts,
                            "the last page does not say the setting is kept: %r (read: %r)" % (texts, words))
                    s.activate(wizard)
                    s.key("Return")  # "Selesai"
                    h.check(remover.wait(timeout=60) == 0, "the uninstaller's status")
            finally:
                if remover.poll() is None:
                    remover.kill()
                    remover.wait()
        step("nothing left but the setting")
        programs = os.path.dirname(home)
        folder_gone(programs)
        menus = glob.glob(os.path.join(s.prefix, "drive_c", "users", "*", "AppData", "Roaming", "Microsoft",
                                       "Windows", "Start Menu", "Programs", "Telvora"))
        h.check(not menus, "the Start-menu folder is left: %r" % menus)
        h.check(s.registry_value("HKCU\\" + UNINSTALL_KEY, "DisplayName", "/reg:64") is None, "the Apps entry is left")
        wait_until(lambda: temp_entries(s) <= temp_before, lambda: sorted(temp_entries(s) - temp_before),
                   "%TEMP% to hold nothing new")
        h.check(s.registry_value(w.OPTIONS_KEY, w.STARTUP_VALUE) == "0", "the setting was not kept")


def silent_runs_refuse_the_running_program():
    """/S with Telvora open changes nothing and ends with the status 32,
    the install (upgrade) and the uninstall (the entry's quiet command)
    alike; closed, both run and report 0, and the uninstall leaves only the
    setting."""
    with w.WineSession() as s:
        home = install_silently(s)
        start_installed_program(s)
        installed = installed_state(s, home)
        quiet = uninstall_command(s, quiet=True)
        for what, command in (("installing", [INSTALLER, "/S"]), ("uninstalling", quiet)):
            step("%s silently over the running program" % what)
            status, _ = s.wine(*command, timeout=180)
            h.check(status == 32, "%s over the running program: status %r" % (what, status))
            now = installed_state(s, home)
            h.check(now == installed, "after %s: %r, was %r" % (what, now, installed))
            h.check(program_processes(s), "the program was ended")
        close_program(s)
        step("installing silently over the closed program")
        status, _ = s.wine(INSTALLER, "/S", timeout=180)
        h.check(status == 0, "the upgrade's status %r" % status)
        now = installed_state(s, home)
        h.check(now == installed, "after the upgrade: %r, was %r" % (now, installed))
        step("uninstalling silently")
        status, _ = s.wine(*quiet, timeout=180)
        h.check(status == 0, "the uninstall's status %r" % status)
        programs = os.path.dirname(home)
        folder_gone(programs)
        h.check(s.registry_value("HKCU\\" + UNINSTALL_KEY, "DisplayName", "/reg:64") is None, "the Apps entry is left")
        h.check(s.registry_value(w.OPTIONS_KEY, w.STARTUP_VALUE) == "0", "the setting was not kept")


def hold_file(s, path):
    """Starts holdfile.exe on the file; the process, once it holds it."""
    out = os.path.join(s.tmp, "holdfile-%d.txt" % time.monotonic_ns())
    with open(out, "wb") as f:
        holder = subprocess.Popen([w.WINE, HOLDFILE, path], env=s.wine_env, cwd=s.tmp, stdin=subprocess.DEVNULL,
                                  stdout=f, stderr=subprocess.DEVNULL)

    def held():
        with open(out, "rb") as f:
            said = f.read()
        h.check(b"not held" not in said, "holdfile.exe: %r" % said)
        return b"held" in said

    h.wait_for(held, timeout=60, what="%s held" % path)
    return holder


def file_in_use_asks_in_malay():
    """A file of the install held open by another program: the installer
    asks with its own dialog ("Cuba Semula", "Abai", "Henti", each with its
    Alt letter), never Windows' Abort/Retry/Ignore box, whole at 144 dpi;
    once the file is free, "Cuba Semula" finishes the install, whole."""
    with w.WineSession() as s:
        home = install_silently(s)
        set_startup_value(s, "0")
        set_dpi(s, 144)
        installed = installed_state(s, home)
        place = s.registry_value("HKCU\\" + UNINSTALL_KEY, "InstallLocation", "/reg:64")
        holder = setup = None
        try:
            holder = hold_file(s, place + "\\Qt6Core.dll")
            step("installing over the held file")
            setup = subprocess.Popen([w.WINE, INSTALLER], env=s.wine_env, cwd=s.tmp, stdin=subprocess.DEVNULL,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            wizard = s.window("Pemasangan Telvora", timeout=60)
            for page in PAGES[:3]:
                wizard_page(s, wizard, page)
                s.activate(wizard)
                s.key("Return")
            box, texts, buttons = own_dialog(s, "Pemasangan Telvora", wizard)
            text = " ".join(texts)
            h.check("Fail ini tidak dapat ditulis" in text and "Qt6Core.dll" in text,
                    "not the question about the file: %r" % texts)
            h.check(["&Cuba Semula", "&Abai", "&Henti"] in buttons, "the question's buttons: %r" % buttons)
            # Its last line and its buttons are on the screen, not cut off.
            words = re.sub(r"\s+", " ", read_window(s, box))
            h.check("menghentikan pemasangan" in words and "Cuba Semula" in words and "Henti" in words,
                    "the question is not whole at 144 dpi; read: %r" % words)
            holder.kill()
            holder.wait()
            s.activate(box)
            s.key("Return")  # "Cuba Semula", the default
            wizard_page(s, wizard, PAGES[3])
            s.activate(wizard)
            s.key("Return")
            h.check(setup.wait(timeout=60) == 0, "the installer's status after the install")
        finally:
            for p in (holder, setup):
                if p and p.poll() is None:
                    p.kill()
                    p.wait()
        now = installed_state(s, home)
        h.check(now == installed, "after the install: %r, was %r" % (now, installed))


def file_in_use_keeps_the_way_to_uninstall():
    """A file of the install held open while the entry's quiet command
    uninstalls: it stops with the status 2, the uninstaller and its Apps
    entry still there, so the uninstall can be run again; with the file
    free it removes everything."""
    with w.WineSession() as s:
        home = install_silently(s)
        quiet = uninstall_command(s, quiet=True)
        place = s.registry_value("HKCU\\" + UNINSTALL_KEY, "InstallLocation", "/reg:64")
        holder = hold_file(s, place + "\\Qt6Core.dll")
        try:
            step("uninstalling silently with a file held")
            status, _ = s.wine(*quiet, timeout=180)
            h.check(status == 2, "the uninstall's status %r" % status)
            now = installed_state(s, home)
            h.check("Uninstall.exe" in now["files"] and "Qt6Core.dll" in now["files"]
                    and now["entry"]["DisplayName"] == "Telvora" and now["menu"], "after the stop: %r" % now)
        finally:
            holder.kill()
            holder.wait()
        step("uninstalling again with the file free")
        status, _ = s.wine(*quiet, timeout=180)
        h.check(status == 0, "the uninstall's status %r" % status)
        programs = os.path.dirname(home)
        folder_gone(programs)
        h.check(s.registry_value("HKCU\\" + UNINSTALL_KEY, "DisplayName", "/reg:64") is None, "the Apps entry is left")


def installer_installs_starts_and_uninstalls():
    """By default the installer puts the program in the user's own programs
    folder, with the user's Start-menu and uninstall entries (no
    administrator's rights needed); it starts from there and the uninstaller
    takes it all away."""
    with w.WineSession() as s:
        install_start_and_uninstall(s, machine=False)


def installer_for_every_user():
    """With /ALLUSERS (an administrator: wine's user is one) the installer
    puts the program under Program Files, with the machine's entries."""
    with w.WineSession() as s:
        install_start_and_uninstall(s, machine=True)


if __name__ == "__main__":
    h.run({f.__name__: f for f in (unpacked_program_end_to_end, long_caption_whole_at_120_dpi,
                                   statement_printed_through_wine_to_cups, installer_installs_starts_and_uninstalls,
                                   installer_for_every_user, installer_speaks_malay_first_and_names_itself,
                                   installer_pages_through_to_jalankan_telvora, fields_framed_at_96_120_and_144_dpi,
                                   english_whole_at_96_120_and_144_dpi, installer_in_english_gives_an_english_program,
                                   the_command_line_answers_without_a_window,
                                   installer_left_on_any_page_keeps_the_install_and_replaces_it_after_pasang,
                                   statement_refused_by_the_printer_is_told,
                                   statement_kept_as_a_pdf_through_the_system_dialog,
                                   installer_waits_for_the_running_program,
                                   uninstaller_waits_for_the_running_program_and_leaves_nothing,
                                   silent_runs_refuse_the_running_program, file_in_use_asks_in_malay,
                                   file_in_use_keeps_the_way_to_uninstall)})
