#!/usr/bin/python3
"""The README's commands, with cmake and ctest stood in for:

    test_commands.py --source SOURCE --build BUILD [case...]

run.sh must build only what running the program needs; test.sh must run
every tier even when one fails and list every failure at the end. The
stand-ins record how they were called; what a target builds is read from
the real build folder with `ninja -t commands`, which lists every step from
scratch whatever is built already.
"""

import argparse
import os
import re
import shutil
import stat
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # nothing written into the source tree
from checks import check, verdict  # noqa: E402


def write_tool(folder, name, body):
    path = os.path.join(folder, name)
    with open(path, "w") as f:
        f.write("#!/bin/sh\n" + body)
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR | stat.S_IXGRP | stat.S_IXOTH)


class StandIns:
    """cmake and ctest that note each call in calls.log; ctest fails in the
    folders named in failing/, writing the test names there as ctest does."""

    def __init__(self, work):
        self.bin = os.path.join(work, "bin")
        self.log = os.path.join(work, "calls.log")
        self.failing = os.path.join(work, "failing")
        os.makedirs(self.bin)
        os.makedirs(self.failing)
        # A build fails in the folders named in failing/ with "build".
        write_tool(self.bin, "cmake", """echo "cmake $*" >> "{log}"
if [ "$1" = --build ] && [ -f "{failing}/$(basename "$2").build" ]; then exit 1; fi
""".format(log=self.log, failing=self.failing))
        write_tool(self.bin, "ctest", """echo "ctest $(pwd) $*" >> "{log}"
name=$(basename "$(pwd)")
if [ -f "{failing}/$name" ]; then
  mkdir -p Testing/Temporary
  cp "{failing}/$name" Testing/Temporary/LastTestsFailed.log
  exit 8
fi
""".format(log=self.log, failing=self.failing))

    def fail_in(self, folder_name, tests):
        with open(os.path.join(self.failing, folder_name), "w") as f:
            f.write("".join("%d:%s\n" % (i + 1, t) for i, t in enumerate(tests)))

    def fail_build_in(self, folder_name):
        open(os.path.join(self.failing, folder_name + ".build"), "w").close()

    def calls(self):
        try:
            with open(self.log) as f:
                return f.read().splitlines()
        except FileNotFoundError:
            return []


def run_script(args, work, stand_ins, script, extra_env=None):
    env = dict(os.environ)
    env["PATH"] = stand_ins.bin + ":" + env.get("PATH", "/usr/bin:/bin")
    env["ORVIK_BUILD_DIR"] = os.path.join(work, "build")
    env["ORVIK_SANITIZE_BUILD_DIR"] = os.path.join(work, "build-sanitize")
    # Qt for Windows is the real one's business: its build is no stand-in's.
    env["ORVIK_QT_WINDOWS"] = os.path.join(work, "qt-windows")
    env.update(extra_env or {})
    os.makedirs(env["ORVIK_BUILD_DIR"], exist_ok=True)
    os.makedirs(env["ORVIK_SANITIZE_BUILD_DIR"], exist_ok=True)
    result = subprocess.run(["bash", os.path.join(args.source, "scripts", script)], env=env,
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, timeout=120)
    print(result.stdout)
    return result.returncode, result.stdout


def built_targets(calls):
    """The targets of each `cmake --build` call; [] for the default target."""
    found = []
    for call in calls:
        words = call.split()
        if "--build" in words:
            found.append(words[words.index("--target") + 1:] if "--target" in words else [])
    return found


def configure_presets(calls):
    """The preset each configuring cmake call names, None for one without."""
    found = []
    for call in calls:
        words = call.split()
        if words[0] == "cmake" and "--build" not in words:
            found.append(words[words.index("--preset") + 1] if "--preset" in words else None)
    return found


def case_run_builds_only_the_program(args, work):
    stand_ins = StandIns(work)
    # The program the script starts at the end, after its build.
    os.makedirs(os.path.join(work, "build", "bin"))
    write_tool(os.path.join(work, "build", "bin"), "orvik-task-scheduler",
               'echo "program started: $*" >> "%s"\n' % stand_ins.log)
    status, _ = run_script(args, work, stand_ins, "run.sh", {})
    check(status == 0, "run.sh ended with %d" % status)
    builds = built_targets(stand_ins.calls())
    if not check(len(builds) == 1, "run.sh built %d times: %s" % (len(builds), stand_ins.calls())):
        return
    check(any(c.startswith("program started") for c in stand_ins.calls()), "run.sh did not start the program")
    # Configured as `cmake --preset default` configures it, so that the
    # presets give users what the scripts build.
    check(configure_presets(stand_ins.calls()) == ["default"],
          "run.sh configured with presets %s, not once with default" % configure_presets(stand_ins.calls()))

    targets = builds[0] or ["all"]
    commands = subprocess.run(["ninja", "-C", args.build, "-t", "commands"] + targets,
                              stdout=subprocess.PIPE, text=True, check=True).stdout.splitlines()
    print("run.sh builds %s: %d steps" % (" ".join(targets), len(commands)))
    for needed in ("bin/orvik-task-scheduler", "bin/orvik-batch-runner", "orvik-task-scheduler.1.gz"):
        check(any(needed in c for c in commands), "run.sh does not build " + needed)
    tests = sorted({word for c in commands for word in c.split()
                    if re.search(r"(^|/)bin/(test_|orvik-test-recorder$|bare-window$)", word)})
    check(not tests, "run.sh builds what only the tests need: %s" % tests)


def case_test_runs_every_tier(args, work):
    stand_ins = StandIns(work)
    stand_ins.fail_in("build", ["test_countdown", "desktop_default_layout"])
    stand_ins.fail_in("build-sanitize", ["test_batch_launch"])
    status, output = run_script(args, work, stand_ins, "test.sh")
    check(status != 0, "test.sh passed although tests failed")
    ran = [c.split()[1] for c in stand_ins.calls() if c.startswith("ctest ")]
    check(ran == [os.path.join(work, "build"), os.path.join(work, "build-sanitize")],
          "ctest ran in %s, not in both build folders" % ran)
    # The end of the output names every failure, the first tier's included.
    tail = output[output.rfind("FAILED"):] if "FAILED" in output else ""
    check("build/" in tail and "build-sanitize/" in tail, "the verdict does not list both tiers:\n" + tail)
    for test in ("test_countdown", "desktop_default_layout", "test_batch_launch"):
        check(test in tail, "the verdict does not name the failed test " + test)


def case_test_goes_on_after_a_failed_build(args, work):
    stand_ins = StandIns(work)
    stand_ins.fail_build_in("build")
    status, output = run_script(args, work, stand_ins, "test.sh")
    check(status != 0, "test.sh passed although the build failed")
    ran = [c.split()[1] for c in stand_ins.calls() if c.startswith("ctest ")]
    check(ran == [os.path.join(work, "build-sanitize")], "ctest ran in %s, not in build-sanitize only" % ran)
    tail = output[output.rfind("FAILED"):] if "FAILED" in output else ""
    check("build/: the build failed" in tail, "the verdict does not say the build failed:\n" + tail)


def case_test_passes_when_all_pass(args, work):
    stand_ins = StandIns(work)
    status, _ = run_script(args, work, stand_ins, "test.sh")
    check(status == 0, "test.sh failed with every tier passing")
    check(configure_presets(stand_ins.calls()) == ["default", "sanitize"],
          "test.sh configured with presets %s, not default and sanitize" % configure_presets(stand_ins.calls()))


def case_xvfb_failure_explained(args, work):
    # An Xvfb that fails as the real one does when it cannot make its socket.
    fake = os.path.join(work, "bin")
    os.makedirs(fake)
    write_tool(fake, "Xvfb", """echo "_XSERVTransmkdir: Mode of /tmp/.X11-unix should be set to 1777" >&2
echo "_XSERVTransSocketCreateListener: failed to bind listener" >&2
echo "(EE) Fatal server error:" >&2
echo "(EE) Cannot establish any listening sockets - Make sure an X server isn't already running(EE)" >&2
exit 1
""")
    env = dict(os.environ, PATH=fake + ":" + os.environ.get("PATH", "/usr/bin:/bin"))
    shots = os.path.join(work, "shots")
    result = subprocess.run(["/usr/bin/python3", os.path.join(args.source, "tests", "desktop", "cases.py"),
                             "--program", os.path.join(args.build, "bin", "orvik-task-scheduler"),
                             "--bin-dir", os.path.join(args.build, "bin"), "--shots", shots,
                             "--budget", "60", "default_layout"],
                            env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, timeout=120)
    print(result.stdout)
    check(result.returncode == 1, "the desktop case ended with %d, not as failed" % result.returncode)
    for said in ("Xvfb could not start", "Cannot establish any listening sockets", "mode 1777"):
        check(said in result.stdout, "the failure does not say " + repr(said))


CASES = {
    "run_builds_only_the_program": case_run_builds_only_the_program,
    "test_runs_every_tier": case_test_runs_every_tier,
    "test_goes_on_after_a_failed_build": case_test_goes_on_after_a_failed_build,
    "test_passes_when_all_pass": case_test_passes_when_all_pass,
    "xvfb_failure_explained": case_xvfb_failure_explained,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--source", required=True)
    parser.add_argument("--build", required=True)
    parser.add_argument("cases", nargs="*")
    args = parser.parse_args()
    for name in args.cases or CASES:
        print("--", name, flush=True)
        work = tempfile.mkdtemp(prefix="orvik-commands-")
        try:
            CASES[name](args, work)
        finally:
            shutil.rmtree(work, ignore_errors=True)
    return verdict()


if __name__ == "__main__":
    sys.exit(main())
