"""The program as the Debian package installs it, run by an ordinary user.

packaging/test_package.py installs the package and runs these cases as a
throw-away user; they need a program folder that user cannot write."""

import os
import stat
import time

from harness import check, check_equal, desktop_case
from launching import CRLF, make_recorder, read_bytes, read_lines, watch_batch_file


# Run by packaging/test_package.py once the package is installed.
@desktop_case(in_ctest=False)
def case_system_wide_launch(case):
    program_folder = case.args.bin_dir
    check(os.geteuid() != 0, "this case runs as an ordinary user; root can write anywhere")
    check(not os.access(program_folder, os.W_OK),
          "%s is writable by this user: not a system-wide install" % program_folder)
    before = sorted(os.listdir(program_folder))
    program, marker = make_recorder(case, "record start.sh")

    case.start()
    # A desktop on X matches the window to its menu entry by its class.
    entry = "/usr/share/applications/example.orvikrozaraded.TaskScheduler.desktop"
    with open(entry) as lines:
        wm_class = [line.strip().split("=", 1)[1] for line in lines if line.startswith("StartupWMClass=")]
    check_equal(len(wm_class), 1, "StartupWMClass lines in " + entry)
    classes = case.screen.prop(case.main, "WM_CLASS")
    check('"%s"' % wm_class[0] in classes, "WM_CLASS %s does not name %s" % (classes, wm_class[0]))

    runtime = case.session.env["XDG_RUNTIME_DIR"]
    own = os.path.join(runtime, "orvik-task-scheduler")
    batch = os.path.join(own, "AppFile.bat")
    case.type_program(program)
    case.set_seconds("01")
    case.screen.screenshot("typed")
    case.screen.key("alt+o")

    seen = watch_batch_file(batch, timeout=15)
    launch_line = b'"' + program.encode() + b'"' + CRLF
    check_equal([c for _, c in seen][-2:], [launch_line, CRLF], "AppFile.bat: the launch line, then an empty line")
    emptied = seen[-1][0] - seen[-2][0]
    check(0.5 <= emptied <= 3, "AppFile.bat was emptied %.2f s after the launch line" % emptied)
    case.bus.wait(lambda: read_lines(marker), "the program to start", 5)
    check_equal(read_lines(marker), [program], "the program was started once, by its exact path")

    info = os.lstat(own)
    check(stat.S_ISDIR(info.st_mode), "%s is a real folder" % own)
    check_equal(info.st_uid, os.geteuid(), "owner of %s" % own)
    check_equal(stat.S_IMODE(info.st_mode), 0o700, "mode of %s" % own)
    case.wait_idle()
    time.sleep(1.2)
    check_equal(read_bytes(batch), CRLF, "AppFile.bat a while later")
    check_equal(read_lines(marker), [program], "the program was started only once")
    check_equal(sorted(os.listdir(program_folder)), before, "the program's folder after the launch")
    check(not case.screen.windows("Error"), "an error box is open")
    case.screen.screenshot("done")
