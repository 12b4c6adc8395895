"""What the program costs while it waits, measured on the real binary."""

import glob
import re
import time

from harness import REMAINING, check, check_equal, desktop_case


def voluntary_switches(pid, skip=()):
    """Times the program's threads went to sleep and were woken, summed over
    the threads not named in `skip`."""
    total = 0
    for task in glob.glob("/proc/%d/task/*" % pid):
        try:
            with open(task + "/comm") as f:
                if f.read().strip() in skip:
                    continue
            with open(task + "/status") as f:
                match = re.search(r"^voluntary_ctxt_switches:\s+(\d+)", f.read(), re.M)
        except (FileNotFoundError, ProcessLookupError):
            continue  # a thread that ended just now
        total += int(match.group(1)) if match else 0
    return total


@desktop_case()
def case_idle_without_wakeups(case):
    """Shown and left alone, the program sleeps: nothing of its own wakes it
    in the seconds after start, when the centring's fallback timer used to."""
    case.start()
    pid = case.scheduler.pid
    # The frame, the first activation and the bus's questions settle first;
    # the window measured spans the centring's five seconds from start.
    time.sleep(1)
    before = voluntary_switches(pid)
    time.sleep(8)
    check_equal(voluntary_switches(pid) - before, 0, "wakeups of the idle program over 8 s")


@desktop_case()
def case_countdown_tick_wakes_once(case):
    """A running countdown wakes the program once a second, for its tick:
    redrawing the remaining-time line waits for nothing from the X server."""
    case.start()
    case.type_message("Quiet Tea", "due")
    case.set_seconds("40")
    case.screen.key("alt+o")
    case.bus.wait(lambda: (line := case.remaining_line()) is not None and line.name.startswith(REMAINING),
                  "the remaining-time line", timeout=5)
    time.sleep(1.5)  # the click and the first ticks settled
    pid = case.scheduler.pid
    # The accessibility bridge's thread passes each new line on to the bus
    # here, which a desktop without a screen reader does not ask for.
    before = voluntary_switches(pid, skip=("QDBusConnection",))
    time.sleep(6)
    woken = voluntary_switches(pid, skip=("QDBusConnection",)) - before
    # Six ticks; a stray event or two may come with them. Waiting for the
    # server at each redraw made it three a tick.
    check(woken <= 9, "wakeups of the counting program over 6 s: %d, at most 9" % woken)
    line = case.remaining_line()
    check(line is not None and line.name.startswith(REMAINING + "00:00:"),
          "the countdown still runs (%s)" % (line.name if line else None))


def image_plugins(pid):
    """The image-format plugins mapped into the process, by file name."""
    with open("/proc/%d/maps" % pid) as f:
        return sorted({line.split("/")[-1].strip() for line in f if "/imageformats/" in line})


@desktop_case()
def case_image_plugins_wait_for_about(case):
    """The main window is drawn without an image-format plugin in memory; the
    About window's pictures load the ones they need when it first opens."""
    case.start()
    pid = case.scheduler.pid
    time.sleep(1)  # drawn, activated, the frame settled
    check_equal(image_plugins(pid), [], "image-format plugins loaded with the main window")
    case.screen.key("ctrl+d")
    case.screen.wait_window("About", timeout=10)
    loaded = image_plugins(pid)
    for plugin in ("libqgif.so", "libqjpeg.so"):
        check(plugin in loaded, "%s loaded for the About window (loaded: %s)" % (plugin, loaded))
    case.screen.screenshot("about")
