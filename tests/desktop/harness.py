"""The desktop tier's driver: each case gets its own Xvfb with a window
manager and session bus, runs the real program and ends every process it
started. Cases live in the topic modules desktop_*.py beside this one; each
declares itself with @desktop_case, which also says how CTest runs it.

    cases.py --program BIN --bin-dir DIR --shots DIR [--window-manager WM] CASE...
    cases.py --list-cmake

The cases of window-manager behaviour run under openbox, mutter, KWin or
xfwm4 as --window-manager says; screenshots then carry its name.
"""

import argparse
import glob
import importlib
import importlib.util
import os
import shutil
import signal
import subprocess
import sys
import time
import traceback

from accessibility import AccessibilityBus
from screen import Screen
from session import WINDOW_MANAGERS, Session, make_work_dir, remove_work_dir

HERE = os.path.dirname(os.path.abspath(__file__))

TITLE = "Orvik Task Scheduler"
TWIPS_PER_PX = 15
REMAINING = "Time Remaining for Task "


def px(twips):
    return int(round(twips / TWIPS_PER_PX))


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def check_equal(actual, expected, what):
    if actual != expected:
        raise AssertionError("%s: expected %r, got %r" % (what, expected, actual))


def wait_equal(read, expected, what, timeout=10):
    """Polls read() until it returns `expected`; fails like check_equal with
    the last value read once `timeout` seconds have passed."""
    deadline = time.monotonic() + timeout
    while True:
        actual = read()
        if actual == expected or time.monotonic() > deadline:
            check_equal(actual, expected, what)
            return actual
        time.sleep(0.05)


class Case:
    """One case's desktop, program and helpers."""

    def __init__(self, name, args):
        self.name = name
        self.args = args
        self.work = make_work_dir("orvik " + name)
        self.window_manager = args.window_manager
        self.session = Session(self.work, window_manager=args.window_manager)
        self.screen = None
        self.scheduler = None
        self.bus = None
        self.main = None

    def start(self, program=None, extra_env=None):
        self.session.start()
        self.screen = Screen(self.session.env, self.args.shots, self.name)
        self.scheduler = self.session.launch("scheduler", [program or self.args.program], cwd=self.work,
                                             extra_env=extra_env)
        self.main = self.screen.wait_window(TITLE, timeout=30)
        self.bus = AccessibilityBus(self.session.env, self.scheduler.pid)
        self.screen.activate(self.main)
        return self.main

    # -- what the main window shows, read through the accessibility bus ----

    def main_frame(self):
        return self.bus.window(TITLE, role="frame")

    def control(self, role, name):
        return self.main_frame().find(role=role, name=name)

    def ok_caption(self):
        # CmdOK is the button that is either "OK" or "Cancel".
        buttons = [b for b in self.main_frame().find_all(role="push button")
                   if b.name in ("OK", "Cancel")]
        check_equal(len(buttons), 1, "buttons captioned OK or Cancel")
        return buttons[0].name

    def remaining_line(self):
        lines = [n for n in self.main_frame().walk()
                 if n.role in ("label", "status bar") and n.name.startswith(REMAINING)]
        return lines[0] if lines else None

    def wait_idle(self, timeout=10):
        self.bus.wait(lambda: self.ok_caption() == "OK", "the OK button to come back", timeout)

    def wait_text(self, field, expected, what, timeout=10):
        """Waits until the named text field holds `expected`: xdotool returns
        once the keys are sent, the program may take a while to read them."""
        nodes = [n for n in self.main_frame().find_all(name=field) if n.role in ("text", "spin button")]
        check_equal(len(nodes), 1, "text fields named %r" % field)
        wait_equal(nodes[0].text, expected, what, timeout)

    # -- typing a task -----------------------------------------------------

    def set_seconds(self, seconds):
        self.screen.key("alt+s")
        self.screen.type(seconds)
        self.wait_text("SS", seconds, "seconds field after typing")

    def type_program(self, path):
        self.screen.key("alt+p")
        self.screen.type(path)
        self.wait_text("Program", path, "program field after typing")

    def choose_message(self):
        # Alt+D clicks the option a moment later (animateClick); the message
        # rows and their access keys exist only from then on.
        self.screen.key("alt+d")
        self.bus.wait(lambda: self.control("radio button", "Display a Message").has("checked")
                      and self.control("text", "Message Title").has("showing"),
                      "the message option to be chosen")

    def type_message(self, title, text):
        self.choose_message()
        self.screen.key("alt+e")
        self.screen.type(title)
        self.wait_text("Message Title", title, "message title after typing")
        self.screen.key("alt+a")
        lines = text.split("\n")
        for number, line in enumerate(lines):
            if number:
                self.screen.key("Return")
            self.screen.type(line)
        self.wait_text("Message Text", text, "message text after typing")

    def close(self):
        try:
            self.session.close()
        finally:
            remove_work_dir(self.work)



# -- the list of cases ------------------------------------------------------

# Seconds the driver gives a case, and seconds CTest gives its test.
SHORT = (150, 180)
LONG = (240, 270)  # starts the program several times
READER = (240, 300)  # a screen reader starts first
# The window-manager cases run again under the managers of GNOME, KDE and Xfce.
OTHER_WINDOW_MANAGERS = ("mutter", "kwin", "xfwm4")


class Declared:
    """A case and how CTest runs it."""

    def __init__(self, name, function, labels, times, window_managers, prefix, in_ctest):
        self.name, self.function = name, function
        self.labels, self.times = labels, times
        self.window_managers, self.prefix, self.in_ctest = window_managers, prefix, in_ctest

    def tests(self):
        """(test name, labels, extra driver arguments) for each CTest test."""
        if not self.in_ctest:
            return []
        tests = [(self.prefix + self.name, self.labels, [])]
        for wm in self.window_managers:
            tests.append(("%s%s_%s" % (self.prefix, wm, self.name), self.labels + ("wm",),
                          ["--window-manager", wm]))
        return tests


CASES = {}


def desktop_case(labels=("desktop",), times=SHORT, window_managers=(), prefix="desktop_", in_ctest=True):
    """Declares case_NAME as the case NAME. CTest runs it as test
    PREFIX+NAME, and again under each of `window_managers` as
    PREFIX+WM_NAME with the label wm added; in_ctest=False leaves it to be
    run by hand or by another test."""
    def declare(function):
        name = function.__name__
        if not name.startswith("case_"):
            raise SystemExit("%s: a case's function is named case_<name>" % name)
        name = name[len("case_"):]
        if name in CASES:
            raise SystemExit("case %s is defined twice" % name)
        CASES[name] = Declared(name, function, tuple(labels), times, tuple(window_managers), prefix, in_ctest)
        return function
    return declare


def load_topic_cases():
    for path in sorted(glob.glob(os.path.join(HERE, "desktop_*.py"))):
        importlib.import_module(os.path.splitext(os.path.basename(path))[0])


def list_cmake():
    """One line a test for tests/desktop/CMakeLists.txt: name, case, the
    driver's budget, CTest's timeout, labels joined by commas, then any
    further driver arguments; all separated by spaces."""
    for case in CASES.values():
        budget, timeout = case.times
        for test, labels, extra in case.tests():
            print(" ".join([test, case.name, str(budget), str(timeout), ",".join(labels)] + extra))


# -- running one case ---------------------------------------------------------

REQUIRED_TOOLS = ("Xvfb", "openbox", "xdotool", "xprop", "xwininfo", "dbus-daemon", "/usr/bin/import")
SKIPPED = 77


class Skipped(Exception):
    """Raised by a case that lacks a tool only it needs."""


class OutOfTime(Exception):
    pass


def _out_of_time(signum, frame):
    raise OutOfTime("the case ran out of time")


def _terminated(signum, frame):
    raise SystemExit("terminated")


def run(name, args):
    # Screenshots of a case under another window manager carry its name.
    label = name if args.window_manager == "openbox" else "%s_%s" % (args.window_manager, name)
    for old in os.listdir(args.shots):
        if old.startswith(label + "-") and old.endswith(".png"):
            os.remove(os.path.join(args.shots, old))
    case = Case(label, args)
    began = time.monotonic()
    try:
        CASES[name].function(case)
    except Skipped as why:
        print("SKIP %s: %s" % (name, why))
        return SKIPPED
    except BaseException:
        traceback.print_exc()
        if case.screen:
            try:
                print("screenshot:", case.screen.screenshot("failure"))
            except Exception as error:  # the display may be gone already
                print("no screenshot:", error)
        if case.scheduler is not None:
            print("program exit status:", case.scheduler.poll())
        for log in ("scheduler", "wm"):
            text = case.session.log(log).strip()
            if text:
                print("--- %s log ---\n%s" % (log, text))
        print("FAIL %s (%.1f s)" % (name, time.monotonic() - began))
        return False
    finally:
        case.close()
    print("PASS %s (%.1f s)" % (name, time.monotonic() - began))
    return True




def main():
    load_topic_cases()
    parser = argparse.ArgumentParser(prog="cases.py", description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--list-cmake", action="store_true", help="print the CTest tests and end")
    parser.add_argument("--program")
    parser.add_argument("--bin-dir")
    parser.add_argument("--shots")
    parser.add_argument("--budget", type=int, default=150, help="seconds for all cases together")
    parser.add_argument("--window-manager", default="openbox", choices=sorted(WINDOW_MANAGERS),
                        help="the X window manager of the desktop (openbox unless named)")
    parser.add_argument("cases", nargs="*", help="cases to run (all when none): " + ", ".join(CASES))
    args = parser.parse_args()
    if args.list_cmake:
        list_cmake()
        return 0
    missing = [option for option in ("program", "bin_dir", "shots") if getattr(args, option) is None]
    if missing:
        parser.error("the following arguments are required: "
                     + ", ".join("--" + option.replace("_", "-") for option in missing))
    names = args.cases or list(CASES)
    unknown = [n for n in names if n not in CASES]
    if unknown:
        parser.error("unknown cases: " + ", ".join(unknown))
    args.program, args.bin_dir, args.shots = (os.path.abspath(p) for p in (args.program, args.bin_dir, args.shots))
    os.makedirs(args.shots, exist_ok=True)

    missing = [tool for tool in REQUIRED_TOOLS + (WINDOW_MANAGERS[args.window_manager][0],)
               if not shutil.which(tool)]
    # Only looked for: the library must not start before the case's bus runs.
    if importlib.util.find_spec("pyatspi") is None:
        missing.append("python3-pyatspi")
    if missing:
        print("SKIP: the desktop tier needs " + ", ".join(missing) + " (bash scripts/test.sh installs them)")
        return SKIPPED

    if len(names) > 1:
        # The accessibility library binds to one bus for the life of a
        # process, so every case gets a driver process of its own.
        failed = []
        for name in names:
            command = [sys.executable, os.path.join(HERE, "cases.py"), "--program", args.program,
                       "--bin-dir", args.bin_dir, "--shots", args.shots, "--budget", str(args.budget),
                       "--window-manager", args.window_manager, name]
            if subprocess.run(command).returncode != 0:
                failed.append(name)
        print("failed: " + ", ".join(failed) if failed else "all %d cases passed" % len(names))
        return 1 if failed else 0

    signal.signal(signal.SIGTERM, _terminated)
    signal.signal(signal.SIGALRM, _out_of_time)
    signal.alarm(args.budget)
    passed = run(names[0], args)
    signal.alarm(0)
    if passed == SKIPPED:
        return SKIPPED
    return 0 if passed else 1
