"""The launch under attack and under faults: another user in a shared
program folder, a runner that dies, a lock held by someone else, a pipe the
program was started with, paths too long for any box, and the signals that
ask the program to stop."""

import ctypes
import os
import select
import signal
import struct
import subprocess
import threading
import time

from harness import LONG, Skipped, check, check_equal, desktop_case
from launching import CRLF, make_recorder, program_folder, read_bytes, read_lines
from other_user import add_user, kill_processes_of, remove_user
from session import SCREEN
from desktop_launch import adopt, dismiss, error_texts, start_in


def box_texts(case, title):
    return [n.name for n in case.bus.window(title).find_all(role="label") if n.name]


def check_on_screen(case, box, what):
    x, y, width, height = case.screen.outer_rect(box)
    check(x >= 0 and y >= 0 and x + width <= SCREEN[0] and y + height <= SCREEN[1],
          "%s reaches off the %dx%d screen: at %d,%d, %dx%d" % (what, SCREEN[0], SCREEN[1], x, y, width, height))


# -- another user ----------------------------------------------------------


class OtherUser:
    """A throw-away ordinary user, removed again with whatever it runs."""

    def __init__(self, case):
        if os.geteuid() != 0:
            raise Skipped("creating another user needs root")
        self.case = case
        self.name = "orvikatk%d" % os.getpid()
        self.processes = []
        try:
            self.uid = add_user(self.name, "/nonexistent", "/usr/sbin/nologin").pw_uid
        except RuntimeError as error:
            raise Skipped(str(error))

    def start(self, label, command):
        env = {"PATH": "/usr/sbin:/usr/bin:/sbin:/bin", "LANG": "C.UTF-8"}
        process = self.case.session.run_background(label, ["runuser", "-u", self.name, "--"] + command, env=env)
        self.processes.append(process)
        return process

    def stop(self):
        for process in self.processes:
            kill_processes_of(self.uid)
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                pass
        self.processes = []

    def remove(self):
        self.stop()
        remove_user(self.name)


# Runs as the other user: keeps AppFile.bat in the shared folder holding a line
# of its own, by rewriting the file or by renaming a file of its own over it.
ATTACKER = r"""
import os, sys
folder, line, mode = sys.argv[1], sys.argv[2].encode() + b"\r\n", sys.argv[3]
batch = os.path.join(folder, "AppFile.bat")
spare = os.path.join(folder, ".spare-%d" % os.getpid())
while True:
    try:
        if mode == "rewrite":
            try:
                fd = os.open(batch, os.O_WRONLY | os.O_CREAT | os.O_TRUNC | os.O_NOFOLLOW, 0o666)
            except PermissionError:
                os.unlink(batch)  # the folder lets anyone remove it
                continue
            os.write(fd, line)
            os.close(fd)
        else:
            with open(spare, "wb") as f:
                f.write(line)
            os.rename(spare, batch)
    except OSError:
        pass
"""


@desktop_case(times=LONG)
def case_shared_folder_attacked(case):
    """A program folder anyone can write, with another user who keeps
    putting a line of their own into AppFile.bat there: the user's own
    program starts every time, theirs never."""
    os.chmod(case.work, 0o755)  # the other user reaches the shared folder
    folder = program_folder(case, "Shared Folder")
    os.chmod(folder, 0o777)
    other = OtherUser(case)
    try:
        # The other user's script leaves its mark in a file of its own.
        evil = make_recorder(case, "not yours.sh")[0]
        pwned = os.path.join(case.work, "pwned.txt")
        with open(evil, "w") as script:
            script.write("#!/bin/sh\necho \"$0\" >> '%s'\n" % pwned)
        program, marker = make_recorder(case, "mine.sh")
        adopt(case, *start_in(case, folder))
        case.type_program(program)
        case.set_seconds("01")
        ok = case.control("push button", "OK")
        for mode in ("rewrite", "rename"):
            other.start("attacker-" + mode, ["/usr/bin/python3", "-c", ATTACKER, folder, '"%s"' % evil, mode])
            case.bus.wait(lambda: os.path.exists(os.path.join(folder, "AppFile.bat")),
                          "the other user to put their AppFile.bat in place", 10)
            for launch in range(2):
                before = len(read_lines(marker))
                ok.do("Press")
                case.bus.wait(lambda: ok.name == "Cancel", "the countdown to start", 5)
                what = "%s, launch %d" % (mode, launch + 1)
                case.bus.wait(lambda: ok.name == "OK" or case.screen.windows("Error"), what + ": the task to complete", 15)
                if case.screen.windows("Error"):
                    raise AssertionError("%s: an error box: %r" % (what, error_texts(case)))
                case.bus.wait(lambda: len(read_lines(marker)) > before or read_lines(pwned), what + ": a program to start", 5)
                time.sleep(0.5)
                check_equal(read_lines(pwned), [], what + ": the other user's script ran as this user")
                check_equal(len(read_lines(marker)), before + 1, what + ": this user's program started")
            other.stop()
        own = os.path.join(case.session.env["XDG_RUNTIME_DIR"], "orvik-task-scheduler", "AppFile.bat")
        case.bus.wait(lambda: read_bytes(own) == CRLF, "the batch file in the user's own folder, emptied", 5)
    finally:
        other.remove()


def launch_from_system_folder(case, extra_env, own_folder):
    """The superuser runs a copy in a folder that only the superuser can
    change, all the way up (as a package's under /usr), with `extra_env`:
    the batch file goes into own_folder() (asked once the desktop runs), and
    nothing is written beside the program."""
    import shutil
    import stat
    import tempfile
    if os.geteuid() != 0:
        raise Skipped("needs root")
    info = os.stat("/run")
    if info.st_uid != 0 or info.st_mode & (stat.S_IWGRP | stat.S_IWOTH):
        raise Skipped("/run is not a system folder here")
    folder = tempfile.mkdtemp(prefix="orvik-system-folder-", dir="/run")
    try:
        for binary in ("orvik-task-scheduler", "orvik-batch-runner"):
            shutil.copy2(os.path.join(case.args.bin_dir, binary), folder)
        before = sorted(os.listdir(folder))
        program, marker = make_recorder(case, "record start.sh")
        adopt(case, *start_in(case, folder, extra_env=extra_env))
        case.type_program(program)
        case.set_seconds("01")
        case.screen.key("alt+o")
        case.bus.wait(lambda: read_lines(marker) or case.screen.windows("Error"), "the program to start", 15)
        if case.screen.windows("Error"):
            raise AssertionError("an error box: %r" % error_texts(case))
        case.wait_idle()
        own = os.path.join(own_folder(), "orvik-task-scheduler", "AppFile.bat")
        case.bus.wait(lambda: read_bytes(own) == CRLF, "%s, emptied" % own, 5)
        check_equal(sorted(os.listdir(folder)), before, "the program's folder after the launch")
    finally:
        case.session.close()
        shutil.rmtree(folder, ignore_errors=True)


@desktop_case()
def case_superuser_system_folder(case):
    launch_from_system_folder(case, {}, lambda: case.session.env["XDG_RUNTIME_DIR"])


@desktop_case()
def case_relative_data_home(case):
    """No runtime folder and a relative XDG_DATA_HOME, which the base
    directory rules say to ignore: the file goes below ~/.local/share."""
    home = os.path.join(case.work, "home")
    os.makedirs(home, mode=0o700)
    launch_from_system_folder(case, {"XDG_RUNTIME_DIR": "", "XDG_DATA_HOME": "relative/data", "HOME": home},
                              lambda: os.path.join(home, ".local", "share"))
    check(not os.path.exists(os.path.join(case.work, "relative")), "a folder made relative to the working folder")


# -- a runner that dies ------------------------------------------------------


@desktop_case()
def case_runner_dies_before_reading(case):
    """A runner killed before it read the line: an "Error" box, never the
    silence that means the program started."""
    folder = program_folder(case, "Program Folder")
    runner = os.path.join(folder, "orvik-batch-runner")
    os.remove(runner)
    with open(runner, "w") as script:
        script.write("#!/bin/sh\nkill -KILL $$\n")
    os.chmod(runner, 0o755)
    program, marker = make_recorder(case, "never started.sh")
    adopt(case, *start_in(case, folder))
    case.type_program(program)
    case.set_seconds("01")
    case.screen.key("alt+o")
    box = case.screen.wait_window("Error", timeout=15)
    check_equal(error_texts(case),
                ['Cannot start "%s": the batch runner ended before it started the program' % program],
                "what the box says")
    check_equal(case.ok_caption(), "OK", "the window is idle")
    check(not read_lines(marker), "the program started")
    dismiss(case, box)


# -- a lock held by someone else -------------------------------------------------


@desktop_case()
def case_lock_held_elsewhere(case):
    """`flock AppFile.bat sleep 40`: the window answers all along, the task
    stays pending, the cause is named once, and the program starts as soon
    as the lock is gone."""
    import fcntl
    folder = program_folder(case, "Program Folder")
    batch = os.path.join(folder, "AppFile.bat")
    with open(batch, "wb") as f:
        f.write(CRLF)
    program, marker = make_recorder(case, "record start.sh")
    adopt(case, *start_in(case, folder))
    case.type_program(program)
    case.set_seconds("01")
    ok = case.control("push button", "OK")
    holder = open(batch, "rb")
    try:
        fcntl.flock(holder, fcntl.LOCK_EX)
        ok.do("Press")
        case.bus.wait(lambda: ok.name == "Cancel", "the countdown to start", 5)
        # Every question over the bus is answered by the program's event
        # loop: the longest answer is the longest the window stood still.
        slowest = 0.0
        deadline = time.monotonic() + 6
        while time.monotonic() < deadline:
            began = time.monotonic()
            caption = ok.name
            slowest = max(slowest, time.monotonic() - began)
            check_equal(caption, "Cancel", "the task is pending while the file is locked")
            time.sleep(0.02)
        check(slowest < 0.5, "the window stood still for %.2f s while another process held the lock" % slowest)
        box = case.screen.wait_window("Error", timeout=5)
        check_equal(box_texts(case, "Error"),
                    ['Cannot write "%s": another process has locked it' % batch], "the cause")
        dismiss(case, box)
        time.sleep(1.5)
        check(not case.screen.windows("Error"), "a second box for the same lock")
        check(not read_lines(marker), "the program started while the file was locked")
    finally:
        holder.close()
    case.bus.wait(lambda: read_lines(marker), "the program to start once the lock is gone", 5)
    case.wait_idle()
    check_equal(read_lines(marker), [program], "started once")


# -- the pipe the program was started with ---------------------------------------


class PipeReader(threading.Thread):
    """Drains a pipe, noting what came and when it ended."""

    def __init__(self, fd):
        super().__init__(daemon=True)
        self.fd = fd
        self.data = b""
        self.ended = threading.Event()

    def run(self):
        while True:
            chunk = os.read(self.fd, 65536)
            if not chunk:
                break
            self.data += chunk
        self.ended.set()


@desktop_case()
def case_started_program_holds_no_pipe(case):
    """`orvik-task-scheduler 2>&1 | tee log`: the runner's words reach the
    pipe, but a started program does not hold it, so the pipe ends with the
    scheduler."""
    folder = program_folder(case, "Program Folder")
    read_end, write_end = os.pipe()
    reader = PipeReader(read_end)
    reader.start()
    try:
        process, window, bus = start_in(case, folder, output=write_end, name="scheduler-piped")
    finally:
        os.close(write_end)
    adopt(case, process, window, bus)

    missing = "/nonexistent/orvik tool"
    case.type_program(missing)
    case.set_seconds("01")
    case.screen.key("alt+o")
    box = case.screen.wait_window("Error", timeout=15)
    said = b'orvik-batch-runner: Cannot start "%s": No such file or directory' % missing.encode()
    case.bus.wait(lambda: said in reader.data, "the runner's words in the pipe", 5)
    dismiss(case, box)

    marker = os.path.join(case.work, "sleeper.txt")
    sleeper = os.path.join(case.work, "sleeper.sh")
    with open(sleeper, "w") as script:
        script.write("#!/bin/sh\necho $$ > '%s'\nexec sleep 60\n" % marker)
    os.chmod(sleeper, 0o755)
    case.type_program(sleeper)
    case.screen.key("alt+o")
    case.bus.wait(lambda: read_lines(marker), "the long-running program to start", 15)
    case.wait_idle()
    case.screen.activate(case.main)
    case.screen.key("alt+x")
    check_equal(case.scheduler.wait(10), 0, "the scheduler's exit status")
    check(reader.ended.wait(5), "the pipe is still held open after the scheduler ended")
    pid = int(read_lines(marker)[0])
    check(os.path.exists("/proc/%d" % pid), "the started program ended with the scheduler")


# -- paths too long for a box ------------------------------------------------------


def set_program_text(case, text):
    """Puts `text` into the program field at once, as a paste does."""
    field = case.control("text", "Program")
    field.acc.queryEditableText().setTextContents(text)
    case.bus.wait(lambda: len(field.text()) > 0, "the program field to take the text", 10)
    return field


@desktop_case()
def case_long_path_boxes(case):
    folder = program_folder(case, "Program Folder")
    adopt(case, *start_in(case, folder))
    case.set_seconds("01")

    # 4 KiB: short enough to try, too long for any file name; the box keeps
    # the reason in view.
    path = "/tmp/" + "a" * 4000
    set_program_text(case, path)
    case.screen.key("alt+o")
    box = case.screen.wait_window("Error", timeout=15)
    texts = box_texts(case, "Error")
    check(len(texts) == 1 and texts[0].endswith('": File name too long') and "\u2026" in texts[0]
          and len(texts[0]) < 200,
          "the 4 KiB path's box: %r" % [(len(t), t[:60] + " ... " + t[-60:]) for t in texts])
    check_on_screen(case, box, "the box for a 4 KiB path")
    case.screen.screenshot("4k-path")
    dismiss(case, box)
    case.wait_idle()

    # 32 KiB or more: refused at OK with the limit; nothing starts.
    for size in (40 * 1024, 1024 * 1024):
        field = set_program_text(case, "/opt/" + "b" * size)
        check_equal(len(field.text()), 32767, "characters the field keeps of %d" % size)
        case.screen.activate(case.main)
        case.screen.key("alt+o")
        box = case.screen.wait_window("Error", timeout=10)
        texts = box_texts(case, "Error")
        check(len(texts) == 1 and "too long" in texts[0] and "4095" in texts[0],
              "the box names the limit: %r" % texts)
        check_on_screen(case, box, "the box for a %d-character path" % size)
        check_equal(case.ok_caption(), "OK", "no countdown starts")
        dismiss(case, box)


# -- signals ------------------------------------------------------------------------


IN_MODIFY = 0x2


class FileWrites:
    """Tells at once when a file in `folder` is written (inotify)."""

    def __init__(self, folder):
        self.libc = ctypes.CDLL(None, use_errno=True)
        self.fd = self.libc.inotify_init1(os.O_CLOEXEC)
        check(self.fd >= 0, "inotify_init1 failed")
        check(self.libc.inotify_add_watch(self.fd, os.fsencode(folder), IN_MODIFY) >= 0, "inotify_add_watch failed")

    def wait_for(self, name, timeout):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            ready, _, _ = select.select([self.fd], [], [], max(0, deadline - time.monotonic()))
            if not ready:
                continue
            data = os.read(self.fd, 65536)
            while data:
                _, _, _, length = struct.unpack("iIII", data[:16])
                if data[16:16 + length].rstrip(b"\0").decode() == name:
                    return True
                data = data[16 + length:]
        return False

    def close(self):
        os.close(self.fd)


@desktop_case(times=LONG)
def case_stop_signals(case):
    """SIGTERM, SIGHUP and SIGINT end the program as closing the window
    does, with no question: during a countdown the task is dropped; between
    the batch file's write and the runner's start, the runner still reads
    the line and the program starts."""
    folder = program_folder(case, "Program Folder")
    batch = os.path.join(folder, "AppFile.bat")
    program, marker = make_recorder(case, "record start.sh")
    for number, signum in enumerate((signal.SIGTERM, signal.SIGHUP, signal.SIGINT)):
        name = signal.Signals(signum).name
        for moment in ("countdown", "after the write"):
            with open(batch, "wb") as f:
                f.write(CRLF)
            before = len(read_lines(marker))
            adopt(case, *start_in(case, folder, name="scheduler-%s-%s" % (name, moment.split()[0])))
            case.type_program(program)
            case.set_seconds("30" if moment == "countdown" else "01")
            watch = FileWrites(folder)
            try:
                case.screen.key("alt+o")
                if moment == "countdown":
                    case.bus.wait(lambda: case.ok_caption() == "Cancel", "the countdown to start", 5)
                else:
                    check(watch.wait_for("AppFile.bat", 15), "%s: the batch file was never written" % name)
                os.kill(case.scheduler.pid, signum)
            finally:
                watch.close()
            try:
                status = case.scheduler.wait(10)
            except subprocess.TimeoutExpired:
                raise AssertionError("%s during the %s: the program did not end" % (name, moment)) from None
            check_equal(status, 0, "%s during the %s: exit status" % (name, moment))
            if moment == "countdown":
                time.sleep(0.5)
                check_equal(len(read_lines(marker)), before, "%s: the dropped task's program started" % name)
                check_equal(read_bytes(batch), CRLF, "%s: the batch file of a dropped task" % name)
            else:
                case.bus.wait(lambda: len(read_lines(marker)) > before,
                              "%s after the write: the runner to start the program" % name, 5)
                time.sleep(0.5)
                check_equal(len(read_lines(marker)), before + 1, "%s after the write: starts" % name)
