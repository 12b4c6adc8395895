"""sway as people run it: its shipped configuration (focus follows the
mouse, and a window that asks to be activated is only marked urgent), with
XWayland. The program runs in either of its modes there, as an X client
(its choice whenever an X display is at hand) or as a native Wayland client,
as the user nobody (sway refuses root).

- sway_xwayland_focus, sway_native_focus: after a click on the main window
  the open About window comes back in front with the focus; a key typed
  meanwhile reaches the window sway shows focused, never a hidden one; the
  main window's height goes out and back exactly when the action changes.
"""

import shutil
import subprocess
import time

from harness import TITLE, Skipped, check, check_equal, desktop_case, px
from desktop_wayland import (BARE_SPOTS, Sway, VirtualPointer, as_user, on_top, press_until, start_as_user,
                             uncovered, wait_height)


class Program:
    """The program started by nobody from a folder of its own, in one mode,
    and keys typed the way that mode's windows receive them."""

    def __init__(self, case, sway, mode):
        self.case, self.sway, self.mode = case, sway, mode
        self.env = sway.client_env()
        if mode == "x":
            self.env["DISPLAY"] = sway.x_display
        else:
            self.env["QT_QPA_PLATFORM"] = "wayland"
        start_as_user(case, sway, self.env)

    def key(self, combination):
        if self.mode == "x":
            # XTEST reaches the X window that has the input focus, as the
            # keyboard does through XWayland. (wtype's own keymap leaves
            # XWayland without Alt.)
            env = dict(self.sway.client_env(), DISPLAY=self.sway.x_display)
            subprocess.run(as_user(["xdotool", "key", "--delay", "40", combination]), env=env,
                           check=True, capture_output=True, timeout=15)
            time.sleep(0.1)
        else:
            self.sway.key(combination)

    def press_until(self, combination, done, timeout=10):
        return press_until(self.key, combination, done, timeout)


def focused(views):
    return [v for v in views if v["focused"]]


def click_main(sway, pointer):
    main = sway.view(TITLE)
    covers = [v["rect"] for v in sway.views() if v["name"] != TITLE]
    pointer.click(*uncovered(main["rect"], covers, BARE_SPOTS))


def run_focus_case(case, mode):
    sway = Sway(case, shipped_config=True)
    sway.start()
    program = Program(case, sway, mode)
    sway.wait_view(TITLE, timeout=30)
    sway.wait(lambda vs: on_top(vs, TITLE), "the main window to take the focus")
    start = sway.view(TITLE)["rect"]
    sway.screenshot("start")

    # The height goes out and back exactly. Its place is sway's: it centres
    # a floating X window anew on every change of size, and moves a Wayland
    # one as well; neither kind of client can place its windows there.
    opened = start[3]
    for key, height in (("alt+d", opened + px(700)), ("alt+t", opened)):
        program.press_until(key, lambda seconds: wait_height(sway, height, "the layout after " + key,
                                                             timeout=seconds))

    def about_in_front(what):
        program.press_until("ctrl+d", lambda seconds: sway.wait(
            lambda vs: on_top(vs, "About", above=TITLE), what, seconds))

    about_in_front("the About window in front, active")
    pointer = VirtualPointer(sway.socket, (1600, 1000))
    events = sway.window_events()
    try:
        # A key typed right after the click goes where sway shows the focus.
        # Return closes the About window only where it has the focus.
        # The About window may come back in front between two looks at the
        # tree and go with the key before the second: what sway showed as
        # it closed is read from its window events.
        for attempt in range(3):
            since = events.mark()
            click_main(sway, pointer)
            before = focused(sway.views())
            program.key("Return")
            after = focused(sway.views())
            time.sleep(1)
            if sway.view("About") is None:
                shown = events.focused_when_closed("About", since)
                check(shown == "About",
                      "Return closed the About window while sway showed %s focused (looks before and "
                      "after the key: %s)" % (shown, [v["name"] for v in before + after]))
                # It had come back in front before the key: try again.
                about_in_front("the About window in front again")
                continue
            break
        sway.wait(lambda vs: on_top(vs, "About", above=TITLE),
                  "the About window in front, active, after a click on the main window")
        sway.screenshot("about-in-front")

        # The About window's own keys reach it once it is in front: Esc.
        program.key("Escape")
        sway.wait(lambda vs: not any(v["name"] == "About" for v in vs), "Esc to close the About window")
        sway.wait(lambda vs: on_top(vs, TITLE), "the main window with the focus again")
    finally:
        pointer.close()
        events.close()
    check_equal(case.scheduler.poll(), None, "the program is still running")


@desktop_case(labels=("wayland", "wm"))
def case_sway_xwayland_focus(case):
    if not shutil.which("Xwayland") or not shutil.which("xdotool"):
        raise Skipped("the XWayland case needs Xwayland and xdotool")
    run_focus_case(case, "x")


# Run by hand. Once in some 65 runs the program, as a Wayland client here,
# died of a segmentation fault. The cause is Qt 6.4's Wayland plugin: when a
# window with a frame callback pending is hidden or destroyed, the GUI thread
# frees the callback without the lock the frame thread takes to handle it, so
# the two can free it twice (fixed in later Qt, codereview.qt-project.org
# change 445585). A Qt window redrawing at 60 frames a second and hidden over
# and over crashes the same way without any of this program's code; the About
# window's bouncing logo keeps a callback pending and Return closes it. Under
# AddressSanitizer the program itself showed nothing in 33 runs. A case that
# fails by Qt's race once in dozens of runs stays out of the suite.
@desktop_case(in_ctest=False)
def case_sway_native_focus(case):
    run_focus_case(case, "wayland")
