# SPDX-License-Identifier: GPL-3.0-or-later
"""A private X session for driving the real program as a person would: its own Xvfb with a
keyboard layout, real key presses through XTEST (dead keys included), windows found by
their titles, closed as a window manager closes them, and the bell counted.

Debian packages only: xvfb, x11-xkb-utils (setxkbmap, xkbcomp), python3-xlib, and the
libX11 and libxkbcommon every Qt program loads.

Without a window manager nothing has focus at start and windows do not raise themselves:
focus() a window before typing into it. A modal dialog takes the focus by itself.
"""
import ctypes
import ctypes.util
import os
import re
import signal
import subprocess
import tempfile
import time
import struct
import unicodedata
import zlib

from Xlib import X, Xatom, display as xdisplay, error as xerror, protocol
from Xlib.ext import xtest


class DriveError(Exception):
    pass


# Every timeout the drivers and the tests name is what an idle machine needs, with room;
# each wait allows ROOM times as much. The tests run with sanitizers on two cores beside
# the rest of the suite, where a window can take many times its usual time to show. A
# wait ends as soon as its condition holds, so only a failing test waits that long.
ROOM = 4


def wait_until(check, timeout, what):
    """Polls `check` until it returns something true, for at most ROOM × `timeout`
    seconds; returns that."""
    end = time.monotonic() + ROOM * timeout
    while True:
        result = check()
        if result:
            return result
        if time.monotonic() > end:
            raise DriveError("timed out after %ss waiting for %s" % (ROOM * timeout, what))
        time.sleep(0.05)


def stop_process(proc, grace=5):
    """Ends one process this module started: SIGTERM, then SIGKILL."""
    if proc.poll() is not None:
        return
    proc.send_signal(signal.SIGTERM)
    try:
        proc.wait(grace)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()


# The combining mark each dead key puts on the next letter.
DEAD_KEYS = {
    "dead_grave": "\u0300", "dead_acute": "\u0301", "dead_circumflex": "\u0302",
    "dead_tilde": "\u0303", "dead_breve": "\u0306", "dead_abovedot": "\u0307",
    "dead_diaeresis": "\u0308", "dead_abovering": "\u030a", "dead_doubleacute": "\u030b",
    "dead_caron": "\u030c", "dead_cedilla": "\u0327", "dead_ogonek": "\u0328",
}


class Keymap:
    """The keys of the layout in force: which key (and which level: plain, Shift, AltGr,
    Shift+AltGr) gives each keysym, read from the server with xkbcomp."""

    def __init__(self, xkb_text):
        self.codes = {}   # keysym name -> (keycode, level), the lowest level wins
        self.chars = {}   # character -> (keycode, level)
        self.dead = {}    # combining mark -> (keycode, level)
        keycodes = {name: int(code) for name, code in
                    re.findall(r"<(\w+)>\s*=\s*(\d+)\s*;", xkb_text)}
        self.keys = keycodes  # key name (<LFSH>, <RALT> …) -> keycode
        symbols = xkb_text[xkb_text.find("xkb_symbols"):]
        for name, body in re.findall(r"key\s+<(\w+)>\s*\{(.*?)\}\s*;", symbols, re.S):
            if name not in keycodes:
                continue
            body = re.sub(r'type(\[\w+\])?\s*=\s*"[^"]*"\s*,?', "", body)
            match = (re.search(r"symbols\[Group1\]\s*=\s*\[([^\]]*)\]", body, re.I)
                     or re.search(r"\[([^\]]*)\]", body))
            if not match:
                continue
            for level, sym in enumerate(s.strip() for s in match.group(1).split(",")):
                self._add(sym, keycodes[name], level)

    def _add(self, sym, code, level):
        if not sym or sym == "NoSymbol":
            return
        # A person uses the key that needs the fewest modifiers: ˇ is Shift and the key
        # beside "=", not Shift+AltGr+2.
        def keep(table, key):
            if key not in table or table[key][1] > level:
                table[key] = (code, level)
        keep(self.codes, sym)
        if sym in DEAD_KEYS:
            keep(self.dead, DEAD_KEYS[sym])
            return
        char = keysym_char(sym)
        if char:
            keep(self.chars, char)

    def plan(self, char):
        """The key presses that type `char`: [(keycode, level)], a dead key first where the
        layout has no key of its own for it."""
        if char in self.chars:
            return [self.chars[char]]
        decomposed = unicodedata.normalize("NFD", char)
        if len(decomposed) == 2 and decomposed[1] in self.dead and decomposed[0] in self.chars:
            return [self.dead[decomposed[1]], self.chars[decomposed[0]]]
        raise DriveError("%r cannot be typed on this layout" % char)


_xkbcommon = None


def keysym_char(name):
    """The character a keysym name stands for, or None (libxkbcommon knows them all)."""
    global _xkbcommon
    if _xkbcommon is None:
        _xkbcommon = ctypes.CDLL(ctypes.util.find_library("xkbcommon") or "libxkbcommon.so.0")
        _xkbcommon.xkb_keysym_from_name.argtypes = [ctypes.c_char_p, ctypes.c_int]
        _xkbcommon.xkb_keysym_from_name.restype = ctypes.c_uint32
        _xkbcommon.xkb_keysym_to_utf32.argtypes = [ctypes.c_uint32]
        _xkbcommon.xkb_keysym_to_utf32.restype = ctypes.c_uint32
    keysym = _xkbcommon.xkb_keysym_from_name(name.encode(), 0)
    code = _xkbcommon.xkb_keysym_to_utf32(keysym) if keysym else 0
    return chr(code) if code >= 0x20 and code != 0x7f else None


def write_png(path, width, height, bgrx):
    """A PNG file of an image in the X server's 32-bit BGRX pixels."""
    rgb = bytearray(width * height * 3)
    rgb[0::3], rgb[1::3], rgb[2::3] = bgrx[2::4], bgrx[1::4], bgrx[0::4]
    rows = b"".join(b"\0" + bytes(rgb[y * width * 3:(y + 1) * width * 3]) for y in range(height))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n"
                + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


class BellWatcher:
    """Counts the bells the X server rings (QApplication::beep()) through XKB BellNotify
    events, on a connection of its own."""

    XKB_USE_CORE_KBD = 0x100
    XKB_BELL_NOTIFY = 8

    def __init__(self, display_name):
        self._x11 = x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XPending.argtypes = [ctypes.c_void_p]
        x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        x11.XkbSelectEvents.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_ulong,
                                        ctypes.c_ulong]
        self._dpy = x11.XOpenDisplay(display_name.encode())
        opcode, self._event_base, err, major, minor = (ctypes.c_int() for _ in range(5))
        major.value, minor.value = 1, 0
        if not self._dpy or not x11.XkbQueryExtension(
                ctypes.c_void_p(self._dpy), ctypes.byref(opcode), ctypes.byref(self._event_base),
                ctypes.byref(err), ctypes.byref(major), ctypes.byref(minor)):
            raise DriveError("no XKB on " + display_name)
        mask = 1 << self.XKB_BELL_NOTIFY
        x11.XkbSelectEvents(self._dpy, self.XKB_USE_CORE_KBD, mask, mask)
        x11.XSync(ctypes.c_void_p(self._dpy), 0)
        self._count = 0

    def poll(self):
        """Bells rung since the watcher started."""
        self._x11.XSync(ctypes.c_void_p(self._dpy), 0)
        event = ctypes.create_string_buffer(192)
        while self._x11.XPending(self._dpy):
            self._x11.XNextEvent(self._dpy, event)
            # XkbAnyEvent: int type; unsigned long serial; Bool send_event; Display*;
            # Time time; int xkb_type
            kind = ctypes.c_int.from_buffer(event, 0).value
            xkb_kind = ctypes.c_int.from_buffer(event, 40).value
            if kind == self._event_base.value and xkb_kind == self.XKB_BELL_NOTIFY:
                self._count += 1
        return self._count

    def close(self):
        if self._dpy:
            self._x11.XCloseDisplay(self._dpy)
            self._dpy = None


class App:
    """A program started in the session; its output goes to a file."""

    def __init__(self, argv, cwd, env, logdir):
        self.log = os.path.join(logdir, "%s-%d.log" % (os.path.basename(argv[0]), time.time_ns()))
        with open(self.log, "wb") as out:
            self.proc = subprocess.Popen(argv, cwd=cwd, env=env, stdout=out,
                                         stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
        self.pid = self.proc.pid

    def alive(self):
        return self.proc.poll() is None

    def wait_exit(self, timeout):
        try:
            return self.proc.wait(ROOM * timeout)
        except subprocess.TimeoutExpired:
            raise DriveError("program still running after %ss:\n%s"
                             % (ROOM * timeout, self.output()))

    def output(self):
        with open(self.log, "rb") as f:
            return f.read().decode(errors="replace")

    def stop(self):
        stop_process(self.proc)


class XSession:
    """Xvfb with a layout set, on a display the server picks itself (no race for numbers).
    Use as a context manager; stop() ends what it started, each by its own process."""

    def __init__(self, size="1280x800x24", layout="cz"):
        self.tmp = tempfile.mkdtemp(prefix="tukal-x-")
        self.apps = []
        self.bus = None
        self._xvfb_log = open(os.path.join(self.tmp, "xvfb.log"), "wb")
        reader, writer = os.pipe()
        # -noreset: otherwise the server resets when setxkbmap, its last client, leaves,
        # and the layout falls back to "us".
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(writer), "-screen", "0", size, "-noreset",
             "-nolisten", "tcp"], pass_fds=(writer,), stdout=self._xvfb_log,
            stderr=subprocess.STDOUT)
        os.close(writer)
        number = b""
        with os.fdopen(reader, "rb") as pipe:
            while not number.endswith(b"\n"):
                chunk = pipe.read(1)
                if not chunk:
                    self.stop()
                    raise DriveError("Xvfb did not start")
                number += chunk
        self.display = ":" + number.decode().strip()
        self.set_layout(layout)
        self.x = xdisplay.Display(self.display)
        self.keymap = Keymap(subprocess.run(
            ["xkbcomp", "-xkb", self.display, "-"], check=True, capture_output=True,
            text=True).stdout)
        self._atoms = {}

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()

    def set_layout(self, layout):
        subprocess.run(["setxkbmap", "-display", self.display, layout], check=True)
        query = subprocess.run(["setxkbmap", "-display", self.display, "-query"],
                               check=True, capture_output=True, text=True).stdout
        if not re.search(r"^layout:\s+%s$" % re.escape(layout), query, re.M):
            raise DriveError("layout %s did not stick:\n%s" % (layout, query))

    def env(self, extra=None):
        """The environment of a program in this session: the display, a UTF-8 locale, the
        accessibility bus when there is one, and `extra` over it."""
        env = dict(os.environ)
        env.update({"DISPLAY": self.display, "LC_ALL": "C.UTF-8"})
        env.pop("QT_IM_MODULE", None)  # Qt's own compose handles the dead keys
        if self.bus:
            env.update(self.bus.env())
        env.update(extra or {})
        return env

    def launch(self, argv, cwd=None, env=None):
        app = App(argv, cwd, self.env(env), self.tmp)
        self.apps.append(app)
        return app

    def stop(self):
        for app in self.apps:
            app.stop()
        if self.bus:
            self.bus.stop()
        if getattr(self, "x", None):
            self.x.close()
            self.x = None
        stop_process(self.xvfb)
        self._xvfb_log.close()

    # --- windows ---------------------------------------------------------------------

    def atom(self, name):
        if name not in self._atoms:
            self._atoms[name] = self.x.intern_atom(name)
        return self._atoms[name]

    def windows(self):
        """[(window, title, pid)] of the mapped top-level windows."""
        found = []
        for w in self.x.screen().root.query_tree().children:
            try:
                if w.get_attributes().map_state != X.IsViewable:
                    continue
                name = w.get_full_property(self.atom("_NET_WM_NAME"), self.atom("UTF8_STRING"))
                pid = w.get_full_property(self.atom("_NET_WM_PID"), Xatom.CARDINAL)
            except xerror.XError:
                continue  # gone meanwhile
            if name:
                title = name.value.decode() if isinstance(name.value, bytes) else name.value
                found.append((w, title, pid.value[0] if pid else None))
        return found

    def find_window(self, title, pid=None):
        for w, t, p in self.windows():
            if t == title and (pid is None or p == pid):
                return w
        return None

    def wait_window(self, title, timeout=10, pid=None):
        return wait_until(lambda: self.find_window(title, pid), timeout, "window " + title)

    def wait_window_gone(self, title, timeout=10):
        wait_until(lambda: self.find_window(title) is None, timeout, "%s to close" % title)

    def titles(self):
        return [t for _, t, _ in self.windows()]

    def focus(self, window):
        window.raise_window()
        window.set_input_focus(X.RevertToParent, X.CurrentTime)
        self.x.sync()
        wait_until(lambda: self.x.get_input_focus().focus == window, 5, "focus")
        time.sleep(0.05)  # the program handles its FocusIn

    def close_window(self, window):
        """What a window manager's close box does: WM_DELETE_WINDOW to the window."""
        event = protocol.event.ClientMessage(
            window=window, client_type=self.atom("WM_PROTOCOLS"),
            data=(32, [self.atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
        window.send_event(event, event_mask=X.NoEventMask)
        self.x.sync()

    def screenshot(self, path, *windows):
        """A PNG of the screen where the windows lie (their bounding box): what a person
        sees there, whichever window is on top."""
        root = self.x.screen().root
        boxes = []
        for w in windows:
            g = w.get_geometry()
            at = w.translate_coords(root, 0, 0)
            boxes.append((-at.x, -at.y, -at.x + g.width, -at.y + g.height))
        left, top = min(b[0] for b in boxes), min(b[1] for b in boxes)
        width = max(b[2] for b in boxes) - left
        height = max(b[3] for b in boxes) - top
        image = root.get_image(left, top, width, height, X.ZPixmap, 0xFFFFFFFF)
        write_png(path, width, height, image.data)

    def bell_watcher(self):
        return BellWatcher(self.display)

    # --- keys ------------------------------------------------------------------------

    # The modifier keys a person presses, by their place on the keyboard.
    MODIFIERS = {"shift": "<LFSH>", "ctrl": "<LCTL>", "alt": "<LALT>", "altgr": "<RALT>"}

    def _code(self, name):
        if name.isdigit():
            return int(name)
        if name.startswith("<"):
            return self.keymap.keys[name[1:-1]]
        for candidate in (name, name.lower(), name.capitalize()):
            if candidate in self.keymap.codes:
                return self.keymap.codes[candidate][0]
            if len(candidate) == 1 and candidate in self.keymap.chars:
                return self.keymap.chars[candidate][0]
        raise DriveError("no key %r on this layout" % name)

    def _event(self, kind, code):
        xtest.fake_input(self.x, kind, code)
        self.x.sync()

    def _press(self, codes, delay):
        for code in codes:
            self._event(X.KeyPress, code)
        for code in reversed(codes):
            self._event(X.KeyRelease, code)
        time.sleep(delay)

    def key(self, *chords, delay_ms=30):
        """Presses chords such as "Return", "ctrl+k", "alt+v" or X keycodes "50+21"."""
        for chord in chords:
            parts = chord.split("+")
            codes = [self._code(self.MODIFIERS.get(p.lower(), p)) for p in parts]
            self._press(codes, delay_ms / 1000)

    def key_down(self, name):
        self._event(X.KeyPress, self._code(name))

    def key_up(self, name):
        self._event(X.KeyRelease, self._code(name))

    def type_keys(self, text, delay_ms=30):
        """Types `text` as a person with this layout would: the key of each character with
        Shift or AltGr as its level needs, a dead key before the letter where the layout
        has no key of its own for a character (ď ť ň ó É Ů …)."""
        shift, altgr = self._code("<LFSH>"), self._code("<RALT>")
        level_keys = {0: [], 1: [shift], 2: [altgr], 3: [shift, altgr]}
        for char in text:
            for code, level in self.keymap.plan(char):
                self._press(level_keys[level] + [code], delay_ms / 1000)
