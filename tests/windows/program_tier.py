#!/usr/bin/env python3
"""The Windows program tier: the whole program cross-built against Qt for
Windows (ORVIK_QT_WINDOWS, made by scripts/qt-windows.sh), packed as a zip
and an installer, and run under Wine on a private Xvfb with openbox, driven
with xdotool as a person would drive it.

  program_tier.py --source SRC --build DIR build        the .exe, the zip, the installer
  program_tier.py --source SRC --build DIR prefix       the Wine prefix, once
  program_tier.py --source SRC --build DIR case NAME    one case on a desktop of its own
  program_tier.py --source SRC --build DIR stop         end the prefix's server

Without ORVIK_QT_WINDOWS (or with one that is not there) every step is a
skip (exit 77). Wine gives no view of the program's widgets, so the cases
read what a person sees from outside: window titles and sizes, the files the
program writes and the programs it starts.
"""

import argparse
import glob
import os
import shutil
import signal
import subprocess
import sys
import time
import traceback
import zipfile

# Finding Wine is the back-end tier's, beside this file.
from wine_tier import first_program, locale_env, wine_program, wineserver_program

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "desktop"))

from screen import Screen  # noqa: E402
from session import Session, make_work_dir, remove_work_dir  # noqa: E402

SKIP = 77
TITLE = "Orvik Task Scheduler"
CRLF = b"\r\n"
# The program and the folder it is installed in.
EXE = "orvik-task-scheduler.exe"
INSTALL_FOLDER = "Orvik Task Scheduler"
UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvik Task Scheduler"
# The main window's client area at 96 dpi: 13605 x 5205 twips.
CLIENT = (907, 347)
# The message layout is 700 twips taller.
GROWTH = 47
# The console's code page Wine gives each language.
CODE_PAGES = {"de_DE.UTF-8": 850, "ru_RU.UTF-8": 866}
# The first start of a program in a prefix loads a lot.
FIRST_WINDOW_S = 90


def say(*text):
    print(*text, flush=True)


def skip(why):
    say("windows program tier:", why)
    sys.exit(SKIP)


def missing(what):
    say(f"windows program tier: {what} is not installed (scripts/setup.sh installs it)")
    sys.exit(1 if os.environ.get("CI") else SKIP)


def qt_prefix():
    prefix = os.environ.get("ORVIK_QT_WINDOWS", "")
    if not prefix:
        skip("ORVIK_QT_WINDOWS is not set (scripts/setup.sh's orvik_qt_windows builds Qt for Windows)")
    if not os.path.isfile(os.path.join(prefix, "lib", "cmake", "Qt6", "Qt6Config.cmake")):
        skip(f"ORVIK_QT_WINDOWS={prefix} holds no Qt for Windows")
    return prefix


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def check_equal(actual, expected, what):
    if actual != expected:
        raise AssertionError("%s: expected %r, got %r" % (what, expected, actual))


def wait_for(read, what, timeout):
    deadline = time.monotonic() + timeout
    while True:
        value = read()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError("waited %g s for %s" % (timeout, what))
        time.sleep(0.05)


def run(command, env=None, cwd=None, timeout=600):
    say("+", " ".join(command))
    try:
        return subprocess.run(command, env=env, cwd=cwd, timeout=timeout,
                              stdin=subprocess.DEVNULL).returncode
    except subprocess.TimeoutExpired:
        say(f"timed out after {timeout} s")
        return 1


def windows_path(path):
    """The prefix's Z: drive is the Unix root."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


class Layout:
    """Where the tier keeps its things inside the build folder."""

    def __init__(self, build):
        self.root = build
        self.packages = os.path.join(build, "packages")
        self.unpacked = os.path.join(build, "unpacked")
        self.prefix = os.path.join(build, "wineprefix")
        self.shots = os.path.join(build, "shots")
        self.recorder = os.path.join(build, "recorder.exe")
        self.holder = os.path.join(build, "handle_holder.exe")
        self.style_reader = os.path.join(build, "window_style.exe")
        self.bell_listener = os.path.join(build, "bell_listener")

    def program_folder(self):
        folders = glob.glob(os.path.join(self.unpacked, "*", EXE))
        check(len(folders) == 1, "one unpacked program expected in %s, found %s" % (self.unpacked, folders))
        return os.path.dirname(folders[0])

    def installer(self):
        found = glob.glob(os.path.join(self.packages, "*.exe"))
        check(len(found) == 1, "one installer expected in %s, found %s" % (self.packages, found))
        return found[0]


def wine_env(layout, base=None):
    env = dict(base if base is not None else os.environ)
    # Qt's variables would reach the Windows program: Wine passes the whole
    # environment on.
    for name in [n for n in env if n.startswith(("QT_", "WAYLAND"))]:
        env.pop(name)
    env.update({
        "WINEPREFIX": layout.prefix,
        "WINEARCH": "win64",
        "WINEDEBUG": "-all",
        # No Mono or Gecko prompts, no menu entries or file types in the user's home.
        "WINEDLLOVERRIDES": "mscoree,mshtml=;winemenubuilder.exe=d",
    })
    if base is None:
        env.pop("DISPLAY", None)
    return env


# -- steps ----------------------------------------------------------------


# The README's section on making the Windows packages: its commands are run
# exactly as written, in a copy of the source tree, and their packages are
# the ones this tier drives.
README_WINDOWS_SECTION = "### Making the Windows packages on Debian"


def readme_windows_commands(source):
    with open(os.path.join(source, "README.md"), encoding="utf-8") as f:
        lines = f.read().splitlines()
    check(README_WINDOWS_SECTION in lines, "README.md has no section %r" % README_WINDOWS_SECTION)
    commands = []
    for line in lines[lines.index(README_WINDOWS_SECTION) + 1:]:
        if line.startswith("    "):
            commands.append(line[4:])
        elif commands and line.strip():
            break
    check(commands, "no commands under %r in README.md" % README_WINDOWS_SECTION)
    return commands


def copy_of_source(source, into):
    """The source tree as a user has it (tracked files and new ones, nothing
    ignored such as build folders), copied into `into`; files that have not
    changed since the last copy are left as they are, for a quicker build."""
    listed = subprocess.run(["git", "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
                            cwd=source, capture_output=True)
    if listed.returncode != 0:
        missing("a git checkout of the source (git ls-files)")
    for name in sorted(set(n for n in listed.stdout.decode().split("\0") if n)):
        origin, copy = os.path.join(source, name), os.path.join(into, name)
        if not os.path.isfile(origin):
            continue  # removed from the work tree, not yet from git
        there = os.stat(copy) if os.path.exists(copy) else None
        here = os.stat(origin)
        if there and there.st_size == here.st_size and there.st_mtime == here.st_mtime:
            continue
        os.makedirs(os.path.dirname(copy), exist_ok=True)
        shutil.copy2(origin, copy)
    return into


def build(args, layout):
    qt_prefix()
    for tool, package in (("x86_64-w64-mingw32-g++-posix", "g++-mingw-w64-x86-64-posix"),
                          ("x86_64-w64-mingw32-windres", "binutils-mingw-w64-x86-64"),
                          ("makensis", "nsis")):
        if not first_program(tool):
            missing(f"{tool} ({package})")
    commands = readme_windows_commands(args.source)
    copy = copy_of_source(args.source, os.path.join(args.build, "source"))
    say("the README's commands, in %s:\n  %s" % (copy, "\n  ".join(commands)))
    started = time.monotonic()
    # As a user runs them, in one shell that stops at the first failure.
    script = "set -euo pipefail\n" + "\n".join(commands) + "\n"
    if run(["nice", "-n", "19", "bash", "-c", script], cwd=copy, timeout=1800) != 0:
        say("the README's commands for the Windows packages failed")
        return 1
    say(f"program built and packed in {time.monotonic() - started:.0f} s")
    shutil.rmtree(layout.packages, ignore_errors=True)
    os.makedirs(layout.packages)
    made = os.path.join(copy, "build-windows")
    for package in glob.glob(os.path.join(made, "orvik-task-scheduler-*-windows-x64.*")):
        shutil.copy2(package, layout.packages)
    zips = glob.glob(os.path.join(layout.packages, "*.zip"))
    if len(zips) != 1:
        say("one zip expected, found:", zips)
        return 1
    shutil.rmtree(layout.unpacked, ignore_errors=True)
    with zipfile.ZipFile(zips[0]) as archive:
        archive.extractall(layout.unpacked)
        say("zip holds:", ", ".join(sorted(archive.namelist())))
    if not package_is_lean(zips[0], layout.unpacked):
        return 1
    if not carries_licences(layout.unpacked, "the zip"):
        return 1
    # The stand-in for a started program (recorder.cpp), and a parent that
    # hands the program a handle (handle_holder.cpp): static .exe files.
    compile_ = ["x86_64-w64-mingw32-g++-posix", "-O2", "-static", "-municode"]
    if run(compile_ + ["-mwindows", os.path.join(HERE, "recorder.cpp"), "-o", layout.recorder]) != 0:
        return 1
    if run(compile_ + [os.path.join(HERE, "handle_holder.cpp"), "-o", layout.holder]) != 0:
        return 1
    # Reads a window's style bits, which give its frame's buttons, the
    # pointer's shape and which window is active.
    if run(compile_ + [os.path.join(HERE, "window_style.cpp"), "-o", layout.style_reader]) != 0:
        return 1
    # Hears the X bells that Wine makes of MessageBeep.
    return run(["cc", "-O2", os.path.join(HERE, "bell_listener.c"), "-o", layout.bell_listener, "-lX11"])


# What a user downloads: no debugging data, no plugin the program never
# loads, and a size to match (10.7 MB stripped; with all of Qt's own
# translations for the nine languages 11.2 MB, with the part the program
# shows 10.9 MB; unstripped it was 13 MB).
MAX_ZIP_BYTES = 11_000_000
UNUSED_FILES = ("imageformats/qico.dll",)


def package_is_lean(zip_path, unpacked):
    faults = []
    size = os.path.getsize(zip_path)
    if size > MAX_ZIP_BYTES:
        faults.append(f"the zip takes {size} bytes, over {MAX_ZIP_BYTES}")
    for name in UNUSED_FILES:
        if glob.glob(os.path.join(unpacked, "**", name), recursive=True):
            faults.append(f"the zip ships {name}, which the program never loads")
    objdump = first_program("x86_64-w64-mingw32-objdump") or "x86_64-w64-mingw32-objdump"
    for binary in sorted(glob.glob(os.path.join(unpacked, "**", "*.dll"), recursive=True)
                         + glob.glob(os.path.join(unpacked, "*.exe"))):
        headers = subprocess.run([objdump, "-h", binary], capture_output=True, text=True).stdout
        if ".debug_" in headers:
            faults.append(f"{os.path.relpath(binary, unpacked)} keeps debugging data")
    for fault in faults:
        say("package:", fault)
    say(f"zip: {size} bytes")
    return not faults


# The texts of the libraries' licences, as Debian ships them, and the note on
# where their source is.
LICENCES = ("LGPL-3.txt", "GPL-3.txt", "GCC-RUNTIME-LIBRARY-EXCEPTION-3.1.txt", "qt6-base.copyright.txt",
            "gcc-mingw-w64.copyright.txt", "mingw-w64.copyright.txt", "README.txt")


def carries_licences(folder, what):
    faults = []
    licences = os.path.join(folder, "licenses")
    found = glob.glob(os.path.join(folder, "*", "licenses")) + ([licences] if os.path.isdir(licences) else [])
    if len(found) != 1:
        say(f"{what}: no licenses folder beside the program")
        return False
    texts = {}
    for name in LICENCES:
        content = read_bytes(os.path.join(found[0], name))
        if not content:
            faults.append(f"{what} has no licenses\\{name}")
        texts[name] = (content or b"").decode("utf-8", "replace")
    if "GNU LESSER GENERAL PUBLIC LICENSE" not in texts["LGPL-3.txt"] or "Version 3" not in texts["LGPL-3.txt"]:
        faults.append(f"{what}: LGPL-3.txt is not the LGPL version 3")
    if "GCC RUNTIME LIBRARY EXCEPTION" not in texts["GCC-RUNTIME-LIBRARY-EXCEPTION-3.1.txt"]:
        faults.append(f"{what}: no GCC Runtime Library Exception")
    note = texts["README.txt"]
    for needed in ("Qt6Core.dll", "libstdc++-6.dll", "libwinpthread-1.dll", "apt-get source qt6-base=",
                   "snapshot.debian.org"):
        if needed not in note:
            faults.append(f"{what}: the licence note does not mention {needed}")
    if "\r\n" not in note:
        faults.append(f"{what}: the licence note has no Windows line ends")
    for fault in faults:
        say("licences:", fault)
    return not faults


def ready_mark(layout):
    return os.path.join(layout.prefix, "orvik-prefix-ready")


def prefix(args, layout):
    qt_prefix()
    wine = wine_program()
    env = wine_env(layout)
    if os.path.exists(ready_mark(layout)):
        say("prefix already made:", layout.prefix)
        return 0
    os.makedirs(layout.prefix, exist_ok=True)
    started = time.monotonic()
    status = run([wine, "wineboot", "--init"], env=env, timeout=360)
    # 96 dpi, whatever Wine's default becomes.
    if status == 0:
        status = run([wine, "reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels",
                      "/t", "REG_DWORD", "/d", "96", "/f"], env=env, timeout=120)
    run([wineserver_program(), "-w"], env=env, timeout=120)
    say(f"prefix made in {time.monotonic() - started:.0f} s")
    if status == 0:
        open(ready_mark(layout), "w").close()
    return status


def stop(args, layout):
    run([wineserver_program(), "-k"], env=wine_env(layout), timeout=60)
    return 0


# -- one case's desktop ---------------------------------------------------


class Case:
    def __init__(self, name, layout):
        self.name = name
        self.layout = layout
        self.work = make_work_dir("orvik " + name)
        self.session = Session(self.work, accessibility=False)
        self.screen = None
        self.env = None
        self.clipboards = []
        self.code_page = 437

    def start_desktop(self, lang=None, display_lang=None):
        """`lang` is the system's locale; `display_lang`, when given, the
        user's display language, as on a Windows whose display language
        differs from its locale for programs that are not Unicode."""
        self.session.start()
        self.screen = Screen(self.session.env, self.layout.shots, self.name)
        # Wine hands DISPLAY on to the program, as it would be on a Windows
        # machine with an X server: the program must not take it for its own.
        self.env = wine_env(self.layout, self.session.env)
        if lang:
            # Wine takes the code pages (the console's OEM one among them)
            # from LC_CTYPE, the display language from LANG.
            self.env.update({"LANG": lang, "LC_ALL": lang})
            self.env.update(locale_env(self.layout.root, lang))
            self.code_page = CODE_PAGES[lang]
        if display_lang:
            # Both locales must exist, or the C library takes neither.
            self.env.update(locale_env(self.layout.root, display_lang))
            del self.env["LC_ALL"]
            self.env.update({"LANG": display_lang, "LC_CTYPE": lang})

    def wine(self, name, arguments, extra_env=None):
        """Starts a Windows program; returns its Popen (the Wine process is
        the program's own, its exit status the program's)."""
        env = dict(self.env)
        env.update(extra_env or {})
        return self.session.run_background(name, [wine_program()] + arguments, env=env)

    def wine_run(self, arguments, timeout=120):
        result = subprocess.run([wine_program()] + arguments, env=self.env, capture_output=True,
                                timeout=timeout, stdin=subprocess.DEVNULL)
        return result.returncode, result.stdout.decode("utf-8", "replace")

    def start_program(self, folder, extra_env=None, holding_handle=False):
        """Starts the program in `folder`; with `holding_handle`, from a
        parent that hands it an inheritable handle (handle_holder.cpp)."""
        program = os.path.join(folder, EXE)
        command = [self.layout.holder, windows_path(program)] if holding_handle else [program]
        process = self.wine("scheduler", command, extra_env)
        try:
            main = self.screen.wait_window(TITLE, timeout=FIRST_WINDOW_S)
        except AssertionError:
            raise AssertionError("the program showed no main window; it said:\n" + self.session.log("scheduler")
                                 + "\nexit status: %r" % process.poll()) from None
        self.screen.activate(main)
        return process, main

    def close(self):
        for clipboard in self.clipboards:
            clipboard.kill()
            clipboard.wait()
        try:
            if self.env is not None:
                subprocess.run([wineserver_program(), "-k"], env=self.env, timeout=60,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        finally:
            try:
                self.session.close()
            finally:
                remove_work_dir(self.work)


def grows_to(screen, main, height, width):
    g = screen.wait_geometry(main, lambda g: g[3] == height, "a height of %d px" % height)
    check_equal(g[2], width, "width while the layout changes")


def type_into(screen, access_key, text):
    screen.key(access_key)
    # Whatever the field held goes: typing replaces the selection.
    screen.key("ctrl+a")
    screen.type(text)


def paste_into(case, access_key, text):
    """As type_into, through the clipboard: xdotool cannot type letters that
    the keyboard map lacks into a Wine program, while Wine hands on X's
    clipboard text whole."""
    hold_clipboard(case, text)
    case.screen.key(access_key)
    case.screen.key("ctrl+a")
    case.screen.key("ctrl+v")
    time.sleep(0.3)


def hold_clipboard(case, text):
    """Puts `text` on X's clipboard, served until another program takes it."""
    clipboard = subprocess.Popen(["xclip", "-selection", "clipboard", "-quiet", "-loops", "0"],
                                 stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL, env=case.session.env)
    case.clipboards.append(clipboard)
    clipboard.stdin.write(text.encode("utf-8"))
    clipboard.stdin.close()
    time.sleep(0.3)


def clipboard_text(case):
    result = subprocess.run(["xclip", "-selection", "clipboard", "-o"], env=case.session.env,
                            capture_output=True, timeout=10)
    return result.stdout.decode("utf-8", "replace") if result.returncode == 0 else None


def copied(case, *keys, timeout=5):
    """What the keys copy to the clipboard, as a person would read it out
    of a window that Wine shows no widgets of. None when nothing came."""
    sentinel = "<nothing copied %f>" % time.monotonic()
    hold_clipboard(case, sentinel)
    case.screen.key(*keys)
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        text = clipboard_text(case)
        if text is not None and text != sentinel:
            return text
        time.sleep(0.1)
    return None


def field_text(case, access_key):
    return copied(case, access_key, "ctrl+a", "ctrl+c")


def box_text(case, box):
    """A message box's text: Ctrl+C copies its title, text and buttons
    between lines of dashes."""
    case.screen.activate(box)
    said = copied(case, "ctrl+c")
    check(said is not None, "Ctrl+C copied nothing from the box")
    parts = [p.strip("\r\n") for p in said.replace("\r\n", "\n").split("---------------------------")]
    parts = [p for p in parts if p.strip()]
    check(len(parts) >= 2, "a copied box: %r" % said)
    return parts[1]


def choose_message(screen, main, height):
    screen.key("alt+d")
    grows_to(screen, main, height + GROWTH, CLIENT[0])


def read_bytes(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except OSError:
        return None


def watch_file(path, until, timeout):
    """Every distinct content of `path` with when it was first seen, until
    until(content) holds."""
    seen = []
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        content = read_bytes(path)
        if content is not None and (not seen or seen[-1][1] != content):
            seen.append((time.monotonic(), content))
            if until(content):
                return seen
        time.sleep(0.01)
    raise AssertionError("%s went through %r within %g s" % (path, [c for _, c in seen], timeout))


def dismiss(screen, box, key="Return"):
    # Qt 6.4 under Wine leaves a new box black until redrawn; its keys work.
    screen.activate(box)
    screen.key(key)
    screen.wait_gone(box)


# -- cases ----------------------------------------------------------------


def case_main_window(case):
    case.start_desktop()
    _, main = case.start_program(case.layout.program_folder())
    screen = case.screen
    check_equal(screen.title(main), TITLE, "window title")
    _, _, width, height = screen.geometry(main)
    # The menu bar is part of the window Qt draws, above the client area.
    check_equal(width, CLIENT[0], "client width in pixels (13605 twips)")
    menu_bar = height - CLIENT[1]
    check(15 <= menu_bar <= 40, "window height %d px is not a menu bar over a %d px client area"
          % (height, CLIENT[1]))
    screen.screenshot("program-layout")
    # What Windows draws the frame from; Wine's X frames show every button.
    status, said = case.wine_run([case.layout.style_reader, TITLE])
    check_equal(status, 0, "the main window's style could be read")
    style = said.split()
    for word in ("caption", "sysmenu", "minimize"):
        check(word in style, "the main window's frame has no %s: %s" % (word, style))
    check("maximize" not in style, "the main window's frame offers maximize: %s" % style)
    # A fixed single border: no sizing frame for Wine or Windows to offer a
    # grip or maximize on.
    check("thickframe" not in style, "the main window has a sizing border: %s" % style)

    choose_message(screen, main, height)
    screen.screenshot("message-layout")
    screen.key("alt+t")
    grows_to(screen, main, height, width)
    say("window %dx%d px, menu bar %d px, message layout %d px high; frame: %s"
        % (width, height, menu_bar, height + GROWTH, " ".join(style)))


def case_message_countdown(case):
    case.start_desktop()
    scheduler, main = case.start_program(case.layout.program_folder())
    screen = case.screen
    _, _, _, height = screen.geometry(main)
    title = "Tea & Biscuits"
    choose_message(screen, main, height)
    type_into(screen, "alt+e", title)
    type_into(screen, "alt+a", "Line one")
    type_into(screen, "alt+s", "02")
    started = time.monotonic()
    screen.key("alt+o")
    box = screen.wait_window(title, timeout=12)
    elapsed = time.monotonic() - started
    check(2.5 <= elapsed <= 8, "the message came %.2f s after OK (00:00:02 runs three ticks)" % elapsed)
    screen.screenshot("message")
    time.sleep(1.5)
    check_equal(len(screen.windows(title)), 1, "message boxes open 1.5 s later")
    dismiss(screen, box)

    # Cancel asks first; No keeps the task, Yes drops it.
    screen.activate(main)
    type_into(screen, "alt+s", "04")
    screen.key("alt+o")
    started = time.monotonic()
    time.sleep(0.5)
    screen.key("alt+c")
    question = screen.wait_window("Cancel", timeout=5)
    screen.screenshot("cancel-question")
    dismiss(screen, question, "alt+n")
    screen.activate(main)
    screen.key("alt+c")
    question = screen.wait_window("Cancel", timeout=5)
    dismiss(screen, question, "alt+y")
    # The task would have shown its message 4 s after OK.
    time.sleep(max(0, started + 6.5 - time.monotonic()))
    check(not screen.windows(title), "the cancelled task showed its message")

    # Exit while a countdown runs: the same question, and Yes ends the program.
    screen.activate(main)
    type_into(screen, "alt+s", "04")
    screen.key("alt+o")
    started = time.monotonic()
    time.sleep(0.5)
    screen.key("alt+x")
    question = screen.wait_window("Cancel", timeout=5)
    screen.activate(question)
    screen.key("alt+y")
    try:
        code = scheduler.wait(15)
    except subprocess.TimeoutExpired:
        raise AssertionError("the program did not end after Yes") from None
    check_equal(code, 0, "exit status")
    time.sleep(max(0, started + 6.5 - time.monotonic()))
    check(not screen.windows(title), "the message of the task cut short by Exit was shown")


def copy_program(case, name):
    folder = os.path.join(case.work, name)
    shutil.copytree(case.layout.program_folder(), folder)
    return folder


def stand_in(case, folder_name, file_name="stand-in.exe"):
    folder = os.path.join(case.work, folder_name)
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, file_name)
    shutil.copy(case.layout.recorder, path)
    return path


def record_of(marker):
    content = read_bytes(marker)
    return content.decode("utf-8").split("\n") if content else None


def launch(case, main, program_path, seconds="02"):
    screen = case.screen
    screen.activate(main)
    paste_into(case, "alt+p", program_path)
    type_into(screen, "alt+s", seconds)
    screen.key("alt+o")
    return time.monotonic()


def case_program_launch(case):
    case.start_desktop()
    # A folder name with a variable's name between "%": cmd.exe would expand
    # it on its own command line.
    folder = copy_program(case, "bf 50%OS%x")
    marker = os.path.join(case.work, "started.txt")
    # Started holding a handle of its parent's, which the programs it starts
    # must not receive.
    scheduler, main = case.start_program(folder, {"ORVIK_RECORD": windows_path(marker)}, holding_handle=True)
    screen = case.screen
    batch = os.path.join(folder, "AppFile.bat")

    # Every character cmd.exe treats specially, and letters outside ASCII
    # that its code page (437 here) holds.
    program = stand_in(case, "Stand-in (café) 100% & done!", "outil é.exe")
    shown = windows_path(program)
    started = launch(case, main, shown)
    launched = []

    # Each write empties the file first: an empty file seen for an instant
    # between two contents is no content of its own.
    def emptied_after_launch(content):
        if content not in (CRLF, b""):
            launched.append(content)
        return content == CRLF and bool(launched)

    contents = [(t, c) for t, c in watch_file(batch, emptied_after_launch, 20) if c != b""]
    line = b'"' + shown.replace("%", "%%").encode("cp437") + b'"' + CRLF
    check_equal([c for _, c in contents][-2:], [line, CRLF],
                "AppFile.bat: the launch line in code page 437, then an empty line")
    written = contents[-2][0] - started
    emptied = contents[-1][0] - contents[-2][0]
    check(2.5 <= written <= 8, "the launch came %.2f s after OK" % written)
    check(0.5 <= emptied <= 3, "AppFile.bat was emptied %.2f s after the launch line" % emptied)
    record = wait_for(lambda: record_of(marker), "the stand-in program to start", 20)
    check_equal(record[0], shown, "the program started, by its own path")
    check_equal(record[3], "probe absent", "a handle the scheduler holds, in the started program")
    check(not screen.windows("Error"), "an Error box after a launch that worked")
    screen.screenshot("launched")

    # A program that is not there: the same Error box as on Linux.
    os.remove(marker)
    launch(case, main, windows_path(os.path.join(case.work, "Not There", "missing.exe")))
    box = screen.wait_window("Error", timeout=20)
    screen.screenshot("missing")
    dismiss(screen, box)
    check(record_of(marker) is None, "something started for a missing program")

    check_beyond_code_page(case, main, batch, marker)
    check_equal(scheduler.poll(), None, "the program still runs")


# A folder name in two alphabets: no single-byte code page holds it all.
BEYOND_ANY_CODE_PAGE = "outils é Папка"


def check_beyond_code_page(case, main, batch, marker):
    """A path the console's code page cannot hold starts by its short name;
    one without a short name (a file that is not there has none) is refused
    with a sentence that names it and the characters."""
    screen = case.screen
    if os.path.exists(marker):
        os.remove(marker)
    program = stand_in(case, BEYOND_ANY_CODE_PAGE)
    shown = windows_path(program)
    launch(case, main, shown)
    launched = []

    def emptied_after_launch(content):
        if content not in (CRLF, b""):
            launched.append(content)
        return content == CRLF and bool(launched)

    watch_file(batch, emptied_after_launch, 20)
    record = wait_for(lambda: record_of(marker), "the program beyond the code page to start", 20)
    check(not screen.windows("Error"), "an Error box for a program with a short name")
    line = launched[-1]
    check(line.startswith(b'"') and line.endswith(b'"' + CRLF) and line.isascii() and b"~" in line,
          "AppFile.bat names the program by its short name: %r" % line)
    short = line[1:-3].decode("ascii")
    check(record[0] == shown or record[0].lower() == short.lower(),
          "the program started (%r) is the one named (%r)" % (record[0], short))

    os.remove(marker)
    missing = windows_path(os.path.join(case.work, BEYOND_ANY_CODE_PAGE, "missing.exe"))
    launch(case, main, missing)
    box = screen.wait_window("Error", timeout=20)
    screen.screenshot("code-page")
    text = box_text(case, box)
    dismiss(screen, box)
    # cmd.exe's code page: each alphabet is outside one of them.
    cyrillic = case.code_page not in (866, 855, 1251)
    lacking = "П а п к" if cyrillic else "é"
    check_equal(text, '"%s" cannot be started: its path holds characters that the command interpreter '
                      'cannot read (%s), and it has no short name without them.' % (missing, lacking),
                "the refusal")
    check(record_of(marker) is None, "a program started for a path cmd.exe cannot read")
    check_equal(read_bytes(batch), CRLF, "AppFile.bat after a path it cannot hold")


def code_page_case(lang):
    def case_code_page(case):
        # English on screen (the case types English access keys), the
        # locale's code page in the console.
        case.start_desktop(lang, display_lang="en_US.UTF-8")
        folder = copy_program(case, "program")
        marker = os.path.join(case.work, "started.txt")
        scheduler, main = case.start_program(folder, {"ORVIK_RECORD": windows_path(marker)})
        check_beyond_code_page(case, main, os.path.join(folder, "AppFile.bat"), marker)
        check_equal(scheduler.poll(), None, "the program still runs")
    return case_code_page


def case_about_windows(case):
    case.start_desktop()
    marker = os.path.join(case.work, "started.txt")
    # The second place: a folder under "Common Files" with a decoy
    # Common.exe beside it, which an unquoted command line would start.
    common = os.path.join(case.work, "Common Files", "Microsoft Shared", "MSInfo")
    tool = stand_in(case, common, "MSINFO32.EXE")
    decoy = stand_in(case, case.work, "Common.exe")
    for command in ([r"HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO", "/f"],):
        case.wine_run(["reg", "delete"] + command)
    status, said = case.wine_run(["reg", "add", r"HKLM\SOFTWARE\Microsoft\Shared Tools Location",
                                  "/v", "MSINFO", "/t", "REG_SZ", "/d", windows_path(common), "/f"])
    check_equal(status, 0, "reg add: " + said)

    _, main = case.start_program(case.layout.program_folder(), {"ORVIK_RECORD": windows_path(marker)})
    screen = case.screen
    screen.key("ctrl+d")
    about = screen.wait_window("About", timeout=15)
    screen.wait_active(about)
    ax, ay, aw, ah = screen.geometry(about)
    screen.screenshot("about")
    # "->" sits at 8655, 105 twips.
    screen.click(about, 8655 // 15 + 5, 105 // 15 + 7)
    card = screen.wait_window("About", timeout=10, exclude=(about,))
    screen.wait_active(card)
    screen.screenshot("author-card")
    screen.key("Escape")
    screen.wait_gone(card)

    screen.activate(about)
    screen.key("alt+s")
    record = wait_for(lambda: record_of(marker), "System Info to start the tool", 20)
    check_equal(record[0], windows_path(tool), "the tool started (not %s)" % windows_path(decoy))

    # The first place wins: its whole command line is started as it stands.
    os.remove(marker)
    first = stand_in(case, "First Place", "msinfo.exe")
    status, said = case.wine_run(["reg", "add", r"HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO",
                                  "/v", "PATH", "/t", "REG_SZ", "/d", '"%s" /report' % windows_path(first), "/f"])
    check_equal(status, 0, "reg add: " + said)
    screen.activate(about)
    screen.key("alt+s")
    record = wait_for(lambda: record_of(marker), "System Info to start the first place's tool", 20)
    check_equal(record[:2], [windows_path(first), '"%s" /report' % windows_path(first)],
                "the first place's program and its command line")
    case.wine_run(["reg", "delete", r"HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO", "/f"])
    case.wine_run(["reg", "delete", r"HKLM\SOFTWARE\Microsoft\Shared Tools Location", "/v", "MSINFO", "/f"])

    screen.activate(about)
    screen.key("alt+o")
    screen.wait_gone(about)


def menu_title_darkness(case, main):
    """The darkest grey of the menu bar's title "About" on the screen: text
    drawn active is black, drawn inactive it is grey."""
    x, y, _, _ = case.screen.geometry(main)
    shot = case.screen.screenshot("menu-title", settle=0.3)
    raw = subprocess.run(["/usr/bin/convert", shot, "-crop", "60x18+%d+%d" % (x + 2, y + 2), "+repage",
                          "-colorspace", "Gray", "-format", "%[fx:minima.r]", "info:"],
                         capture_output=True, timeout=60).stdout
    return float(raw or b"1")


def drawn_active(case, main, active_title, when):
    """The window is drawn active again, its menu title as black as at start."""
    time.sleep(0.5)
    now = menu_title_darkness(case, main)
    check(now <= active_title + 0.05, "the menu title is drawn inactive %s: darkest grey %.2f, %.2f at start"
          % (when, now, active_title))


BROWSE_TITLE = "Select a Program"


def browse_into(case, folder):
    """Opens the browse dialog and goes to `folder` by typing its path."""
    screen = case.screen
    screen.key("alt+r")
    dialog = screen.wait_window(BROWSE_TITLE, timeout=20)
    screen.wait_active(dialog)
    screen.type(windows_path(folder) + "\\")
    screen.key("Return")
    time.sleep(0.8)
    return dialog


def case_browse_dialog(case):
    case.start_desktop()
    # One file of each entry's kind, the plain one first by name.
    folder = os.path.join(case.work, "Tools", "with space")
    os.makedirs(folder)
    with open(os.path.join(folder, "a notes.txt"), "w") as f:
        f.write("notes\n")
    shutil.copy(case.layout.recorder, os.path.join(folder, "b tool.exe"))
    _, main = case.start_program(case.layout.program_folder())
    screen = case.screen
    active_title = menu_title_darkness(case, main)

    # The first entry lists every file: the first in the list is the notes.
    # The list of files comes before the name field in the Tab order.
    dialog = browse_into(case, folder)
    check_equal(screen.title(dialog), BROWSE_TITLE, "the dialog's title")
    screen.key("shift+Tab", "Down", "Home", "Return")
    screen.wait_gone(dialog)
    screen.wait_active(main)
    drawn_active(case, main, active_title, "after picking a file")
    chosen = windows_path(os.path.join(folder, "a notes.txt"))
    # Read before anything else is typed: the keyboard is back in the window.
    check_equal(field_text(case, "alt+p"), chosen, "the program field after picking the first file")

    # The second entry lists the programs only: the first is the tool. The
    # type list spans the dialog's bottom row; its list opens on a click.
    dialog = browse_into(case, folder)
    _, _, width, height = screen.geometry(dialog)
    screen.click(dialog, width // 2, height - 16)
    time.sleep(0.5)
    screen.key("Down", "Return")
    time.sleep(0.5)
    # Back to the list of files through the name field ("File name").
    screen.key("alt+n", "shift+Tab", "Down", "Home", "Return")
    screen.wait_gone(dialog)
    screen.wait_active(main)
    drawn_active(case, main, active_title, "after picking under the second entry")
    tool = windows_path(os.path.join(folder, "b tool.exe"))
    check_equal(field_text(case, "alt+p"), tool, "the program field after picking under Executable Files")

    # Cancel keeps what the field holds.
    dialog = browse_into(case, folder)
    # The first Escape may only close the name field's completion list.
    for _ in range(2):
        if dialog not in screen.windows(BROWSE_TITLE):
            break
        screen.key("Escape")
        time.sleep(1)
    screen.wait_gone(dialog)
    screen.wait_active(main)
    check_equal(field_text(case, "alt+p"), tool, "the program field after Cancel")
    drawn_active(case, main, active_title, "after Cancel")
    status, said = case.wine_run([case.layout.style_reader, "--active"])
    check('active "%s"' % TITLE in said, "the active window after the dialog:\n" + said)
    screen.screenshot("after-browse")


def bell_count(case):
    return read_bytes(os.path.join(case.work, "bells.log")).decode().split().count("bell")


def listen_for_bells(case):
    case.session.run_background("bells", [case.layout.bell_listener])
    wait_for(lambda: b"ready" in (read_bytes(os.path.join(case.work, "bells.log")) or b""),
             "the bell listener", 10)


def foreground_title(case):
    """The title of Windows' foreground window. Under Wine the window
    manager's idea of the active window can lag behind it: Wine gives the
    keys to the foreground window whatever the window manager says."""
    status, said = case.wine_run([case.layout.style_reader, "--active"])
    for line in said.splitlines():
        if line.startswith("foreground "):
            return line.split(" ", 1)[1].strip().strip('"')
    return None


def comes_back(case, window, what):
    wait_for(lambda: case.screen.stacking()[-1] == window, what + " on top", 5)
    wait_for(lambda: foreground_title(case) == "About", what + " the foreground window", 5)


def case_resurfacing(case):
    case.start_desktop()
    _, main = case.start_program(case.layout.program_folder())
    screen = case.screen
    listen_for_bells(case)
    time.sleep(0.5)
    check_equal(bell_count(case), 0, "bells at start-up")
    screen.key("ctrl+d")
    about = screen.wait_window("About", timeout=15)
    screen.wait_active(about)
    # A click into the main window where the About window leaves it bare.
    _, _, mw, mh = screen.geometry(main)
    spot = screen.uncovered_point(main, [about], [(5, mh - 5), (mw - 5, mh - 5), (5, 40), (mw - 5, 40)])
    check(spot is not None, "a part of the main window that the About window leaves bare")
    screen.click(main, *spot)
    comes_back(case, about, "the About window")
    wait_for(lambda: bell_count(case) >= 1, "a beep as the About window comes back", 5)

    # With the card open too, the card comes first.
    screen.click(about, 8655 // 15 + 5, 105 // 15 + 7)
    card = screen.wait_window("About", timeout=10, exclude=(about,))
    screen.wait_active(card)
    beeps = bell_count(case)
    spot = screen.uncovered_point(main, [about, card], [(5, mh - 5), (mw - 5, mh - 5), (5, 40), (mw - 5, 40)])
    check(spot is not None, "a part of the main window that the other two leave bare")
    screen.click(main, *spot)
    comes_back(case, card, "the card")
    wait_for(lambda: bell_count(case) > beeps, "a beep as the card comes back", 5)
    screen.screenshot("card-back")
    # The keys go to the card: Escape closes it, and the About window is next.
    screen.key("Escape")
    screen.wait_gone(card)
    check(about in screen.windows("About"), "the About window after the card closed")


def case_about_links(case):
    case.start_desktop()
    marker = os.path.join(case.work, "opened.txt")
    # What the shell opens web addresses with, recorded: the stand-in takes
    # the place of Wine's browser for http, https and mailto (Wine's shell
    # reads the machine's classes only), and Wine's comes back after.
    opener = stand_in(case, "Browser", "browser.exe")
    before = {}
    try:
        for scheme in ("http", "https", "mailto"):
            status, said = case.wine_run(["reg", "query", OPEN_COMMAND % scheme, "/ve"])
            if status == 0 and "REG_SZ" in said:
                before[scheme] = said.split("REG_SZ", 1)[1].strip()
            status, said = case.wine_run(["reg", "add", OPEN_COMMAND % scheme, "/ve", "/d",
                                          '"%s" "%%1"' % windows_path(opener), "/f"])
            check_equal(status, 0, "reg add: " + said)
        check_links(case, marker)
    finally:
        for scheme, command in before.items():
            case.wine_run(["reg", "add", OPEN_COMMAND % scheme, "/ve", "/d", command, "/f"])


# Where the shell finds what opens an address of a scheme.
OPEN_COMMAND = r"HKLM\Software\Classes\%s\shell\open\command"


def check_links(case, marker):
    _, main = case.start_program(case.layout.program_folder(), {"ORVIK_RECORD": windows_path(marker)})
    screen = case.screen
    screen.key("ctrl+d")
    about = screen.wait_window("About", timeout=15)
    screen.wait_active(about)
    windows = about_styles(case)
    check_equal(len(windows), 1, "About windows shown")
    style = windows[0]
    for word in ("caption", "thickframe", "sysmenu", "maximize", "minimize", "dlgframe"):
        check(word not in style, "the About window's frame has %s: %s" % (word, style))
    check("popup" in style, "the About window is not a borderless popup: %s" % style)
    check_equal(screen.geometry(about)[2:], (600, 400), "the About window's size")

    # A link label: the hand over it, and its address handed to the shell.
    link = WEB_SITE_LINK
    screen.xdotool("mousemove", "--window", about, 300, 390)
    screen.xdotool("mousemove_relative", "1", "0")
    time.sleep(0.5)
    background = pointer(case)
    screen.xdotool("mousemove", "--window", about, *link)
    screen.xdotool("mousemove_relative", "1", "0")
    cursor = wait_for(lambda: pointer(case) != background and pointer(case), "another cursor over a link "
                      "than over the background (%s)" % " ".join(background), 5)
    check(cursor[1] in ("hand", "other"), "the cursor over a link is the arrow: %s" % " ".join(cursor))
    screen.click(about, *link)
    record = wait_for(lambda: record_of(marker), "the shell to open the link's address", 20)
    check(record[1].split('" ', 1)[-1].strip('"').rstrip("/") == "http://www.orvikrozaraded.example",
          "the shell was asked to open the web site: %r" % record[1])
    say("opened:", record[1], "cursor:", cursor)

    # "->" opens the card; its own styles; its "X" closes both.
    screen.activate(about)
    screen.click(about, 8655 // 15 + 5, 105 // 15 + 7)
    card = screen.wait_window("About", timeout=10, exclude=(about,))
    screen.wait_active(card)
    windows = about_styles(case)
    check_equal(len(windows), 2, "About windows shown with the card")
    for style in windows:
        check("caption" not in style and "thickframe" not in style,
              "a frame on the About window or the card: %s" % style)
    screen.screenshot("card")
    # The card's "X" at 8750, 100 twips.
    screen.click(card, 8750 // 15 + 4, 100 // 15 + 8)
    screen.wait_gone(card)
    screen.wait_gone(about)


def about_styles(case):
    status, said = case.wine_run([case.layout.style_reader, "--all", "About"])
    check_equal(status, 0, "the About windows' styles could be read: " + said)
    return [line.split()[4:] for line in said.splitlines() if line.strip()]


def pointer(case):
    """The cursor's handle and its name, as the helper tells them."""
    return case.wine_run([case.layout.style_reader, "--cursor"])[1].split()


# The maker's web site link of the About window (LblWS at 3600, 2900 twips).
WEB_SITE_LINK = (3600 // 15 + 20, 2900 // 15 + 8)


def set_immutable(path, on):
    return subprocess.run(["chattr", "+i" if on else "-i", path], capture_output=True).returncode == 0


def dismiss_errors(screen):
    for box in screen.windows("Error"):
        try:
            dismiss(screen, box)
        except AssertionError:
            pass


def case_read_only_batch(case):
    case.start_desktop()
    folder = copy_program(case, "read only")
    batch = os.path.join(folder, "AppFile.bat")
    with open(batch, "wb") as f:
        f.write(CRLF)
    # Wine lets root write a read-only file, as the tier runs; an immutable
    # one not even root writes, and Wine reports that as access denied.
    if not set_immutable(batch, True):
        skip("chattr +i does not work here")
    marker = os.path.join(case.work, "started.txt")
    try:
        _, main = case.start_program(folder, {"ORVIK_RECORD": windows_path(marker)})
        screen = case.screen
        program = stand_in(case, "Tool")
        launch(case, main, windows_path(program), "01")
        box = screen.wait_window("Error", timeout=20)
        screen.screenshot("cannot-write")
        text = box_text(case, box)
        # The whole path with the system's separators.
        check(text.startswith('Cannot write "%s": ' % windows_path(batch)), "the Error box: %r" % text)
        dismiss(screen, box)
        # The task stays pending: the next tick tries again, and says so again.
        box = screen.wait_window("Error", timeout=5)
        check_equal(box_text(case, box), text, "the Error box of the next tick")
        dismiss(screen, box)
        check(record_of(marker) is None, "a program started without its batch file")
    finally:
        set_immutable(batch, False)
    # Writable again: the pending task starts the program at its next tick.
    wait_for(lambda: dismiss_errors(case.screen) or record_of(marker), "the program to start once the file "
             "can be written", 20)


def case_lost_time(case):
    case.start_desktop()
    scheduler, main = case.start_program(case.layout.program_folder())
    screen = case.screen
    _, _, _, height = screen.geometry(main)
    title = "Held"
    choose_message(screen, main, height)
    type_into(screen, "alt+e", title)
    type_into(screen, "alt+a", "Due after 8 s")
    type_into(screen, "alt+s", "08")
    screen.key("alt+o")
    started = time.monotonic()
    time.sleep(1.5)
    # The program is held for 5 s, as a suspended machine or a stalled
    # process would be: the message still comes when it is due.
    os.kill(scheduler.pid, signal.SIGSTOP)
    time.sleep(5)
    os.kill(scheduler.pid, signal.SIGCONT)
    box = screen.wait_window(title, timeout=15)
    elapsed = time.monotonic() - started
    check(8 <= elapsed <= 11, "the message came %.2f s after OK (due after 8 to 9 s)" % elapsed)
    dismiss(screen, box)


# The longest program path cmd.exe starts through the batch file (found under
# Wine: 259 characters are "not recognised").
CMD_PATH_LIMIT = 258


def program_of_length(case, length):
    """A stand-in whose Windows path is exactly `length` characters long."""
    folder = os.path.join(case.work, "long %d" % length)
    while len(windows_path(folder)) + 1 + 8 < length:
        room = length - len(windows_path(folder)) - 1 - 8
        folder = os.path.join(folder, "d" * min(room, 100))
    os.makedirs(folder, exist_ok=True)
    name = "p" * (length - len(windows_path(folder)) - 1 - 4) + ".exe"
    path = os.path.join(folder, name)
    shutil.copy(case.layout.recorder, path)
    check_equal(len(windows_path(path)), length, "the length of the stand-in's path")
    return windows_path(path)


def case_path_limit(case):
    case.start_desktop()
    marker = os.path.join(case.work, "started.txt")
    _, main = case.start_program(case.layout.program_folder(), {"ORVIK_RECORD": windows_path(marker)})
    screen = case.screen
    longest = program_of_length(case, CMD_PATH_LIMIT)
    launch(case, main, longest, "01")
    record = wait_for(lambda: record_of(marker), "a program at the longest path to start", 20)
    check_equal(record[0], longest, "the program at the longest path")

    # One character more: refused at OK, with the limit, and nothing runs.
    os.remove(marker)
    too_long = program_of_length(case, CMD_PATH_LIMIT + 1)
    launch(case, main, too_long, "01")
    box = screen.wait_window("Error", timeout=5)
    check_equal(box_text(case, box), "The program path is too long: it has %d characters, and the command "
                "interpreter starts a program by a path of at most %d characters." % (CMD_PATH_LIMIT + 1,
                                                                                      CMD_PATH_LIMIT),
                "the box at OK")
    dismiss(screen, box)
    time.sleep(3)
    check(record_of(marker) is None, "a program beyond the limit started")
    check(not screen.windows("Error"), "an Error box after the refusal at OK")


def pending_message_task(case, main, seconds="40"):
    """A message task counting down, long enough for what follows."""
    screen = case.screen
    _, _, _, height = screen.geometry(main)
    choose_message(screen, main, height)
    type_into(screen, "alt+e", "Never shown")
    type_into(screen, "alt+a", "Cut short")
    type_into(screen, "alt+s", seconds)
    screen.key("alt+o")
    time.sleep(0.5)


def click_close_button(screen, window):
    """The close button that the window manager (openbox) draws at the top
    right of the frame."""
    x, y, w, h = screen.outer_rect(window)
    _, _, top, _ = screen.frame_extents(window)
    screen.xdotool("mousemove", x + w - 12, y + max(top, 20) // 2)
    screen.xdotool("click", "1")


def case_close_keys(case):
    case.start_desktop()
    scheduler, main = case.start_program(case.layout.program_folder())
    screen = case.screen
    pending_message_task(case, main)
    for close in (lambda: screen.key("alt+F4"), lambda: click_close_button(screen, main)):
        screen.activate(main)
        close()
        question = screen.wait_window("Cancel", timeout=5)
        dismiss(screen, question, "alt+n")
        time.sleep(1)
        check_equal(scheduler.poll(), None, "the program after No")
        check(screen.is_visible(main), "the main window after No")
    screen.activate(main)
    screen.key("alt+F4")
    question = screen.wait_window("Cancel", timeout=5)
    screen.activate(question)
    screen.key("alt+y")
    check_equal(scheduler.wait(15), 0, "exit status after Yes")


def case_german_interface(case):
    """A German user interface: the window, the question a pending task asks
    when the window closes ("Abbrechen"), and Qt's own buttons answering to
    their German access keys (Alt+J for "Ja", where English has Alt+Y)."""
    case.start_desktop("de_DE.UTF-8")
    scheduler, main = case.start_program(case.layout.program_folder())
    screen = case.screen
    check_equal(screen.title(main), "Orvik Task Scheduler", "the window title")
    _, _, _, height = screen.geometry(main)
    screen.key("alt+n")  # "&Nachricht anzeigen"
    grows_to(screen, main, height + GROWTH, CLIENT[0])
    type_into(screen, "alt+t", "Nie gezeigt")  # "&Titel:"
    type_into(screen, "alt+x", "Abgebrochen")  # "Te&xt:"
    type_into(screen, "alt+k", "40")  # "Se&k:"
    screen.key("alt+o")
    time.sleep(0.5)
    screen.screenshot("german-pending")
    screen.key("alt+F4")
    question = screen.wait_window("Abbrechen", timeout=5)
    screen.screenshot("german-question")
    screen.activate(question)
    screen.key("alt+j")
    check_equal(scheduler.wait(15), 0, "exit status after Ja")


def end_session(case):
    """What Windows does as the user logs off: every program is asked to end."""
    return case.wine("end-session", ["wineboot", "--end-session"])


def case_end_session(case):
    case.start_desktop()
    scheduler, main = case.start_program(case.layout.program_folder())
    ender = end_session(case)
    try:
        code = scheduler.wait(30)
    except subprocess.TimeoutExpired:
        raise AssertionError("the idle program did not end with the session") from None
    check_equal(code, 0, "exit status at the end of the session")
    ender.wait(60)

    # A task pending: the question first; No keeps the program, Yes ends it.
    scheduler, main = case.start_program(case.layout.program_folder())
    screen = case.screen
    pending_message_task(case, main, "59")
    ender = end_session(case)
    question = screen.wait_window("Cancel", timeout=15)
    dismiss(screen, question, "alt+n")
    ender.wait(60)
    time.sleep(1)
    check_equal(scheduler.poll(), None, "the program after No at the end of the session")
    ender = end_session(case)
    question = screen.wait_window("Cancel", timeout=15)
    screen.activate(question)
    screen.key("alt+y")
    check_equal(scheduler.wait(30), 0, "exit status after Yes at the end of the session")
    ender.wait(60)


def user_folders(layout):
    return glob.glob(os.path.join(layout.prefix, "drive_c", "users", "*"))


def installed_places(layout):
    programs, shortcuts = [], []
    for user in user_folders(layout):
        programs += glob.glob(os.path.join(user, "AppData", "Local", "Programs", INSTALL_FOLDER))
        shortcuts += glob.glob(os.path.join(user, "AppData", "Roaming", "Microsoft", "Windows",
                                            "Start Menu", "Programs", INSTALL_FOLDER + ".lnk"))
    return programs, shortcuts


def installer_texts(case):
    return case.wine_run([case.layout.style_reader, "--texts", "Orvik Task Scheduler Setup"])[1]


def case_installer(case):
    case.start_desktop()
    layout = case.layout
    check_equal(installed_places(layout), ([], []), "installed before the installer ran")
    # The installer shows the libraries' licences on the page after its
    # welcome; a person leaves it there.
    setup = case.wine("setup", [layout.installer()])
    window = case.screen.wait_window("Orvik Task Scheduler Setup", timeout=60)
    case.screen.activate(window)
    case.screen.key("Return")
    page = wait_for(lambda: "Qt6Core.dll" in installer_texts(case) and installer_texts(case),
                    "the installer's licence page", 15)
    # The note's lines run on as one text.
    page = " ".join(page.split())
    for needed in ("under their own licences", "GNU Lesser General Public", "GCC Runtime Library Exception",
                   "apt-get source qt6-base="):
        check(needed in page, "the installer's licence page does not say %r:\n%s" % (needed, page))
    case.screen.screenshot("installer-licences")
    setup.kill()
    setup.wait()
    status, said = case.wine_run([layout.installer(), "/S"], timeout=300)
    check_equal(status, 0, "the silent installer's exit status: " + said)
    programs, shortcuts = installed_places(layout)
    check_equal(len(programs), 1, "folders under %LOCALAPPDATA%\\Programs")
    check_equal(len(shortcuts), 1, "Start menu entries")
    folder = programs[0]
    for part in (EXE, "Qt6Core.dll", "Qt6Gui.dll", "Qt6Widgets.dll", "libstdc++-6.dll",
                 "libgcc_s_seh-1.dll", "libwinpthread-1.dll", os.path.join("platforms", "qwindows.dll"),
                 os.path.join("imageformats", "qjpeg.dll"), "Uninstall.exe"):
        check(os.path.isfile(os.path.join(folder, part)), "installed without " + part)
    status, said = case.wine_run(["reg", "query", UNINSTALL_KEY])
    check(status == 0 and "UninstallString" in said, "no uninstall entry for this user: " + said)
    check(carries_licences(folder, "the installed program"), "the licences are installed")

    # The installed program runs and writes AppFile.bat beside itself.
    marker = os.path.join(case.work, "started.txt")
    program = stand_in(case, "Tool")
    scheduler, main = case.start_program(folder, {"ORVIK_RECORD": windows_path(marker)})
    launch(case, main, windows_path(program), "01")
    wait_for(lambda: record_of(marker), "the installed program to start a program", 20)
    wait_for(lambda: read_bytes(os.path.join(folder, "AppFile.bat")) == CRLF, "AppFile.bat emptied", 10)
    case.screen.activate(main)
    case.screen.key("alt+x")
    check_equal(scheduler.wait(15), 0, "exit status of the installed program")

    # The uninstaller runs from a copy of itself and returns at once.
    status, said = case.wine_run([os.path.join(folder, "Uninstall.exe"), "/S"], timeout=120)
    check_equal(status, 0, "the silent uninstaller's exit status: " + said)
    wait_for(lambda: installed_places(layout) == ([], []), "the uninstaller to remove everything", 60)
    status, said = case.wine_run(["reg", "query", UNINSTALL_KEY])
    check(status != 0, "the uninstall entry is still there: " + said)


CASES = {
    "main_window": case_main_window,
    "message_countdown": case_message_countdown,
    "program_launch": case_program_launch,
    # The same beyond code pages 850 and 866 (program_launch has 437).
    "code_page_western": code_page_case("de_DE.UTF-8"),
    "code_page_cyrillic": code_page_case("ru_RU.UTF-8"),
    "about_windows": case_about_windows,
    "about_links": case_about_links,
    "browse_dialog": case_browse_dialog,
    "resurfacing": case_resurfacing,
    "german_interface": case_german_interface,
    "read_only_batch": case_read_only_batch,
    "lost_time": case_lost_time,
    "path_limit": case_path_limit,
    "close_keys": case_close_keys,
    "end_session": case_end_session,
    "installer": case_installer,
}


def run_case(args, layout):
    qt_prefix()
    if not os.path.exists(ready_mark(layout)):
        say("no Wine prefix: run the windows_program_prefix test first")
        return 1
    for tool in ("Xvfb", "openbox", "xdotool", "xwininfo", "xclip"):
        if not shutil.which(tool):
            missing(tool)
    os.makedirs(layout.shots, exist_ok=True)
    case = Case(args.name, layout)
    # ctest ends a test that runs out of time with SIGTERM: clean up then too.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    try:
        CASES[args.name](case)
        say("PASS", args.name)
        return 0
    except Exception:
        traceback.print_exc()
        try:
            if case.screen:
                say("screenshot:", case.screen.screenshot("failure", settle=0))
        except Exception:
            pass
        say("program output:\n" + case.session.log("scheduler"))
        return 1
    finally:
        case.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True)
    parser.add_argument("--build", required=True)
    steps = parser.add_subparsers(dest="step", required=True)
    steps.add_parser("build")
    steps.add_parser("prefix")
    one = steps.add_parser("case")
    one.add_argument("name", choices=sorted(CASES))
    steps.add_parser("stop")
    args = parser.parse_args()
    args.source = os.path.abspath(args.source)
    layout = Layout(os.path.abspath(args.build))
    os.makedirs(layout.root, exist_ok=True)
    step = {"build": build, "prefix": prefix, "case": run_case, "stop": stop}[args.step]
    sys.exit(step(args, layout))


if __name__ == "__main__":
    main()
