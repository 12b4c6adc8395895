"""Wayland desktops: a headless sway, run by the unprivileged user nobody
(sway refuses root), with a runtime folder of its own inside the case's folder.

- wayland_prefers_x: on a Wayland session that also offers an X display the
  program runs as an X client, unless the user chose a platform.
- wayland_native: asked for Wayland, the program still does its job there,
  driven with wtype and read through swaymsg and grim.
"""

import glob
import json
import os
import shutil
import struct
import subprocess
import threading
import time

from harness import TITLE, Skipped, check, check_equal, desktop_case, px
from launching import CRLF, read_lines, watch_batch_file
from screen import Screen
import session as session_module

# nobody: owns nothing of its own, so whatever it runs here can touch only
# the folders handed to it.
USER = 65534
REQUIRED = ("sway", "swaymsg", "wtype", "grim", "setpriv")


def as_user(args):
    return ["setpriv", "--reuid=%d" % USER, "--regid=%d" % USER, "--clear-groups",
            "--pdeathsig", "TERM", "--"] + list(args)


def give_to_user(path):
    for folder, dirs, files in os.walk(path):
        os.chown(folder, USER, USER)
        for name in files:
            os.chown(os.path.join(folder, name), USER, USER)


def start_as_user(case, sway, env):
    """Starts the program as the user from a copy in a folder of its own,
    where AppFile.bat is written, once all under the compositor's folder is
    the user's. Returns that folder."""
    folder = os.path.join(sway.root, "Program Folder")
    os.makedirs(folder)
    for binary in ("orvik-task-scheduler", "orvik-batch-runner"):
        shutil.copy2(os.path.join(case.args.bin_dir, binary), folder)
    give_to_user(sway.root)
    case.scheduler = case.session._spawn(
        "scheduler", as_user([os.path.join(folder, "orvik-task-scheduler")]), env=env, cwd=folder)
    return folder


class Sway:
    """A headless sway with one 1600 x 1000 output: with a minimal
    configuration and no X server, or with the configuration sway ships
    (its key bindings, bar and focus rules) and XWayland."""

    def __init__(self, case, shipped_config=False):
        self.case = case
        self.shipped_config = shipped_config
        self.root = os.path.join(case.work, "wayland")
        self.runtime = os.path.join(self.root, "runtime")
        self.socket = None
        self.ipc = None
        self.x_display = None
        self._shots = 0

    def start(self):
        missing = [tool for tool in REQUIRED if not shutil.which(tool)]
        if missing:
            raise Skipped("the Wayland cases need " + ", ".join(missing))
        # The case's folder must be passable for the user, not writable.
        os.chmod(self.case.work, 0o755)
        os.makedirs(self.runtime, mode=0o700)
        config = os.path.join(self.root, "config")
        display_file = os.path.join(self.root, "x-display")
        with open(config, "w") as f:
            if self.shipped_config:
                # sway names its XWayland display in the environment of
                # what it starts.
                f.write("include /etc/sway/config\n"
                        "exec printenv DISPLAY > '%s'\n" % display_file)
            else:
                f.write("xwayland disable\n")
            f.write("output HEADLESS-1 resolution 1600x1000 position 0 0\n")
        give_to_user(self.root)
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": self.root,
               "XDG_RUNTIME_DIR": self.runtime, "LC_ALL": "C.UTF-8",
               "WLR_BACKENDS": "headless", "WLR_RENDERER": "pixman",
               "WLR_HEADLESS_OUTPUTS": "1", "WLR_LIBINPUT_NO_DEVICES": "1"}
        session_module._adopt_orphans()
        self.case.session._spawn("sway", as_user(["sway", "--config", config]), env=env)
        deadline = time.monotonic() + 30
        while True:
            sockets = [p for p in glob.glob(os.path.join(self.runtime, "wayland-*"))
                       if not p.endswith(".lock")]
            ipc = glob.glob(os.path.join(self.runtime, "sway-ipc.*.sock"))
            if sockets and ipc:
                self.socket, self.ipc = sockets[0], ipc[0]
                break
            if time.monotonic() > deadline:
                raise AssertionError("sway did not start:\n" + self.case.session.log("sway"))
            time.sleep(0.1)
        # Ready once it answers on its control socket.
        deadline = time.monotonic() + 20
        while self._run(["swaymsg", "-s", self.ipc, "-t", "get_version"], check=False).returncode:
            if time.monotonic() > deadline:
                raise AssertionError("sway does not answer:\n" + self.case.session.log("sway"))
            time.sleep(0.1)
        # A desktop's keyboard stays on the seat. Each wtype run brings a
        # keyboard of its own that goes when it ends; were it the only one,
        # the seat would lose its keyboard after every key, and Qt 6.4 then
        # takes its active window for gone until another one is activated.
        # One idle wtype, whose keys never come, stands for the keyboard.
        self.case.session._spawn("keyboard", as_user(["wtype", "-s", "600000"]), env=self.client_env())
        while self.shipped_config and not self.x_display:
            try:
                with open(display_file) as f:
                    self.x_display = f.read().strip() or None
            except FileNotFoundError:
                pass
            if time.monotonic() > deadline:
                raise AssertionError("sway named no X display:\n" + self.case.session.log("sway"))
            time.sleep(0.1)

    def client_env(self):
        """What a program of the user needs to reach this compositor."""
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": self.root,
               "XDG_RUNTIME_DIR": self.runtime, "WAYLAND_DISPLAY": self.socket,
               "XDG_SESSION_TYPE": "wayland", "LC_ALL": "C.UTF-8"}
        # A sanitizer build reports where the caller asks it to.
        env.update((key, value) for key, value in os.environ.items() if key.endswith("SAN_OPTIONS"))
        return env

    def _run(self, args, check=True, timeout=15):
        result = subprocess.run(args, env=self.client_env(), capture_output=True, text=True,
                                timeout=timeout)
        if check and result.returncode != 0:
            raise RuntimeError("%s failed (%d): %s" % (" ".join(args), result.returncode,
                                                       result.stderr.strip()))
        return result

    # -- what the compositor shows ---------------------------------------------

    def views(self):
        """Windows from the bottom of the stack to the top, as dicts with
        name, rect (content, on the output), focused and id."""
        tree = json.loads(self._run(["swaymsg", "-s", self.ipc, "-r", "-t", "get_tree"]).stdout)
        found = []

        def walk(node):
            if node.get("type") in ("con", "floating_con") and node.get("pid"):
                outer, inner = node["rect"], node["window_rect"]
                found.append({"id": node["id"], "name": node.get("name") or "",
                              "focused": node.get("focused", False),
                              "x_window": node.get("window"),  # XWayland's windows only
                              "rect": (outer["x"] + inner["x"], outer["y"] + inner["y"],
                                       inner["width"], inner["height"])})
            # Floating windows are listed in their stacking order, above the tiled ones.
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)

        walk(tree)
        return found

    def view(self, title):
        matches = [v for v in self.views() if v["name"] == title]
        return matches[-1] if matches else None

    def wait_view(self, title, timeout=15, exclude=()):
        deadline = time.monotonic() + timeout
        while True:
            matches = [v for v in self.views() if v["name"] == title and v["id"] not in exclude]
            if matches:
                return matches[-1]
            if time.monotonic() > deadline:
                raise AssertionError("no window titled %r appeared within %g s; windows: %s"
                                     % (title, timeout, self.describe()))
            time.sleep(0.05)

    def wait_gone(self, view_id, timeout=10):
        deadline = time.monotonic() + timeout
        while any(v["id"] == view_id for v in self.views()):
            if time.monotonic() > deadline:
                raise AssertionError("window %d still open after %g s" % (view_id, timeout))
            time.sleep(0.05)

    def wait(self, predicate, what, timeout=10):
        deadline = time.monotonic() + timeout
        while True:
            views = self.views()
            if predicate(views):
                return views
            if time.monotonic() > deadline:
                raise AssertionError("waited %g s for %s; windows: %s" % (timeout, what, self.describe(views)))
            time.sleep(0.05)

    def describe(self, views=None):
        return ["%s%s %r" % (v["name"], " (focused)" if v["focused"] else "", v["rect"])
                for v in (self.views() if views is None else views)]

    def window_events(self):
        """Starts recording sway's window events (new, focus, close, ...),
        in the order sway sends them: a WindowEvents."""
        return WindowEvents(self)

    def screenshot(self, label):
        time.sleep(0.5)
        self._shots += 1
        path = "%s/%s-%02d-%s.png" % (self.case.args.shots, self.case.name, self._shots, label)
        self._run(["grim", path], timeout=30)
        return path

    # -- what a person does ----------------------------------------------------

    def focus(self, view_id):
        """Activates a window the way a click on it does."""
        self._run(["swaymsg", "-s", self.ipc, "[con_id=%d] focus" % view_id])

    def keys(self, *args):
        # Each wtype run is a new virtual keyboard whose first key may be
        # lost: a lone Shift goes first, and the real keys only once a busy
        # program has had time to take the new keyboard's keymap.
        self._run(["wtype", "-k", "Shift_L", "-s", "250"] + [str(a) for a in args])
        time.sleep(0.1)

    def key(self, combination):
        """"alt+d", "ctrl+d", "Return": modifiers held around one key."""
        *modifiers, key = combination.split("+")
        args = []
        for m in modifiers:
            args += ["-M", m]
        args += ["-k", key]
        for m in reversed(modifiers):
            args += ["-m", m]
        self.keys(*args)

    def type(self, text):
        self.keys("-d", "20", text)


class WindowEvents:
    """sway's window events from the moment it is made, read by a thread
    from its control socket: what sway showed focused at each step, in its
    own order, whatever a poll of the tree would miss between two looks."""

    MAGIC = b"i3-ipc"
    SUBSCRIBE = 2

    def __init__(self, sway):
        import socket
        self.events = []
        self._lock = threading.Lock()
        self._sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self._sock.connect(sway.ipc)
        self._sock.settimeout(10)
        payload = b'["window"]'
        self._sock.sendall(self.MAGIC + struct.pack("<II", len(payload), self.SUBSCRIBE) + payload)
        kind, reply = self._receive()
        if kind != self.SUBSCRIBE or not json.loads(reply).get("success"):
            raise AssertionError("sway refused the window events: %r" % reply)
        self._sock.settimeout(None)
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()

    def _exactly(self, size):
        data = b""
        while len(data) < size:
            chunk = self._sock.recv(size - len(data))
            if not chunk:
                raise EOFError
            data += chunk
        return data

    def _receive(self):
        header = self._exactly(len(self.MAGIC) + 8)
        size, kind = struct.unpack_from("<II", header, len(self.MAGIC))
        return kind, self._exactly(size)

    def _read(self):
        try:
            while True:
                _, body = self._receive()
                with self._lock:
                    self.events.append(json.loads(body))
        except (OSError, EOFError, ValueError):
            pass

    def mark(self):
        """The number of events so far, for focused_when_closed's `since`."""
        with self._lock:
            return len(self.events)

    def focused_when_closed(self, title, since=0):
        """For the last window titled `title` closed from event number
        `since` on (a window shown anew is closed and new to sway): the
        title of the window sway showed focused as it closed, or None if
        none such closed."""
        with self._lock:
            events = list(self.events)
        focused, found = None, None
        for number, event in enumerate(events):
            container = event.get("container") or {}
            if event.get("change") == "focus":
                focused = container.get("name")
            elif event.get("change") == "close" and container.get("name") == title and number >= since:
                # The focus moves on from a closed window only after it is closed.
                found = title if container.get("focused") or focused == title else focused
        return found

    def close(self):
        self._sock.close()


class VirtualPointer:
    """A pointer for a compositor without input devices: a small client of
    sway's virtual-pointer protocol, speaking the Wayland wire format."""

    BUTTON_LEFT = 0x110

    def __init__(self, socket_path, screen_size):
        import socket
        self.size = screen_size
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(socket_path)
        self.sock.settimeout(10)
        self.next_id = 2
        self.buffer = b""
        registry = self._new_id()
        self._send(1, 1, self._uint(registry))  # wl_display.get_registry
        globals_ = {}
        for obj, opcode, body in self._roundtrip():
            if obj == registry and opcode == 0:  # wl_registry.global
                name = struct.unpack_from("<I", body)[0]
                interface, offset = self._string(body, 4)
                globals_[interface] = (name, struct.unpack_from("<I", body, offset)[0])
        interface = "zwlr_virtual_pointer_manager_v1"
        if interface not in globals_:
            raise AssertionError("the compositor offers no virtual pointer")
        manager = self._new_id()
        name, _ = globals_[interface]
        self._send(registry, 0, self._uint(name) + self._str(interface) + self._uint(1) + self._uint(manager))
        self.pointer = self._new_id()
        self._send(manager, 0, self._uint(0) + self._uint(self.pointer))  # any seat
        self._roundtrip()

    def click(self, x, y):
        """A left click at (x, y) of the output."""
        now = int(time.monotonic() * 1000) & 0xFFFFFFFF
        self._send(self.pointer, 1, struct.pack("<5I", now, x, y, self.size[0], self.size[1]))
        self._send(self.pointer, 4, b"")
        time.sleep(0.15)
        for state in (1, 0):
            self._send(self.pointer, 2, struct.pack("<3I", now + 200 + 100 * state,
                                                   self.BUTTON_LEFT, state))
            self._send(self.pointer, 4, b"")
            time.sleep(0.1)
        self._roundtrip()

    def close(self):
        self.sock.close()

    # -- wire format -----------------------------------------------------------

    def _new_id(self):
        self.next_id += 1
        return self.next_id - 1

    @staticmethod
    def _uint(value):
        return struct.pack("<I", value)

    @staticmethod
    def _str(text):
        data = text.encode() + b"\0"
        return struct.pack("<I", len(data)) + data + b"\0" * (-len(data) % 4)

    @staticmethod
    def _string(body, offset):
        length = struct.unpack_from("<I", body, offset)[0]
        text = body[offset + 4:offset + 4 + length - 1].decode()
        return text, offset + 4 + length + (-length % 4)

    def _send(self, obj, opcode, body):
        self.sock.sendall(struct.pack("<II", obj, ((8 + len(body)) << 16) | opcode) + body)

    def _roundtrip(self):
        """Events up to the answer of a wl_display.sync."""
        callback = self._new_id()
        self._send(1, 0, self._uint(callback))
        events = []
        while True:
            while len(self.buffer) < 8 or len(self.buffer) < (struct.unpack_from("<I", self.buffer, 4)[0] >> 16):
                data = self.sock.recv(65536)
                if not data:
                    raise AssertionError("the compositor closed the connection")
                self.buffer += data
            obj, word = struct.unpack_from("<II", self.buffer)
            size, opcode = word >> 16, word & 0xFFFF
            body, self.buffer = self.buffer[8:size], self.buffer[size:]
            if obj == 1 and opcode == 0:  # wl_display.error
                raise AssertionError("Wayland protocol error: %r" % body)
            if obj == callback:
                return events
            events.append((obj, opcode, body))


# -- cases ----------------------------------------------------------------------


@desktop_case(labels=("wayland",))
def case_wayland_prefers_x(case):
    # A Wayland session with XWayland: both displays are there, the user
    # named no platform.
    sway = Sway(case)
    sway.start()
    case.session.start()
    case.screen = Screen(case.session.env, case.args.shots, case.name)
    env = dict(case.session.env)
    env.update({"WAYLAND_DISPLAY": sway.socket, "XDG_SESSION_TYPE": "wayland"})
    env.pop("QT_QPA_PLATFORM", None)
    case.scheduler = case.session._spawn("scheduler", [case.args.program], env=env, cwd=case.work)
    try:
        main = case.screen.wait_window(TITLE, timeout=30)
    except AssertionError:
        raise AssertionError("the main window is not on the X display; on Wayland: %s" % sway.describe())
    check_equal(sway.views(), [], "windows on the Wayland display")
    case.screen.activate(main)
    case.screen.screenshot("on-x")

    # The user's choice stands: -platform names Wayland.
    case.session._spawn("scheduler-wayland", [case.args.program, "-platform", "wayland"], env=env, cwd=case.work)
    first = sway.wait_view(TITLE, timeout=30)
    check_equal(len(case.screen.windows(TITLE)), 1, "main windows on the X display")
    sway.screenshot("on-wayland")

    # An X display that cannot be reached: Wayland after all.
    unreachable = dict(env, DISPLAY=":%d" % (int(case.session.display[1:]) + 500))
    case.session._spawn("scheduler-no-x", [case.args.program], env=unreachable, cwd=case.work)
    sway.wait_view(TITLE, timeout=30, exclude=(first["id"],))
    check_equal(len(case.screen.windows(TITLE)), 1, "main windows on the X display")


# Points of the main window that hold no control, relative to its client area.
BARE_SPOTS = [(60, 300), (880, 60), (880, 300), (60, 40)]


def uncovered(rect, others, candidates):
    """The first candidate point (relative to rect) that no other rect covers,
    in output coordinates."""
    for cx, cy in candidates:
        x, y = rect[0] + cx, rect[1] + cy
        if not any(ox <= x < ox + ow and oy <= y < oy + oh for ox, oy, ow, oh in others):
            return x, y
    raise AssertionError("every point tried of %r is covered by %r" % (rect, others))


def wait_height(sway, height, what, timeout=10, settle=0.3):
    """Waits until the main window's own area is `height` px high and stays so."""
    deadline = time.monotonic() + timeout
    last, since = None, time.monotonic()
    while True:
        now = sway.view(TITLE)["rect"][3]
        if now != last:
            last, since = now, time.monotonic()
        elif now == height and time.monotonic() - since >= settle:
            return
        if time.monotonic() > deadline:
            raise AssertionError("the main window is %d px high in %s, not %d" % (now, what, height))
        time.sleep(0.02)


def press_until(press, combination, done, timeout=10):
    """Presses a key with press(combination) whose effect is the same however
    often it comes, and once more if done(seconds) finds nothing happened:
    each wtype run is a new virtual keyboard, whose keys a busy compositor
    may lose."""
    try:
        press(combination)
        return done(timeout / 2)
    except AssertionError:
        press(combination)
        return done(timeout)


def on_top(views, title, above=None):
    """Whether the topmost window is titled `title` and has the focus, with
    a window titled `above` under it."""
    if not views or views[-1]["name"] != title or not views[-1]["focused"]:
        return False
    return above is None or any(v["name"] == above for v in views[:-1])


@desktop_case(labels=("wayland",))
def case_wayland_native(case):
    sway = Sway(case)
    sway.start()
    # The user starts a program that records how it was started.
    programs = os.path.join(sway.root, "test programs")
    os.makedirs(programs)
    marker = os.path.join(sway.root, "started.txt")
    recorder = os.path.join(programs, "record start.sh")
    with open(recorder, "w") as script:
        script.write("#!/bin/sh\nprintf '%%s\\n' \"$0\" >> '%s'\n" % marker)
    os.chmod(recorder, 0o755)

    env = sway.client_env()
    env["QT_QPA_PLATFORM"] = "wayland"
    folder = start_as_user(case, sway, env)
    main = sway.wait_view(TITLE, timeout=30)
    main = sway.wait(lambda vs: any(v["name"] == TITLE and v["focused"] for v in vs),
                     "the main window to take the focus")
    main = sway.view(TITLE)
    start = main["rect"]
    sway.screenshot("start")

    # The window grows for the message rows and comes back to exactly the
    # height it opened with, however often the action changes.
    opened = start[3]
    def layout(key, height, what):
        press_until(sway.key, key, lambda seconds: wait_height(sway, height, what, timeout=seconds))

    for _ in range(2):
        layout("alt+d", opened + px(700), "the message layout")
        layout("alt+t", opened, "the program layout")

    # The message action, counted down.
    title = "Tea & Biscuits"
    layout("alt+d", opened + px(700), "the message layout")
    sway.key("alt+e")
    sway.type(title)
    sway.key("alt+a")
    sway.type("Read on Wayland")
    sway.key("alt+s")
    sway.type("02")
    sway.screenshot("message-typed")
    began = time.monotonic()
    sway.key("alt+o")
    box = sway.wait_view(title, timeout=12)
    elapsed = time.monotonic() - began
    check(2.5 <= elapsed <= 8, "the message came %.2f s after OK (00:00:02 runs three ticks)" % elapsed)
    sway.wait(lambda vs: any(v["id"] == box["id"] and v["focused"] for v in vs), "the message box to take the focus")
    sway.screenshot("message")
    sway.key("Return")
    sway.wait_gone(box["id"])
    sway.wait(lambda vs: any(v["id"] == main["id"] and v["focused"] for v in vs), "the focus back on the main window")

    # The program action, through the batch file.
    layout("alt+t", opened, "the program layout")
    sway.key("alt+p")
    sway.type(recorder)
    sway.key("alt+s")
    sway.type("02")
    sway.screenshot("program-typed")
    sway.key("alt+o")
    seen = watch_batch_file(os.path.join(folder, "AppFile.bat"), timeout=20)
    check_equal([c for _, c in seen][-2:], [b'"' + recorder.encode() + b'"' + CRLF, CRLF],
                "AppFile.bat: the launch line, then an empty line")
    deadline = time.monotonic() + 5
    while not read_lines(marker) and time.monotonic() < deadline:
        time.sleep(0.05)
    check_equal(read_lines(marker), [recorder], "the test program was started once, by its exact path")

    # Ctrl+D; a click on the main window brings the About window back in
    # front. A window shown anew is a new window to the compositor: the
    # windows are told apart by their titles and their order.
    press_until(sway.key, "ctrl+d", lambda seconds: sway.wait(lambda vs: on_top(vs, "About"),
                                                          "the About window in front, active", seconds))
    pointer = VirtualPointer(sway.socket, (1600, 1000))
    try:
        time.sleep(0.5)
        spot = uncovered(sway.view(TITLE)["rect"], [sway.view("About")["rect"]], BARE_SPOTS)
        pointer.click(*spot)
        views = sway.wait(lambda vs: on_top(vs, "About", above=TITLE),
                          "the About window in front, active, after a click on the main window")
        about = views[-1]
        sway.screenshot("about-in-front")

        # "->" opens the author card, which then comes back in front.
        ax, ay = about["rect"][:2]
        pointer.click(ax + px(8655) + 5, ay + px(105) + 7)
        sway.wait_view("About", exclude=(about["id"],))
        pointer.click(*spot)
        views = sway.wait(lambda vs: on_top(vs, "About", above=TITLE) and vs[-1]["id"] != about["id"]
                          and any(v["id"] == about["id"] for v in vs),
                          "the author card in front, active, after a click on the main window")
        sway.screenshot("card-in-front")
    finally:
        pointer.close()
    check_equal(case.scheduler.poll(), None, "the program is still running")
