"""A throw-away ordinary user for the tests that need a second account: the
desktop cases that attack the launch, and the package test."""

import os
import pwd
import signal
import subprocess


def add_user(name, home, shell):
    """useradd with a group of its own and no home folder made; returns the
    user's password entry, or raises RuntimeError with useradd's complaint."""
    result = subprocess.run(["useradd", "--no-create-home", "--home-dir", home, "--shell", shell,
                             "--user-group", name], capture_output=True, text=True, timeout=60)
    if result.returncode != 0:
        raise RuntimeError("useradd failed: " + (result.stderr + result.stdout).strip())
    return pwd.getpwnam(name)


def processes_of(uid):
    found = []
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                if os.stat("/proc/" + entry).st_uid == uid:
                    found.append(int(entry))
            except OSError:
                pass
    return found


def kill_processes_of(uid):
    for pid in processes_of(uid):
        try:
            os.kill(pid, signal.SIGKILL)
        except ProcessLookupError:
            pass


def remove_user(name):
    """userdel; returns its exit status and what it said."""
    result = subprocess.run(["userdel", name], capture_output=True, text=True, timeout=60)
    return result.returncode, (result.stderr + result.stdout).strip()
