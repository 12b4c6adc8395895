"""A private desktop for one test: Xvfb on a free display, a window manager
(openbox unless the case names another), a session bus with the accessibility bus behind it, and the programs under test.

Every process started here is ended by its PID in close(), together with
whatever it started in turn (the bus activates the accessibility daemons,
the scheduler starts the batch runner), also when the test fails or runs out
of time.
"""

import ctypes
import os
import select
import shutil
import signal
import stat
import subprocess
import tempfile
import time

SCREEN = (1600, 1000)
# Where every X server on the machine makes its socket.
X11_SOCKET_FOLDER = "/tmp/.X11-unix"

# The X window managers a case can run under, by the name the driver takes
# (--window-manager), with the programs they need.
WINDOW_MANAGERS = {
    "openbox": ["openbox", "--sm-disable"],
    "mutter": ["mutter", "--x11", "--replace", "--sm-disable"],
    "kwin": ["kwin_x11", "--replace"],
    "xfwm4": ["xfwm4", "--replace", "--compositor=off", "--sm-client-disable"],
}

_PR_SET_PDEATHSIG = 1
_PR_SET_CHILD_SUBREAPER = 36


def _adopt_orphans():
    # Whatever our programs start and leave behind comes back to us, to be
    # ended and reaped here rather than left to init.
    try:
        ctypes.CDLL(None, use_errno=True).prctl(_PR_SET_CHILD_SUBREAPER, 1)
    except OSError:
        pass


def _die_with_driver():
    # Safety net for a driver killed without a chance to clean up.
    try:
        ctypes.CDLL(None, use_errno=True).prctl(_PR_SET_PDEATHSIG, signal.SIGTERM)
    except OSError:
        pass


def _read_line_from(fd, timeout, what):
    deadline = time.monotonic() + timeout
    data = b""
    while b"\n" not in data:
        left = deadline - time.monotonic()
        if left <= 0:
            raise RuntimeError("no answer from " + what)
        ready, _, _ = select.select([fd], [], [], left)
        if not ready:
            continue
        chunk = os.read(fd, 4096)
        if not chunk:
            raise RuntimeError(what + " closed its pipe without an answer")
        data += chunk
    return data.split(b"\n", 1)[0].decode().strip()


def _stat_fields(pid):
    """The fields of /proc/<pid>/stat after the command's name, or None for a
    process that is gone: one that ends while it is read leaves the file
    empty rather than missing."""
    try:
        with open("/proc/%s/stat" % pid, "rb") as stat:
            text = stat.read()
    except OSError:
        return None
    return text.rsplit(b")", 1)[1].split() if b")" in text else None


def _children_by_parent():
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        fields = _stat_fields(entry)
        if fields:
            children.setdefault(int(fields[1]), []).append(int(entry))
    return children


def _descendants(pid, children):
    found = []
    stack = list(children.get(pid, []))
    while stack:
        child = stack.pop()
        found.append(child)
        stack.extend(children.get(child, []))
    return found


def _is_alive(pid):
    fields = _stat_fields(pid)
    return bool(fields) and fields[0] != b"Z"


def _socket_folder_problem():
    """What keeps this user from making an X socket, or "" when nothing does."""
    try:
        info = os.lstat(X11_SOCKET_FOLDER)
    except FileNotFoundError:
        return ""  # Xvfb creates it when it may
    except OSError as error:
        return " but cannot be looked at: %s" % error.strerror
    if not stat.S_ISDIR(info.st_mode):
        return " but is not a folder"
    if os.geteuid() != 0 and not os.access(X11_SOCKET_FOLDER, os.W_OK | os.X_OK):
        return " but cannot be written by this user (mode %o, owner uid %d)" % (
            stat.S_IMODE(info.st_mode), info.st_uid)
    return ""


class Session:
    def __init__(self, work_dir, accessibility=True, window_manager="openbox"):
        self.work_dir = work_dir
        self.accessibility = accessibility
        self.window_manager = window_manager
        self.display = None
        self.env = None
        self.openbox_config = None  # openbox's own rc.xml unless a case sets one
        self._started = []      # Popen objects, in start order
        self._log_files = []

    # -- start -------------------------------------------------------------

    def _spawn(self, name, args, env=None, pass_fds=(), cwd=None, output=None):
        if output is None:
            output = open(os.path.join(self.work_dir, name + ".log"), "wb")
            self._log_files.append(output)
        process = subprocess.Popen(args, env=env if env is not None else self.env, cwd=cwd,
                                   stdin=subprocess.DEVNULL, stdout=output, stderr=subprocess.STDOUT,
                                   pass_fds=pass_fds, preexec_fn=_die_with_driver)
        self._started.append(process)
        return process

    def start(self):
        _adopt_orphans()
        runtime = os.path.join(self.work_dir, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("QT_", "DBUS_", "AT_SPI", "XDG_", "WAYLAND"))
               and key not in ("DISPLAY", "XAUTHORITY", "SESSION_MANAGER", "LANGUAGE")}
        env["XDG_RUNTIME_DIR"] = runtime
        # English, whatever the caller's language: a case that wants another
        # one sets LANGUAGE for the program.
        env["LC_ALL"] = "C.UTF-8"

        read_end, write_end = os.pipe()
        try:
            self._spawn("xvfb", ["Xvfb", "-displayfd", str(write_end),
                                 "-screen", "0", "%dx%dx24" % SCREEN, "-dpi", "96",
                                 "-nolisten", "tcp", "-noreset"],
                        env=env, pass_fds=(write_end,))
            os.close(write_end)
            write_end = None
            try:
                self.display = ":" + _read_line_from(read_end, 20, "Xvfb")
            except RuntimeError as error:
                raise RuntimeError(self._xvfb_failure(error)) from None
        finally:
            os.close(read_end)
            if write_end is not None:
                os.close(write_end)
        env["DISPLAY"] = self.display

        if self.accessibility:
            read_end, write_end = os.pipe()
            try:
                self._spawn("dbus", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                     "--print-address=%d" % write_end],
                            env=env, pass_fds=(write_end,))
                os.close(write_end)
                write_end = None
                env["DBUS_SESSION_BUS_ADDRESS"] = _read_line_from(read_end, 20, "dbus-daemon")
            finally:
                os.close(read_end)
                if write_end is not None:
                    os.close(write_end)
        self.env = env

        command = list(WINDOW_MANAGERS[self.window_manager])
        if self.window_manager == "openbox" and self.openbox_config:
            command += ["--config-file", self.openbox_config]
        self._spawn("wm", command)
        deadline = time.monotonic() + 40
        while not self._window_manager_ready():
            if time.monotonic() > deadline:
                raise RuntimeError("%s did not take over the display:\n%s"
                                   % (self.window_manager, self.log("wm")))
            time.sleep(0.1)

    def _xvfb_failure(self, error):
        # Xvfb says why on its own output, which otherwise goes unseen.
        xvfb = self._started[-1]
        try:
            xvfb.wait(2)
        except subprocess.TimeoutExpired:
            pass
        said = [line for line in self.log("xvfb").splitlines() if line.strip()]
        text = "Xvfb could not start (%s)" % error
        if xvfb.poll() is not None:
            text += ", exit status %s" % xvfb.poll()
        if said:
            text += "; it said:\n    " + "\n    ".join(said[-8:])
        folder = _socket_folder_problem()
        if folder or any(X11_SOCKET_FOLDER in line for line in said):
            text += ("\n%s holds the X servers' sockets%s. Every user needs to be able to make one "
                     "there: it must be a folder owned by root with mode 1777 (as root: "
                     "mkdir -p %s && chown root:root %s && chmod 1777 %s)."
                     % (X11_SOCKET_FOLDER, folder, X11_SOCKET_FOLDER, X11_SOCKET_FOLDER, X11_SOCKET_FOLDER))
        return text

    def _window_manager_ready(self):
        # Ready once its check window names it: the heavier managers set the
        # root's pointer to that window before they manage anything.
        result = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                                capture_output=True, text=True, timeout=10)
        if result.returncode != 0 or "window id" not in result.stdout:
            return False
        check = result.stdout.split("#")[-1].strip().split(",")[0]
        result = subprocess.run(["xprop", "-id", check, "_NET_WM_NAME"], env=self.env,
                                capture_output=True, text=True, timeout=10)
        return result.returncode == 0 and "=" in result.stdout

    def launch(self, name, args, cwd=None, extra_env=None, output=None):
        """Starts a program on this desktop and returns its Popen. Its output
        goes to the log `name`, or to `output` (a file or pipe) when given."""
        env = dict(self.env)
        env["QT_QPA_PLATFORM"] = "xcb"
        if self.accessibility:
            env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        env.update(extra_env or {})
        return self._spawn(name, args, env=env, cwd=cwd, output=output)

    def run_background(self, name, args, env=None):
        """Starts a helper process, ended with everything else in close()."""
        return self._spawn(name, args, env=env)

    # -- end ---------------------------------------------------------------

    def close(self):
        # Orphans adopted from our programs count as theirs.
        roots = [process.pid for process in reversed(self._started)] + [os.getpid()]
        known = []
        # Children can still appear while we end their parents (the bus
        # activating a service), so look again until nothing new turns up.
        for _ in range(3):
            children = _children_by_parent()
            fresh = []
            for pid in roots + known:
                for child in _descendants(pid, children):
                    if child not in known and child not in fresh:
                        fresh.append(child)
            known.extend(fresh)
            targets = [pid for pid in list(reversed(known)) + roots if pid != os.getpid() and _is_alive(pid)]
            if not targets:
                break
            for pid in targets:
                try:
                    os.kill(pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
            deadline = time.monotonic() + 3
            for process in self._started:
                try:
                    process.wait(max(0.05, deadline - time.monotonic()))
                except subprocess.TimeoutExpired:
                    pass
            while any(_is_alive(pid) for pid in targets) and time.monotonic() < deadline:
                time.sleep(0.05)
            for pid in targets:
                if _is_alive(pid):
                    try:
                        os.kill(pid, signal.SIGKILL)
                    except ProcessLookupError:
                        pass
        for process in self._started:
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                pass
        while True:
            try:
                pid, _ = os.waitpid(-1, os.WNOHANG)
            except ChildProcessError:
                break
            if pid == 0:
                break
        for log in self._log_files:
            log.close()
        self._started.clear()

    def log(self, name):
        try:
            with open(os.path.join(self.work_dir, name + ".log"), "rb") as log:
                return log.read().decode(errors="replace")
        except OSError:
            return ""


def make_work_dir(prefix):
    # A blank in the name on purpose: every path the program is handed has one.
    return tempfile.mkdtemp(prefix=prefix + " work ")


def remove_work_dir(path):
    shutil.rmtree(path, ignore_errors=True)
