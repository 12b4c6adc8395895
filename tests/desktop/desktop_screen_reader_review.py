"""Orca driven by keys only, as a blind user drives it: its review keys
and "read status bar" during a countdown, what it says when a countdown
starts and when the focus leaves a period field, and its flat review of the
About window, the author card and the message layout."""

import os
import re
import signal
import time

from harness import READER, REMAINING, check, check_equal, desktop_case
from desktop_screen_reader import (AUTHOR, VERSION_LINE, Orca, focused, needs_orca, orca_over_a_message_task,
                                   press_slowly, squeeze)

PHONE_DIGITS = "2025550147"  # the card's mobile number, "(202) 555-0147"
HOME_PLACE = "Velmarsk"


def wait_focus_name(case, name, what):
    case.bus.wait(lambda: focused(case, case.main_frame()) is not None
                  and focused(case, case.main_frame()).name == name, what, 5)


def quiet_for(orca, seconds):
    """Waits until Orca has said nothing new for `seconds`."""
    deadline = time.monotonic() + 10
    last = orca.mark()
    still_since = time.monotonic()
    while time.monotonic() < deadline:
        time.sleep(0.1)
        now = orca.mark()
        if now != last:
            last, still_since = now, time.monotonic()
        elif time.monotonic() - still_since >= seconds:
            return


@desktop_case(labels=("orca",), times=READER, prefix="")
def case_orca_countdown_keys(case):
    needs_orca()
    orca = orca_over_a_message_task(case)
    screen = case.screen
    try:
        # Into the message title by its access key and on to the message text
        # by Tab: the title's text is read whole, and its selection goes
        # without a word on the way out.
        mark = orca.mark()
        press_slowly(screen, "alt+e")
        wait_focus_name(case, "Message Title", "Alt+E to reach the message title")
        orca.wait_spoken(lambda text: text.startswith("Message Title"), "the message title", since=mark)
        quiet_for(orca, 0.5)
        press_slowly(screen, "Tab")
        wait_focus_name(case, "Message Text", "Tab to reach the message text")
        orca.wait_spoken(lambda text: text.startswith("Message Text"), "the message text field", since=mark)
        quiet_for(orca, 0.5)
        said = orca.since(mark)
        check(not [t for t in said if re.search(r"\bHear\b", t)], "Orca read the title cut short: %r" % said)
        check(not [t for t in said if "unselected" in t.lower()],
              "Orca spoke of unselected text on Tab out of the message title: %r" % said)

        # Through the period fields with Tab, typing nothing: each field is
        # read, and nothing is said about the selection they drop.
        press_slowly(screen, "alt+h")
        wait_focus_name(case, "HH", "Alt+H to reach the hours field")
        quiet_for(orca, 0.5)
        mark = orca.mark()
        for name in ("MM", "SS", "OK"):
            press_slowly(screen, "Tab")
            wait_focus_name(case, name, "Tab to reach %s" % name)
            orca.wait_spoken(lambda text, name=name: name in text, "the %s field or button" % name,
                             since=mark)
        quiet_for(orca, 0.5)
        said = orca.since(mark)
        check(not [t for t in said if "unselected" in t.lower()],
              "Orca spoke of unselected text on Tab alone: %r" % said)

        # Starting the countdown is spoken: the focused button is Cancel now.
        mark = orca.mark()
        press_slowly(screen, "alt+o")
        case.bus.wait(lambda: case.ok_caption() == "Cancel", "the countdown to start", 5)
        orca.wait_spoken(lambda text: "Cancel" in text, "the button's new caption", since=mark, timeout=10)
        wait_focus_name(case, "Cancel", "the focus on Cancel")

        # Orca's "read status bar" with the focus on Cancel, again and again:
        # the keys are Orca's, none of them may press Cancel. A busy reader is
        # played by stopping Orca for a moment: Qt's bridge then hands the
        # keys on to the program.
        for attempt in range(6):
            stalled = attempt % 3 == 2
            mark = orca.mark()
            if stalled:
                os.kill(orca.process.pid, signal.SIGSTOP)
            try:
                screen.xdotool("key", "--delay", "100", "Insert+KP_Enter", "Insert+KP_Enter")
                if stalled:
                    time.sleep(0.6)
            finally:
                if stalled:
                    os.kill(orca.process.pid, signal.SIGCONT)
            if not stalled:
                orca.wait_spoken(lambda text: REMAINING in text, "the remaining time", since=mark)
            time.sleep(0.8)
            check_equal(screen.windows("Cancel"), [], "question boxes open after \"read status bar\" %d"
                        % (attempt + 1))
            check_equal(case.ok_caption(), "Cancel", "the task after \"read status bar\" %d" % (attempt + 1))
        screen.screenshot("after-status-bar")
    finally:
        print("--- Orca said ---\n" + "\n".join(orca.spoken()[-80:]))
        orca.close()


def review(orca, screen, wanted, what, lines=16):
    """Orca's flat review from the top of the active window, line by line,
    until `wanted` (given all that was said) holds. Returns what was said."""
    mark = orca.mark()
    screen.xdotool("key", "Insert+KP_Home")
    time.sleep(0.5)
    for _ in range(lines):
        said = orca.since(mark)
        if wanted(said):
            leave_review(orca, screen)
            return said
        screen.xdotool("key", "KP_Page_Up")
        time.sleep(0.5)
    quiet_for(orca, 0.5)
    said = orca.since(mark)
    check(wanted(said), "Orca's flat review did not read %s; it read %r" % (what, said))
    leave_review(orca, screen)
    return said


def leave_review(orca, screen):
    """Leaves flat review, as its context stays with the window it began in."""
    mark = orca.mark()
    screen.xdotool("key", "KP_Subtract")
    orca.wait_spoken(lambda text: "flat review" in text.lower(), "that flat review ends", since=mark)


def digits(said):
    return re.sub(r"\D", "", " ".join(said))


@desktop_case(labels=("orca",), times=READER, prefix="")
def case_orca_flat_review(case):
    needs_orca()
    main = case.start()
    screen = case.screen
    orca = Orca(case)
    try:
        # Both windows were loaded hidden before Orca started. Open and close
        # them: the main window's activation loads them hidden again, now
        # under Orca's eyes, which is what users meet.
        press_slowly(screen, "ctrl+d")
        about = screen.wait_window("About", timeout=10)
        screen.wait_active(about)
        screen.click(about, 8655 // 15 + 8, 105 // 15 + 8)
        card = screen.wait_window("About", timeout=10, exclude=(about,))
        screen.wait_active(card)
        press_slowly(screen, "Escape")
        screen.wait_gone(card)
        screen.wait_active(about)
        press_slowly(screen, "Escape")
        screen.wait_gone(about)
        screen.wait_active(main)
        case.bus.wait(lambda: case.main_frame().has("active"), "the main window to be active")
        time.sleep(1)

        mark = orca.mark()
        press_slowly(screen, "ctrl+d")
        about = screen.wait_window("About", timeout=10)
        screen.wait_active(about)
        orca.wait_spoken(lambda text: text.startswith("About dialog"), "the About window", since=mark)
        quiet_for(orca, 0.5)
        review(orca, screen, lambda said: squeeze(VERSION_LINE) in squeeze(" ".join(said)),
               "the version line of the About window")

        # The author card, opened with "->" in its top right corner.
        mark = orca.mark()
        screen.click(about, 8655 // 15 + 8, 105 // 15 + 8)
        card = screen.wait_window("About", timeout=10, exclude=(about,))
        screen.wait_active(card)
        opened = orca.wait_spoken(lambda text: text.startswith(AUTHOR + " dialog"), "the author card",
                                  since=mark)
        # Read as it opens, the number included, as a sighted user reads it.
        check(PHONE_DIGITS in digits([opened]), "Orca read the author card without the phone number: %r"
              % opened)
        quiet_for(orca, 0.5)
        said = review(orca, screen, lambda said: PHONE_DIGITS in digits(said)
                      and HOME_PLACE in " ".join(said), "the phone number and the home place of the card")
        screen.screenshot("card")
        press_slowly(screen, "Escape")
        screen.wait_gone(card)
        press_slowly(screen, "Escape")
        screen.wait_gone(about)

        # The message layout's captions, hidden when the window was built.
        screen.activate(main)
        press_slowly(screen, "alt+d")
        case.bus.wait(lambda: case.control("radio button", "Display a Message").has("checked")
                      and case.control("text", "Message Title").has("showing"), "the message layout")
        quiet_for(orca, 0.5)
        review(orca, screen, lambda said: "Message Title" in " ".join(said)
               and "Message Text" in " ".join(said), "the captions of the message layout")
    finally:
        print("--- Orca said ---\n" + "\n".join(orca.spoken()[-80:]))
        orca.close()
