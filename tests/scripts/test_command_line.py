#!/usr/bin/python3
"""The program's command line, without any display:

    test_command_line.py --program PROGRAM --manual MAN_PAGE --readme README

--help and --version (and -h, -v) print on standard output and end the
program; any other command line still starts the window. The manual page
documents the same options, and both it and the README tell users how the
countdown differs from a plain count of ticks.
"""

import argparse
import os
import re
import signal
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # nothing written into the source tree
from checks import check, verdict  # noqa: E402


def without_display():
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE")}
    env["LC_ALL"] = "C.UTF-8"
    return env


USAGE = ("Usage: orvik-task-scheduler [options]", "-h, --help", "-v, --version", "-platform <name>")
VERSION = ("Orvik Task Scheduler 1.0.0",)

# Arguments, what standard output must hold.
INFORMATION = [
    (["--help"], USAGE),
    (["-h"], USAGE),
    (["--version"], VERSION),
    (["-v"], VERSION),
    (["-platform", "wayland", "--help"], USAGE),
]


def check_information(program):
    for arguments, expected in INFORMATION:
        name = " ".join(arguments)
        try:
            result = subprocess.run([program] + arguments, env=without_display(), stdout=subprocess.PIPE,
                                    stderr=subprocess.PIPE, text=True, timeout=20)
        except subprocess.TimeoutExpired:
            check(False, "%s: still running after 20 s" % name)
            continue
        print("$ orvik-task-scheduler %s  -> %d\n%s%s" % (name, result.returncode, result.stdout, result.stderr))
        check(result.returncode == 0, "%s: exit status %d" % (name, result.returncode))
        for text in expected:
            check(text in result.stdout, "%s: standard output lacks %r" % (name, text))
        check(result.stderr == "", "%s: wrote to standard error: %s" % (name, result.stderr))


def check_libraries_not_from_current_folder(program):
    # Started from a folder that holds files named like the libraries it
    # needs, the program loads the system's, never those.
    with tempfile.TemporaryDirectory() as folder:
        for name in ("libQt6Core.so.6", "libQt6Widgets.so.6", "libstdc++.so.6", "libc.so.6"):
            with open(os.path.join(folder, name), "w") as f:
                f.write("not a library\n")
        result = subprocess.run([os.path.abspath(program), "--version"], cwd=folder, env=without_display(),
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=20)
    print("$ (in a folder of stand-in libraries) orvik-task-scheduler --version  -> %d\n%s%s"
          % (result.returncode, result.stdout, result.stderr))
    check(result.returncode == 0 and VERSION[0] in result.stdout,
          "started from a folder of stand-in libraries: %s" % result.stderr.strip())


def check_window_still_starts(program):
    # Anything else goes to Qt as before: here, a platform that needs no display.
    process = subprocess.Popen([program, "-platform", "offscreen"], env=without_display(),
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    try:
        process.wait(3)
        check(False, "-platform offscreen: the program ended (%d): %s" % (process.returncode, process.stdout.read()))
    except subprocess.TimeoutExpired:
        process.send_signal(signal.SIGKILL)
        process.wait()


def check_manual(manual):
    with open(manual) as f:
        page = f.read()
    check("takes no options" not in page, "the manual page still says the program takes no options")
    options = page[page.find(".SH OPTIONS"):page.find(".SH", page.find(".SH OPTIONS") + 1)] \
        if ".SH OPTIONS" in page else ""
    check(options != "", "the manual page has no OPTIONS section")
    plain = re.sub(r"\\f[BIRP]|\\", "", options)
    for option in ("-h", "--help", "-v", "--version", "-platform"):
        check(re.search(r"(^|[\s,])%s\b" % re.escape(option), plain, re.M),
              "the manual page's options lack " + option)


def check_catch_up_documented(readme, manual):
    # The countdown takes off the seconds lost while the machine slept or the
    # program was held up: users need to know that a task can run at once.
    for path in (readme, manual):
        with open(path) as f:
            text = " ".join(re.sub(r"\\f[BIRP]|\\-|^\.\w+ ?", "", f.read(), flags=re.M).split())
        check(re.search(r"machine sleeps.*program is stopped.*taken off the time remaining", text),
              "%s does not say that the countdown catches up time lost while the machine slept"
              % os.path.basename(path))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True)
    parser.add_argument("--manual", required=True)
    parser.add_argument("--readme", required=True)
    args = parser.parse_args()
    check_information(args.program)
    check_libraries_not_from_current_folder(args.program)
    check_window_still_starts(args.program)
    check_manual(args.manual)
    check_catch_up_documented(args.readme, args.manual)
    return verdict()


if __name__ == "__main__":
    sys.exit(main())
