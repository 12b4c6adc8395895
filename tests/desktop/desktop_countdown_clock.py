"""The countdown measured on a clock that runs while the program cannot tick."""

import os
import signal
import time

from harness import REMAINING, check, desktop_case

STOPPED_S = 5


def seconds_shown(case):
    """The seconds of the remaining-time line; 99 while it shows none."""
    line = case.remaining_line()
    if line is None or not line.name.startswith(REMAINING + "00:00:"):
        return 99
    text = line.name[len(REMAINING + "00:00:"):]
    return int(text) if text.isdigit() else 99


@desktop_case()
def case_stopped_countdown(case):
    """A 10 s message countdown whose process is stopped for 5 s shows its
    box about 11 s after OK, as if it had never been stopped."""
    case.start()
    title = "Stopped Tea"
    case.type_message(title, "due")
    case.set_seconds("10")
    started = time.monotonic()
    case.screen.key("alt+o")
    case.bus.wait(lambda: seconds_shown(case) <= 8, "two ticks of the countdown", timeout=8)
    before = seconds_shown(case)

    pid = case.scheduler.pid
    os.kill(pid, signal.SIGSTOP)
    try:
        time.sleep(STOPPED_S)
    finally:
        os.kill(pid, signal.SIGCONT)
    resumed = time.monotonic()
    # The first tick after the stop shows the real remaining time. (A tick
    # may have come between the last read and the stop: look past it.)
    def moved_on():
        value = seconds_shown(case)
        return [value] if value < before - 1 else None
    shown = case.bus.wait(moved_on, "the line to move on after the stop")[0]
    due = 10 - (resumed - started)
    check(shown <= due + 1.5,
          "the line showed %d s left after the stop, %.1f s were left" % (shown, due))

    case.screen.wait_window(title, timeout=15)
    elapsed = time.monotonic() - started
    print("the message came %.2f s after OK, the line showed %d s left after the stop" % (elapsed, shown))
    check(10.5 <= elapsed <= 14,
          "the message came %.2f s after OK; due about 11 s after it, stopped or not" % elapsed)
    time.sleep(1.5)
    check(len(case.screen.windows(title)) == 1, "one message box")
