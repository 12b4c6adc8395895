#!/usr/bin/python3
"""The program's command line, run for real without any display:

    test_command_line.py --program PROGRAM --manual MAN_PAGE --readme README

--help and --version (and -h, -v, --help-all) print on standard output, in
the language LANGUAGE names, and end the program with status 0; a mistake in
such a command line is told on standard error with status 1 and prints
nothing else. Any other command line
starts the window, Qt's options included. Every option the manual page lists,
and every command line the README gives for the program, works as written.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
from checks import check, verdict  # noqa: E402

COMMAND = "orvik-task-scheduler"
USAGE = ("Usage: orvik-task-scheduler [options]",
         "Shows a message or starts a program after a countdown.",
         "-h, --help", "-v, --version", "-platform <name>",
         "to start it in another one, set LANGUAGE: LANGUAGE=de orvik-task-scheduler")
VERSION = "Orvik Task Scheduler 1.0.0\n"


def without_display(**extra):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "LANGUAGE")}
    env["LC_ALL"] = "C.UTF-8"  # and English, which the usage below is written in
    env.update(extra)
    return env


def run(program, arguments, env=None, cwd=None, name=None):
    """(status, stdout, stderr), or None when the program was still running
    after 20 s; the run is printed for the log."""
    name = name or " ".join([COMMAND] + arguments)
    try:
        result = subprocess.run([program] + arguments, env=env or without_display(), cwd=cwd,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=20)
    except subprocess.TimeoutExpired:
        check(False, "%s: still running after 20 s" % name)
        return None
    print("$ %s  -> %d\n%s%s" % (name, result.returncode, result.stdout, result.stderr))
    return result.returncode, result.stdout, result.stderr


def usage_ok(out):
    return all(text in out for text in USAGE)


def version_ok(out):
    return out == VERSION


def help_all_ok(out):
    # Qt's own options besides the program's.
    return usage_ok(out) and "--qmljsdebugger" in out


def nothing(out):
    return out == ""


def says(*texts):
    return lambda err: all(text in err for text in texts)


# Arguments, extra environment, exit status, what standard output and
# standard error must be.
INFORMATION = [
    (["--help"], {}, 0, usage_ok, nothing),
    (["-h"], {}, 0, usage_ok, nothing),
    (["--help-all"], {}, 0, help_all_ok, nothing),
    (["--version"], {}, 0, version_ok, nothing),
    (["-v"], {}, 0, version_ok, nothing),
    # The platform option is taken in either spelling, with the information.
    (["-platform", "wayland", "--help"], {}, 0, usage_ok, nothing),
    (["--platform", "xcb", "-v"], {}, 0, version_ok, nothing),
    # In the user's language, Qt's own words included.
    (["--help"], {"LANGUAGE": "de"}, 0,
     says("Aufruf: orvik-task-scheduler [Optionen]", "Zeigt nach einem Countdown eine Nachricht an",
          "LANGUAGE=de orvik-task-scheduler", "Zeigt Hilfe zu den Kommandozeilenoptionen an."), nothing),
    # A platform named in the environment that cannot start here.
    (["--version"], {"QT_QPA_PLATFORM": "xcb"}, 0, version_ok, nothing),
    # Mistakes: told on standard error, nothing on standard output.
    (["--version", "--frobnicate"], {}, 1, nothing, says("Unknown option 'frobnicate'")),
    (["--help", "-platform"], {}, 1, nothing, says("Missing value after '-platform'")),
]


def check_information(program):
    for arguments, extra, status, out_ok, err_ok in INFORMATION:
        name = " ".join(["%s=%s" % item for item in extra.items()] + [COMMAND] + arguments)
        result = run(program, arguments, without_display(**extra), name=name)
        if result is None:
            continue
        code, out, err = result
        check(code == status, "%s: exit status %d, not %d" % (name, code, status))
        check(out_ok(out), "%s: standard output %r" % (name, out))
        check(err_ok(err), "%s: standard error %r" % (name, err))


def check_libraries_not_from_current_folder(program):
    # Started from a folder that holds files named like the libraries it
    # needs, the program loads the system's, never those.
    with tempfile.TemporaryDirectory() as folder:
        for name in ("libQt6Core.so.6", "libQt6Widgets.so.6", "libstdc++.so.6", "libc.so.6"):
            with open(os.path.join(folder, name), "w") as f:
                f.write("not a library\n")
        print("(in a folder of stand-in libraries)")
        result = run(os.path.abspath(program), ["--version"], cwd=folder)
    check(result is not None and result[0] == 0 and version_ok(result[1]),
          "started from a folder of stand-in libraries: %s" % (result and result[2].strip()))


# Command lines that start the window, on a platform that needs no display.
WINDOW = [
    ["-platform", "offscreen"],
    ["--platform", "offscreen"],  # as --help spells it
    ["-platform", "offscreen", "-reverse"],  # one of Qt's own options
]


def check_window_still_starts(program):
    # Without a display any other platform ends the program at once; one
    # still running after 3 s has its window.
    processes = [(arguments, subprocess.Popen([program] + arguments, env=without_display(),
                                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True))
                 for arguments in WINDOW]
    time.sleep(3)
    for arguments, process in processes:
        ended = process.poll() is not None
        if not ended:
            process.kill()
        output = process.communicate()[0]
        check(not ended, "%s: the program ended (%d): %s" % (" ".join(arguments), process.returncode, output))


def manual_options(manual):
    """The options the manual page's OPTIONS section lists, each with a
    stand-in value when it takes one."""
    with open(manual) as f:
        page = f.read()
    start = page.find(".SH OPTIONS")
    if not check(start >= 0, "the manual page has no OPTIONS section"):
        return []
    end = page.find("\n.SH", start + 1)
    lines = page[start:end if end >= 0 else len(page)].splitlines()
    options = []
    for tag, line in zip(lines, lines[1:]):
        if tag != ".TP":
            continue
        # ".BR \-h ", " \-\-help", or ".BI \-platform " name"" for one
        # that takes an argument.
        words = re.findall(r"\\?-[\\\-\w]+", line)
        check(words, "the manual page's option tag %r names no option" % line)
        for word in words:
            options.append([word.replace("\\", "")] + (["xcb"] if line.startswith(".BI") else []))
    return options


def check_manual_options_work(program, manual):
    # Each option is taken as the page writes it (an unknown one would end in
    # an error), and --help lists it.
    result = run(program, ["--help"])
    listed = result[1] if result else ""
    for option in manual_options(manual):
        name = " ".join(option)
        result = run(program, option + ["--version"])
        check(result is not None and result[0] == 0 and version_ok(result[1]),
              "the manual page's %s is not taken: %s" % (name, result and result[2].strip()))
        bare = option[0].lstrip("-")
        check(re.search(r"(^|[\s,])--?%s\b" % re.escape(bare), listed, re.M),
              "the manual page's %s is missing from --help" % option[0])


def readme_command_lines(readme):
    """The command lines the README gives for the program: spans such as
    `orvik-task-scheduler --help`, and the bare options (`-v`) written in the
    same paragraph."""
    with open(readme) as f:
        paragraphs = re.split(r"\n\s*\n", f.read())
    for paragraph in paragraphs:
        spans = re.findall(r"`([^`\n]+)`", paragraph)
        commands = [span.split()[1:] for span in spans if span.startswith(COMMAND + " -")]
        if commands:
            commands += [[span] for span in spans if re.fullmatch(r"-{1,2}[\w-]+", span)]
        yield from commands


def check_readme_command_lines(program, readme):
    # The README promises these print without opening a window or needing a
    # display.
    found = False
    for arguments in readme_command_lines(readme):
        found = True
        result = run(program, arguments)
        name = " ".join(arguments)
        check(result is not None and result[0] == 0 and result[1] != "" and result[2] == "",
              "the README's `%s %s` does not work without a display" % (COMMAND, name))
    if not found:
        print("(the README gives no command line for the program)")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True)
    parser.add_argument("--manual", required=True)
    parser.add_argument("--readme", required=True)
    args = parser.parse_args()
    check_information(args.program)
    check_libraries_not_from_current_folder(args.program)
    check_window_still_starts(args.program)
    check_manual_options_work(args.program, args.manual)
    check_readme_command_lines(args.program, args.readme)
    return verdict()


if __name__ == "__main__":
    sys.exit(main())
