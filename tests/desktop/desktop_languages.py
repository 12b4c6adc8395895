"""The program in the user's language on a real X server: started with
LANGUAGE=de, its captions, its countdown line and its question read German,
the question's buttons too (Qt's own translation); with English first in
LANGUAGE it reads exactly its English texts."""

import os
import subprocess

from harness import TITLE, check, check_equal, desktop_case

GERMAN = {
    "LANGUAGE": "de",
    # The period fields' arrows are named by their labels.
    "buttons": ["Beenden", "Durchsuchen...", "Min abwärts", "Min aufwärts", "OK", "Sek abwärts", "Sek aufwärts",
                "Std abwärts", "Std aufwärts"],
    "options": ["Nachricht anzeigen", "Programm starten"],
    "frames": ["Aktion wählen", "Zeitraum"],
    "program field": "Programm",
    "period fields": ["Std", "Min", "Sek"],
    "menu": ["Info", "Über Orvik Task Scheduler"],
    "remaining": "Verbleibende Zeit bis zur Aufgabe: ",
    "cancel": "Abbrechen",
    "question": "Möchten Sie die Aufgabe wirklich abbrechen?",
    "answers": ["Ja", "Nein"],
    "no key": "alt+n",
    "cancel key": "alt+a",
}

# English first, German next: English is the program's own and stops the search.
ENGLISH = {
    "LANGUAGE": "en_US:de",
    "buttons": ["Browse...", "Exit", "HH down", "HH up", "MM down", "MM up", "OK", "SS down", "SS up"],
    "options": ["Display a Message", "Start a Program"],
    "frames": ["Choose Action", "Period"],
    "program field": "Program",
    "period fields": ["HH", "MM", "SS"],
    "menu": ["About", "About Orvik Task Scheduler"],
    "remaining": "Time Remaining for Task ",
    "cancel": "Cancel",
    "question": "Are you sure you want to cancel the task?",
    "answers": ["No", "Yes"],
    "no key": "alt+n",
    "cancel key": "alt+c",
}


def reads(case, texts):
    case.start(extra_env={"LANGUAGE": texts["LANGUAGE"]})
    screen = case.screen
    frame = case.main_frame()
    check_equal(sorted(b.name for b in frame.find_all(role="push button") if b.has("showing")),
                texts["buttons"], "push buttons")
    check_equal(sorted(r.name for r in frame.find_all(role="radio button")), texts["options"], "options")
    check_equal(sorted(p.name for p in frame.find_all(role="panel") if p.name), texts["frames"], "frames")
    check_equal([n.name for n in frame.walk() if n.role.startswith("menu") and n.name], texts["menu"],
                "the menu and its item")
    check_equal([f.text() for f in (frame.find(role="spin button", name=n) for n in texts["period fields"])],
                ["00", "00", "30"], "period fields, named by their labels")
    screen.screenshot("idle")

    # A program typed (Alt+P reaches its field in either language), and OK.
    screen.key("alt+p")
    screen.type("/bin/true")
    program = frame.find(role="text", name=texts["program field"])
    case.bus.wait(lambda: program.text() == "/bin/true", "the program field to take the path")
    screen.key("alt+o")
    line = case.bus.wait(case_remaining_line(case, texts["remaining"]), "the remaining-time line")
    check(line.name in (texts["remaining"] + "00:00:30", texts["remaining"] + "00:00:29"),
          "remaining time right after OK: %r" % line.name)
    cancel = frame.find(role="push button", name=texts["cancel"])
    check(cancel.has("focused"), "OK, now %r, has the focus" % texts["cancel"])
    screen.screenshot("counting")

    # OK, now Cancel, asks first; the box's buttons are Qt's own.
    screen.key(texts["cancel key"])
    box = screen.wait_window(texts["cancel"], timeout=5)
    alert = case.bus.window(texts["cancel"])
    check_equal([n.name for n in alert.find_all(role="label") if n.name], [texts["question"]], "question")
    check_equal(sorted(b.name for b in alert.find_all(role="push button")), texts["answers"], "answers")
    screen.screenshot("question")
    screen.activate(box)
    screen.key(texts["no key"])
    screen.wait_gone(box)
    before = case_remaining_line(case, texts["remaining"])().name
    case.bus.wait(lambda: case_remaining_line(case, texts["remaining"])().name != before,
                  "the countdown to go on after the answer", 3)
    check_equal(case.scheduler.poll(), None, "program running after the answer")


def case_remaining_line(case, prefix):
    def find():
        lines = [n for n in case.main_frame().walk()
                 if n.role in ("label", "status bar") and n.name.startswith(prefix) and n.has("showing")]
        return lines[0] if lines else None
    return find


@desktop_case()
def case_language_german(case):
    reads(case, GERMAN)
    # The window title is the product's name in every language.
    check_equal(len(case.screen.windows(TITLE)), 1, "main windows titled %r" % TITLE)


@desktop_case()
def case_language_english_first(case):
    reads(case, ENGLISH)


@desktop_case()
def case_language_german_launch_errors(case):
    """Why a start failed reads German too, the system's reason included,
    though the C library itself speaks English here (LANG=C.UTF-8)."""
    not_a_program = os.path.join(case.work, "kein Programm")
    with open(not_a_program, "wb") as f:
        f.write(b"\x00\x01 neither a program nor a script\n")
    os.chmod(not_a_program, 0o755)
    case.start(extra_env={"LANGUAGE": "de", "LANG": "C.UTF-8"})
    screen = case.screen
    for program, reason in ((not_a_program, "Format der ausführbaren Datei ungültig"),
                            ("/nonexistent/orvik tool", "Datei oder Ordner nicht gefunden")):
        screen.key("alt+p")
        screen.key("ctrl+a")
        screen.type(program)
        case.wait_text("Programm", program, "program field after typing")
        screen.key("alt+k")
        screen.type("01")
        case.wait_text("Sek", "01", "seconds field after typing")
        screen.key("alt+o")
        box = screen.wait_window("Fehler", timeout=15)
        alert = case.bus.window("Fehler")
        check_equal([n.name for n in alert.find_all(role="label") if n.name],
                    ["„%s“ kann nicht gestartet werden: %s" % (program, reason)], "the reason, in German")
        screen.screenshot("error")
        screen.activate(box)
        screen.key("Return")
        screen.wait_gone(box)
        case.bus.wait(lambda: case.control("push button", "OK").has("enabled"), "the window idle again", 5)


# Keys of a pc105 keyboard by position, as the X server numbers them.
KEY_H, KEY_O, KEY_J, KEY_Y = 43, 32, 44, 29


@desktop_case()
def case_language_russian_layout(case):
    """In Russian, with the Russian layout active (and US English second, as
    Russian desktops set it up), OK's Latin access key is the key marked O
    and Cancel's Cyrillic one the key marked J (О), as in Qt's own Russian
    buttons; the question's "Нет" is the key marked Y (Н).
    Before, the menu's "&О программе" took Cancel's key."""
    case.start(extra_env={"LANGUAGE": "ru"})
    screen = case.screen
    subprocess.run(["setxkbmap", "-layout", "ru,us"], env=case.session.env, check=True, timeout=15)
    frame = case.main_frame()
    program = frame.find(role="text", name="Программа")
    screen.key("alt+%d" % KEY_H)  # П&рограмма
    screen.type("/bin/true")
    case.bus.wait(lambda: program.text() == "/bin/true", "the program field to take the path")
    # xdotool sends a number as the key itself: what the layout makes of it is the program's to see.
    screen.key("alt+%d" % KEY_O)
    cancel = case.bus.wait(lambda: frame.find_all(role="push button", name="Отмена"),
                           "OK to start the countdown and read Отмена")[0]
    check(cancel.has("focused"), "Отмена has the focus")
    screen.key("alt+%d" % KEY_J)
    box = screen.wait_window("Отмена", timeout=5)
    alert = case.bus.window("Отмена")
    check_equal(sorted(b.name for b in alert.find_all(role="push button")), ["Да", "Нет"], "answers")
    screen.activate(box)
    screen.key("alt+%d" % KEY_Y)
    screen.wait_gone(box)
    check_equal(len(frame.find_all(role="push button", name="Отмена")), 1, "the task pending after Нет")
