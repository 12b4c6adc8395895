"""The About window, the author card and the message boxes as the window
manager treats them: the hints they publish (xprop), moving and minimizing
them, the logo under a resting pointer, and their pictures on a screen that
scales by two. The window manager is openbox unless the driver names another."""

import os
import subprocess
import time

from accessibility import AccessibilityBus
from cases import TITLE, check, check_equal, open_about_and_card, px, wait_equal
from screen import Screen

# _MOTIF_WM_HINTS: flags (functions and decorations given), functions,
# decorations, input mode, status.
CLOSE_ONLY = "0x3, 0x20, 0x0, 0x0, 0x0"
MOVE_AND_CLOSE_WITH_TITLE = "0x3, 0x24, 0x1a, 0x0, 0x0"
# What Qt itself writes for a frameless window: every function.
QT_FRAMELESS = "0x2, 0x1, 0x0, 0x0, 0x0"


def start_with(case, extra_env):
    """Like Case.start, with more variables for the program's environment."""
    case.session.start()
    case.screen = Screen(case.session.env, case.args.shots, case.name)
    case.scheduler = case.session.launch("scheduler", [case.args.program], cwd=case.work, extra_env=extra_env)
    case.main = case.screen.wait_window(TITLE, timeout=30)
    case.bus = AccessibilityBus(case.session.env, case.scheduler.pid)
    case.screen.activate(case.main)
    return case.main


def motif_hints(screen, window):
    return screen.prop(window, "_MOTIF_WM_HINTS")


def hidden(screen, window):
    return "_NET_WM_STATE_HIDDEN" in screen.prop(window, "_NET_WM_STATE")


def pixels(path, rect):
    """Rows of (r, g, b) of a part of a screenshot; rect is x, y, w, h."""
    x, y, w, h = rect
    raw = subprocess.run(["/usr/bin/convert", path, "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage",
                          "-depth", "8", "rgb:-"], capture_output=True, check=True, timeout=60).stdout
    check_equal(len(raw), w * h * 3, "bytes of a %dx%d crop" % (w, h))
    return [[tuple(raw[(j * w + i) * 3:(j * w + i) * 3 + 3]) for i in range(w)] for j in range(h)]


def count(rows, predicate):
    return sum(1 for row in rows for p in row if predicate(p))


# The style's button icons are pale: a tick on green (160, 183, 139), a
# cross on red (162, 118, 118). The focus frame is blue.
def greenish(p):
    return p[1] > p[0] + 12 and p[1] > p[2] + 25


def reddish(p):
    return p[0] > p[1] + 25 and p[0] > p[2] + 25


def bluish(p):
    return p[2] > p[0] + 60 and p[2] > p[1] + 30


def modifier_drag(screen, window, at, modifier, by=(90, 60)):
    """The window managers' move binding: a modifier held and a drag with the
    left button (Alt on openbox, KWin and xfwm4, Super on mutter)."""
    screen.xdotool("mousemove", "--window", window, *at)
    screen.xdotool("keydown", modifier)
    try:
        screen.xdotool("mousedown", "1")
        for _ in range(3):
            time.sleep(0.05)
            screen.xdotool("mousemove_relative", "--", by[0] // 3, by[1] // 3)
        time.sleep(0.1)
        screen.xdotool("mouseup", "1")
    finally:
        screen.xdotool("keyup", modifier)
    time.sleep(0.5)


# openbox and KWin offer Minimize whatever the Motif hints say (KWin for
# every normal window that takes the focus); the main window's next
# activation brings a minimized one back (see below).
IGNORES_MOTIF_MINIMIZE = ("openbox", "kwin")


# -- cases ----------------------------------------------------------------


def case_about_fixed_windows(case):
    case.start()
    screen = case.screen
    about, card = open_about_and_card(case)
    refused = ["MOVE", "RESIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT"]
    if case.window_manager not in IGNORES_MOTIF_MINIMIZE:
        refused.append("MINIMIZE")
    for window, what in ((about, "About window"), (card, "author card")):
        check_equal(motif_hints(screen, window), CLOSE_ONLY, "Motif hints of the " + what)
        actions = wait_equal(lambda: [a for a in refused
                                      if "_NET_WM_ACTION_" + a in screen.prop(window, "_NET_WM_ALLOWED_ACTIONS")],
                             [], "actions the window manager offers for the " + what, 3)

    # The card lies over the About window; Esc closes it.
    for window, what in ((card, "author card"), (about, "About window")):
        before = screen.geometry(window)
        for modifier in ("alt", "super"):
            modifier_drag(screen, window, (300, 385), modifier)
            check_equal(screen.geometry(window), before, "place of the %s after %s+drag" % (what, modifier))
        if window == card:
            screen.activate(card)
            screen.key("Escape")
            screen.wait_gone(card)

    # Qt writes its own hints again whenever the window flags change; the
    # program's come back each time.
    screen._run(["xprop", "-id", str(about), "-f", "_MOTIF_WM_HINTS", "32c",
                 "-set", "_MOTIF_WM_HINTS", QT_FRAMELESS.replace(" ", "")])
    wait_equal(lambda: motif_hints(screen, about), CLOSE_ONLY, "Motif hints after Qt's were written over them", 5)
    screen.screenshot("fixed")


def case_about_minimized_comes_back(case):
    main = case.start()
    screen = case.screen
    about, card = open_about_and_card(case)
    screen.activate(card)
    screen.key("Escape")
    screen.wait_gone(card)
    screen.wait_active(about, timeout=5)
    bare = screen.uncovered_point(main, (about,), [(60, 300), (880, 60), (880, 300), (60, 40)])

    # Minimized the way openbox's window menu and xdotool do it: the main
    # window's next activation brings it back, restored and in front.
    screen.xdotool("windowminimize", about)
    screen.click(main, *bare)
    screen.wait_active(about, timeout=5)
    check(not hidden(screen, about) and screen.is_visible(about), "the About window is restored")
    order = screen.wait_stacking(lambda o: o.index(main) < o.index(about))
    check(order.index(main) < order.index(about), "About window above the main window")

    # The same for the author card, which comes back before the About window.
    screen.click(about, px(8655) + 5, px(105) + 7)
    card = screen.wait_window("About", timeout=10, exclude=(about,))
    screen.wait_active(card)
    screen.xdotool("windowminimize", card)
    bare = screen.uncovered_point(main, (about, card), [(60, 300), (880, 60), (880, 300), (60, 40)])
    screen.click(main, *bare)
    screen.wait_active(card, timeout=5)
    check(not hidden(screen, card) and screen.is_visible(card), "the author card is restored")
    order = screen.wait_stacking(lambda o: o.index(main) < o.index(card))
    check(order.index(main) < order.index(card), "author card above the main window")
    screen.screenshot("restored")


def find_logo(case):
    about = case.bus.window("About", role="dialog")
    logo = [n for n in about.walk() if n.role == "image"]
    check_equal(len(logo), 1, "pictures in the About window")
    return logo[0]


def logo_rows(logo):
    """Top and bottom screen rows of the About window's logo."""
    _, y, _, h = logo.extents()
    return y, y + h


def case_about_logo_stops_under_pointer(case):
    case.start()
    screen = case.screen
    screen.key("ctrl+d")
    about = screen.wait_window("About", timeout=10)
    screen.wait_active(about)
    ax, ay, _, height = screen.geometry(about)
    # Park the pointer on the green band, in the logo's column, in the half
    # the logo is not in now: the logo has to slide under it.
    logo = find_logo(case)
    top, bottom = logo_rows(logo)
    park_y = ay + (height * 3 // 4 if (top + bottom) / 2 < ay + height / 2 else height // 4)
    park_x = ax + px(150) + 35
    screen.xdotool("mousemove", park_x, park_y)
    check(not (top <= park_y < bottom), "the pointer was parked on the logo")

    # One round trip of the logo up and down the band takes about 14 s on an
    # idle machine, more on a busy one.
    deadline = time.monotonic() + 45
    seen = []
    while time.monotonic() < deadline:
        seen.append(logo_rows(logo))
        if len(seen) >= 6 and len(set(seen[-6:])) == 1 and seen[-1][0] <= park_y < seen[-1][1]:
            break
        time.sleep(0.1)
    else:
        passes = sum(1 for a, b in zip(seen, seen[1:]) if (a[0] <= park_y < a[1]) != (b[0] <= park_y < b[1]))
        raise AssertionError("the logo did not stop under the resting pointer at y %d; its edges crossed "
                             "the pointer %d times" % (park_y, passes))
    time.sleep(1)
    check_equal(logo_rows(logo), seen[-1], "the logo's rows a second later")
    screen.screenshot("stopped")

    # A move over the background sets it off again.
    screen.xdotool("mousemove", ax + 300, ay + 385)
    case.bus.wait(lambda: logo_rows(logo) != seen[-1], "the logo to move on", 5)


def ink_columns(rows, predicate):
    return sorted({i for row in rows for i, p in enumerate(row) if predicate(p)})


def case_author_card_details(case):
    main = case.start()
    screen = case.screen
    _, card = open_about_and_card(case)
    # openbox puts its own default icon (48 x 48) on a window that has none;
    # the application's is the main window's, 128 x 128.
    check("Icon (128 x 128)" in screen.prop(main, "_NET_WM_ICON"), "the main window has its icon")
    icon = screen.prop(card, "_NET_WM_ICON")
    check("128 x 128" not in icon, "the author card carries the application's icon")
    shot = screen.screenshot("card")

    # Each mail row: the user name in black, then the domain in blue.
    cx, cy, _, _ = screen.geometry(card)
    for top, domain in ((2750, "gmail.com"), (3050, "hotmail.com")):
        rows = pixels(shot, (cx + px(2000), cy + px(top), 320, px(240)))
        dark = ink_columns(rows, lambda p: max(p) < 110)
        blue = ink_columns(rows, lambda p: p[2] > 150 and p[0] < 120 and p[1] < 120)
        check(dark and blue, "text found on the %s row" % domain)
        gap = blue[0] - dark[-1] - 1
        # Drawn in one piece, "@" and "g" stand 2 pixels apart in this font.
        check(0 <= gap <= 3, "the user name and %s are %d pixels apart; they should read as one address"
              % (domain, gap))


def case_message_box_wm(case):
    # No system information viewer on the search path: the button says so.
    empty = os.path.join(case.work, "empty bin")
    os.makedirs(empty)
    main = start_with(case, {"PATH": empty})
    screen = case.screen
    screen.key("ctrl+d")
    about = screen.wait_window("About", timeout=10)
    screen.wait_active(about)
    screen.click(about, px(6900) + 50, px(5100) + 11)
    box = screen.wait_window(TITLE, timeout=10, exclude=(main,))
    screen.wait_active(box)
    check_box(screen, box, "the unavailable box", question=False)
    screen.key("Return")
    screen.wait_gone(box)
    screen.wait_active(about)
    screen.key("Escape")
    screen.wait_gone(about)

    screen.activate(main)
    case.type_message("Never Shown", "Cancelled.")
    screen.key("alt+o")
    case.bus.wait(lambda: case.ok_caption() == "Cancel", "the task to start")
    screen.key("alt+x")
    box = screen.wait_window("Cancel", timeout=5)
    screen.wait_active(box)
    check_box(screen, box, "the exit question", question=True)
    screen.key("alt+n")
    screen.wait_gone(box)


def check_box(screen, box, what, question):
    # In front of every other window, the one it came from included.
    order = screen.wait_stacking(lambda o: o[-1] == box)
    check_equal(order[-1:], [box], "the topmost window, with %s open" % what)
    check_equal(motif_hints(screen, box), MOVE_AND_CLOSE_WITH_TITLE, "Motif hints of " + what)
    actions = screen.prop(box, "_NET_WM_ALLOWED_ACTIONS")
    for action in ("MOVE", "CLOSE"):
        check("_NET_WM_ACTION_" + action in actions, "%s cannot %s: %s" % (what, action, actions))
    for action in ("RESIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT"):
        check("_NET_WM_ACTION_" + action not in actions, "%s offers %s: %s" % (what, action, actions))

    shot = screen.screenshot(what.split()[-1])
    x, y, w, h = screen.geometry(box)
    buttons = pixels(shot, (x, y + h - 45, w, 45))
    check_equal((count(buttons, greenish), count(buttons, reddish)), (0, 0),
                "green and red pixels on the buttons of " + what)
    icon = pixels(shot, (x, y, 60, h - 45))
    if question:
        check(count(icon, bluish) > 40, "%s shows its question mark" % what)
    else:
        check_equal(count(icon, bluish), 0, "blue pixels where %s has no icon" % what)


ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")


def picture(path, background):
    """A picture file flattened onto a colour: (width, height, rows)."""
    size = subprocess.run(["/usr/bin/identify", "-format", "%w %h", path], capture_output=True, text=True,
                          check=True, timeout=30).stdout.split()
    w, h = int(size[0]), int(size[1])
    raw = subprocess.run(["/usr/bin/convert", path, "-background", background, "-flatten", "-depth", "8", "rgb:-"],
                         capture_output=True, check=True, timeout=30).stdout
    return w, h, [[tuple(raw[(j * w + i) * 3:(j * w + i) * 3 + 3]) for i in range(w)] for j in range(h)]


def blocky_share(rows):
    """Share of the 2 x 2 blocks that are of one colour: all of them where a
    picture of half the size was drawn doubled, few where it has detail of
    its own."""
    blocks = same = 0
    for j in range(0, len(rows) - 1, 2):
        for i in range(0, len(rows[0]) - 1, 2):
            blocks += 1
            same += rows[j][i] == rows[j][i + 1] == rows[j + 1][i] == rows[j + 1][i + 1]
    return same / blocks


def logo_difference(shot, about):
    """Mean difference per channel between the logo on screen, found on the
    green band wherever the bounce has brought it, and the 2x logo file."""
    w, h, logo = picture(os.path.join(ASSETS, "logo@2x.gif"), "#008000")
    x, y, _, height = about
    left = x + 2 * px(150)
    band = pixels(shot, (left, y + 2 * px(500), w, height - 2 * px(500)))
    def first(rows):
        # The band's own green comes from a JPEG: off by a little here and there.
        return next(j for j, row in enumerate(rows)
                    if any(abs(p[0]) + abs(p[1] - 128) + abs(p[2]) > 24 for p in row))
    top = first(band) - first(logo)
    best = None
    for t in range(max(0, top - 3), min(len(band) - h, top + 3) + 1):
        total = sum(abs(a - b) for j in range(0, h, 2) for pa, pb in zip(band[t + j][::2], logo[j][::2])
                    for a, b in zip(pa, pb))
        difference = total / (3 * ((h + 1) // 2) * ((w + 1) // 2))
        best = difference if best is None else min(best, difference)
    return best


def case_about_pictures_at_scale_2(case):
    start_with(case, {"QT_SCALE_FACTOR": "2"})
    screen = case.screen
    screen.key("ctrl+d")
    about = screen.wait_window("About", timeout=10)
    screen.wait_active(about)
    geometry = screen.geometry(about)
    x, y, width, height = geometry
    check_equal((width, height), (1200, 800), "About window in device pixels")
    shot = screen.screenshot("about")
    difference = logo_difference(shot, geometry)
    check(difference < 1.5, "the logo on screen differs from its 2x picture by %.1f per channel" % difference)
    # The orange band right of the title, where only its rings are drawn.
    band = pixels(shot, (x + 840, y + 4, 300, 120))
    check(blocky_share(band) < 0.9, "the About picture is drawn doubled: %.0f %% of its 2 x 2 blocks are "
          "of one colour" % (100 * blocky_share(band)))

    screen.click(about, 2 * px(8655) + 10, 2 * px(105) + 14)
    card = screen.wait_window("About", timeout=10, exclude=(about,))
    screen.wait_active(card)
    cx, cy, _, _ = screen.geometry(card)
    shot = screen.screenshot("card")
    # The stopwatch watermark right of the contact rows.
    ghost = pixels(shot, (cx + 840, cy + 380, 300, 300))
    check(blocky_share(ghost) < 0.9, "the author card's picture is drawn doubled: %.0f %% of its 2 x 2 "
          "blocks are of one colour" % (100 * blocky_share(ghost)))


CASES = {
    "about_fixed_windows": case_about_fixed_windows,
    "about_minimized_comes_back": case_about_minimized_comes_back,
    "about_logo_stops_under_pointer": case_about_logo_stops_under_pointer,
    "author_card_details": case_author_card_details,
    "message_box_wm": case_message_box_wm,
    "about_pictures_at_scale_2": case_about_pictures_at_scale_2,
}
