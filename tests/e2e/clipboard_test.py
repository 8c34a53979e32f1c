#!/usr/bin/python3
"""The random-input driver's clipboard owner, on its own Xvfb, against an
xclip that fails the first time it is asked to take the clipboard.

    tests/e2e/clipboard_test.py

Needs what random_input.py needs (Xvfb, xclip, python3-xlib, python3-numpy).
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import random_input  # noqa: E402

# Stands in for xclip on PATH: the first call that takes the clipboard fails
# the way FAULT names; reads, and later calls, are the real xclip's.
FAKE_XCLIP = r'''#!/usr/bin/python3
import os, signal, subprocess, sys, time
import Xlib.display

real = os.environ["REAL_XCLIP"]
failed = os.path.join(os.environ["FAKE_STATE"], "failed")
if "-o" in sys.argv[1:] or os.path.exists(failed):
    os.execv(real, [real, *sys.argv[1:]])
open(failed, "w").close()
data = sys.stdin.buffer.read()
fault = os.environ["FAULT"]
if fault == "ends at once":
    sys.exit(1)

x = Xlib.display.Display()
clipboard = x.intern_atom("CLIPBOARD")
before = x.get_selection_owner(clipboard)
clip = subprocess.Popen([real, *sys.argv[1:]], stdin=subprocess.PIPE)
clip.stdin.write(data)
clip.stdin.close()
while x.get_selection_owner(clipboard) == before:
    time.sleep(0.01)
# Another client copies right after xclip took the clipboard.
if fault == "loses it to a client that answers":
    subprocess.run([real, "-selection", "clipboard"], input=b"taken back")
else:
    # A busy client that never answers a request for the clipboard's text.
    window = x.screen().root.create_window(0, 0, 1, 1, 0, x.screen().root_depth)
    window.set_selection_owner(clipboard, 0)
    x.sync()
status = clip.wait()
if fault == "loses it to a client that does not answer":
    signal.pause()
sys.exit(status)
'''

FAULTS = ["ends at once", "loses it to a client that answers", "loses it to a client that does not answer"]


class ClipboardTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.display = random_input.Display("auto")
        cls.display.start()

    @classmethod
    def tearDownClass(cls):
        cls.display.stop()

    def setUp(self):
        self.state = tempfile.mkdtemp(prefix="fake-xclip-")
        fake = os.path.join(self.state, "xclip")
        with open(fake, "w") as f:
            f.write(FAKE_XCLIP)
        os.chmod(fake, 0o755)
        self.env = self.display.env
        self.display.env = dict(self.env, PATH=self.state + os.pathsep + self.env["PATH"],
                                REAL_XCLIP=shutil.which("xclip"), FAKE_STATE=self.state)
        # xclip does its work until a test asks it to fail.
        open(os.path.join(self.state, "failed"), "w").close()

    def tearDown(self):
        self.display.env = self.env
        shutil.rmtree(self.state)

    def set_clipboard(self, text):
        # A driver that waits for ever fails here.
        signal.signal(signal.SIGALRM, lambda *_: self.fail("set_clipboard did not return"))
        signal.alarm(20)
        try:
            self.display.set_clipboard(text)
        finally:
            signal.alarm(0)

    def fail_next_take(self, fault):
        failed = os.path.join(self.state, "failed")
        if os.path.exists(failed):
            os.remove(failed)
        self.display.env["FAULT"] = fault

    def clipboard(self):
        """The clipboard's text, or None when nobody owns it."""
        shown = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=self.display.env,
                               capture_output=True, timeout=10)
        return shown.stdout.decode() if shown.returncode == 0 else None

    def test_a_failed_xclip_is_replaced(self):
        for fault in FAULTS:
            for text in ["سلام دنیا\nنستعلیق", None]:
                with self.subTest(fault=fault, text=text):
                    self.fail_next_take(fault)
                    self.set_clipboard(text)
                    self.assertEqual(self.clipboard(), text)

    def test_the_same_text_again_is_taken_by_the_new_owner(self):
        # While the new xclip has not taken the clipboard, the old one shows
        # the same text; ending the old one then leaves the clipboard empty.
        self.set_clipboard("x")
        self.fail_next_take("ends at once")
        self.set_clipboard("x")
        self.assertEqual(self.clipboard(), "x")


if __name__ == "__main__":
    unittest.main()
