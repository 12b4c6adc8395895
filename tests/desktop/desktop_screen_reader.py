"""A blind user's way through the program: what a screen reader is told
(roles, values, focus) and what works from the keyboard alone, read over the
accessibility bus; and one run of a real screen reader, Orca, whose speech
is read from its debug output."""

import os
import re
import shutil
import threading
import time
import tty

from harness import READER, REMAINING, Skipped, check, check_equal, desktop_case, wait_equal

AUTHOR = "Orvik Rozaraded"
VERSION_LINE = "Version 1.0.0  (11 June 2014)"


def value_of(node):
    return node.acc.queryValue().currentValue


def focused(case, window):
    """The control of `window` that has the focus; None when the window
    itself has it, or nothing."""
    found = [n for n in list(window.walk())[1:] if n.has("focused")]
    return found[0] if found else None


def wait_focus(case, window, role, name, what):
    def on_it():
        node = focused(case, window)
        return node is not None and node.role == role and node.name == name
    try:
        case.bus.wait(on_it, what, 5)
    except AssertionError:
        node = focused(case, window)
        raise AssertionError("%s: the focus is on %s" % (what, node.describe() if node else "nothing")) from None


def about_dialogs(case):
    return [w for w in case.bus.app.children() if w.role == "dialog" and w.has("showing")]


# -- the main window -----------------------------------------------------------


@desktop_case()
def case_screen_reader_main(case):
    case.start()
    screen = case.screen
    frame = case.main_frame()

    # The period fields are spin buttons that tell their value.
    fields = [frame.find(role="spin button", name=n) for n in ("HH", "MM", "SS")]
    check_equal([f.text() for f in fields], ["00", "00", "30"], "period fields as text")
    check_equal([value_of(f) for f in fields], [0, 0, 30], "period fields as values")
    hours = fields[0]
    value = hours.acc.queryValue()
    check_equal((value.minimumValue, value.maximumValue), (0, 99), "range of the hours field")

    # Up and Down step a field as its arrows do: leading zero, end stops.
    screen.key("alt+h")
    wait_focus(case, frame, "spin button", "HH", "Alt+H")
    screen.key("Up")
    wait_equal(hours.text, "01", "hours after Up")
    check_equal(value_of(hours), 1, "hours value after Up")
    screen.key("Down", "Down")
    wait_equal(hours.text, "00", "hours after Down twice (stops at 0)")
    screen.key("alt+s")
    screen.key("Up")
    wait_equal(fields[2].text, "31", "seconds after Up")
    screen.key("BackSpace", "BackSpace")
    screen.type("59")
    wait_equal(fields[2].text, "59", "seconds typed")
    screen.key("Up")
    time.sleep(0.3)
    check_equal(fields[2].text(), "59", "seconds after Up at 59")
    screen.key("BackSpace", "BackSpace")
    screen.type("3")
    wait_equal(fields[2].text, "3", "seconds typed")

    # Enter on the focused OK starts the task, on Cancel it asks.
    case.type_message("Spoken", "Read by a screen reader")
    screen.key("alt+s")
    screen.key("Tab")
    wait_focus(case, frame, "push button", "OK", "Tab from the seconds field")
    screen.key("Return")
    case.bus.wait(lambda: case.ok_caption() == "Cancel", "Enter on OK to start the countdown", 5)

    # The remaining time is the window's status bar, read on demand and
    # never focused.
    bars = frame.find_all(role="status bar")
    check_equal(len(bars), 1, "status bars in the main window")
    line = bars[0]
    check(line.name.startswith(REMAINING), "status bar text %r" % line.name)
    check(not line.has("focusable"), "the status bar takes no focus")
    check(not {"live", "container-live"} & set(line.attributes()),
          "the status bar is a live region: %r" % line.attributes())
    first = line.name
    case.bus.wait(lambda: line.name != first, "the status bar to follow the countdown", 3)

    alert = case.bus.window("Spoken", role="alert", timeout=10)
    alert.find(role="push button", name="OK").do("Press")
    case.wait_idle()


# -- the About window and the author card ---------------------------------------


def tab_stops(case, window, count):
    """Presses Tab `count` times and returns (role, name) of each stop."""
    stops = []
    for _ in range(count):
        before = focused(case, window)
        case.screen.key("Tab")
        case.bus.wait(lambda: focused(case, window) is not None
                      and (before is None or focused(case, window).acc != before.acc),
                      "the focus to move on Tab", 5)
        node = focused(case, window)
        stops.append((node.role, node.name))
    return stops


@desktop_case()
def case_screen_reader_about(case):
    case.start()
    screen = case.screen
    screen.key("ctrl+d")
    about = case.bus.window("About", role="dialog")
    wait_focus(case, about, "push button", "OK", "the About window opening")
    version = about.find(role="label", name=VERSION_LINE)
    check(version.has("showing"), "the version line is showing")

    links = about.find_all(role="link")
    check(links and all(n.has("focusable") for n in links), "focusable links: %s"
          % [(n.name, sorted(n.states())) for n in links])
    stops = tab_stops(case, about, 8)
    check_equal(stops, [("push button", "System Info..."), ("push button", "Close"),
                        ("link", AUTHOR), ("link", "http://www.orvikrozaraded.example"),
                        ("link", "facebook.com/OrvikRozaraded"), ("link", "twitter.com/OrvikRozaraded"),
                        ("push button", "Next"), ("push button", "OK")],
                "Tab stops of the About window after OK")
    screen.screenshot("about-focus")

    # Enter on the focused author's name opens the card.
    screen.key("shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab")
    wait_focus(case, about, "link", AUTHOR, "Shift+Tab back to the author's name")
    screen.key("Return")
    case.bus.wait(lambda: len(about_dialogs(case)) == 2, "the author card")
    card = case.bus.window(AUTHOR, role="dialog")
    check_equal(len(card.find_all(role="label", name=AUTHOR)), 1, "the author's name in the card, read once")
    check_equal(len(card.find_all(role="label", name="Velmarsk")), 1, "the home place in the card, read once")
    mail = sorted(n.name for n in card.find_all(role="link") if "@" in n.name)
    check_equal(mail, ["orvik_rozaraded_apps@gmail.com", "orvik_rozaraded_apps@hotmail.com"],
                "mail links named with the whole address")
    check(all(n.has("focusable") for n in card.find_all(role="link")), "focusable links in the card")
    check_equal(focused(case, card), None, "a control focused when the card opens")
    stops = tab_stops(case, card, 7)
    check_equal(stops, [("push button", "Back"), ("push button", "Close"),
                        ("link", "orvik_rozaraded_apps@gmail.com"), ("link", "orvik_rozaraded_apps@hotmail.com"),
                        ("link", "facebook.com/orvik.roza"), ("link", "twitter.com/orvik_roza"),
                        ("link", "http://www.orvikrozaraded.example")],
                "Tab stops of the author card")
    screen.screenshot("card-focus")
    # Space on the focused "<-" closes the card, as its click does.
    screen.key("shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab")
    wait_focus(case, card, "push button", "Back", "Shift+Tab back to \"<-\"")
    screen.key("space")
    case.bus.wait(lambda: len(about_dialogs(case)) == 1, "the card to close on Space")


# -- a real screen reader -------------------------------------------------------


class Orca:
    """Orca on the case's desktop, speaking to nobody: speech-dispatcher
    writes to libao's null driver, and every utterance is read from Orca's
    debug output. The debug file is a terminal so that Python writes it
    line by line."""

    READY = "Screen reader on."

    def __init__(self, case):
        self.case = case
        self.lines = []
        self.lock = threading.Lock()
        home = os.path.join(case.work, "orca-home")
        config = os.path.join(home, ".config")
        os.makedirs(os.path.join(config, "speech-dispatcher"))
        with open(os.path.join(config, "speech-dispatcher", "speechd.conf"), "w") as conf:
            conf.write('AudioOutputMethod "libao"\nDefaultModule espeak-ng\n')
        with open(os.path.join(home, ".libao"), "w") as libao:
            libao.write("default_driver=null\n")
        env = {"HOME": home, "XDG_CONFIG_HOME": config,
               "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
               "XDG_CACHE_HOME": os.path.join(home, ".cache")}
        # Started here rather than by Orca: loading the voices takes longer
        # on a busy machine than Orca waits for an autospawned server.
        self.speechd = case.session.launch("speechd", ["speech-dispatcher", "--run-single", "--timeout", "0"],
                                           extra_env=env)
        socket = os.path.join(case.session.env["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
        deadline = time.monotonic() + 90
        while not os.path.exists(socket):
            if time.monotonic() > deadline or self.speechd.poll() is not None:
                raise AssertionError("speech-dispatcher did not start:\n" + case.session.log("speechd")[-3000:])
            time.sleep(0.2)
        self.master, self.slave = os.openpty()
        tty.setraw(self.slave)
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()
        self.process = case.session.launch("orca", ["orca", "--debug-file", os.ttyname(self.slave)],
                                           extra_env=env)
        self.wait_spoken(lambda text: text == self.READY, "Orca to start", timeout=60)

    def _read(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                break
            if not chunk:
                break
            pending += chunk
            *complete, pending = pending.split(b"\n")
            with self.lock:
                self.lines.extend(line.decode(errors="replace").rstrip("\r") for line in complete)

    def spoken(self):
        """Every utterance so far, oldest first."""
        with self.lock:
            lines = list(self.lines)
        found = []
        for line in lines:
            # The text, then the voice it was spoken with, if any (in flat
            # review a list of voices).
            match = re.search(r"SPEECH OUTPUT: '(.*?)'\s*(?:\[?\{.*)?$", line)
            if match:
                found.append(match.group(1))
        return found

    def mark(self):
        return len(self.spoken())

    def since(self, mark):
        return self.spoken()[mark:]

    def wait_spoken(self, predicate, what, since=0, timeout=15):
        deadline = time.monotonic() + timeout
        while True:
            said = self.spoken()[since:]
            hits = [text for text in said if predicate(text)]
            if hits:
                return hits[0]
            if time.monotonic() > deadline:
                with self.lock:
                    tail = self.lines[-40:]
                raise AssertionError("Orca did not speak %s; it said %r\n--- Orca's debug output ends ---\n%s\n"
                                     "--- Orca's log ---\n%s" % (what, said[-30:], "\n".join(tail),
                                                                 self.case.session.log("orca")[-3000:]))
            time.sleep(0.1)

    def close(self):
        for fd in (self.slave, self.master):
            try:
                os.close(fd)
            except OSError:
                pass


def squeeze(text):
    return " ".join(text.split())


def press_slowly(screen, combo):
    """Orca sees every key before the program does; a chord sent at
    xdotool's pace reaches Qt as a lone Alt, which opens the menu bar."""
    *modifiers, key = combo.split("+")
    for modifier in modifiers:
        screen.xdotool("keydown", modifier)
        time.sleep(0.15)
    screen.xdotool("key", key)
    time.sleep(0.15)
    for modifier in reversed(modifiers):
        screen.xdotool("keyup", modifier)
        time.sleep(0.15)


def seconds_in(text):
    hours, minutes, seconds = re.search(r"(\d\d):(\d\d):(\d\d)", text).groups()
    return int(hours) * 3600 + int(minutes) * 60 + int(seconds)


def needs_orca():
    if not shutil.which("orca") or not shutil.which("speech-dispatcher"):
        raise Skipped("needs orca and speech-dispatcher (bash scripts/test.sh installs them)")


def orca_over_a_message_task(case):
    """Starts the program and types a message task before Orca listens, with
    a period long enough for Orca to start on a busy machine; returns Orca."""
    case.start()
    case.type_message("Heard", "Time is up")
    case.screen.key("alt+m")
    case.screen.type("05")
    case.wait_text("MM", "05", "minutes field after typing")
    return Orca(case)


@desktop_case(labels=("orca",), times=READER, prefix="")
def case_orca_speech(case):
    needs_orca()
    orca = orca_over_a_message_task(case)
    screen = case.screen
    try:
        # The About window is read when it opens, version line included.
        mark = orca.mark()
        press_slowly(screen, "ctrl+d")
        about = screen.wait_window("About", timeout=10)
        screen.wait_active(about)
        orca.wait_spoken(lambda text: squeeze(VERSION_LINE) in squeeze(text),
                         "the version line when the About window opened", since=mark)
        press_slowly(screen, "Escape")
        screen.wait_gone(about)
        screen.activate(case.main)

        # Up in a period field is spoken as the field's new value.
        press_slowly(screen, "alt+s")
        case.bus.wait(lambda: focused(case, case.main_frame()) is not None
                      and focused(case, case.main_frame()).name == "SS", "the seconds field to take the focus")
        mark = orca.mark()
        press_slowly(screen, "Up")
        case.wait_text("SS", "31", "seconds after Up")
        orca.wait_spoken(lambda text: text.strip() == "31", "the new value of the seconds field", since=mark)

        press_slowly(screen, "alt+o")
        case.bus.wait(lambda: case.ok_caption() == "Cancel", "the countdown to start", 5)
        line = case.bus.wait(case.remaining_line, "the remaining-time line")

        def read_status_bar():
            mark = orca.mark()
            # Orca's "read status bar": its title command pressed twice.
            screen.xdotool("key", "--delay", "100", "Insert+KP_Enter", "Insert+KP_Enter")
            said = orca.wait_spoken(lambda text: REMAINING in text, "the remaining time", since=mark)
            shown = seconds_in(line.name)
            heard = seconds_in(said[said.index(REMAINING):])
            check(shown <= heard <= shown + 1, "Orca read %r while the window showed %r" % (said, line.name))
            return heard

        first = read_status_bar()
        # The ticks in between change the text without a word.
        mark = orca.mark()
        start = seconds_in(line.name)
        case.bus.wait(lambda: seconds_in(line.name) <= start - 3, "three ticks", 6)
        time.sleep(0.3)
        ticks = [text for text in orca.since(mark) if REMAINING in text or re.search(r"\d\d:\d\d", text)]
        check_equal(ticks, [], "what Orca said on the ticks")
        second = read_status_bar()
        check(second <= first - 3, "the second reading (%d s) repeats a stale value (first %d s)" % (second, first))
    finally:
        print("--- Orca said ---\n" + "\n".join(orca.spoken()[-60:]))
        orca.close()
