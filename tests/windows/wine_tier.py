#!/usr/bin/env python3
"""The Windows tier: builds the program's Windows backends with mingw-w64 and
runs their tests under Wine, in a Wine prefix inside the build folder.

  wine_tier.py --source SRC --build DIR build --resource-script RC
                                                      cross-build the test programs; RC is
                                                      the program's resource script as the
                                                      main build made it
  wine_tier.py --source SRC --build DIR prefix        create the prefix once, start its server
  wine_tier.py --source SRC --build DIR run NAME [--setup BAT] [--lang LOCALE]
  wine_tier.py --source SRC --build DIR stop          end the prefix's server

A missing tool is a skip (exit 77) on a developer's machine and a failure in
CI, where scripts/setup.sh installs every tool.
"""

import argparse
import os
import shutil
import subprocess
import sys
import time

SKIP = 77


def missing(what):
    print(f"windows tier: {what} is not installed (scripts/setup.sh installs it)")
    sys.exit(1 if os.environ.get("CI") else SKIP)


def first_program(*names):
    for name in names:
        found = shutil.which(name) if "/" not in name else (name if os.access(name, os.X_OK) else None)
        if found:
            return found
    return None


def wine_program():
    return first_program("wine", "wine-stable", "/usr/lib/wine/wine64") or missing("Wine (wine, wine64)")


def wineserver_program():
    return first_program("wineserver", "wineserver-stable", "/usr/lib/wine/wineserver64",
                         "/usr/lib/wine/wineserver") or missing("Wine's wineserver")


def wine_env(build):
    env = dict(os.environ)
    env.update({
        "WINEPREFIX": os.path.join(build, "wineprefix"),
        "WINEARCH": "win64",
        "WINEDEBUG": "-all",
        # No Mono or Gecko prompts, no menu entries or file types in the user's home.
        "WINEDLLOVERRIDES": "mscoree,mshtml=;winemenubuilder.exe=d",
    })
    # Nothing here draws a window; keep Wine off any display the caller has.
    for name in ("DISPLAY", "WAYLAND_DISPLAY"):
        env.pop(name, None)
    return env


def windows_path(path):
    """The prefix's Z: drive is the Unix root."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def run(command, env=None, cwd=None, timeout=300, log=None):
    """Runs `command`; with `log`, its output goes to that file and is shown
    afterwards. Wine's own services outlive the program they start: on a pipe
    they would keep the caller waiting for the end of the output."""
    print("+", " ".join(command), flush=True)
    try:
        if log is None:
            return subprocess.run(command, env=env, cwd=cwd, timeout=timeout).returncode
        with open(log, "wb") as out:
            try:
                return subprocess.run(command, env=env, cwd=cwd, timeout=timeout,
                                      stdin=subprocess.DEVNULL, stdout=out,
                                      stderr=subprocess.STDOUT).returncode
            finally:
                with open(log, "rb") as shown:
                    sys.stdout.write(shown.read().decode("utf-8", "replace"))
                    sys.stdout.flush()
    except subprocess.TimeoutExpired:
        print(f"timed out after {timeout} s", flush=True)
        return 1


def wine_log(build):
    return os.path.join(build, "wine-output.txt")


def ready_mark(env):
    """Written once the prefix is complete, so a half-made one is made again."""
    return os.path.join(env["WINEPREFIX"], "orvik-prefix-ready")


def build(args):
    if not first_program("x86_64-w64-mingw32-g++-posix"):
        missing("the mingw-w64 compiler (g++-mingw-w64-x86-64-posix)")
    if not first_program("x86_64-w64-mingw32-windres"):
        missing("windres (binutils-mingw-w64-x86-64)")
    tree = os.path.join(args.build, "mingw")
    configure = ["cmake", "-S", os.path.join(args.source, "tests", "windows", "mingw"), "-B", tree,
                 "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
                 "-DCMAKE_TOOLCHAIN_FILE=" + os.path.join(args.source, "cmake", "mingw-w64.cmake"),
                 "-DORVIK_SOURCE_DIR=" + args.source,
                 "-DORVIK_RESOURCE_SCRIPT=" + args.resource_script,
                 "-DORVIK_WINDOWS_BIN=" + os.path.join(args.build, "bin")]
    if shutil.which("ccache"):
        configure.append("-DCMAKE_CXX_COMPILER_LAUNCHER=ccache")
    if run(configure) != 0:
        return 1
    return run(["cmake", "--build", tree, "--parallel", "2"], timeout=600)


def prefix(args):
    wine, server = wine_program(), wineserver_program()
    env = wine_env(args.build)
    # The server starts in the prefix's folder, so that comes first.
    os.makedirs(env["WINEPREFIX"], exist_ok=True)
    # Kept alive between the tier's tests; "stop" ends it.
    if run([server, "-p"], env=env, log=wine_log(args.build)) != 0:
        return 1
    if os.path.exists(ready_mark(env)):
        print("prefix already made:", env["WINEPREFIX"])
        return 0
    started = time.monotonic()
    status = run([wine, "wineboot", "--init"], env=env, timeout=360, log=wine_log(args.build))
    print(f"prefix made in {time.monotonic() - started:.0f} s", flush=True)
    if status == 0:
        open(ready_mark(env), "w").close()
    return status


def locale_env(build, lang):
    name, _, charset = lang.partition(".")
    if name in ("C", "POSIX"):
        return {}
    folder = os.path.join(build, "locales")
    if not os.path.isdir(os.path.join(folder, lang)):
        if not os.path.isdir(os.path.join("/usr/share/i18n/locales")) or not shutil.which("localedef"):
            missing("the locale sources (locales)")
        os.makedirs(folder, exist_ok=True)
        # Warnings about the locale's own data end in status 1; the locale is made all the same.
        run(["localedef", "-i", name, "-f", charset or "UTF-8", os.path.join(folder, lang)])
        if not os.path.isdir(os.path.join(folder, lang)):
            print(f"windows tier: cannot make the locale {lang}")
            sys.exit(1)
    return {"LOCPATH": folder}


def run_test(args):
    wine = wine_program()
    env = wine_env(args.build)
    if not os.path.exists(ready_mark(env)):
        print("no Wine prefix: run the windows_prefix test first")
        return 1
    if args.lang:
        # Wine takes the ANSI and OEM code pages from the locale's name, and
        # the Unix file names' encoding from the locale itself, which is
        # made here when the machine has not generated it.
        env.update({"LANG": args.lang, "LC_ALL": args.lang})
        env.update(locale_env(args.build, args.lang))
    log = os.path.join(args.build, args.name + ("-" + args.lang if args.lang else "") + "-output.txt")
    if args.setup:
        if run([wine, "cmd", "/c", windows_path(args.setup)], env=env, log=log) != 0:
            print("setting up failed")
            return 1
    program = os.path.join(args.build, "bin", args.name + ".exe")
    return run([wine, program], env=env, cwd=os.path.join(args.build, "bin"), log=log)


def stop(args):
    server = wineserver_program()
    # Ends the server and every Wine process of the prefix; none running is fine too.
    run([server, "-k"], env=wine_env(args.build), timeout=60, log=wine_log(args.build))
    return 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True)
    parser.add_argument("--build", required=True)
    steps = parser.add_subparsers(dest="step", required=True)
    steps.add_parser("build").add_argument("--resource-script", required=True)
    steps.add_parser("prefix")
    test = steps.add_parser("run")
    test.add_argument("name")
    test.add_argument("--setup")
    test.add_argument("--lang")
    steps.add_parser("stop")
    args = parser.parse_args()
    args.source = os.path.abspath(args.source)
    args.build = os.path.abspath(args.build)
    step = {"build": build, "prefix": prefix, "run": run_test, "stop": stop}[args.step]
    sys.exit(step(args))


if __name__ == "__main__":
    main()
