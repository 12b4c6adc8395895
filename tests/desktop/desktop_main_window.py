"""The main window on a real X server: its layout and the countdown of a
message, keys as the server sends them, access keys, the window's height and
place, the browse dialog, and Exit while a task waits."""

import os
import time

from harness import OTHER_WINDOW_MANAGERS, REMAINING, TITLE, check, check_equal, desktop_case, px, wait_equal
from session import SCREEN


@desktop_case()
def case_period_delete_key(case):
    # X sends Delete with the text "\x7f": it must edit, not be refused.
    case.start()
    screen = case.screen
    screen.key("alt+s")
    screen.key("Home", "Delete")
    case.wait_text("SS", "0", "seconds field after Home, Delete")
    screen.key("End", "BackSpace")
    case.wait_text("SS", "", "seconds field after End, BackSpace")
    screen.type("5")
    screen.key("Left", "KP_Delete")
    case.wait_text("SS", "", "seconds field after Left, keypad Delete")


def remaining_time_names(case):
    """Names of the remaining-time line, hidden or shown. It is a child of
    the client area; a screen reader gets a fresh object for it each time it
    shows, so it is looked up afresh."""
    client = [n for n in case.main_frame().children() if n.role == "filler"][0]
    return [n.name for n in client.children()
            if n.role in ("label", "status bar") and n.name.lower().startswith(REMAINING.lower())]


def first_new_name(case, old, timeout=5):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        names = [name for name in remaining_time_names(case) if name != old]
        if names:
            return names[0]
        time.sleep(0.005)
    raise AssertionError("the remaining-time line kept its name %r" % old)


@desktop_case()
def case_access_key_moves_focus(case):
    # Alt+O from inside a field holding one digit: the field loses the focus
    # to OK, and is padded, before OK reads it, as with a mouse click.
    case.start()
    screen = case.screen
    case.type_message("Tea", "Ready")
    screen.key("alt+m")
    screen.type("7")
    case.wait_text("MM", "7", "minutes field after typing")
    names = remaining_time_names(case)
    check_equal(len(names), 1, "remaining-time lines")
    screen.key("alt+o")
    # The first tick, a second later, writes the line anew: read the first.
    check_equal(first_new_name(case, names[0]), REMAINING + "00:07:30", "remaining time right after Alt+O")
    cancel = case.control("push button", "Cancel")
    check(cancel.has("focused"), "the button pressed by its access key has the focus")
    case.wait_text("MM", "07", "minutes field after Alt+O", timeout=0)

    # Alt+C (Cancel) from nowhere else but the button itself: the question.
    screen.key("alt+c")
    box = screen.wait_window("Cancel", timeout=5)
    screen.activate(box)
    screen.key("alt+y")
    screen.wait_gone(box)
    case.wait_idle()

    # The option buttons take the focus with their access keys too.
    screen.key("alt+s")
    screen.key("alt+t")
    start = case.control("radio button", "Start a Program")
    case.bus.wait(lambda: start.has("checked") and start.has("focused"),
                  "Start a Program chosen and focused by Alt+T")


def about_menu_open(case):
    return any(m.has("showing") for m in case.bus.app.walk()
               if m.role == "menu item" and m.name == "About Orvik Task Scheduler")


@desktop_case()
def case_alt_a_message_text(case):
    # "&About" and "Mess&age Text :" share the letter A: in the message
    # layout Alt+A reaches the message text every time and no key is lost.
    case.start()
    screen = case.screen
    case.choose_message()
    # Qt takes turns between two access keys on one letter when the same
    # key comes twice in a row: press it again from inside the text too.
    words = ["one", " two", " three", " four"]
    for number, word in enumerate(words):
        if number == 2:
            screen.key("alt+e")
            case.bus.wait(lambda: case.control("text", "Message Title").has("focused"), "the title")
        screen.key("alt+a")
        case.bus.wait(lambda: case.control("text", "Message Text").has("focused"),
                      "Alt+A to reach the message text")
        check(not about_menu_open(case), "the About menu opened on Alt+A")
        screen.type(word)
    case.wait_text("Message Text", "".join(words), "message text typed after each Alt+A")
    check_equal(case.control("text", "Message Title").text(), "", "message title")
    check(not about_menu_open(case), "the About menu is open")

    # The menu stays reachable by F10 and by its item's shortcut.
    screen.key("F10")
    case.bus.wait(lambda: about_menu_open(case), "F10 to open the About menu")
    screen.key("Escape")
    case.bus.wait(lambda: not about_menu_open(case), "the About menu to close")
    screen.key("ctrl+d")
    about = screen.wait_window("About", timeout=10)
    screen.key("Escape")
    screen.wait_gone(about)
    screen.activate(case.main)

    # In the program layout the label is hidden: Alt+A opens the menu.
    screen.key("alt+t")
    case.bus.wait(lambda: case.control("text", "Program").has("showing"), "the program layout")
    screen.key("alt+a")
    case.bus.wait(lambda: about_menu_open(case), "Alt+A to open the About menu")
    screen.key("Escape")
    case.bus.wait(lambda: not about_menu_open(case), "the About menu to close")
    check_equal(case.scheduler.poll(), None, "program running after Escape in the menu")


OPENBOX_TALL_TITLE = 26


def tall_title_config(case):
    """openbox's own configuration with a much larger title font."""
    with open("/etc/xdg/openbox/rc.xml") as rc:
        text = rc.read()
    for place in ("ActiveWindow", "InactiveWindow"):
        head = '<font place="%s">' % place
        start = text.index(head)
        size_at = text.index("<size>", start)
        end = text.index("</size>", size_at)
        text = text[:size_at] + "<size>%d" % OPENBOX_TALL_TITLE + text[end:]
    path = os.path.join(case.work, "rc.xml")
    with open(path, "w") as rc:
        rc.write(text)
    return path


def height_round_trip(case):
    main = case.start()
    screen = case.screen
    _, _, width, opened = screen.geometry(main)
    grown = opened + px(700)
    left, right, top, bottom = screen.frame_extents(main)
    print("frame: %d px above, %d below; window opened %d px high" % (top, bottom, opened))

    def switch(key, height, what):
        screen.key(key)
        g = screen.wait_geometry(main, lambda g: g[3] == height, "%s: a height of %d px" % (what, height))
        check_equal(g[2], width, "width after " + what)

    for round_trip in range(3):
        switch("alt+d", grown, "message layout %d" % round_trip)
        switch("alt+t", opened, "program layout %d" % round_trip)
    # Switching back before the animation has ended.
    screen.key("alt+d", "alt+t")
    switch("alt+t", opened, "program layout after a quick switch")
    screen.key("alt+t", "alt+d")
    switch("alt+d", grown, "message layout after a quick switch")
    return top + bottom


@desktop_case(window_managers=OTHER_WINDOW_MANAGERS)
def case_height_round_trip(case):
    height_round_trip(case)


@desktop_case()
def case_height_round_trip_tall_title(case):
    case.session.openbox_config = tall_title_config(case)
    frame = height_round_trip(case)
    check(frame >= 30, "the tall title gives a taller frame, not %d px" % frame)


@desktop_case(window_managers=OTHER_WINDOW_MANAGERS)
def case_centred_with_frame(case):
    main = case.start()
    screen = case.screen

    def centre():
        x, y, width, height = screen.outer_rect(main)
        return (x + width / 2, y + height / 2)

    # The frame arrives after the window is shown; give it a moment to settle.
    deadline = time.monotonic() + 5
    while True:
        cx, cy = centre()
        off = (abs(cx - SCREEN[0] / 2), abs(cy - SCREEN[1] / 2))
        if max(off) <= 1 or time.monotonic() > deadline:
            break
        time.sleep(0.1)
    check(max(off) <= 1, "frame centred on the screen: its centre is at (%g, %g)" % (cx, cy))


@desktop_case()
def case_browse_executable_files(case):
    folder = os.path.join(case.work, "programs here")
    os.makedirs(os.path.join(folder, "sub folder"))
    for name, mode in (("tool", 0o755), ("run me.sh", 0o700), ("setup.exe", 0o644),
                       ("notes.txt", 0o644), ("data", 0o644)):
        path = os.path.join(folder, name)
        with open(path, "w") as f:
            f.write("#!/bin/sh\n")
        os.chmod(path, mode)
    case.start()
    screen = case.screen
    screen.key("alt+r")
    dialog = screen.wait_window("Select a Program", timeout=10)
    screen.wait_active(dialog)
    window = case.bus.window("Select a Program")
    # Into the folder by its path, as a person types it.
    screen.type(folder + "/")
    screen.key("Return")

    names = ["data", "notes.txt", "run me.sh", "setup.exe", "sub folder", "tool"]

    def listed():
        # The detail view: one row of cells per entry, the name first.
        return sorted({n.name for n in window.walk()
                      if n.role in ("table cell", "tree item", "list item") and n.name in names
                      and n.has("showing")})

    wait_equal(listed, names, "files listed under All Files (*.*)")
    # The type list is named after the entry it shows.
    combo = window.find(role="combo box", name="All Files (*.*)", showing=True)
    # The type list has no access key: Tab to it, then choose the next
    # entry with the arrow key.
    for _ in range(12):
        if combo.has("focused"):
            break
        screen.key("Tab")
        time.sleep(0.2)
    check(combo.has("focused"), "Tab reaches the file type list")
    screen.key("Down")
    wait_equal(lambda: combo.name, "Executable Files (*.exe)", "file type chosen")
    wait_equal(listed, ["run me.sh", "setup.exe", "sub folder", "tool"],
               "files listed under Executable Files (*.exe)")
    screen.key("Escape")
    screen.wait_gone(dialog)
    check_equal(case.control("text", "Program").text(), "", "program field after cancelling")


@desktop_case()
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


@desktop_case()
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


@desktop_case()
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


@desktop_case()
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
