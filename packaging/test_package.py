#!/usr/bin/python3
"""The Debian package, end to end, as root:

    test_package.py --build BUILD --source SOURCE --cpack CPACK

Checks that cpack refuses to make a package without the tools that work out
its Depends. Builds the .deb with CPack, checks its control fields, the
hardening of its executables and lintian's verdict, installs it with apt, has a throw-away ordinary user start the program from
/usr/bin on a private desktop and run a program countdown, then purges the
package and checks that nothing of it is left. The package is purged and the
user removed also when a step fails.
"""

import argparse
import fcntl
import glob
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# The throw-away user is made as the desktop cases make theirs; nothing
# written into the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "desktop"))
from other_user import add_user, kill_processes_of, processes_of, remove_user  # noqa: E402

PACKAGE = "orvik-task-scheduler"
APP_ID = "example.orvikrozaraded.TaskScheduler"
# Executables that are not run by users directly live under libexec.
APPDIR = "/usr/libexec/" + PACKAGE
SKIPPED = 77
# One package test at a time on a machine: they share /usr and the package name.
LOCK = "/run/lock/orvik-task-scheduler-package-test.lock"
# Seconds for everything up to the purge, which needs well under a minute
# more; CTest gives the whole test 600.
BUDGET = 500
TOOLS = ("lintian", "apt-get", "dpkg-deb", "dpkg-query", "useradd", "userdel", "runuser",
         "Xvfb", "openbox", "xdotool", "dbus-daemon", "readelf", "ldd", "ninja")

failures = []


def step(text):
    print("--", text, flush=True)


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message, flush=True)
    return condition


def run(command, timeout=300, **kwargs):
    """Runs a command, returns (exit status, output)."""
    result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                            timeout=timeout, **kwargs)
    return result.returncode, result.stdout


def apt(*args):
    # The dpkg lock may be held by another apt for a while: wait for it.
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    return run(["apt-get", "-y", "-q", "--no-install-recommends", "-o", "DPkg::Lock::Timeout=120"] + list(args),
               timeout=240, env=env)


def installed():
    status, output = run(["dpkg-query", "-W", "-f=${db:Status-Status}", PACKAGE])
    return status == 0 and output.strip() not in ("", "not-installed", "config-files")


def purge():
    status, output = apt("purge", PACKAGE)
    if status != 0:
        print(output)
    return status == 0


# -- the package file ---------------------------------------------------------


def read_or_none(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except FileNotFoundError:
        return None


def build_package(args, work):
    step("cpack -G DEB")
    out = os.path.join(work, "cpack")
    manifest = os.path.join(args.build, "install_manifest.txt")
    before = read_or_none(manifest)
    status, output = run([args.cpack, "-G", "DEB", "--config", os.path.join(args.build, "CPackConfig.cmake"),
                          "-B", out], timeout=240)
    debs = glob.glob(os.path.join(out, PACKAGE + "_*.deb"))
    if status != 0 or len(debs) != 1:
        print(output)
        raise SystemExit("cpack made no package")
    # `uninstall` removes what that list names: packaging must not swap in /usr.
    check(read_or_none(manifest) == before, "cpack rewrote the build's install_manifest.txt")
    return debs[0]


def path_without(work, tool):
    """A PATH folder with every program of /usr/bin and /bin except `tool`."""
    folder = os.path.join(work, "path-without-" + tool)
    os.makedirs(folder)
    for place in ("/usr/bin", "/bin"):
        for name in os.listdir(place):
            link = os.path.join(folder, name)
            if name != tool and not os.path.lexists(link):
                os.symlink(os.path.join(place, name), link)
    return folder


def check_refusal_without_tools(args, work):
    # CPack itself only warns without dpkg-shlibdeps and makes a package
    # that depends on nothing.
    for tool in ("dpkg-shlibdeps", "file"):
        step("cpack -G DEB without " + tool)
        out = os.path.join(work, "cpack-without-" + tool)
        env = dict(os.environ, PATH=path_without(work, tool))
        status, output = run([args.cpack, "-G", "DEB", "--config", os.path.join(args.build, "CPackConfig.cmake"),
                              "-B", out], timeout=240, env=env)
        made = glob.glob(os.path.join(out, "*.deb"))
        if not check(status != 0 and not made, "cpack made %s without %s" % (made, tool)):
            print(output)
        check(tool in output and "apt install dpkg-dev file" in output,
              "cpack's refusal without %s does not name it and its packages: %s" % (tool, output))


def check_control(deb):
    step("control fields of " + os.path.basename(deb))
    fields = {}
    for name in ("Package", "Version", "Architecture", "Depends", "Recommends", "Section", "Priority",
                 "Maintainer", "Description"):
        _, value = run(["dpkg-deb", "-f", deb, name])
        fields[name] = value.strip()
    print("\n".join("%s: %s" % item for item in fields.items()))
    check(fields["Package"] == PACKAGE, "Package: " + fields["Package"])
    depends = [d.strip().split(" ")[0] for d in fields["Depends"].split(",")]
    for library in ("libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6"):
        check(library in depends, "Depends lacks %s: %s" % (library, fields["Depends"]))
    # Qt's own translations: message box buttons and the file dialog in the user's language.
    check(fields["Recommends"] == "fonts-liberation, xdg-utils, qt6-translations-l10n",
          "Recommends: " + fields["Recommends"])
    check(len(fields["Description"].splitlines()) > 3, "no long description: " + fields["Description"])

    _, listing = run(["dpkg-deb", "-c", deb])
    paths = [line.split()[5].lstrip(".") for line in listing.splitlines() if len(line.split()) >= 6]
    expected = [APPDIR + "/orvik-task-scheduler", APPDIR + "/orvik-batch-runner", "/usr/bin/" + PACKAGE,
                "/usr/share/applications/%s.desktop" % APP_ID, "/usr/share/metainfo/%s.metainfo.xml" % APP_ID,
                "/usr/share/man/man1/orvik-task-scheduler.1.gz", "/usr/share/doc/%s/copyright" % PACKAGE,
                "/usr/share/doc/%s/changelog.gz" % PACKAGE]
    expected += ["/usr/share/icons/hicolor/%dx%d/apps/%s.png" % (s, s, PACKAGE)
                 for s in (16, 22, 24, 32, 48, 64, 128, 256)]
    for path in expected:
        check(path in paths, "the package lacks " + path)
    outside = [p for p in paths if p != "/" and not p.startswith("/usr/")]
    check(not outside, "files outside /usr: %s" % outside)
    in_usr_lib = [p for p in paths if p.startswith("/usr/lib/%s" % PACKAGE)]
    check(not in_usr_lib, "executables in /usr/lib: %s" % in_usr_lib)


def check_lintian(deb):
    step("lintian")
    # Experimental tags too: they include executable-in-usr-lib.
    status, output = run(["lintian", "--fail-on", "error,warning", "--display-experimental",
                          "--tag-display-limit", "0", deb], timeout=240)
    print(output)
    problems = [line for line in output.splitlines() if line.startswith(("E:", "W:", "X:"))]
    check(status == 0 and not problems, "lintian reports errors, warnings or experimental tags")


def dynamic_symbols(path, undefined):
    """The names of an ELF file's dynamic symbols, undefined or defined."""
    _, output = run(["readelf", "--dyn-syms", "--wide", path])
    names = set()
    for line in output.splitlines():
        fields = line.split()
        if len(fields) >= 8 and fields[0].endswith(":") and fields[4] in ("GLOBAL", "WEAK"):
            if (fields[6] == "UND") == undefined:
                names.add(fields[7].split("@")[0])
    return names


def libc_of(path):
    _, output = run(["ldd", path])
    for line in output.splitlines():
        if "libc.so" in line and "=>" in line:
            return line.split("=>")[1].split()[0]
    return None


def check_hardening(args, deb, work):
    """Debian's hardening, as hardening-check reads it from the binaries:
    PIE, full RELRO (RELRO and BIND_NOW) and the stack protector. Fortified
    calls show in a binary only where the compiler could not prove a call
    safe, so the flags are read, as blhc reads a build log, from the
    commands that built the packaged executables."""
    step("hardening of the executables")
    tree = os.path.join(work, "unpacked")
    status, output = run(["dpkg-deb", "-x", deb, tree])
    if not check(status == 0, "dpkg-deb -x: " + output):
        return
    for name in (PACKAGE, "orvik-batch-runner"):
        binary = tree + APPDIR + "/" + name
        if not check(os.path.isfile(binary), "the package has no %s/%s" % (APPDIR, name)):
            continue
        _, header = run(["readelf", "--file-header", "--wide", binary])
        _, dynamic = run(["readelf", "--dynamic", "--wide", binary])
        _, segments = run(["readelf", "--program-headers", "--wide", binary])
        imported = dynamic_symbols(binary, undefined=True)
        found = {
            "PIE": "DYN (Position-Independent Executable" in header or "PIE" in dynamic,
            "RELRO": "GNU_RELRO" in segments,
            "BIND_NOW": "BIND_NOW" in dynamic,
            "stack protector": "__stack_chk_fail" in imported,
        }
        libc = libc_of(binary)
        checked = {n for n in dynamic_symbols(libc, undefined=False) if n.startswith("__") and n.endswith("_chk")} \
            if libc else set()
        print("%s: %s; checked calls %s, calls proved safe or unchecked %s" % (
            name, ", ".join("%s %s" % (k, "yes" if v else "NO") for k, v in found.items()),
            sorted(imported & checked), sorted({n[2:-4] for n in checked} & imported)))
        for what, present in found.items():
            check(present, "%s lacks %s" % (name, what))
        # Only the system's library folders: a search path of its own
        # ($ORIGIN, an empty entry for the current folder) loads whatever
        # library lies there.
        check("RPATH" not in dynamic and "RUNPATH" not in dynamic,
              "%s has a library search path of its own: %s" % (
                  name, [line.strip() for line in dynamic.splitlines() if "PATH" in line]))

    status, output = run(["ninja", "-C", args.build, "-t", "commands", PACKAGE, "orvik-batch-runner"])
    if status != 0:
        print("the build is not a Ninja build: its commands are not checked")
        return
    compiles = [c for c in output.splitlines() if " -c " in c and c.split()[-1].endswith(".cpp")]
    links = [c for c in output.splitlines() if " -o bin/" in c and " -c " not in c]
    check(compiles and links, "no compile or link commands found for the executables")
    for flag in ("-D_FORTIFY_SOURCE=2", "-fstack-protector-strong", "-Wformat", "-Werror=format-security"):
        lacking = [c.split()[-1] for c in compiles if flag not in c.split()]
        check(not lacking, "compiled without %s: %s" % (flag, lacking))
    for flag in ("-z,relro", "-z,now"):
        lacking = [c.split(" -o ")[1].split()[0] for c in links if flag not in c]
        check(not lacking, "linked without %s: %s" % (flag, lacking))


# -- the throw-away user -------------------------------------------------------


class ThrowAwayUser:
    def __init__(self, work):
        self.name = "orvikpkg%d" % os.getpid()
        self.home = os.path.join(work, "home")
        self.created = False

    def create(self):
        try:
            entry = add_user(self.name, self.home, "/bin/sh")
        except RuntimeError as error:
            raise SystemExit(str(error))
        self.created = True
        os.makedirs(self.home, mode=0o700)
        os.chown(self.home, entry.pw_uid, entry.pw_gid)
        self.uid, self.gid = entry.pw_uid, entry.pw_gid

    def give(self, path):
        os.chown(path, self.uid, self.gid)

    def run(self, command, timeout):
        env = {"HOME": self.home, "USER": self.name, "LOGNAME": self.name, "LANG": "C.UTF-8",
               "PATH": "/usr/local/bin:/usr/bin:/bin"}
        process = subprocess.Popen(["runuser", "-u", self.name, "--", "env", "-i"]
                                   + ["%s=%s" % item for item in env.items()] + command,
                                   start_new_session=True)
        try:
            return process.wait(timeout)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGTERM)
            process.wait(10)
            return None

    def remove(self):
        if not self.created:
            return
        # Whatever the test left running as this user was started here.
        kill_processes_of(self.uid)
        deadline = time.monotonic() + 5
        while processes_of(self.uid) and time.monotonic() < deadline:
            time.sleep(0.1)
        status, output = remove_user(self.name)
        check(status == 0, "userdel %s: %s" % (self.name, output))


def launch_as_user(args, work, user):
    step("the program from /usr/bin, run by the ordinary user " + user.name)
    # The driver runs from a copy the user can read, writing only its own files.
    desktop = os.path.join(work, "desktop")
    shutil.copytree(os.path.join(args.source, "tests", "desktop"), desktop,
                    ignore=shutil.ignore_patterns("__pycache__", "CMakeLists.txt"))
    shots = os.path.join(work, "shots")
    os.makedirs(shots)
    user.give(shots)
    status = user.run(["/usr/bin/python3", os.path.join(desktop, "cases.py"),
                       "--program", "/usr/bin/" + PACKAGE, "--bin-dir", APPDIR,
                       "--shots", shots, "--budget", "120", "system_wide_launch"], timeout=180)
    for shot in glob.glob(os.path.join(shots, "*.png")):
        shutil.copy(shot, os.path.join(args.build, "desktop-shots"))
    check(status == 0, "the system-wide launch as an ordinary user failed (status %s)" % status)


# -- main -----------------------------------------------------------------------


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--cpack", required=True)
    args = parser.parse_args()

    if os.geteuid() != 0:
        print("SKIP: installing a package needs root (CI runs as root)")
        return SKIPPED
    missing = [tool for tool in TOOLS if not shutil.which(tool)]
    if missing:
        print("SKIP: the package test needs " + ", ".join(missing) + " (bash scripts/test.sh installs them)")
        return SKIPPED

    # Out of time or stopped: still purge the package and remove the user.
    def stop(signum, frame):
        raise SystemExit("package test stopped (signal %d)" % signum)
    signal.signal(signal.SIGTERM, stop)
    signal.signal(signal.SIGALRM, stop)
    signal.alarm(BUDGET)

    os.makedirs(os.path.join(args.build, "desktop-shots"), exist_ok=True)
    os.makedirs(os.path.dirname(LOCK), exist_ok=True)
    work = tempfile.mkdtemp(prefix="orvik-package-test-")
    os.chmod(work, 0o755)
    lock = open(LOCK, "w")
    step("waiting for other package tests on this machine")
    fcntl.flock(lock, fcntl.LOCK_EX)
    user = ThrowAwayUser(work)
    files = []
    try:
        if installed():
            step("purging a package left by an earlier run")
            purge()
        check_refusal_without_tools(args, work)
        deb = build_package(args, work)
        check_control(deb)
        check_hardening(args, deb, work)
        check_lintian(deb)

        step("apt-get install " + os.path.basename(deb))
        status, output = apt("install", os.path.abspath(deb))
        if not check(status == 0 and installed(), "apt-get install failed"):
            print(output)
            return 1
        _, listing = run(["dpkg-query", "-L", PACKAGE])
        files = [line for line in listing.splitlines() if line.startswith("/")]
        check(os.path.realpath("/usr/bin/" + PACKAGE) == APPDIR + "/" + PACKAGE,
              "/usr/bin/%s leads to %s" % (PACKAGE, os.path.realpath("/usr/bin/" + PACKAGE)))
        check(sorted(os.listdir(APPDIR)) == ["orvik-batch-runner", PACKAGE],
              "%s holds %s" % (APPDIR, sorted(os.listdir(APPDIR))))

        user.create()
        launch_as_user(args, work, user)
        # Root may write into the program's folder, so a program root started
        # leaves AppFile.bat there; the purge must take it along.
        with open(os.path.join(APPDIR, "AppFile.bat"), "wb") as batch:
            batch.write(b"\r\n")
    finally:
        signal.alarm(0)
        user.remove()
        if installed() or files:
            step("apt-get purge " + PACKAGE)
            check(purge() and not installed(), "the package is still installed after purge")
        left = [path for path in files if os.path.lexists(path) and not os.path.isdir(path)]
        check(not left, "left after purge: %s" % left)
        for folder in (APPDIR, "/usr/share/doc/" + PACKAGE):
            check(not os.path.lexists(folder), "left after purge: " + folder)
        # Folders the package shared with others stay only while others hold them.
        for path in files:
            if os.path.isdir(path) and not os.listdir(path):
                status, _ = run(["dpkg-query", "-S", path])
                check(status == 0, "left after purge, empty and no package's: " + path)
        fcntl.flock(lock, fcntl.LOCK_UN)
        lock.close()
        shutil.rmtree(work, ignore_errors=True)

    if failures:
        print("package test failed:\n  " + "\n  ".join(failures))
        return 1
    print("package built, checked, installed, used by an ordinary user and purged")
    return 0


if __name__ == "__main__":
    sys.exit(main())
