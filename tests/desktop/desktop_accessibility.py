"""The main window and the About windows as the accessibility bus shows
them: every control named, states and actions, and the remaining time read
on demand."""

from harness import REMAINING, TITLE, check, check_equal, desktop_case


@desktop_case()
def case_accessibility(case):
    case.start()
    frame = case.main_frame()
    for role, name in (("text", "Program"), ("spin button", "HH"), ("spin button", "MM"), ("spin button", "SS"),
                       ("push button", "Browse..."), ("push button", "OK"), ("push button", "Exit"),
                       ("radio button", "Start a Program"), ("radio button", "Display a Message"),
                       ("push button", "SS up"), ("push button", "SS down")):
        frame.find(role=role, name=name)
    inputs = [n for n in frame.walk()
              if n.role in ("text", "spin button", "push button", "radio button", "menu item")]
    unnamed = [n.describe() for n in inputs if not n.name.strip() or "&" in n.name]
    check(not unnamed, "controls without a speakable name: %s" % unnamed)
    check_equal(frame.find(role="spin button", name="SS").description, "Seconds", "seconds field description")

    start = frame.find(role="radio button", name="Start a Program")
    message = frame.find(role="radio button", name="Display a Message")
    check(start.has("checked") and not message.has("checked"), "option states at start")
    ok = frame.find(role="push button", name="OK")
    check(not ok.has("enabled") and not ok.has("sensitive"), "OK reported disabled")

    message.do("Toggle")
    case.bus.wait(lambda: message.has("checked") and not start.has("checked"), "the message option")
    case.bus.wait(lambda: frame.find(role="text", name="Message Text").has("showing"), "the message rows")
    case.screen.key("alt+a")
    case.screen.type("Read aloud")
    case.wait_text("Message Text", "Read aloud", "message text after typing")
    case.set_seconds("02")
    case.bus.wait(lambda: ok.has("enabled"), "OK to be enabled")
    ok.do("Press")

    seen = []
    found = []

    def counts_down():
        # Once found, the line is read by itself: walking the whole window on
        # every look could miss a second on a slow machine.
        if not found:
            line = case.remaining_line()
            if line is None:
                return False
            found.append(line)
        line = found[0]
        name = line.name
        if line.has("showing") and name not in seen:
            seen.append(name)
        return len(seen) >= 2
    case.bus.wait(counts_down, "the remaining time to be read twice", 5)
    check_equal(seen[:2], [REMAINING + "00:00:02", REMAINING + "00:00:01"], "remaining time read on demand")
    line = case.remaining_line()
    check_equal(line.role, "status bar", "remaining-time line role")
    check(not line.has("focusable"), "the remaining-time line takes no focus")
    attributes = line.attributes()
    check(not {"live", "container-live"} & set(attributes),
          "the remaining-time line is a live region: %r" % attributes)
    check_equal(frame.find(role="push button", name="Cancel").name, "Cancel", "OK turned into Cancel")

    # An empty title gives the box the program's name.
    alert = case.bus.window(TITLE, role="alert", timeout=10)
    check_equal([n.name for n in alert.find_all(role="label") if n.name], ["Read aloud"], "message text")
    alert.find(role="push button", name="OK").do("Press")
    case.wait_idle()
    check(not [w for w in case.bus.app.children() if w.role == "alert" and w.has("showing")],
          "the message box closed through its accessible action")


@desktop_case()
def case_accessibility_about(case):
    case.start()
    case.screen.key("ctrl+d")
    about = case.bus.window("About", role="dialog")
    links = about.find_all(role="link")
    check_equal(len(links), 4, "links in the About window: %s" % [n.name for n in links])
    check(all(n.name and n.actions() for n in links), "links with names and an action")
    check_equal(sorted(n.name for n in about.find_all(role="push button")),
                sorted(["OK", "System Info...", "Close", "Next"]), "buttons in the About window")

    check_equal(about.find(role="push button", name="Next").actions(), ["Press"], "actions of \"->\"")
    # The author's name, on the "Developed By :" row, is a link to the card.
    developer_row = about.find(role="label", name="Developed By :").extents()[1]
    author = [n for n in links if n.extents()[1] == developer_row]
    check_equal(len(author), 1, "links on the Developed By row")
    author[0].do("Press")
    case.bus.wait(lambda: len(shown_about_windows(case)) == 2, "the author card")
    card = [w for w in shown_about_windows(case) if w.find_all(role="push button", name="Back")][0]
    card_links = card.find_all(role="link")
    check_equal(len(card_links), 5, "links in the author card: %s" % [n.name for n in card_links])
    check_equal(sorted(n.name for n in card.find_all(role="push button")), ["Back", "Close"],
                "buttons in the author card")
    card.find(role="push button", name="Back").do("Press")
    case.bus.wait(lambda: len(shown_about_windows(case)) == 1, "the author card to close")
    about.find(role="push button", name="Close").do("Press")
    case.bus.wait(lambda: not shown_about_windows(case), "the About window to close")


def shown_about_windows(case):
    # The author card is a dialog named after the author.
    return [w for w in case.bus.app.children() if w.role == "dialog" and w.has("showing")]
