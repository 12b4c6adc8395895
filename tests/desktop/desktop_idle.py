"""What the program costs while it waits, measured on the real binary."""

import glob
import os
import re
import time

from harness import REMAINING, TITLE, check, check_equal, desktop_case
from screen import Screen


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


def bus_socket(address):
    """The socket path of a D-Bus address such as unix:path=/tmp/x,guid=..."""
    match = re.search(r"(?:path|abstract)=([^,;]+)", address)
    check(match is not None, "a socket in the session bus address %r" % address)
    return match.group(1)


@desktop_case()
def case_session_bus_joined_while_fonts_load(case):
    """The accessibility bridge needs the session bus before the window can be
    shown. The program connects to it while it is still loading the fonts, so
    that the bridge does not make the window wait for the connection."""
    case.session.start()
    case.screen = Screen(case.session.env, case.args.shots, case.name)
    trace = os.path.join(case.work, "trace.txt")
    case.scheduler = case.session.launch(
            "scheduler", ["strace", "-f", "-qq", "-e", "trace=openat,connect", "-o", trace,
                          case.args.program], cwd=case.work)
    case.screen.wait_window(TITLE, timeout=60)
    with open(trace) as f:
        lines = f.read().splitlines()
    socket = bus_socket(case.session.env["DBUS_SESSION_BUS_ADDRESS"])
    joined = [i for i, line in enumerate(lines) if "connect(" in line and socket in line]
    # FreeType opens a font's file when the first text is measured: by then
    # the fonts have been looked up, and the controls are being built.
    font_files = [i for i, line in enumerate(lines)
                  if "openat(" in line and re.search(r'\.(ttf|otf|ttc|pfb)"', line) and "ENOENT" not in line]
    check(joined, "no connection to the session bus at %s in the trace" % socket)
    check(font_files, "no font file opened in the trace")
    check(joined[0] < font_files[0],
          "the session bus was joined after the first font file was opened:\n  %s\n  %s"
          % (lines[font_files[0]], lines[joined[0]]))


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
