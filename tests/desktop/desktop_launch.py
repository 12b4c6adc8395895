"""Starting the chosen program: by its exact path through the batch file,
also with a name a shell would run, a bare name found on PATH, a clear error
when the program cannot start or the batch file cannot be written, two
instances sharing one program folder, and a batch file that is a link."""

import os
import time

from accessibility import AccessibilityBus
from harness import REMAINING, TITLE, check, check_equal, desktop_case
from launching import (CRLF, files_named, make_recorder, program_folder, read_bytes, read_lines,
                       watch_batch_file)


def start_in(case, folder, extra_env=None, exclude=(), output=None, name=None):
    """Starts the program copied into `folder`, as Case.start does, with
    `extra_env`; returns (process, window, bus)."""
    if case.screen is None:
        case.session.start()
        from screen import Screen
        case.screen = Screen(case.session.env, case.args.shots, case.name)
    # The first is logged as "scheduler", which the driver prints on failure.
    name = name or ("scheduler-%d" % len(exclude) if exclude else "scheduler")
    process = case.session.launch(name, [os.path.join(folder, "orvik-task-scheduler")],
                                  cwd=case.work, extra_env=extra_env, output=output)
    window = case.screen.wait_window(TITLE, timeout=30, exclude=exclude)
    bus = AccessibilityBus(case.session.env, process.pid)
    case.screen.activate(window)
    return process, window, bus


def adopt(case, process, window, bus):
    """Makes this instance the one the shared helpers of `case` drive."""
    case.scheduler, case.main, case.bus = process, window, bus
    case.screen.activate(window)


def error_texts(case):
    alert = case.bus.window("Error")
    return [n.name for n in alert.find_all(role="label") if n.name]


def dismiss(case, box):
    case.screen.activate(box)
    case.screen.key("Return")
    case.screen.wait_gone(box)


@desktop_case()
def case_bare_name_on_path(case):
    folder = program_folder(case, "Program Folder")
    program, marker = make_recorder(case, "orvik-test-tool")
    env = {"PATH": os.path.dirname(program) + os.pathsep + os.environ.get("PATH", "/usr/bin:/bin")}
    adopt(case, *start_in(case, folder, extra_env=env))
    case.type_program("orvik-test-tool")
    case.set_seconds("01")
    case.screen.key("alt+o")
    case.bus.wait(lambda: read_lines(marker), "the program named by its bare name to start", 15)
    check_equal(read_lines(marker), [program], "started once, found on PATH")
    case.wait_idle()
    check(not case.screen.windows("Error"), "an error box came although the program started")


@desktop_case()
def case_missing_program_box(case):
    folder = program_folder(case, "Program Folder")
    adopt(case, *start_in(case, folder))
    missing = "/nonexistent/orvik tool"
    case.type_program(missing)
    case.set_seconds("01")
    case.screen.key("alt+o")
    box = case.screen.wait_window("Error", timeout=15)
    check_equal(error_texts(case), ['Cannot start "%s": No such file or directory' % missing],
                "the error names the program and the reason")
    # The launch itself went through: the window is idle, not retrying.
    check_equal(case.ok_caption(), "OK", "the window is idle while the box is up")
    said = 'orvik-batch-runner: Cannot start "%s": No such file or directory' % missing
    check(said in case.session.log("scheduler"), "the runner's words on the program's standard error")
    case.screen.screenshot("error")
    dismiss(case, box)
    time.sleep(2.5)
    check(not case.screen.windows("Error"), "a second error box for the same launch")
    case.bus.wait(lambda: read_bytes(os.path.join(folder, "AppFile.bat")) == CRLF, "AppFile.bat emptied", 5)


@desktop_case()
def case_two_instances(case):
    folder = program_folder(case, "Shared Folder")
    first = start_in(case, folder)
    second = start_in(case, folder, exclude=(first[1],))
    instances = []
    for letter, (process, window, bus) in zip("AB", (first, second)):
        program, marker = make_recorder(case, "program %s.sh" % letter)
        adopt(case, process, window, bus)
        case.type_program(program)
        case.set_seconds("01")
        ok = case.control("push button", "OK")
        instances.append((program, bus, ok))
    marker = os.path.join(case.work, "started.txt")

    # Both countdowns started a few milliseconds apart end a few
    # milliseconds apart; the last round leaves about one second between them.
    for round_number, gap in enumerate((0, 0, 0, 0, 1.0), 1):
        before = len(read_lines(marker))
        for index, (program, bus, ok) in enumerate(instances):
            if index and gap:
                time.sleep(gap)
            ok.do("Press")
        for program, bus, ok in instances:
            bus.wait(lambda: ok.name == "OK", "round %d: both tasks to complete" % round_number, 15)
        case.bus.wait(lambda: len(read_lines(marker)) >= before + 2, "round %d: two programs to start" % round_number, 5)
        time.sleep(1.5)  # a program started twice would show by now
        started = sorted(read_lines(marker)[before:])
        check_equal(started, sorted(p for p, _, _ in instances),
                    "round %d (%.1f s apart): each instance started its own program once" % (round_number, gap))
    check(not case.screen.windows("Error"), "an error box came")
    case.bus.wait(lambda: read_bytes(os.path.join(folder, "AppFile.bat")) == CRLF, "AppFile.bat emptied", 5)


@desktop_case()
def case_link_refused(case):
    folder = program_folder(case, "Program Folder")
    precious = os.path.join(case.work, "precious.txt")
    content = b"notes that must survive\n"
    with open(precious, "wb") as f:
        f.write(content)
    os.symlink(precious, os.path.join(folder, "AppFile.bat"))
    program, marker = make_recorder(case, "record start.sh")
    adopt(case, *start_in(case, folder))
    case.type_program(program)
    case.set_seconds("01")
    case.screen.key("alt+o")
    box = case.screen.wait_window("Error", timeout=15)
    texts = error_texts(case)
    check(texts and "AppFile.bat" in texts[0] and "symbolic link" in texts[0],
          "the error names the batch file and the link: %r" % texts)
    check_equal(case.ok_caption(), "Cancel", "the task is still pending")
    check_equal(read_bytes(precious), content, "the link's target")
    check(os.path.islink(os.path.join(folder, "AppFile.bat")), "the link itself is left alone")
    check(not os.path.exists(marker), "the program started through a link")
    case.screen.screenshot("error")
    dismiss(case, box)


def run_program_countdown(case, file_name):
    folder = program_folder(case, "Program Folder With Spaces")
    program, marker = make_recorder(case, file_name)
    case.start(os.path.join(folder, "orvik-task-scheduler"))
    case.type_program(program)
    case.set_seconds("02")
    case.screen.screenshot("typed")
    started = time.monotonic()
    case.screen.key("alt+o")
    seen = watch_batch_file(os.path.join(folder, "AppFile.bat"), timeout=20)

    launch_line = b'"' + program.encode() + b'"' + CRLF
    contents = [c for _, c in seen]
    check_equal(contents[-2:], [launch_line, CRLF], "AppFile.bat: the launch line, then an empty line")
    written = seen[-2][0] - started
    emptied = seen[-1][0] - seen[-2][0]
    check(2.5 <= written <= 8, "the launch came %.2f s after OK (00:00:02 runs three ticks)" % written)
    check(0.5 <= emptied <= 3, "AppFile.bat was emptied %.2f s after the launch line" % emptied)
    try:
        case.bus.wait(lambda: read_lines(marker), "the test program to start", 5)
    except AssertionError:
        raise AssertionError("the test program did not start; files its name would make as shell code: %s"
                             % files_named(case.work, "pwned")) from None
    check_equal(read_lines(marker), [program], "the test program was started once, by its exact path")
    case.wait_idle()
    time.sleep(1.2)
    check_equal(read_bytes(os.path.join(folder, "AppFile.bat")), CRLF, "AppFile.bat a while later")
    check_equal(read_lines(marker), [program], "the test program was started only once")
    case.screen.screenshot("done")
    return folder


@desktop_case()
def case_program_launch(case):
    run_program_countdown(case, "record start.sh")
    # What the program tells Qt while it connects stays its own: the user's
    # program gets the environment the scheduler was started with.
    given = read_lines(os.path.join(case.work, "started.txt.env"))
    check_equal([line for line in given if line.startswith("QT_XCB_NO_MITSHM=")], [],
                "Qt settings of the scheduler's own in the started program's environment")


@desktop_case()
def case_hostile_file_name(case):
    name = "rec $(touch pwned) `touch pwned2` ;& x|y 'q' \"z\" *.sh"
    folder = run_program_countdown(case, name)
    check(not files_named(case.work, "pwned"), "the file name was run as shell code")
    check(not os.path.exists(os.path.join(folder, "x")), "the file name was split by a shell")


@desktop_case()
def case_read_only_folder(case):
    folder = program_folder(case, "Read Only Folder")
    batch = os.path.join(folder, "AppFile.bat")
    # Root writes anywhere it may: a folder in the file's place cannot be
    # opened for writing by anyone.
    os.mkdir(batch)
    program, marker = make_recorder(case, "record start.sh")
    case.start(os.path.join(folder, "orvik-task-scheduler"))
    screen = case.screen
    case.type_program(program)
    case.set_seconds("02")
    screen.key("alt+o")

    error = screen.wait_window("Error", timeout=12)
    alert = case.bus.window("Error")
    texts = [n.name for n in alert.find_all(role="label") if n.name]
    check(texts and "AppFile.bat" in texts[0], "the error names the batch file: %r" % texts)
    check_equal(case.ok_caption(), "Cancel", "the task is still pending")
    check_equal(case.remaining_line().name, REMAINING + "00:00:00", "remaining time during the error")
    screen.screenshot("error")

    # Each dismissal brings the next attempt one tick later, one box at a time.
    screen.activate(error)
    screen.key("Return")
    screen.wait_gone(error)
    again = screen.wait_window("Error", timeout=6, exclude=(error,))
    check_equal(len(screen.windows("Error")), 1, "error boxes open at once")
    check_equal(case.ok_caption(), "Cancel", "still pending after the second failure")
    check(not os.path.exists(marker), "the program started although the launch failed")

    os.rmdir(batch)
    screen.activate(again)
    screen.key("Return")
    screen.wait_gone(again)
    case.bus.wait(lambda: read_lines(marker), "the launch once the folder is writable", 10)
    check_equal(read_lines(marker), [program], "started once after the fix")
    case.wait_idle()
    case.bus.wait(lambda: read_bytes(batch) == CRLF, "AppFile.bat to be emptied", 5)
    check(not screen.windows("Error"), "no error box after the fix")
