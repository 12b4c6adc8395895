"""Helpers of the cases that have the program start another one: a copy of
the program in a folder of its own, test programs that record how they were
started, and the batch file the program writes there."""

import os
import shutil
import time

CRLF = b"\r\n"


def program_folder(case, name):
    """A copy of the program and its batch runner in a folder of its own,
    so that AppFile.bat lands there and not in the build."""
    folder = os.path.join(case.work, name)
    os.makedirs(folder)
    for binary in ("orvik-task-scheduler", "orvik-batch-runner"):
        shutil.copy2(os.path.join(case.args.bin_dir, binary), folder)
    return folder


def make_recorder(case, file_name):
    """A test program that appends the path it was started by to a marker file
    and writes the environment it was given beside it (marker + ".env")."""
    folder = os.path.join(case.work, "test programs")
    os.makedirs(folder, exist_ok=True)
    marker = os.path.join(case.work, "started.txt")
    path = os.path.join(folder, file_name)
    with open(path, "w") as script:
        script.write("#!/bin/sh\nprintf '%%s\\n' \"$0\" >> '%s'\nenv > '%s.env'\n" % (marker, marker))
    os.chmod(path, 0o755)
    return path, marker


def read_bytes(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except (FileNotFoundError, IsADirectoryError):
        return None


def read_lines(path):
    data = read_bytes(path)
    return data.decode().splitlines() if data else []


def watch_batch_file(batch, timeout):
    """Polls AppFile.bat until it has held a line and then been emptied;
    returns the distinct contents seen, each with the time first seen."""
    seen = []
    last = None
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        content = last = read_bytes(batch)
        # The program truncates the file and then writes it: a read in between
        # finds it empty or cut short. Everything it writes ends with CRLF.
        if content is not None and not content.endswith(CRLF):
            content = None
        if content is not None and (not seen or seen[-1][1] != content):
            seen.append((time.monotonic(), content))
        if len(seen) >= 2 and seen[-1][1] == CRLF:
            return seen
        time.sleep(0.01)
    raise AssertionError("AppFile.bat went through %r and holds %r now" % ([c for _, c in seen], last))


def files_named(root, prefix):
    return [os.path.join(folder, f) for folder, _, files in os.walk(root) for f in files if f.startswith(prefix)]
