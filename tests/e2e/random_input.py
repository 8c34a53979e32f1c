#!/usr/bin/python3
"""Random input on the real editor under Xvfb, sent through the XTEST extension.

Starts Xvfb and the editor (by default the sanitizer build's), sends random
mouse, wheel, key, menu, toolbar, palette and text-dialog input, then saves
the document, quits and reopens the saved file in a fresh editor. Exits 0
when the editor lived to the end and the saved document reopened; otherwise
prints the seed, the last events and the editor's error output, and exits 1.

    tests/e2e/random_input.py --display :98 --events 20000 [--seed N]

Every event goes to events.log in the output folder (--out), with the
editor's output, the saved document and screenshots. A run repeats with the
same --seed and --events, up to the editor's timing (a dialog that opens
late, or not). Needs: Xvfb, xclip, python3-xlib, python3-numpy.
clipboard_test.py tests how it puts text on the clipboard.
"""

import argparse
import collections
import os
import random
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

import numpy
import Xlib.display
import Xlib.error
from Xlib import X, XK
from Xlib.ext import xtest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# The window is placed at (0, 0) and sized to the screen; the places below
# are those of the default look and layout at that size.
SCREEN_W, SCREEN_H = 1400, 900
MAIN_TOOLBAR = (0, 26, 1120, 58)
PAGE = (10, 95, 1385, 820)
PALETTES = (0, 832, 1400, 898)
# A pixel of the toolbar's Type button: orange while right clicks type.
TYPE_BUTTON_PIXEL = (322, 26)
# Heights of File menu items with a document open.
FILE_MENU_X = 60
FILE_SAVE_AS_Y = 118
FILE_EXPORT_Y = (162, 184, 206)
FILE_EXIT_Y = 294

TEXT_DIALOG_TITLE = "متن خود"
MAIN_TITLE = "Varselind"

WORDS = ["سلام", "دنیا", "خوشنویسی", "کتاب", "بهار", "نستعلیق", "ایران", "دل", "گل", "شب", "یار",
         "عشق", "الله", "مهربانی", "پژوهش", "چشم", "گفتگو", "ببینیم", "نیست", "هست", "لا",
         "بی\u200cنام", "می\u200cخواهم", "کـــتاب", "ءآأؤإئ", "۱۲۳", "abc", "٪", "؟", "ي", "ك", "ة"]

CLIPBOARD_TEXTS = ["سلام دنیا", "خوشنویسی\nنستعلیق", "گل " * 40, "a\tb", "بهار\r\nتابستان", " ",
                   "\u200c", "x" * 300]

# Keys of the accelerator table that neither open a file dialog nor leave.
SAFE_SHORTCUTS = ["alt+c", "ctrl+c", "ctrl+Insert", "shift+Delete", "ctrl+x", "ctrl+v", "shift+Insert",
                  "alt+z", "alt+v", "alt+a", "ctrl+t", "F6", "shift+F6", "ctrl+shift+z", "ctrl+a",
                  "alt+x", "ctrl+z", "alt+b", "ctrl+d"]
# Keys that open a dialog (answered with Escape) or, now and then, a new
# document (each open document keeps its undo history: memory).
DIALOG_SHORTCUTS = ["ctrl+o"] * 3 + ["ctrl+s"] * 3 + ["ctrl+n"]
VIEW_KEYS = ["Left", "Right", "Up", "Down", "Delete", "ctrl+d", "a", "d", "shift+Left", "ctrl+Right",
             "alt+Up", "Escape", "Return", "space", "BackSpace", "Tab"]

# Input that has brought faults out: --avoid NAME leaves it out.
HAZARDS = {
    "dialog-paste": "Ctrl+V in the text dialog, also of a clipboard without text or whose owner ends",
    "select-all-paste": "Select All / Copy / Paste runs (each doubles the document)",
}
MAX_DOUBLINGS = 10
# Undos that take the document back to before a run of doublings, with the
# edits made between them.
UNDO_RUN = 60


class Failure(Exception):
    pass


class Display:
    """Xvfb, and input and window queries on it through one X connection
    (a process per call costs more than the event)."""

    MODIFIERS = {"ctrl": "Control_L", "shift": "Shift_L", "alt": "Alt_L"}

    def __init__(self, name):
        self.name = name
        self.env = dict(os.environ, DISPLAY=name)
        self.xvfb = None
        self.x = None
        self.clip = None
        self.letter_keys = {}

    def start(self):
        screen = ["-screen", "0", f"{SCREEN_W}x{SCREEN_H}x24", "-nolisten", "tcp"]
        if self.name == "auto":
            # Xvfb picks a free display and writes its number to the pipe.
            read, write = os.pipe()
            self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), *screen], pass_fds=(write,),
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            os.close(write)
            with os.fdopen(read) as number:
                self.name = ":" + number.readline().strip()
            self.env["DISPLAY"] = self.name
        else:
            if os.path.exists(f"/tmp/.X11-unix/X{self.name.lstrip(':')}"):
                raise Failure(f"display {self.name} is already in use")
            self.xvfb = subprocess.Popen(["Xvfb", self.name, *screen], stdout=subprocess.DEVNULL,
                                         stderr=subprocess.DEVNULL)
        for _ in range(100):
            try:
                self.x = Xlib.display.Display(self.name)
                break
            except Xlib.error.DisplayError:
                time.sleep(0.1)
        else:
            raise Failure(f"Xvfb did not start on {self.name}")
        # A window may close between finding it and giving it the focus.
        self.x.set_error_handler(lambda error, request: None)
        self.root = self.x.screen().root
        self.atoms = {name: self.x.intern_atom(name) for name in ("_NET_WM_PID", "_NET_WM_NAME", "UTF8_STRING",
                                                                 "CLIPBOARD")}

    def map_letters(self, text):
        """Gives each letter of the text a key of its own, so that it is typed
        without remapping a key per letter (the editor loses letters then)."""
        letters = sorted(set(text) - {chr(c) for c in range(128)})
        # Keycodes 160 and up carry media keys that no input here uses.
        first = 160
        if first + len(letters) > 256:
            raise Failure("too many letters to map")
        keysyms = [[ord(c) if ord(c) < 0x100 else 0x01000000 | ord(c)] * 2 for c in letters]
        self.x.change_keyboard_mapping(first, keysyms)
        self.x.sync()
        self.letter_keys = {c: first + i for i, c in enumerate(letters)}

    def stop(self):
        if self.clip:
            self.clip.terminate()
            self.clip.wait()
        if self.x:
            self.x.close()
        if self.xvfb:
            self.xvfb.terminate()
            self.xvfb.wait()

    def set_clipboard(self, text, tries=5):
        """Text on the clipboard, or None for a clipboard nobody owns; gives
        the number of xclips it took."""
        # The new owner takes the clipboard before the old one ends: a paste
        # in between would find no owner.
        old, self.clip = self.clip, None
        data = (text or "").encode()
        for attempt in range(1, tries + 1):
            clip = self.take_clipboard(data)
            if clip:
                break
        else:
            raise Failure(f"xclip did not take the clipboard in {tries} tries")
        if old:
            old.terminate()
            old.wait()
        if text is None:
            # Ended, it leaves the clipboard without owner.
            clip.terminate()
            clip.wait()
        else:
            self.clip = clip
        return attempt

    def take_clipboard(self, data, wait=3.0):
        """An xclip that owns the clipboard and gives back data, or None when
        it ended or did not take the clipboard within wait seconds (a copy
        the editor makes late takes the clipboard back; a busy editor keeps
        a read of its clipboard waiting)."""
        before = self.x.get_selection_owner(self.atoms["CLIPBOARD"])
        clip = subprocess.Popen(["xclip", "-selection", "clipboard", "-quiet"], env=self.env, stdin=subprocess.PIPE,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        clip.stdin.write(data)
        clip.stdin.close()
        deadline = time.time() + wait
        while time.time() < deadline and clip.poll() is None:
            # Until xclip owns it, the old owner may show the same text.
            if self.x.get_selection_owner(self.atoms["CLIPBOARD"]) != before:
                try:
                    shown = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=self.env,
                                           capture_output=True, timeout=1.0)
                    if shown.returncode == 0 and shown.stdout == data and clip.poll() is None:
                        return clip
                except subprocess.TimeoutExpired:
                    pass
            time.sleep(0.02)
        clip.terminate()
        clip.wait()
        return None

    # Input ---------------------------------------------------------------

    def keycode(self, name):
        keysym = XK.string_to_keysym(self.MODIFIERS.get(name, name))
        code = self.x.keysym_to_keycode(keysym)
        if not keysym or not code:
            raise Failure(f"no key {name!r}")
        return code

    def fake(self, kind, detail=0, x=0, y=0):
        xtest.fake_input(self.x, kind, detail, x=x, y=y)

    def key(self, *combos, delay=0.005):
        """Presses keys named by their X keysyms, with modifiers: ctrl+shift+z, Left, F6."""
        for combo in combos:
            codes = [self.keycode(name) for name in combo.split("+")]
            for code in codes:
                self.fake(X.KeyPress, code)
            for code in reversed(codes):
                self.fake(X.KeyRelease, code)
            self.x.sync()
            time.sleep(delay)

    def hold(self, modifier, down):
        self.fake(X.KeyPress if down else X.KeyRelease, self.keycode(modifier))
        self.x.sync()

    def type(self, text, delay=0.008):
        """Types ASCII and the letters given to map_letters."""
        for letter in text:
            code, shift = self.letter_keys.get(letter), False
            if code is None:
                code = self.x.keysym_to_keycode(ord(letter))
                shift = self.x.keycode_to_keysym(code, 0) != ord(letter)
            if shift:
                self.hold("shift", True)
            self.fake(X.KeyPress, code)
            self.fake(X.KeyRelease, code)
            if shift:
                self.hold("shift", False)
            self.x.sync()
            time.sleep(delay)

    def move(self, x, y):
        self.fake(X.MotionNotify, x=x, y=y)
        self.x.sync()

    def button(self, button, down):
        self.fake(X.ButtonPress if down else X.ButtonRelease, button)
        self.x.sync()

    def click(self, button, repeat=1, delay=0.03):
        for i in range(repeat):
            self.button(button, True)
            self.button(button, False)
            if i + 1 < repeat:
                time.sleep(delay)

    # Windows ---------------------------------------------------------------

    def windows(self, pid):
        """Mapped top-level windows of the process."""
        found = []
        for window in self.root.query_tree().children:
            try:
                if window.get_attributes().map_state != X.IsViewable:
                    continue
                owner = window.get_full_property(self.atoms["_NET_WM_PID"], X.AnyPropertyType)
            except Xlib.error.XError:
                continue
            if owner and owner.value[0] == pid:
                found.append(window)
        return found

    def window_name(self, window):
        try:
            name = window.get_full_property(self.atoms["_NET_WM_NAME"], self.atoms["UTF8_STRING"])
            if name:
                return name.value.decode("utf-8", "replace")
            name = window.get_wm_name()
        except Xlib.error.XError:
            return ""
        return name.decode("latin-1") if isinstance(name, bytes) else (name or "")

    def focus(self, window):
        # No window manager gives the focus: the driver does.
        try:
            window.set_input_focus(X.RevertToParent, X.CurrentTime)
            self.x.sync()
        except Xlib.error.XError:
            pass

    def place(self, window, width, height):
        window.configure(x=0, y=0, width=width, height=height)
        self.x.sync()

    def page_pixels(self, box):
        """The screen's pixels in box (left, top, right, bottom) as rows of BGRX."""
        left, top, right, bottom = box
        image = self.root.get_image(left, top, right - left, bottom - top, X.ZPixmap, 0xFFFFFFFF)
        return image.data

    def screenshot(self, path):
        """The screen as a PNG file."""
        pixels = numpy.frombuffer(self.page_pixels((0, 0, SCREEN_W, SCREEN_H)), numpy.uint8)
        rgb = pixels.reshape(SCREEN_H, SCREEN_W, 4)[:, :, 2::-1]
        rows = numpy.concatenate([numpy.zeros((SCREEN_H, 1), numpy.uint8), rgb.reshape(SCREEN_H, -1)], axis=1)

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        with open(path, "wb") as png:
            png.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SCREEN_W, SCREEN_H, 8, 2, 0, 0, 0))
                      + chunk(b"IDAT", zlib.compress(rows.tobytes(), 6)) + chunk(b"IEND", b""))


class Editor:
    """One editor process with its own home and settings."""

    def __init__(self, display, binary, workdir, home, log_path, rss_limit_mb):
        self.display = display
        self.binary = binary
        self.workdir = workdir
        self.home = home
        self.log_path = log_path
        self.rss_limit_mb = rss_limit_mb
        self.proc = None
        self.main = None
        self.pid = None

    def start(self, *args):
        config = os.path.join(self.home, "config")
        os.makedirs(os.path.join(config, "Varselind"), exist_ok=True)
        with open(os.path.join(config, "Varselind", "Varselind.ini"), "w") as ini:
            ini.write("[Workspace]\nApplicationLook=210\n")
        # Help opens the user guide with xdg-open: a stub that only notes it.
        stub = os.path.join(self.home, "bin")
        os.makedirs(stub, exist_ok=True)
        with open(os.path.join(stub, "xdg-open"), "w") as f:
            f.write('#!/bin/sh\necho "xdg-open $*" >>"$HOME/xdg-open.log"\n')
        os.chmod(os.path.join(stub, "xdg-open"), 0o755)
        env = dict(self.display.env, HOME=self.home, XDG_CONFIG_HOME=config, PATH=stub + ":" + os.environ["PATH"],
                   QT_QPA_PLATFORM="xcb",
                   ASAN_OPTIONS=f"detect_leaks=1:hard_rss_limit_mb={self.rss_limit_mb}:abort_on_error=0",
                   LSAN_OPTIONS="suppressions=" + os.path.join(ROOT, "tests/platform/ui/qt-leaks.supp"),
                   UBSAN_OPTIONS="print_stacktrace=1")
        env.pop("QT_QPA_PLATFORMTHEME", None)
        self.stderr = open(self.log_path, "ab")
        self.proc = subprocess.Popen([self.binary, *args], cwd=self.workdir, env=env, stdout=self.stderr,
                                     stderr=subprocess.STDOUT)
        self.pid = self.proc.pid
        deadline = time.time() + 60
        while time.time() < deadline:
            if not self.alive():
                raise Failure("the editor ended while starting")
            found = [w for w in self.display.windows(self.pid) if self.display.window_name(w).startswith(MAIN_TITLE)]
            if found:
                self.main = found[0]
                break
            time.sleep(0.2)
        else:
            raise Failure("the editor's window did not appear")
        self.display.place(self.main, SCREEN_W, SCREEN_H)
        time.sleep(1.0)

    def alive(self):
        return self.proc is not None and self.proc.poll() is None

    def rss_mb(self, field="VmRSS"):
        """The memory the editor holds, or with VmHWM the most it has held."""
        try:
            with open(f"/proc/{self.pid}/status") as status:
                for line in status:
                    if line.startswith(field + ":"):
                        return int(line.split()[1]) // 1024
        except OSError:
            pass
        return 0

    def title(self):
        return self.display.window_name(self.main)

    def focus_main(self):
        self.display.focus(self.main)

    def open_menu(self, key):
        """Opens a menu of the menu bar and waits for it to show."""
        self.focus_main()
        self.display.key(key)
        deadline = time.time() + 5
        while time.time() < deadline:
            if any(w.id != self.main.id for w in self.display.windows(self.pid)):
                return True
            time.sleep(0.02)
        return False

    def dialogs(self):
        """Visible titled windows of the editor other than the main window
        (tooltips and popup menus have no title)."""
        return [w for w in self.display.windows(self.pid) if w.id != self.main.id and self.display.window_name(w)]

    def stop(self, timeout=30):
        """Waits for the editor to end, then ends it."""
        if self.proc and self.proc.poll() is None:
            try:
                self.proc.wait(timeout)
            except subprocess.TimeoutExpired:
                self.proc.terminate()
                try:
                    self.proc.wait(20)
                except subprocess.TimeoutExpired:
                    self.proc.kill()
                    self.proc.wait()
        if self.proc:
            self.stderr.close()

    def end(self):
        """Ends the editor now, if it runs."""
        if self.alive():
            self.proc.terminate()
        self.stop(timeout=20)


def sanitizer_report(log_path):
    """The sanitizer's reports in the editor's output, or ''."""
    try:
        with open(log_path, errors="replace") as f:
            text = f.read()
    except OSError:
        return ""
    reports = r"ERROR: (Address|Leak)Sanitizer|runtime error:|==\d+==ERROR|hard rss limit exhausted"
    found = [m.start() for m in re.finditer(reports, text)]
    return text[found[0]:found[0] + 12000] if found else ""


class Monkey:
    def __init__(self, args, display, editor, log):
        self.args = args
        self.rng = random.Random(args.seed)
        self.d = display
        self.e = editor
        self.log = log
        self.last = collections.deque(maxlen=40)
        self.count = 0
        self.doublings = 0
        self.typed_at = []  # where text was typed: likely places of words
        self.started = time.time()

    def note(self, text):
        line = f"{self.count:6d} {time.time() - self.started:8.2f}s {text}"
        self.last.append(line)
        self.log.write(line + "\n")
        self.log.flush()

    # Places -------------------------------------------------------------

    def page_point(self):
        if self.typed_at and self.rng.random() < 0.6:
            x, y = self.rng.choice(self.typed_at)
            return x - self.rng.randint(0, 150), y + self.rng.randint(-30, 30)
        return self.rng.randint(PAGE[0], PAGE[2]), self.rng.randint(PAGE[1], PAGE[3])

    def clamp(self, x, y):
        return min(max(x, PAGE[0]), PAGE[2]), min(max(y, PAGE[1]), PAGE[3])

    # Input ---------------------------------------------------------------

    def keys(self, *keys):
        self.e.focus_main()
        self.d.key(*keys)

    def modifier(self):
        return self.rng.choice([None] * 6 + ["shift", "ctrl", "alt"])

    def click(self, x, y, button):
        mod = self.modifier()
        self.note(f"click {button} at {x},{y}" + (f" with {mod}" if mod else ""))
        if mod:
            self.e.focus_main()
            self.d.hold(mod, True)
        self.d.move(x, y)
        self.d.click(button)
        if mod:
            self.d.hold(mod, False)

    def ev_move(self):
        x, y = self.page_point()
        self.note(f"move to {x},{y}")
        self.d.move(x, y)

    def ev_left_click(self):
        self.click(*self.clamp(*self.page_point()), 1)

    def ev_double_click(self):
        x, y = self.clamp(*self.page_point())
        self.note(f"double click at {x},{y}")
        self.d.move(x, y)
        self.d.click(1, repeat=2)

    def drag(self, x, y, x2, y2, button=1, mod=None):
        self.note(f"drag {button} {x},{y} -> {x2},{y2}" + (f" with {mod}" if mod else ""))
        steps = self.rng.randint(1, 6)
        if mod:
            self.e.focus_main()
            self.d.hold(mod, True)
        self.d.move(x, y)
        self.d.button(button, True)
        for i in range(1, steps + 1):
            self.d.move(x + (x2 - x) * i // steps, y + (y2 - y) * i // steps)
            time.sleep(0.02)
        self.d.button(button, False)
        if mod:
            self.d.hold(mod, False)

    def ev_drag(self):
        x, y = self.clamp(*self.page_point())
        x2, y2 = self.clamp(x + self.rng.randint(-300, 300), y + self.rng.randint(-200, 200))
        self.drag(x, y, x2, y2, mod=self.modifier())

    def ev_band(self):
        # A band from the empty page around a place where text was typed.
        x, y = self.page_point()
        self.drag(*self.clamp(x + 120, y - 90), *self.clamp(x - 260, y + 90))

    def ev_right_drag(self):
        x, y = self.clamp(*self.page_point())
        self.drag(x, y, *self.clamp(x + self.rng.randint(-80, 80), y + self.rng.randint(-80, 80)), button=3)
        self.dismiss_text_dialog()

    def ev_wheel(self):
        x, y = self.page_point()
        button = self.rng.choice([4, 5])
        n = self.rng.randint(1, 4)
        ctrl = self.rng.random() < 0.7
        self.note(f"{'ctrl+' if ctrl else ''}wheel {'up' if button == 4 else 'down'} x{n} at {x},{y}")
        self.e.focus_main()
        self.d.move(x, y)
        if ctrl:
            self.d.hold("ctrl", True)
        self.d.click(button, repeat=n)
        if ctrl:
            self.d.hold("ctrl", False)

    def ev_shortcut(self):
        key = self.rng.choice(SAFE_SHORTCUTS)
        self.note(f"key {key}")
        self.keys(key)

    def ev_view_key(self):
        n = self.rng.randint(1, 8)
        key = self.rng.choice(VIEW_KEYS)
        self.note(f"key {key} x{n}")
        self.keys(*[key] * n)

    def ev_dialog_shortcut(self):
        key = self.rng.choice(DIALOG_SHORTCUTS)
        self.note(f"key {key}")
        self.keys(key)
        self.answer_dialogs(wait=1.0)

    def ev_menu(self):
        # Keyboard through the Edit or Help menu; File holds Close and Exit.
        menu = self.rng.choice(["alt+e"] * 5 + ["alt+h"])
        downs = self.rng.randint(0, 17 if menu == "alt+e" else 2)
        self.note(f"menu {menu} down x{downs} Return")
        self.e.open_menu(menu)
        self.d.key(*(["Down"] * downs), "Return")
        self.answer_dialogs(wait=0.3)

    def ev_export(self):
        # File > Export PNG/EMF/SVG, by its place in the File menu.
        item = self.rng.randint(0, 2)
        self.note(f"menu File > Export {['PNG', 'EMF', 'SVG'][item]}")
        self.e.open_menu("alt+f")
        self.d.move(FILE_MENU_X, FILE_EXPORT_Y[item])
        self.d.click(1)
        self.answer_dialogs(wait=1.0)

    def ev_toolbar(self):
        x, y = self.rng.randint(MAIN_TOOLBAR[0], MAIN_TOOLBAR[2]), self.rng.randint(MAIN_TOOLBAR[1], MAIN_TOOLBAR[3])
        self.note(f"toolbar click at {x},{y}")
        self.d.move(x, y)
        self.d.click(1)
        self.answer_dialogs(wait=0.3)

    def ev_palette(self):
        x, y = self.rng.randint(PALETTES[0], PALETTES[2]), self.rng.randint(PALETTES[1], PALETTES[3])
        self.note(f"palette click at {x},{y}")
        self.d.move(x, y)
        self.d.click(1)

    def ev_undo_redo(self):
        n = self.rng.randint(1, 12)
        key = self.rng.choice(["ctrl+z", "ctrl+z", "ctrl+shift+z"])
        self.note(f"{key} x{n}")
        self.keys(*[key] * n)

    def ev_select_copy_paste(self):
        if "select-all-paste" in self.args.avoid:
            return self.ev_shortcut()
        n = self.rng.randint(1, 3)
        if self.doublings + n > MAX_DOUBLINGS:
            # Back to a small document before the next doubling.
            self.note(f"undo run x{UNDO_RUN} after {self.doublings} doublings")
            self.keys(*["ctrl+z"] * UNDO_RUN)
            self.doublings = 0
            return
        self.note(f"select all, copy, paste x{n}")
        self.keys(*["ctrl+a", "ctrl+c", "ctrl+v"] * n)
        self.doublings += n
        time.sleep(0.05 * n)

    def ev_resize_handles(self):
        # Ctrl+T on a selection, then a drag of a handle found on the screen.
        self.keys(self.rng.choice(["ctrl+a", "ctrl+a", "Escape"]))
        self.note("key ctrl+t")
        self.keys("ctrl+t")
        time.sleep(0.3)
        frame = self.selection_frame()
        if not frame:
            self.note("no selection frame")
            return
        left, top, right, bottom = frame
        x = (left + right) // 2
        y = self.rng.choice([top, bottom])
        self.drag(x, y, *self.clamp(x + self.rng.randint(-40, 40), y + self.rng.randint(-150, 150)))

    def selection_frame(self):
        """The dotted blue selection frame's box on the page, found in a screenshot."""
        pixels = numpy.frombuffer(self.d.page_pixels(PAGE), numpy.uint8)
        page = pixels.reshape(PAGE[3] - PAGE[1], PAGE[2] - PAGE[0], 4)
        blue = (page[:, :, 0] == 255) & (page[:, :, 1] == 0) & (page[:, :, 2] == 0)
        # Dotted vertical edges: blue two rows apart (guides are only horizontal).
        vertical = blue[:-2] & blue[2:] & ~blue[1:-1]
        ys, xs = numpy.nonzero(vertical)
        if len(xs) < 4:
            return None
        return (int(xs.min()) + PAGE[0], int(ys.min()) + PAGE[1], int(xs.max()) + PAGE[0], int(ys.max()) + 2 + PAGE[1])

    def new_document(self):
        # File > New, its first item, through the menu as a mouse user would.
        self.note("menu File > New")
        self.e.open_menu("alt+f")
        self.d.key("Return")
        time.sleep(1.0)

    # The text dialog -------------------------------------------------------

    def type_mode_on(self):
        x, y = TYPE_BUTTON_PIXEL
        blue, green, red, _ = self.d.page_pixels((x, y, x + 1, y + 1))
        return red > 240 and blue < 160

    def ev_type_text(self):
        if not self.type_mode_on() and self.rng.random() < 0.8:
            self.note("key alt+a (type mode on)")
            self.keys("alt+a")
        x, y = self.clamp(*self.page_point())
        self.note(f"right click at {x},{y}")
        self.d.move(x, y)
        self.d.click(3)
        dialog = self.wait_text_dialog(0.8)
        if not dialog:
            self.note("no text dialog")
            return
        # The box opens with the last text typed: clear it now and then.
        keys = ["Tab"] + (["ctrl+a", "BackSpace"] if self.rng.random() < 0.4 else ["ctrl+End"])
        self.note(f"  keys {' '.join(keys)}")
        self.d.focus(dialog)
        self.d.key(*keys)
        for _ in range(self.rng.randint(1, 6)):
            self.dialog_step(dialog)
        if self.rng.random() < 0.8:
            self.note("dialog OK")
            self.d.focus(dialog)
            self.d.key("Tab", "Return")
            self.typed_at.append((x, y))
            del self.typed_at[:-30]
        else:
            self.note("dialog Escape")
            self.d.focus(dialog)
            self.d.key("Escape")
        self.wait_closed(dialog, 30.0)

    def dialog_step(self, dialog):
        step = self.rng.choice(["type", "type", "type", "newline", "edit", "paste", "paste", "paste-run",
                                "select-cut"])
        self.d.focus(dialog)
        if step == "type":
            text = " ".join(self.rng.choice(WORDS) for _ in range(self.rng.randint(1, 4)))
            self.note(f"  type {text!r}")
            self.d.type(text)
        elif step == "newline":
            self.note("  Return")
            self.d.key("Return")
        elif step == "edit":
            keys = [self.rng.choice(["Left", "Right", "Home", "End", "BackSpace", "Delete", "shift+Left",
                                     "ctrl+Left", "Up", "Down"]) for _ in range(self.rng.randint(1, 5))]
            self.note(f"  keys {' '.join(keys)}")
            self.d.key(*keys)
        elif step in ("paste", "paste-run") and "dialog-paste" not in self.args.avoid:
            text = self.clipboard_choice()
            xclips = self.d.set_clipboard(text)
            keys = ["ctrl+v"] if step == "paste" else ["ctrl+v", "Left", "ctrl+v"]
            self.note(f"  clipboard {text!r}" + (f" (xclip {xclips} took it)" if xclips > 1 else "")
                      + f", keys {' '.join(keys)}")
            self.d.focus(dialog)
            self.d.key(*keys, delay=0.02)
        else:
            runs = [["ctrl+a", "ctrl+c"], ["ctrl+a", "ctrl+x"]]
            if "dialog-paste" not in self.args.avoid:
                runs.append(["shift+Home", "ctrl+c", "End", "ctrl+v"])
            keys = self.rng.choice(runs)
            self.note(f"  keys {' '.join(keys)}")
            self.d.key(*keys, delay=0.02)

    def clipboard_choice(self):
        return None if self.rng.random() < 0.35 else self.rng.choice(CLIPBOARD_TEXTS)

    def wait_text_dialog(self, timeout):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if not self.e.alive():
                return None
            for window in self.e.dialogs():
                if TEXT_DIALOG_TITLE in self.d.window_name(window):
                    return window
            time.sleep(0.05)
        return None

    def dismiss_text_dialog(self):
        dialog = self.wait_text_dialog(0.5)
        if dialog:
            self.note("text dialog after right drag: Escape")
            self.d.focus(dialog)
            self.d.key("Escape")
            self.wait_closed(dialog, 30.0)

    def wait_closed(self, window, timeout):
        deadline = time.time() + timeout
        while time.time() < deadline and self.e.alive():
            if window.id not in {w.id for w in self.d.windows(self.e.pid)}:
                return
            time.sleep(0.05)
        if self.e.alive():
            raise Failure(f"window {self.d.window_name(window)!r} did not close")

    def answer_dialogs(self, wait=0.0):
        """Escape any dialog the last event opened (file dialogs, messages, About)."""
        deadline = time.time() + wait
        while True:
            found = self.e.dialogs()
            if found or time.time() >= deadline or not self.e.alive():
                break
            time.sleep(0.05)
        # An editor busy drawing a large document answers late.
        for attempt in range(20):
            if not found or not self.e.alive():
                return
            window = found[-1]
            name = self.d.window_name(window)
            key = "Escape" if attempt % 4 < 3 else "Return"
            self.note(f"  dialog {name!r}: {key}")
            self.d.focus(window)
            self.d.key(key)
            time.sleep(0.3 * (1 + attempt))
            found = self.e.dialogs()
        if found and self.e.alive():
            raise Failure(f"dialog {self.d.window_name(found[-1])!r} stays open")

    # The run ----------------------------------------------------------------

    EVENTS = [
        (ev_move, 10), (ev_left_click, 12), (ev_double_click, 2), (ev_drag, 8), (ev_band, 4),
        (ev_right_drag, 1), (ev_wheel, 6), (ev_shortcut, 12), (ev_view_key, 8), (ev_dialog_shortcut, 1),
        (ev_menu, 5), (ev_export, 1), (ev_toolbar, 3), (ev_palette, 6), (ev_undo_redo, 4),
        (ev_select_copy_paste, 3), (ev_resize_handles, 3), (ev_type_text, 8),
    ]

    def check(self):
        if not self.e.alive():
            raise Failure(f"the editor ended (exit status {self.e.proc.returncode})")
        rss = self.e.rss_mb()
        if rss > self.args.rss_limit_mb:
            raise Failure(f"the editor holds {rss} MB, above {self.args.rss_limit_mb} MB")
        report = sanitizer_report(self.e.log_path)
        if report:
            raise Failure("the sanitizer reported an error")

    def run(self):
        funcs = [f for f, _ in self.EVENTS]
        weights = [w for _, w in self.EVENTS]
        # Something on the page to edit from the start.
        self.ev_type_text()
        started = time.time()
        for self.count in range(1, self.args.events + 1):
            self.rng.choices(funcs, weights)[0](self)
            # A dialog that opened late (or unasked) takes no more input.
            self.answer_dialogs()
            if not self.e.alive():
                self.check()
            if self.count % self.args.check_every == 0:
                self.check()
                rate = self.count / (time.time() - started)
                print(f"{self.count} events, alive, {self.e.rss_mb()} MB (peak {self.e.rss_mb('VmHWM')} MB), "
                      f"{rate:.1f} events/s", flush=True)
            time.sleep(self.args.pause)
        self.answer_dialogs(wait=0.5)
        self.check()


def save_quit_reopen(args, display, editor, monkey, saved):
    """Saves the active document as `saved`, quits, and reopens it in a new editor."""
    monkey.note(f"save as {saved}")
    display.move(*PAGE[:2])
    # Ctrl+S asks for a name for an untitled document; Save As is there
    # while the document was never saved. A palette item makes a change.
    for attempt in ["key ctrl+s", "menu Save As", "palette item, key ctrl+s"]:
        monkey.note(attempt)
        editor.focus_main()
        display.key("Escape")
        if attempt.startswith("palette"):
            display.move(18, PALETTES[1] + 15)
            display.click(1)
            time.sleep(0.5)
            editor.focus_main()
        if attempt.startswith("menu"):
            editor.open_menu("alt+f")
            display.move(FILE_MENU_X, FILE_SAVE_AS_Y)
            display.click(1)
        else:
            display.key("ctrl+s")
        deadline = time.time() + 10
        while not editor.dialogs() and time.time() < deadline and editor.alive():
            time.sleep(0.1)
        if editor.dialogs():
            break
    dialogs = editor.dialogs()
    if not dialogs:
        raise Failure("no save dialog opened")
    monkey.note(f"  dialog {display.window_name(dialogs[-1])!r}: type the path")
    display.focus(dialogs[-1])
    display.key("ctrl+a", "BackSpace")
    display.type(saved)
    display.key("Return")
    deadline = time.time() + 120
    while not os.path.exists(saved) and time.time() < deadline and editor.alive():
        time.sleep(0.2)
    if not os.path.exists(saved):
        raise Failure(f"the document was not saved to {saved}")
    while editor.dialogs() and time.time() < deadline:
        time.sleep(0.2)
    time.sleep(1.0)
    display.screenshot(os.path.join(args.out, "after-random-input.png"))
    monkey.check()
    name = os.path.basename(saved)
    if name not in editor.title():
        raise Failure(f"after saving, the window title is {editor.title()!r}")

    peak = f"peak memory of the editor: {editor.rss_mb('VmHWM')} MB (VmHWM)"
    monkey.note(peak)
    print(peak, flush=True)

    # File > Exit, answering No to saving the other documents.
    monkey.note("menu File > Exit")
    if not editor.open_menu("alt+f"):
        raise Failure("the File menu did not open")
    display.move(FILE_MENU_X, FILE_EXIT_Y)
    display.click(1)
    deadline = time.time() + 60
    while editor.alive() and time.time() < deadline:
        for window in editor.dialogs():
            monkey.note(f"  dialog {display.window_name(window)!r}: alt+n")
            display.focus(window)
            display.key("alt+n")
        time.sleep(0.3)
    if editor.alive():
        raise Failure("the editor did not quit")
    editor.stop()
    if editor.proc.returncode != 0:
        raise Failure(f"the editor quit with status {editor.proc.returncode}")
    if sanitizer_report(editor.log_path):
        raise Failure("the sanitizer reported an error")

    monkey.note(f"reopen {saved}")
    reopened = Editor(display, editor.binary, editor.workdir, editor.home, editor.log_path + ".reopen",
                      args.rss_limit_mb)
    monkey.e = reopened
    reopened.start(saved)
    time.sleep(3.0)
    title = reopened.title()
    print(f"reopened: window title {title!r}")
    display.screenshot(os.path.join(args.out, "reopened.png"))
    if not reopened.alive() or name not in title or reopened.dialogs():
        raise Failure(f"the saved document did not reopen (window title {title!r})")
    monkey.check()
    reopened.end()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--display", default="auto", help="an X display number such as :98, or auto for a free one")
    parser.add_argument("--events", type=int, default=20000)
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--build-dir", default=os.path.join(ROOT, "build-asan"),
                        help="a build with the editor and its glyph folder (default: the sanitizer build)")
    parser.add_argument("--out", default=None, help="folder for the log, the saved document and the screenshots")
    parser.add_argument("--check-every", type=int, default=500)
    parser.add_argument("--rss-limit-mb", type=int, default=4096)
    parser.add_argument("--pause", type=float, default=0.0, help="seconds between events")
    parser.add_argument("--avoid", action="append", default=[], choices=sorted(HAZARDS),
                        help="leave out the input of a known fault: " +
                             "; ".join(f"{k}: {v}" for k, v in HAZARDS.items()))
    args = parser.parse_args()
    if args.seed is None:
        args.seed = random.SystemRandom().randrange(1, 2**31)
    for tool in ("Xvfb", "xclip"):
        if not shutil.which(tool):
            sys.exit(f"missing {tool}: bash scripts/install-deps.sh")
    build = os.path.abspath(args.build_dir)
    binary = os.path.join(build, "app", "varselind")
    if not os.path.exists(binary) or not os.path.isdir(os.path.join(build, "MetaFiles")):
        sys.exit(f"no editor or glyph folder in {build}: cmake --build {build} --target varselind glyph_metafiles")
    args.out = os.path.abspath(args.out or tempfile.mkdtemp(prefix="random-input-"))
    os.makedirs(args.out, exist_ok=True)
    home = tempfile.mkdtemp(prefix="home-", dir=args.out)
    print(f"seed {args.seed}, {args.events} events, editor {binary}, output in {args.out}", flush=True)

    display = Display(args.display)
    editor_log = os.path.join(args.out, "editor-output.txt")
    with open(os.path.join(args.out, "events.log"), "w") as log:
        log.write(f"seed {args.seed} events {args.events} avoid {args.avoid}\n")
        editor = Editor(display, binary, build, home, editor_log, args.rss_limit_mb)
        monkey = Monkey(args, display, editor, log)
        started = time.time()
        try:
            display.start()
            display.map_letters("".join(WORDS))
            editor.start()
            monkey.new_document()
            monkey.run()
            save_quit_reopen(args, display, editor, monkey, os.path.join(args.out, f"random-{args.seed}.kvel"))
        except Failure as failure:
            editor = monkey.e
            alive = editor.alive()
            try:
                if alive:
                    display.screenshot(os.path.join(args.out, "at-failure.png"))
            except subprocess.CalledProcessError:
                pass
            print(f"\nFAILED at event {monkey.count}: {failure}", file=sys.stderr)
            print(f"seed {args.seed} (repeat: {sys.argv[0]} --seed {args.seed} --events {args.events}"
                  + "".join(f" --avoid {a}" for a in args.avoid) + ")", file=sys.stderr)
            print("last events:\n" + "\n".join(monkey.last), file=sys.stderr)
            editor.end()
            report = sanitizer_report(editor.log_path)
            if report:
                print("\nsanitizer report:\n" + report, file=sys.stderr)
            elif os.path.exists(editor.log_path):
                with open(editor.log_path, errors="replace") as f:
                    print("\nthe editor's last output:\n" + f.read()[-4000:], file=sys.stderr)
            print(f"log: {args.out}/events.log", file=sys.stderr)
            return 1
        finally:
            monkey.e.end()
            display.stop()
    print(f"passed: {args.events} events in {time.time() - started:.0f} s, seed {args.seed}, "
          f"document reopened; output in {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
