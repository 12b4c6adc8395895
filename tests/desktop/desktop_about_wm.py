"""The About window, the author card and the message boxes as the window
manager treats them: which of them comes back in front after a click on the
main window, the hints they publish (xprop), moving and minimizing them, the
logo under a resting pointer, and their pictures on a screen that
scales by two. The window manager is openbox unless the driver names another."""

import os
import subprocess
import time

from harness import OTHER_WINDOW_MANAGERS, TITLE, check, check_equal, desktop_case, px, wait_equal

# _MOTIF_WM_HINTS: flags (functions and decorations given), functions,
# decorations, input mode, status.
CLOSE_ONLY = "0x3, 0x20, 0x0, 0x0, 0x0"
MOVE_AND_CLOSE_WITH_TITLE = "0x3, 0x24, 0x1a, 0x0, 0x0"
# What Qt itself writes for a frameless window: every function.
QT_FRAMELESS = "0x2, 0x1, 0x0, 0x0, 0x0"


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


@desktop_case(window_managers=OTHER_WINDOW_MANAGERS)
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


@desktop_case()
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


@desktop_case()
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


@desktop_case()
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


def start_without_info_viewer(case, extra_env=None):
    """The program with no system information viewer on its search path."""
    empty = os.path.join(case.work, "empty bin")
    os.makedirs(empty)
    return case.start(extra_env=dict(extra_env or {}, PATH=empty))


def info_box_then_exit_question(case, main, check_info_box, scale=1):
    """System Info... finds no viewer and says so in a box, which
    check_info_box(box) looks at before Return closes it; Esc closes the
    About window. Then Exit during a countdown: returns its question, active."""
    screen = case.screen
    screen.key("ctrl+d")
    about = screen.wait_window("About", timeout=10)
    screen.wait_active(about)
    screen.click(about, scale * (px(6900) + 50), scale * (px(5100) + 11))
    box = screen.wait_window(TITLE, timeout=10, exclude=(main,))
    screen.wait_active(box)
    check_info_box(box)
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
    return box


@desktop_case(window_managers=OTHER_WINDOW_MANAGERS)
def case_message_box_wm(case):
    # No system information viewer on the search path: the button says so.
    main = start_without_info_viewer(case)
    screen = case.screen
    box = info_box_then_exit_question(
        case, main, lambda info: check_box(screen, info, "the unavailable box", question=False))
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

    x, y, w, h = screen.geometry(box)
    # On a busy machine a box can be mapped and active a while before it is
    # painted: look again until its mark shows.
    deadline = time.monotonic() + 5
    while True:
        shot = screen.screenshot(what.split()[-1])
        icon = pixels(shot, (x, y, 60, h - 45))
        if not question or count(icon, bluish) > 40 or time.monotonic() > deadline:
            break
    buttons = pixels(shot, (x, y + h - 45, w, 45))
    check_equal((count(buttons, greenish), count(buttons, reddish)), (0, 0),
                "green and red pixels on the buttons of " + what)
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


@desktop_case()
def case_about_pictures_at_scale_2(case):
    case.start(extra_env={"QT_SCALE_FACTOR": "2"})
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


@desktop_case(window_managers=OTHER_WINDOW_MANAGERS)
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


@desktop_case()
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


@desktop_case()
def case_huge_message_box(case):
    """A message far taller and wider than the screen: its box keeps to the
    screen, its OK button is there for the mouse, and the text scrolls to its
    last line."""
    case.start()
    screen = case.screen
    title = "t" * 50  # as long as the field takes
    text = "w" * 6000 + "".join("\nline %d" % n for n in range(1, 401))
    case.type_message(title, "")
    # Pasted, as a text this long would come.
    subprocess.run(["xclip", "-selection", "clipboard"], input=text.encode(), env=screen.env,
                   check=True, timeout=30)
    screen.key("alt+a")
    screen.key("ctrl+v")
    case.bus.wait(lambda: len(case.control("text", "Message Text").text()) == len(text),
                  "the pasted message text", 20)
    case.set_seconds("0")
    screen.key("alt+o")
    box = screen.wait_window(title, timeout=15, exclude=(case.main,))
    screen.wait_active(box)
    screen.screenshot("huge-message")

    width, height = (int(n) for n in screen.xdotool("getdisplaygeometry").split())
    x, y, w, h = screen.outer_rect(box)
    check(x >= 0 and y >= 0 and x + w <= width and y + h <= height,
          "the box, frame and all, at %d,%d %dx%d on a %dx%d screen" % (x, y, w, h, width, height))
    alert = case.bus.window(title, role="alert", timeout=10)
    view = alert.find(role="text")
    check(view is not None and view.text() == text, "the whole text in the box")
    ok = alert.find(role="push button", name="OK")
    bx, by, bw, bh = ok.extents()
    check(bx >= 0 and by >= 0 and bx + bw <= width and by + bh <= height,
          "the OK button at %d,%d %dx%d on a %dx%d screen" % (bx, by, bw, bh, width, height))
    # The keyboard takes the caret to the end of the text, scrolling there.
    screen.click(box, *relative(screen, box, view.extents()))
    screen.key("ctrl+End")
    case.bus.wait(lambda: view.acc.queryText().caretOffset == len(text), "the caret at the text's end")
    screen.screenshot("huge-message-end")
    screen.click(box, *relative(screen, box, (bx, by, bw, bh)))
    screen.wait_gone(box)
    case.wait_idle()


# (title, text) as users write them: one character, right-to-left with Latin
# and digits between, and East Asian scripts with emoji.
MESSAGES = (
    ("!", "x"),
    ("\u05ea\u05d6\u05db\u05d5\u05e8\u05ea 3 Orvik",
     "\u05e4\u05d2\u05d9\u05e9\u05d4 \u05d1-10:30 \u05e2\u05dd Anna\n"
     "\u0627\u062c\u062a\u0645\u0627\u0639 \u0641\u064a \u0627\u0644\u0633\u0627\u0639\u0629 5 (Room B)"),
    ("\u4f1a\u8bae \U0001f514", "\u4f1a\u8bae\u5f00\u59cb\u4e86 \U0001f389\n\u3057\u3081\u5207\u308a\u3067\u3059 \u2615\ufe0f \U0001f44d\U0001f3fd"),
)


def paste_into(case, key, text):
    subprocess.run(["xclip", "-selection", "clipboard"], input=text.encode(), env=case.screen.env,
                   check=True, timeout=30)
    case.screen.key(key)
    case.screen.key("ctrl+a")
    case.screen.key("ctrl+v")


@desktop_case()
def case_message_scripts(case):
    """Messages in every script come out as typed, in a box on the screen."""
    case.start()
    screen = case.screen
    case.choose_message()
    width, height = (int(n) for n in screen.xdotool("getdisplaygeometry").split())
    for number, (title, text) in enumerate(MESSAGES, 1):
        paste_into(case, "alt+e", title)
        case.wait_text("Message Title", title, "the pasted title %d" % number)
        paste_into(case, "alt+a", text)
        case.wait_text("Message Text", text, "the pasted text %d" % number)
        case.set_seconds("0")
        screen.key("alt+o")
        box = screen.wait_window(title, timeout=15, exclude=(case.main,))
        screen.wait_active(box)
        screen.screenshot("message-%d" % number)
        x, y, w, h = screen.outer_rect(box)
        check(x >= 0 and y >= 0 and x + w <= width and y + h <= height,
              "box %d, frame and all, at %d,%d %dx%d" % (number, x, y, w, h))
        alert = case.bus.window(title, role="alert", timeout=10)
        shown = [n for n in alert.walk() if n.role in ("label", "text") and n.has("showing")]
        check(any((n.text() if n.role == "text" else n.name) == text for n in shown),
              "message %d shown as typed: %r" % (number, [n.name for n in shown]))
        screen.key("Return")
        screen.wait_gone(box)
        case.wait_idle()


def relative(screen, window, extents):
    """The middle of `extents` (desktop coordinates) relative to `window`."""
    gx, gy, _, _ = screen.geometry(window)
    x, y, w, h = extents
    return x + w // 2 - gx, y + h // 2 - gy
