#!/usr/bin/python3
"""Real-desktop tier: the program on its own Xvfb with openbox, driven from
outside as a person would (xdotool) and read as a screen reader would
(AT-SPI). Each case starts its own desktop and ends every process it started.

    cases.py --program BIN --bin-dir DIR --shots DIR [--window-manager WM] CASE...

The cases of window-manager behaviour run under openbox, mutter, KWin or
xfwm4 as --window-manager says; screenshots then carry its name.
"""

import argparse
import importlib.util
import os
import shutil
import signal
import subprocess
import sys
import time
import traceback

# Nothing written into the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from accessibility import AccessibilityBus  # noqa: E402
from screen import Screen  # noqa: E402
from session import SCREEN, WINDOW_MANAGERS, Session, make_work_dir, remove_work_dir  # noqa: E402

TITLE = "Orvik Task Scheduler"
TWIPS_PER_PX = 15
CRLF = b"\r\n"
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

    def start(self, program=None):
        self.session.start()
        self.screen = Screen(self.session.env, self.args.shots, self.name)
        self.scheduler = self.session.launch("scheduler", [program or self.args.program], cwd=self.work)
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


def program_folder(case, name):
    """A copy of the program and its batch runner in a folder of its own,
    so that AppFile.bat lands there and not in the build."""
    folder = os.path.join(case.work, name)
    os.makedirs(folder)
    for binary in ("orvik-task-scheduler", "orvik-batch-runner"):
        shutil.copy2(os.path.join(case.args.bin_dir, binary), folder)
    return folder


def make_recorder(case, file_name):
    """A test program that appends the path it was started by to a marker file."""
    folder = os.path.join(case.work, "test programs")
    os.makedirs(folder, exist_ok=True)
    marker = os.path.join(case.work, "started.txt")
    path = os.path.join(folder, file_name)
    with open(path, "w") as script:
        script.write("#!/bin/sh\nprintf '%%s\\n' \"$0\" >> '%s'\n" % marker)
    os.chmod(path, 0o755)
    return path, marker


def read_bytes(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except (FileNotFoundError, IsADirectoryError):
        return None


def read_lines(path):
    data = read_bytes(path)
    return data.decode().splitlines() if data else []


def watch_batch_file(batch, timeout):
    """Polls AppFile.bat until it has held a line and then been emptied;
    returns the distinct contents seen, each with the time first seen."""
    seen = []
    last = None
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        content = last = read_bytes(batch)
        # The program truncates the file and then writes it: a read in between
        # finds it empty or cut short. Everything it writes ends with CRLF.
        if content is not None and not content.endswith(CRLF):
            content = None
        if content is not None and (not seen or seen[-1][1] != content):
            seen.append((time.monotonic(), content))
        if len(seen) >= 2 and seen[-1][1] == CRLF:
            return seen
        time.sleep(0.01)
    raise AssertionError("AppFile.bat went through %r and holds %r now" % ([c for _, c in seen], last))


def files_named(root, prefix):
    return [os.path.join(folder, f) for folder, _, files in os.walk(root) for f in files if f.startswith(prefix)]


def run_program_countdown(case, file_name):
    folder = program_folder(case, "Program Folder With Spaces")
    program, marker = make_recorder(case, file_name)
    case.start(os.path.join(folder, "orvik-task-scheduler"))
    case.type_program(program)
    case.set_seconds("02")
    case.screen.screenshot("typed")
    started = time.monotonic()
    case.screen.key("alt+o")
    seen = watch_batch_file(os.path.join(folder, "AppFile.bat"), timeout=20)

    launch_line = b'"' + program.encode() + b'"' + CRLF
    contents = [c for _, c in seen]
    check_equal(contents[-2:], [launch_line, CRLF], "AppFile.bat: the launch line, then an empty line")
    written = seen[-2][0] - started
    emptied = seen[-1][0] - seen[-2][0]
    check(2.5 <= written <= 8, "the launch came %.2f s after OK (00:00:02 runs three ticks)" % written)
    check(0.5 <= emptied <= 3, "AppFile.bat was emptied %.2f s after the launch line" % emptied)
    try:
        case.bus.wait(lambda: read_lines(marker), "the test program to start", 5)
    except AssertionError:
        raise AssertionError("the test program did not start; files its name would make as shell code: %s"
                             % files_named(case.work, "pwned")) from None
    check_equal(read_lines(marker), [program], "the test program was started once, by its exact path")
    case.wait_idle()
    time.sleep(1.2)
    check_equal(read_bytes(os.path.join(folder, "AppFile.bat")), CRLF, "AppFile.bat a while later")
    check_equal(read_lines(marker), [program], "the test program was started only once")
    case.screen.screenshot("done")
    return folder


# -- cases ----------------------------------------------------------------


def case_default_layout(case):
    main = case.start()
    screen = case.screen
    check_equal(screen.title(main), TITLE, "window title")
    x, y, width, height = screen.geometry(main)
    frame = case.main_frame()
    client = [n for n in frame.children() if n.role == "filler"]
    check_equal(len(client), 1, "client areas under the menu bar")
    menu_bar = frame.find(role="menu bar")
    cx, cy, cw, ch = client[0].extents()
    check_equal((cw, ch), (907, 347), "client area in pixels (13605 x 5205 twips)")
    check_equal((width, height), (907, menu_bar.extents()[3] + 347), "window without its frame")
    check_equal(cy, y + menu_bar.extents()[3], "client area right below the menu bar")

    centre = (x + width / 2, y + height / 2)
    check(abs(centre[0] - SCREEN[0] / 2) <= 25 and abs(centre[1] - SCREEN[1] / 2) <= 25,
          "window centred on the screen, its centre is at %r" % (centre,))

    hints = screen.prop(main, "_NET_WM_ALLOWED_ACTIONS")
    for action in ("_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"):
        check(action not in hints, "the window manager offers %s: %s" % (action, hints))
    check("_NET_WM_ACTION_MINIMIZE" in hints and "_NET_WM_ACTION_CLOSE" in hints,
          "minimize and close are offered: " + hints)

    # A person double-clicks the title bar to maximize: nothing happens.
    left, right, top, bottom = screen.frame_extents(main)
    screen.xdotool("mousemove", x + width // 2, y - max(top, 2) // 2)
    screen.xdotool("click", "--repeat", "2", "--delay", "80", "1")
    time.sleep(0.8)
    check_equal(screen.geometry(main)[2:], (width, height), "size after a double click on the title bar")
    check(TITLE in frame.name, "window named after its title on the accessibility bus")

    def relative(node):
        nx, ny, nw, nh = node.extents()
        return (nx - cx, ny - cy, nw, nh)

    check_equal(relative(frame.find(role="panel", name="Choose Action")),
                (px(480), px(480), px(9615), px(2415)), "Frame1 in the program layout")
    check_equal(relative(frame.find(role="panel", name="Period")),
                (px(10560), px(480), px(2535), px(2415)), "Frame2")
    check_equal(relative(frame.find(role="push button", name="OK")),
                (px(11880), px(3720), px(1215), px(375)), "CmdOK")
    check_equal(relative(frame.find(role="push button", name="Exit")),
                (px(11880), px(4320), px(1215), px(375)), "CmdExit")

    start = frame.find(role="radio button", name="Start a Program")
    check(start.has("checked") and start.has("focused"), "Start a Program chosen and focused at start")
    check_equal([frame.find(role="spin button", name=n).text() for n in ("HH", "MM", "SS")],
                ["00", "00", "30"], "period fields at start")
    check(not frame.find(role="push button", name="OK").has("enabled"), "OK disabled while no program is named")
    check(case.remaining_line() is None or not case.remaining_line().has("showing"),
          "remaining time hidden while idle")
    screen.screenshot("default")


def case_message_countdown(case):
    case.start()
    title = "Tea & Biscuits"
    text = "<i>Line one</i>\nLine & two"
    screen = case.screen
    case.type_message(title, text)
    case.set_seconds("02")
    screen.screenshot("typed")
    started = time.monotonic()
    screen.key("alt+o")

    line = case.bus.wait(case.remaining_line, "the remaining-time line")
    check(line.name in (REMAINING + "00:00:02", REMAINING + "00:00:01"),
          "remaining time right after OK: %r" % line.name)
    check_equal(case.ok_caption(), "Cancel", "OK turns into Cancel")
    box = screen.wait_window(title, timeout=12)
    elapsed = time.monotonic() - started
    check(2.5 <= elapsed <= 8, "the message came %.2f s after OK (00:00:02 runs three ticks)" % elapsed)
    alert = case.bus.window(title)
    shown = [n.name for n in alert.find_all(role="label") if n.name]
    check_equal(shown, [text], "message box text")
    check_equal([b.name for b in alert.find_all(role="push button")], ["OK"], "message box buttons")
    screen.screenshot("message")

    time.sleep(1.5)
    check_equal(len(screen.windows(title)), 1, "message boxes open 1.5 s later")
    screen.activate(box)
    screen.key("Return")
    screen.wait_gone(box)
    case.wait_idle()
    line = case.remaining_line()
    check(line is None or not line.has("showing"), "remaining time hidden again")
    check_equal(case.scheduler.poll(), None, "program still running")


def case_program_launch(case):
    run_program_countdown(case, "record start.sh")


def case_hostile_file_name(case):
    name = "rec $(touch pwned) `touch pwned2` ;& x|y 'q' \"z\" *.sh"
    folder = run_program_countdown(case, name)
    check(not files_named(case.work, "pwned"), "the file name was run as shell code")
    check(not os.path.exists(os.path.join(folder, "x")), "the file name was split by a shell")


def case_read_only_folder(case):
    folder = program_folder(case, "Read Only Folder")
    batch = os.path.join(folder, "AppFile.bat")
    # Root writes anywhere it may: a folder in the file's place cannot be
    # opened for writing by anyone.
    os.mkdir(batch)
    program, marker = make_recorder(case, "record start.sh")
    case.start(os.path.join(folder, "orvik-task-scheduler"))
    screen = case.screen
    case.type_program(program)
    case.set_seconds("02")
    screen.key("alt+o")

    error = screen.wait_window("Error", timeout=12)
    alert = case.bus.window("Error")
    texts = [n.name for n in alert.find_all(role="label") if n.name]
    check(texts and "AppFile.bat" in texts[0], "the error names the batch file: %r" % texts)
    check_equal(case.ok_caption(), "Cancel", "the task is still pending")
    check_equal(case.remaining_line().name, REMAINING + "00:00:00", "remaining time during the error")
    screen.screenshot("error")

    # Each dismissal brings the next attempt one tick later, one box at a time.
    screen.activate(error)
    screen.key("Return")
    screen.wait_gone(error)
    again = screen.wait_window("Error", timeout=6, exclude=(error,))
    check_equal(len(screen.windows("Error")), 1, "error boxes open at once")
    check_equal(case.ok_caption(), "Cancel", "still pending after the second failure")
    check(not os.path.exists(marker), "the program started although the launch failed")

    os.rmdir(batch)
    screen.activate(again)
    screen.key("Return")
    screen.wait_gone(again)
    case.bus.wait(lambda: read_lines(marker), "the launch once the folder is writable", 10)
    check_equal(read_lines(marker), [program], "started once after the fix")
    case.wait_idle()
    case.bus.wait(lambda: read_bytes(batch) == CRLF, "AppFile.bat to be emptied", 5)
    check(not screen.windows("Error"), "no error box after the fix")


def case_action_switch(case):
    main = case.start()
    screen = case.screen
    _, _, width, height = screen.geometry(main)
    left, right, top, bottom = screen.frame_extents(main)
    frame_px = top + bottom
    # 14 steps of 50 twips, whatever the frame; back to the opening height.
    grown = height + px(700)
    shrunk = height
    frame1 = case.main_frame().find(role="panel", name="Choose Action")

    screen.key("alt+d")
    g = screen.wait_geometry(main, lambda g: g[3] == grown, "a height of %d px" % grown)
    check_equal(g[2], width, "width while growing")
    check_equal(frame1.extents()[3], px(4215), "Frame1 height in the message layout")
    check(case.control("text", "Message Text").has("showing"), "message text row shown")
    check(not case.control("text", "Program").has("showing"), "program row hidden")
    screen.screenshot("message-layout")

    screen.key("alt+t")
    screen.wait_geometry(main, lambda g: g[3] == shrunk, "a height of %d px" % shrunk)
    check_equal(frame1.extents()[3], px(2415), "Frame1 height back in the program layout")
    check(case.control("text", "Program").has("showing"), "program row shown again")
    check(shrunk < grown, "the window shrinks back")
    screen.screenshot("program-layout")
    print("window height: %d px at start, %d grown, %d shrunk back (frame %d px)"
          % (height, grown, shrunk, frame_px))


def open_about_and_card(case):
    """Ctrl+D, then "->": returns the About window and the author card."""
    screen = case.screen
    screen.key("ctrl+d")
    about = screen.wait_window("About", timeout=10)
    screen.wait_active(about)
    # "->" sits at 8655, 105 twips.
    screen.click(about, px(8655) + 5, px(105) + 7)
    card = screen.wait_window("About", timeout=10, exclude=(about,))
    screen.wait_active(card)
    return about, card


def bring_card_back(case, about, card):
    """A person clicks into a bare part of the main window; the author card
    comes back. Returns the point clicked."""
    screen, main = case.screen, case.main
    bare = screen.uncovered_point(main, (about, card), [(60, 300), (880, 60), (880, 300), (60, 40)])
    screen.click(main, *bare)
    screen.wait_active(card, timeout=5)
    # The click raised the main window over the About window; only the card
    # was brought back above it. The window manager may restack a moment
    # after it hands over the focus.
    order = screen.wait_stacking(lambda o: o.index(about) < o.index(main) < o.index(card))
    check(order.index(about) < order.index(main) < order.index(card),
          "stacking bottom to top should be About, main, card: %s" % [hex(w) for w in order])
    # The card was in front before the click: nothing brings the About window
    # back over the main window a moment later either.
    time.sleep(0.8)
    order = screen.stacking()
    check(order.index(about) < order.index(main) < order.index(card),
          "a moment later, stacking bottom to top should still be About, main, card: %s"
          % [hex(w) for w in order])
    return bare


def case_about_windows(case):
    main = case.start()
    screen = case.screen
    about, card = open_about_and_card(case)
    x, y, width, height = screen.geometry(about)
    check_equal((width, height), (600, 400), "About window size")
    check_equal(screen.frame_extents(about), (0, 0, 0, 0), "About window has no frame")
    check_equal(screen.geometry(card)[2:], (600, 400), "author card size")
    check_equal(screen.frame_extents(card), (0, 0, 0, 0), "author card has no frame")
    screen.screenshot("author-card")

    bare = bring_card_back(case, about, card)
    check(screen.is_visible(about) and screen.is_visible(main), "all three windows still open")
    screen.screenshot("card-back")

    screen.key("Escape")
    screen.wait_gone(card)
    check(screen.is_visible(about), "Esc on the author card leaves the About window open")
    # Esc on the About window itself closes it; the main window keeps the
    # focus from then on.
    # The centred main window covers all of the About window's height but
    # a few rows at its top and bottom edges, or, with a taller title bar,
    # all of it: then the window manager's switcher brings it forward.
    try:
        screen.click(about, *screen.uncovered_point(about, (main,), [(300, 380), (300, 8), (20, 380),
                                                                     (300, 2), (300, 397)]))
    except AssertionError:
        screen.activate(about)
    screen.wait_active(about, timeout=5)
    screen.screenshot("about")
    screen.key("Escape")
    screen.wait_gone(about)
    screen.click(main, *bare)
    screen.wait_active(main, timeout=5)
    time.sleep(0.5)
    check_equal(screen.active_window(), main, "main window keeps the focus with no other window open")
    check(not screen.windows("About"), "no About window comes back")


def case_author_card_closed(case):
    # The card closes while the main window was the last one clicked: the
    # window manager hands the focus to the main window, whose activation
    # must bring the still open About window back.
    case.start()
    screen = case.screen
    about, card = open_about_and_card(case)
    bring_card_back(case, about, card)
    screen.key("Escape")
    screen.wait_gone(card)
    screen.wait_active(about, timeout=5)
    order = screen.wait_stacking(lambda o: o.index(case.main) < o.index(about))
    check(order.index(case.main) < order.index(about),
          "About window above the main window: %s" % [hex(w) for w in order])


def case_exit_confirmation(case):
    case.start()
    screen = case.screen
    title = "Never Shown"
    case.type_message(title, "This task is cancelled by Exit.")
    screen.key("alt+o")
    case.bus.wait(lambda: case.ok_caption() == "Cancel", "the task to start")

    screen.key("alt+x")
    box = screen.wait_window("Cancel", timeout=5)
    alert = case.bus.window("Cancel")
    check_equal([n.name for n in alert.find_all(role="label") if n.name],
                ["Are you sure you want to cancel the task?"], "exit question")
    check_equal(sorted(b.name for b in alert.find_all(role="push button")), ["No", "Yes"], "answers")
    no = alert.find(role="push button", name="No")
    check("is default" in no.states(), "No is the default answer: %s" % sorted(no.states()))
    screen.screenshot("question")
    screen.activate(box)
    screen.key("alt+n")
    screen.wait_gone(box)
    before = case.remaining_line().name
    case.bus.wait(lambda: case.remaining_line().name != before, "the countdown to go on", 3)
    check_equal(case.ok_caption(), "Cancel", "task still pending after No")
    check_equal(case.scheduler.poll(), None, "program running after No")

    screen.activate(case.main)
    screen.key("alt+x")
    box = screen.wait_window("Cancel", timeout=5)
    screen.activate(box)
    screen.key("alt+y")
    try:
        code = case.scheduler.wait(10)
    except Exception:
        raise AssertionError("the program did not end after Yes")
    check_equal(code, 0, "exit status")
    check(not screen.windows(title), "the message of the cancelled task was shown")


def case_accessibility(case):
    case.start()
    frame = case.main_frame()
    for role, name in (("text", "Program"), ("spin button", "HH"), ("spin button", "MM"), ("spin button", "SS"),
                       ("push button", "Browse..."), ("push button", "OK"), ("push button", "Exit"),
                       ("radio button", "Start a Program"), ("radio button", "Display a Message"),
                       ("push button", "SS up"), ("push button", "SS down")):
        frame.find(role=role, name=name)
    inputs = [n for n in frame.walk()
              if n.role in ("text", "spin button", "push button", "radio button", "menu item")]
    unnamed = [n.describe() for n in inputs if not n.name.strip() or "&" in n.name]
    check(not unnamed, "controls without a speakable name: %s" % unnamed)
    check_equal(frame.find(role="spin button", name="SS").description, "Seconds", "seconds field description")

    start = frame.find(role="radio button", name="Start a Program")
    message = frame.find(role="radio button", name="Display a Message")
    check(start.has("checked") and not message.has("checked"), "option states at start")
    ok = frame.find(role="push button", name="OK")
    check(not ok.has("enabled") and not ok.has("sensitive"), "OK reported disabled")

    message.do("Toggle")
    case.bus.wait(lambda: message.has("checked") and not start.has("checked"), "the message option")
    case.bus.wait(lambda: frame.find(role="text", name="Message Text").has("showing"), "the message rows")
    case.screen.key("alt+a")
    case.screen.type("Read aloud")
    case.wait_text("Message Text", "Read aloud", "message text after typing")
    case.set_seconds("02")
    case.bus.wait(lambda: ok.has("enabled"), "OK to be enabled")
    ok.do("Press")

    seen = []
    found = []

    def counts_down():
        # Once found, the line is read by itself: walking the whole window on
        # every look could miss a second on a slow machine.
        if not found:
            line = case.remaining_line()
            if line is None:
                return False
            found.append(line)
        line = found[0]
        name = line.name
        if line.has("showing") and name not in seen:
            seen.append(name)
        return len(seen) >= 2
    case.bus.wait(counts_down, "the remaining time to be read twice", 5)
    check_equal(seen[:2], [REMAINING + "00:00:02", REMAINING + "00:00:01"], "remaining time read on demand")
    line = case.remaining_line()
    check_equal(line.role, "status bar", "remaining-time line role")
    check(not line.has("focusable"), "the remaining-time line takes no focus")
    attributes = line.attributes()
    check(not {"live", "container-live"} & set(attributes),
          "the remaining-time line is a live region: %r" % attributes)
    check_equal(frame.find(role="push button", name="Cancel").name, "Cancel", "OK turned into Cancel")

    # An empty title gives the box the program's name.
    alert = case.bus.window(TITLE, role="alert", timeout=10)
    check_equal([n.name for n in alert.find_all(role="label") if n.name], ["Read aloud"], "message text")
    alert.find(role="push button", name="OK").do("Press")
    case.wait_idle()
    check(not [w for w in case.bus.app.children() if w.role == "alert" and w.has("showing")],
          "the message box closed through its accessible action")


def case_accessibility_about(case):
    case.start()
    case.screen.key("ctrl+d")
    about = case.bus.window("About", role="dialog")
    links = about.find_all(role="link")
    check_equal(len(links), 4, "links in the About window: %s" % [n.name for n in links])
    check(all(n.name and n.actions() for n in links), "links with names and an action")
    check_equal(sorted(n.name for n in about.find_all(role="push button")),
                sorted(["OK", "System Info...", "Close", "Next"]), "buttons in the About window")

    check_equal(about.find(role="push button", name="Next").actions(), ["Press"], "actions of \"->\"")
    # The author's name, on the "Developed By :" row, is a link to the card.
    developer_row = about.find(role="label", name="Developed By :").extents()[1]
    author = [n for n in links if n.extents()[1] == developer_row]
    check_equal(len(author), 1, "links on the Developed By row")
    author[0].do("Press")
    case.bus.wait(lambda: len(shown_about_windows(case)) == 2, "the author card")
    card = [w for w in shown_about_windows(case) if w.find_all(role="push button", name="Back")][0]
    card_links = card.find_all(role="link")
    check_equal(len(card_links), 5, "links in the author card: %s" % [n.name for n in card_links])
    check_equal(sorted(n.name for n in card.find_all(role="push button")), ["Back", "Close"],
                "buttons in the author card")
    card.find(role="push button", name="Back").do("Press")
    case.bus.wait(lambda: len(shown_about_windows(case)) == 1, "the author card to close")
    about.find(role="push button", name="Close").do("Press")
    case.bus.wait(lambda: not shown_about_windows(case), "the About window to close")


def shown_about_windows(case):
    # The author card is a dialog named after the author.
    return [w for w in case.bus.app.children() if w.role == "dialog" and w.has("showing")]


CASES = {
    "default_layout": case_default_layout,
    "message_countdown": case_message_countdown,
    "program_launch": case_program_launch,
    "hostile_file_name": case_hostile_file_name,
    "read_only_folder": case_read_only_folder,
    "action_switch": case_action_switch,
    "about_windows": case_about_windows,
    "author_card_closed": case_author_card_closed,
    "exit_confirmation": case_exit_confirmation,
    "accessibility": case_accessibility,
    "accessibility_about": case_accessibility_about,
}


def load_topic_cases():
    """Cases of one topic each live in modules named desktop_*.py beside this
    file; each imports its helpers from `cases` and defines its own CASES."""
    import glob
    sys.modules.setdefault("cases", sys.modules[__name__])
    here = os.path.dirname(os.path.abspath(__file__))
    for path in sorted(glob.glob(os.path.join(here, "desktop_*.py"))):
        name = os.path.splitext(os.path.basename(path))[0]
        spec = importlib.util.spec_from_file_location(name, path)
        module = importlib.util.module_from_spec(spec)
        sys.modules[name] = module
        spec.loader.exec_module(module)
        for case_name, function in module.CASES.items():
            if case_name in CASES:
                raise SystemExit("case %s is defined twice" % case_name)
            CASES[case_name] = function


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
        CASES[name](case)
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
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True)
    parser.add_argument("--bin-dir", required=True)
    parser.add_argument("--shots", required=True)
    parser.add_argument("--budget", type=int, default=150, help="seconds for all cases together")
    parser.add_argument("--window-manager", default="openbox", choices=sorted(WINDOW_MANAGERS),
                        help="the X window manager of the desktop (openbox unless named)")
    parser.add_argument("cases", nargs="*", help="cases to run (all when none): " + ", ".join(CASES))
    args = parser.parse_args()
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
            command = [sys.executable, os.path.abspath(__file__), "--program", args.program,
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


if __name__ == "__main__":
    sys.exit(main())
