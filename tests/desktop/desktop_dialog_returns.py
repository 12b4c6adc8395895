"""What the user finds when a dialog or a message box of the program comes and
goes: the keyboard after the browse dialog, and the icons of the message
boxes, those the About window opens too, on a screen that scales by two."""

import time
from collections import Counter

from harness import READER, check, check_equal, desktop_case
from launching import make_recorder
from desktop_about_wm import bluish, count, info_box_then_exit_question, pixels, start_without_info_viewer
from desktop_screen_reader import Orca, focused, needs_orca, press_slowly

BROWSE_TITLE = "Select a Program"


def wait_focus(case, role, name, what):
    def on_it():
        node = focused(case, case.main_frame())
        return node is not None and (node.role, node.name) == (role, name)
    try:
        case.bus.wait(on_it, what, 5)
    except AssertionError:
        node = focused(case, case.main_frame())
        raise AssertionError("%s: the focus is on %s" % (what, node.describe() if node else "nothing")) from None


def browse_rounds(case, key, rounds=3):
    """Picks a program with the browse dialog `rounds` times, each ending with
    Return in the dialog, and checks each time that the keyboard works in the
    main window afterwards. `key` presses one key combination."""
    main = case.main
    screen = case.screen
    program, _ = make_recorder(case, "chosen.sh")
    for round in range(rounds):
        key("alt+r")
        dialog = screen.wait_window(BROWSE_TITLE, timeout=10)
        screen.wait_active(dialog)
        # The file name field has the focus; its completer pops up as one types.
        screen.type(program)
        time.sleep(0.3)
        key("Return")
        screen.wait_gone(dialog)
        case.wait_text("Program", program, "the program field after round %d" % (round + 1))
        screen.wait_active(main, timeout=5)
        try:
            wait_focus(case, "push button", "Browse...", "the focus after the dialog closed (round %d)"
                       % (round + 1))
        except AssertionError as error:
            raise AssertionError("%s; browse dialogs open: %s, the active window: %s"
                                 % (error, screen.windows(BROWSE_TITLE), screen.active_window())) from None
        # The keyboard works: Tab moves on, an access key reaches its field.
        key("Tab")
        case.bus.wait(lambda: focused(case, case.main_frame()) is not None
                      and focused(case, case.main_frame()).name != "Browse...",
                      "Tab to move the focus on from Browse (round %d)" % (round + 1), 5)
        key("alt+s")
        wait_focus(case, "spin button", "SS", "Alt+S after the dialog (round %d)" % (round + 1))
        key("alt+p")
        key("ctrl+a")
        key("BackSpace")
        case.wait_text("Program", "", "the program field emptied (round %d)" % (round + 1))
    screen.screenshot("keys-work")


@desktop_case()
def case_browse_keyboard_comes_back(case):
    case.start()
    # Dead keys came one run in two: a few rounds.
    browse_rounds(case, case.screen.key)


@desktop_case(labels=("orca",), times=READER, prefix="")
def case_orca_browse_keyboard_comes_back(case):
    """The same with Orca running, which sees every key first."""
    needs_orca()
    case.start()
    orca = Orca(case)
    try:
        browse_rounds(case, lambda combo: press_slowly(case.screen, combo), rounds=4)
    finally:
        print("--- Orca said ---\n" + "\n".join(orca.spoken()[-60:]))
        orca.close()


def has_icon(screen, window):
    return bool(screen.prop(window, "_NET_WM_ICON"))


def steep_steps(rows):
    """Neighbouring pixels whose brightness differs by more than 110: many on
    the edges of a mark drawn for the screen, few on one whose edges were
    blurred by scaling a smaller bitmap up."""
    def light(p):
        return (p[0] * 30 + p[1] * 59 + p[2] * 11) // 100
    steps = 0
    for j in range(len(rows)):
        for i in range(len(rows[0])):
            if i + 1 < len(rows[0]) and abs(light(rows[j][i]) - light(rows[j][i + 1])) > 110:
                steps += 1
            if j + 1 < len(rows) and abs(light(rows[j][i]) - light(rows[j + 1][i])) > 110:
                steps += 1
    return steps


def box_icon(screen, box, what):
    """The icon at the top left of a box: the rows of what differs from the
    box's background there."""
    shot = screen.screenshot(what)
    x, y, _, _ = screen.geometry(box)
    area = pixels(shot, (x, y, 110, 110))
    background = Counter(p for row in area for p in row).most_common(1)[0][0]
    drawn = [(i, j) for j, row in enumerate(area) for i, p in enumerate(row)
             if sum(abs(a - b) for a, b in zip(p, background)) > 40]
    check(drawn, "%s shows an icon" % what)
    left, right = min(i for i, _ in drawn), max(i for i, _ in drawn)
    top, bottom = min(j for _, j in drawn), max(j for _, j in drawn)
    return [row[left:right + 1] for row in area[top:bottom + 1]]


@desktop_case()
def case_message_box_icons_at_scale_2(case):
    # No system information viewer on the search path: the button says so.
    main = start_without_info_viewer(case, {"QT_SCALE_FACTOR": "2"})
    screen = case.screen
    check(has_icon(screen, main), "the main window has an icon")

    def info_box_has_icon(box):
        check(has_icon(screen, box), "the box the About window opened has the program's icon: %s"
              % screen.prop(box, "_NET_WM_ICON")[:80])
    box = info_box_then_exit_question(case, main, info_box_has_icon, scale=2)
    check(has_icon(screen, box), "the exit question has the program's icon")
    icon = box_icon(screen, box, "question")
    # 32 px at scale 2: about 64 device pixels, drawn for them.
    check(min(len(icon), len(icon[0])) >= 56, "the question mark is %dx%d device pixels"
          % (len(icon[0]), len(icon)))
    check(count(icon, bluish) > 400, "the question mark is blue")
    steps = steep_steps(icon)
    check(steps >= 2 * len(icon), "the question mark is soft at scale 2: %d sharp edges in its %dx%d pixels"
          % (steps, len(icon[0]), len(icon)))
    screen.key("alt+n")
    screen.wait_gone(box)
    check_equal(case.ok_caption(), "Cancel", "the task after No")
