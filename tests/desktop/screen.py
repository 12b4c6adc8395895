"""What a person does and sees on the X display: windows found by their
titles, keys, typing, clicks, window geometry and screenshots."""

import re
import subprocess
import time


class Screen:
    def __init__(self, env, shots_dir, case):
        self.env = env
        self.shots_dir = shots_dir
        self.case = case
        self._shot_count = 0

    def _run(self, args, check=True, timeout=15):
        result = subprocess.run(args, env=self.env, capture_output=True, text=True, timeout=timeout)
        if check and result.returncode != 0:
            raise RuntimeError("%s failed (%d): %s" % (" ".join(args), result.returncode,
                                                       result.stderr.strip()))
        return result

    def xdotool(self, *args, check=True):
        return self._run(["xdotool"] + [str(a) for a in args], check=check).stdout

    # -- windows -----------------------------------------------------------

    def windows(self, title):
        """Visible windows whose whole title is `title` (a plain string)."""
        pattern = "^" + re.escape(title) + "$"
        result = self._run(["xdotool", "search", "--onlyvisible", "--name", pattern], check=False)
        return [int(line) for line in result.stdout.split()]

    def wait_window(self, title, timeout=10, exclude=()):
        deadline = time.monotonic() + timeout
        while True:
            found = [w for w in self.windows(title) if w not in exclude]
            if found:
                return found[-1]
            if time.monotonic() > deadline:
                raise AssertionError("no window titled %r appeared within %g s" % (title, timeout))
            time.sleep(0.05)

    def wait_gone(self, window, timeout=10):
        deadline = time.monotonic() + timeout
        while self.is_visible(window):
            if time.monotonic() > deadline:
                raise AssertionError("window %#x is still open after %g s" % (window, timeout))
            time.sleep(0.05)

    def is_visible(self, window):
        result = self._run(["xwininfo", "-id", str(window)], check=False)
        return result.returncode == 0 and "IsViewable" in result.stdout

    def title(self, window):
        return self.xdotool("getwindowname", window).rstrip("\n")

    def active_window(self):
        result = self._run(["xdotool", "getactivewindow"], check=False)
        return int(result.stdout) if result.returncode == 0 and result.stdout.strip() else None

    def activate(self, window, timeout=10):
        deadline = time.monotonic() + timeout
        while self.active_window() != window:
            if time.monotonic() > deadline:
                raise AssertionError("window %#x could not be activated" % window)
            self._run(["xdotool", "windowactivate", str(window)], check=False)
            time.sleep(0.1)

    def wait_active(self, window, timeout=10):
        deadline = time.monotonic() + timeout
        while self.active_window() != window:
            if time.monotonic() > deadline:
                raise AssertionError("window %#x (%s) did not become active; active is %s"
                                     % (window, self.title(window), self._describe(self.active_window())))
            time.sleep(0.05)

    def _describe(self, window):
        if window is None:
            return "none"
        try:
            return "%#x (%s)" % (window, self.title(window))
        except RuntimeError:
            return "%#x" % window

    def geometry(self, window):
        """(x, y, width, height) of the window's own area, without the frame."""
        out = self._run(["xwininfo", "-id", str(window)]).stdout

        def field(name):
            return int(re.search(r"^\s*%s:\s*(-?\d+)" % re.escape(name), out, re.M).group(1))

        return (field("Absolute upper-left X"), field("Absolute upper-left Y"),
                field("Width"), field("Height"))

    def outer_rect(self, window):
        x, y, width, height = self.geometry(window)
        left, right, top, bottom = self.frame_extents(window)
        return (x - left, y - top, width + left + right, height + top + bottom)

    def uncovered_point(self, window, others, candidates):
        """The first candidate (relative to `window`) that none of `others` covers."""
        x, y, _, _ = self.geometry(window)
        covers = [self.outer_rect(o) for o in others if self.is_visible(o)]
        for cx, cy in candidates:
            ax, ay = x + cx, y + cy
            if not any(ox <= ax < ox + ow and oy <= ay < oy + oh for ox, oy, ow, oh in covers):
                return cx, cy
        raise AssertionError("every point of window %#x tried is covered" % window)

    def frame_extents(self, window):
        """(left, right, top, bottom) the window manager adds around the window."""
        out = self._run(["xprop", "-id", str(window), "_NET_FRAME_EXTENTS"]).stdout
        numbers = [int(n) for n in re.findall(r"-?\d+", out.split("=", 1)[1])] if "=" in out else []
        return tuple(numbers) if len(numbers) == 4 else (0, 0, 0, 0)

    def stacking(self):
        """Managed windows from the bottom of the stack to the top."""
        out = self._run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"]).stdout
        return [int(w, 16) for w in re.findall(r"0x[0-9a-fA-F]+", out)]

    def wait_stacking(self, predicate, timeout=5):
        """Polls the stacking order until predicate(order) holds or `timeout`
        seconds have passed; returns the last order read."""
        deadline = time.monotonic() + timeout
        while True:
            order = self.stacking()
            try:
                if predicate(order):
                    return order
            except ValueError:  # a window not (yet) in the list
                pass
            if time.monotonic() > deadline:
                return order
            time.sleep(0.05)

    def prop(self, window, name):
        out = self._run(["xprop", "-id", str(window), name]).stdout
        return out.split("=", 1)[1].strip() if "=" in out else ""

    def wait_geometry(self, window, predicate, what, timeout=10, settle=0.3):
        """Polls until predicate(geometry) holds and the geometry has stayed put
        for `settle` seconds; returns that geometry."""
        deadline = time.monotonic() + timeout
        last, since = None, time.monotonic()
        while True:
            now = self.geometry(window)
            if now != last:
                last, since = now, time.monotonic()
            elif predicate(now) and time.monotonic() - since >= settle:
                return now
            if time.monotonic() > deadline:
                raise AssertionError("window geometry %r did not settle at %s" % (now, what))
            time.sleep(0.02)

    # -- input -------------------------------------------------------------

    def key(self, *keys):
        """Presses key combinations on the active window, one after another."""
        for key in keys:
            self.xdotool("key", "--delay", "40", key)
            time.sleep(0.05)

    def type(self, text):
        self.xdotool("type", "--delay", "20", "--", text)
        time.sleep(0.05)

    def click(self, window, x, y, button=1, repeat=1):
        """Clicks at (x, y) relative to the window's own area."""
        self.xdotool("mousemove", "--window", window, x, y)
        time.sleep(0.05)
        self.xdotool("click", "--repeat", repeat, "--delay", "80", button)
        time.sleep(0.05)

    # -- pictures ----------------------------------------------------------

    def screenshot(self, label, settle=0.5):
        # A window that has just been mapped may not have painted yet.
        time.sleep(settle)
        self._shot_count += 1
        path = "%s/%s-%02d-%s.png" % (self.shots_dir, self.case, self._shot_count, label)
        # ImageMagick's import rather than xwd -root: on Xvfb the latter shows
        # Qt's dialogs as black boxes although they are painted.
        self._run(["/usr/bin/import", "-window", "root", "png:" + path], timeout=30)
        return path
