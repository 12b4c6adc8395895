#!/usr/bin/python3
"""Measures Orvik Task Scheduler beside a bare Qt 6 window in one X session.

Start-up, memory, idle cost, the cost of a running countdown and how punctually
the countdown's action appears. Run through bench/run.sh.
"""

import argparse
import glob
import os
import random
import re
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import xevents  # noqa: E402

SCHEDULER_TITLE = "Orvik Task Scheduler"
BARE_TITLE = "Bare Qt Window"
BARE_BOX_TITLE = "Bare Box"
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")

# CmdOK in the main window's client area, in pixels (its twips over 15), and
# a generous guess at the menu bar above the client area: the button is 25
# pixels high, so the centre is hit for any menu bar from 10 to 35 pixels.
# How long a running countdown's activity is sampled, in seconds, inside the
# 30 s countdown and for the bare window's ticking label alike. The two
# threads of a Qt program meet on a lock at each repaint and now and then one
# of them has to wait for the other; over 10 s that chance alone moved either
# program between 3.0 and 3.5 wakeups a second.
COUNTDOWN_SPAN = 25

OK_CENTRE_X = 11880 // 15 + 1215 // 30
OK_CENTRE_Y = 3720 // 15 + 375 // 30 + 23


def read_line(fd, what, timeout=20):
    """The first line a starting server writes to `fd`."""
    data = b""
    deadline = time.monotonic() + timeout
    while not data.endswith(b"\n"):
        if not select.select([fd], [], [], max(0.0, deadline - time.monotonic()))[0]:
            raise RuntimeError(f"{what} did not start")
        chunk = os.read(fd, 256)
        if not chunk:
            raise RuntimeError(f"{what} did not start")
        data += chunk
    return data.decode().strip()


class XSession:
    """A private Xvfb with a session bus, openbox, a window watcher and an
    input connection.

    A desktop session exports its session bus's address, and Qt's accessibility
    bridge connects to that bus at start. Without the address, the D-Bus library
    would start dbus-launch at each start-up to look the bus up through the X
    server: several milliseconds no desktop user waits for.
    """

    def __init__(self, workdir):
        self.procs = []
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1600x1000x24", "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.procs.append(self.xvfb)
        os.close(write_end)
        try:
            self.display = ":" + read_line(read_end, "Xvfb")
        finally:
            os.close(read_end)

        runtime = os.path.join(workdir, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": os.environ.get("HOME", workdir),
            "LANG": "C.UTF-8",
            "DISPLAY": self.display,
            "XDG_RUNTIME_DIR": runtime,
            "QT_QPA_PLATFORM": "xcb",
        }
        read_end, write_end = os.pipe()
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                f"--print-address={write_end}"],
                               pass_fds=(write_end,), env=self.env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.procs.append(bus)
        os.close(write_end)
        try:
            self.env["DBUS_SESSION_BUS_ADDRESS"] = read_line(read_end, "dbus-daemon")
        finally:
            os.close(read_end)
        self.input = xevents.Connection(self.display)
        self.openbox = subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.procs.append(self.openbox)
        deadline = time.monotonic() + 20
        while not self.input.window_manager_ready():
            if time.monotonic() > deadline:
                raise RuntimeError("openbox did not start")
            time.sleep(0.02)
        self.watcher = xevents.WindowWatcher(self.display)
        self.watcher.start()

    def xdotool(self, *args):
        subprocess.run(["xdotool", *map(str, args)], env=self.env, check=False,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def window_size(self, window):
        """(width, height) of a client window, or None."""
        out = subprocess.run(["xdotool", "getwindowgeometry", str(window)], env=self.env, check=False,
                             capture_output=True, text=True).stdout
        match = re.search(r"Geometry: (\d+)x(\d+)", out)
        return (int(match.group(1)), int(match.group(2))) if match else None

    def close(self):
        self.watcher.stop()
        self.input.close()
        for proc in reversed(self.procs):
            stop(proc)


def stop(proc):
    if proc.poll() is None:
        proc.terminate()
        try:
            proc.wait(5)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


class Running:
    """One started program whose window has appeared."""

    def __init__(self, session, argv, title, workdir):
        self.session = session
        started = time.monotonic()
        self.proc = subprocess.Popen(argv, cwd=workdir, env=session.env,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        hit = session.watcher.wait_for(re.escape(title), started, 30)
        if hit is None:
            stop(self.proc)
            raise RuntimeError(f"no window titled {title!r} from {argv[0]}")
        self.visible_at, self.window = hit
        self.start_to_visible = self.visible_at - started

    @property
    def pid(self):
        return self.proc.pid

    def stop(self):
        stop(self.proc)


def read(path):
    with open(path) as f:
        return f.read()


def status_field(text, name):
    match = re.search(rf"^{name}:\s+(\d+)", text, re.M)
    return int(match.group(1)) if match else 0


class Sample:
    """CPU time and context switches of every thread of a process."""

    def __init__(self, pid):
        self.at = time.monotonic()
        self.cpu_ns = 0
        self.voluntary = 0
        self.preempted = 0
        for task in glob.glob(f"/proc/{pid}/task/*"):
            try:
                self.cpu_ns += int(read(task + "/schedstat").split()[0])
                status = read(task + "/status")
            except (FileNotFoundError, ProcessLookupError):
                continue  # a thread that ended just now
            self.voluntary += status_field(status, "voluntary_ctxt_switches")
            self.preempted += status_field(status, "nonvoluntary_ctxt_switches")
        fields = read(f"/proc/{pid}/stat").rsplit(")", 1)[1].split()
        self.cpu_ticks = int(fields[11]) + int(fields[12])  # utime + stime


def resident_mib(pid):
    return status_field(read(f"/proc/{pid}/status"), "VmRSS") / 1024


def activity(pid, seconds):
    before = Sample(pid)
    time.sleep(seconds)
    after = Sample(pid)
    span = after.at - before.at
    return {
        "cpu_ms": (after.cpu_ns - before.cpu_ns) / 1e6,
        "cpu_ticks_ms": (after.cpu_ticks - before.cpu_ticks) * 1000 / CLOCK_TICKS,
        # A thread that sleeps and wakes again switches voluntarily; the
        # others are preemptions, which other processes cause.
        "wakeups": (after.voluntary - before.voluntary) / span,
        "switches": (after.voluntary + after.preempted - before.voluntary - before.preempted) / span,
    }


def drive_message_task(session, window, title, minutes, seconds):
    """Sets up a message task in the main window and clicks OK; returns the
    moment the click's release reached the X server."""
    session.xdotool("windowactivate", "--sync", window)
    session.xdotool("key", "alt+d")
    time.sleep(2.0)  # the frame's growing animation
    session.xdotool("key", "alt+e")
    session.xdotool("type", "--delay", 20, title)
    session.xdotool("key", "alt+a")
    session.xdotool("type", "--delay", 20, "The benchmark countdown has run out.")
    for key, value in (("alt+h", "00"), ("alt+m", f"{minutes:02d}"), ("alt+s", f"{seconds:02d}")):
        session.xdotool("key", key)
        session.xdotool("type", "--delay", 20, value)
    session.xdotool("mousemove", "--window", window, OK_CENTRE_X, OK_CENTRE_Y)
    session.xdotool("mousedown", 1)
    time.sleep(0.15)
    # The button acts on release; a key's access-key click would come 100 ms
    # later on a timer of its own.
    return session.input.release_button(1)


def box_offset(session, ok_at, title, due_seconds):
    """How far in ms the box titled `title` appeared from `due_seconds` after OK."""
    hit = session.watcher.wait_for(re.escape(title), ok_at, due_seconds + 20)
    if hit is None:
        raise RuntimeError(f"no message box titled {title!r}: the task did not run")
    return (hit[0] - (ok_at + due_seconds)) * 1000


def tick_repaints(session, window, ok_at, period):
    """For each of the `period` counting ticks, how late in ms the window was
    drawn after OK + n s; the box around everything drawn at the ticks; how
    late in ms the click on OK was drawn."""
    clicked = session.watcher.drawings_in(window, ok_at, ok_at + 0.4)
    click_ms = (clicked[0][0] - ok_at) * 1000 if clicked else None
    late, box = [], None
    for n in range(1, period + 1):
        due = ok_at + n
        drawn = session.watcher.drawings_in(window, due - 0.4, due + 0.4)
        if not drawn:
            continue
        late.append((drawn[0][0] - due) * 1000)
        for _, _, x, y, w, h in drawn:
            edges = (x, y, x + w, y + h)
            box = edges if box is None else (min(box[0], x), min(box[1], y),
                                             max(box[2], edges[2]), max(box[3], edges[3]))
    return late, box, click_ms


def countdown_run(session, argv, workdir, minutes, seconds, measure_window=0):
    """The countdown's figures: the message box's offset in ms from OK +
    (period + 1) s, how punctually each tick redrew the window and what it
    redrew, and the activity over `measure_window` seconds while counting."""
    program = Running(session, argv, SCHEDULER_TITLE, workdir)
    try:
        time.sleep(1.0)
        period = minutes * 60 + seconds
        title = f"Bench {period} s {os.getpid()}-{time.monotonic_ns() % 100000}"
        session.watcher.watch_drawing(program.window)
        ok_at = drive_message_task(session, program.window, title, minutes, seconds)
        result = {}
        if measure_window:
            time.sleep(max(0.0, ok_at + 2.5 - time.monotonic()))
            result["activity"] = activity(program.pid, measure_window)
        result["offset"] = box_offset(session, ok_at, title, period + 1)
        result["ticks"], result["drawn"], result["click"] = tick_repaints(session, program.window, ok_at, period)
        if len(result["ticks"]) != period:
            raise RuntimeError(f"{len(result['ticks'])} of {period} ticks redrew the window")
        return result
    finally:
        program.stop()


def bare_box_run(session, argv, workdir, due_seconds):
    """The same measure for a bare window that shows a message box on a
    precise single-shot timer started by a click."""
    # It ticks, as the countdown does: a program idle for half a minute is
    # slower to show a box.
    program = Running(session, argv + ["--tick", "--box-after", str(due_seconds)], BARE_TITLE, workdir)
    try:
        time.sleep(1.0)
        session.xdotool("mousemove", "--window", program.window, 20, 10)
        session.xdotool("mousedown", 1)
        time.sleep(0.15)
        ok_at = session.input.release_button(1)
        return box_offset(session, ok_at, BARE_BOX_TITLE, due_seconds)
    finally:
        program.stop()


def describe_box(box):
    if box is None:
        return "nothing"
    return f"{box[2] - box[0]}x{box[3] - box[1]} px at ({box[0]},{box[1]})"


def describe_ticks(late):
    return (f"{len(late)} ticks drawn {min(late):+.1f} to {max(late):+.1f} ms from OK + n s,"
            f" first {late[0]:+.1f}, last {late[-1]:+.1f}")


def fmt(value, unit="", digits=1):
    if value is None:
        return "-"
    return f"{value:.{digits}f}{unit}"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--bin", required=True, help="folder with orvik-task-scheduler and bare-window")
    parser.add_argument("--runs", type=int, default=121, help="start-up runs of each program (median)")
    parser.add_argument("--action-runs", type=int, default=1,
                        help="30 s countdowns of each program (median)")
    parser.add_argument("--long", action="store_true", help="also time a 5 minute countdown")
    args = parser.parse_args()

    args.bin = os.path.abspath(args.bin)
    scheduler = [os.path.join(args.bin, "orvik-task-scheduler")]
    bare = [os.path.join(args.bin, "bare-window")]
    for argv in (scheduler, bare):
        if not os.access(argv[0], os.X_OK):
            sys.exit(f"missing {argv[0]}")

    workdir = tempfile.mkdtemp(prefix="orvik-bench-")
    session = XSession(workdir)
    results = {}
    try:
        print(f"X display {session.display}; {args.runs} start-up runs each, after one warm-up run.",
              flush=True)
        starts = {"scheduler": [], "bare": []}
        pair = (("bare", bare, BARE_TITLE), ("scheduler", scheduler, SCHEDULER_TITLE))
        for run in range(args.runs + 1):
            # Each goes first in every other round: neither always starts
            # while the other's exit is still being tidied up.
            for key, argv, title in (pair if run % 2 else pair[::-1]):
                program = Running(session, argv, title, workdir)
                time.sleep(0.1)
                program.stop()
                time.sleep(0.15)
                if run > 0:
                    starts[key].append(program.start_to_visible * 1000)
        for key in starts:
            results[key + "_start"] = statistics.median(starts[key])
            print(f"  start to visible, {key}: " + ", ".join(f"{v:.1f}" for v in starts[key]) + " ms",
                  flush=True)
        results["start_interval"] = ratio_interval(starts["scheduler"], starts["bare"])

        for key, argv, title in (("bare", bare, BARE_TITLE), ("scheduler", scheduler, SCHEDULER_TITLE)):
            program = Running(session, argv, title, workdir)
            try:
                time.sleep(max(0.0, program.visible_at + 3 - time.monotonic()))
                results[key + "_rss"] = resident_mib(program.pid)
                results[key + "_idle"] = activity(program.pid, 10)
                if key == "scheduler":
                    results["scheduler_size"] = session.window_size(program.window)
            finally:
                program.stop()
            print(f"  idle, {key}: {results[key + '_rss']:.1f} MiB, {results[key + '_idle']}", flush=True)

        # The pixels of a window cost memory in any program (the image Qt
        # draws into): the bare window once more, at the main window's size.
        if results.get("scheduler_size"):
            size = "x".join(map(str, results["scheduler_size"]))
            program = Running(session, bare + ["--size", size], BARE_TITLE, workdir)
            try:
                time.sleep(max(0.0, program.visible_at + 3 - time.monotonic()))
                results["bare_sized_rss"] = resident_mib(program.pid)
            finally:
                program.stop()
            print(f"  bare window at {size}: {results['bare_sized_rss']:.1f} MiB", flush=True)

        program = Running(session, bare + ["--tick"], BARE_TITLE, workdir)
        try:
            time.sleep(3)
            results["bare_tick"] = activity(program.pid, COUNTDOWN_SPAN)
        finally:
            program.stop()
        print(f"  bare window repainting its label once a second: {results['bare_tick']}", flush=True)

        offsets = {"scheduler": [], "bare": []}
        ticks = []
        for run in range(args.action_runs):
            countdown = countdown_run(session, scheduler, workdir, 0, 30,
                                      measure_window=COUNTDOWN_SPAN if run == 0 else 0)
            offsets["scheduler"].append(countdown["offset"])
            ticks += countdown["ticks"]
            if "activity" in countdown:
                results["scheduler_tick"] = countdown["activity"]
                print(f"  countdown, scheduler: {countdown['activity']}", flush=True)
            print(f"  30 s countdown: OK drawn {countdown['click']:+.1f} ms after its release; ticks redrew"
                  f" {describe_box(countdown['drawn'])}, {describe_ticks(countdown['ticks'])}", flush=True)
            offsets["bare"].append(bare_box_run(session, bare, workdir, 31))
            print(f"  30 s countdown: message box from OK + 31 s: scheduler {offsets['scheduler'][-1]:+.1f} ms,"
                  f" bare {offsets['bare'][-1]:+.1f} ms", flush=True)
        results["offset_30"] = statistics.median(offsets["scheduler"])
        results["bare_offset_30"] = statistics.median(offsets["bare"])
        results["ticks_30"] = ticks
        results["drawn"] = countdown["drawn"]
        if args.long:
            countdown = countdown_run(session, scheduler, workdir, 5, 0)
            results["offset_300"] = countdown["offset"]
            results["ticks_300"] = countdown["ticks"]
            print(f"  5 min countdown: {describe_ticks(countdown['ticks'])}", flush=True)
            print(f"  5 min countdown: message box {results['offset_300']:+.1f} ms from OK + 301 s",
                  flush=True)
    finally:
        session.close()
        shutil.rmtree(workdir, ignore_errors=True)

    print_table(results)


def ratio_interval(sched, bare, rounds=2000):
    """95 % bootstrap interval of the ratio of the two medians.

    One start-up lands anywhere between about 29 and 50 ms on a small virtual
    machine, so a ratio of medians moves by several per cent from run to run;
    the interval shows how far this run's ratio can be trusted.
    """
    rng = random.Random(20)
    ratios = sorted(statistics.median(rng.choices(sched, k=len(sched)))
                    / statistics.median(rng.choices(bare, k=len(bare))) for _ in range(rounds))
    return ratios[int(0.025 * rounds)], ratios[int(0.975 * rounds) - 1]


def print_table(r):
    rows = []

    def ratio(a, b):
        return a / b if b else None

    def row(figure, sched, bare, target, ok, unit, digits=1):
        rows.append((figure, fmt(sched, unit, digits), fmt(bare, unit, digits),
                     fmt(ratio(sched, bare) if bare is not None and sched is not None else None, "x", 2),
                     target, "-" if ok is None else ("pass" if ok else "FAIL")))

    # The goals: each one against the bare window of this same run.
    row("start to first visible window (median)", r["scheduler_start"], r["bare_start"],
        "<= 1.05x bare", r["scheduler_start"] <= 1.05 * r["bare_start"], " ms")
    low, high = r["start_interval"]
    rows.append(("  95 % interval of that ratio (bootstrap)", "-", "-", f"{low:.2f}-{high:.2f}x", "-", "-"))
    row("resident memory 3 s after visible", r["scheduler_rss"], r["bare_rss"],
        "<= 1.10x bare", r["scheduler_rss"] <= 1.10 * r["bare_rss"], " MiB")
    if "bare_sized_rss" in r:
        size = "x".join(map(str, r["scheduler_size"]))
        row(f"  the same, bare window at the main window's {size} px", r["scheduler_rss"],
            r["bare_sized_rss"], "-", None, " MiB")
    si, bi = r["scheduler_idle"], r["bare_idle"]
    row("idle: CPU time over 10 s", si["cpu_ms"], bi["cpu_ms"], "0, as bare", si["cpu_ms"] <= bi["cpu_ms"],
        " ms", 2)
    row("idle: wakeups (voluntary switches)", si["wakeups"], bi["wakeups"], "0, as bare",
        si["wakeups"] <= bi["wakeups"], " /s", 2)
    row("idle: all context switches", si["switches"], bi["switches"], "-", None, " /s", 2)
    st, bt = r["scheduler_tick"], r["bare_tick"]
    row(f"countdown: CPU time over {COUNTDOWN_SPAN} s (bare: label ticking)", st["cpu_ms"], bt["cpu_ms"], "-", None, " ms", 2)
    row("countdown: wakeups (bare: label ticking)", st["wakeups"], bt["wakeups"],
        f"<= bare + 0.2 ({bt['wakeups'] + 0.2:.2f}) /s", st["wakeups"] <= bt["wakeups"] + 0.2, " /s", 2)
    row("countdown: all context switches", st["switches"], bt["switches"], "-", None, " /s", 2)
    late = r["ticks_30"]
    row("countdown: ticks, median redraw after OK + n s", statistics.median(late), None, "within 10 ms",
        abs(statistics.median(late)) <= 10, " ms")
    row("countdown: ticks, latest redraw after OK + n s", max(late), None, "-", None, " ms")
    box = r["drawn"]
    rows.append(("countdown: area redrawn by the ticks", describe_box(box), "-", "-",
                 "the one-line label", "pass" if box and box[3] - box[1] <= 20 else "FAIL"))
    # A ratio of two offsets near zero says little: the box is compared by
    # how late it comes, at most as late as the bare window's.
    row("action: message box mapped, from OK + 31 s (30 s)", r["offset_30"], r["bare_offset_30"],
        "<= bare's box", r["offset_30"] <= r["bare_offset_30"], " ms")
    if "offset_300" in r:
        late = r["ticks_300"]
        drift = statistics.mean(late[-10:]) - statistics.mean(late[:10])
        row("countdown 5 min: ticks, median redraw after OK + n s", statistics.median(late), None,
            "within 10 ms", abs(statistics.median(late)) <= 10, " ms")
        row("countdown 5 min: ticks, latest redraw after OK + n s", max(late), None, "-", None, " ms")
        row("countdown 5 min: tick drift, last 10 minus first 10", drift, None, "within 2 ms",
            abs(drift) <= 2, " ms")
        row("action: message box mapped, from OK + 301 s (5 min)", r["offset_300"], r["bare_offset_30"],
            "<= bare's box (30 s)", r["offset_300"] <= r["bare_offset_30"], " ms")
    else:
        rows.append(("countdown 5 min (bench/run.sh --long)", "-", "-", "-", "-", "-"))

    header = ("figure", "scheduler", "bare", "ratio", "target", "result")
    widths = [max(len(str(x[i])) for x in rows + [header]) for i in range(len(header))]
    print()
    for line in [header, tuple("-" * w for w in widths)] + rows:
        print("  ".join(str(cell).ljust(w) for cell, w in zip(line, widths)).rstrip())
    print()
    print("Targets compare with the bare window measured in this same run (one QMainWindow with a label).")
    print("CPU time from /proc/<pid>/task/*/schedstat (ns); utime+stime agree within their 10 ms ticks.")
    print("Wakeups: voluntary context switches of all threads, per second; all switches add the")
    print("  preemptions, which depend on what else runs.")
    print("Window times: MapNotify of the window's frame on the root window; redraws: DAMAGE events of")
    print("  the main window; both timed on receipt by a watcher thread (resolution well under 1 ms).")
    print("OK time: the X server's acknowledgement of the fake button release that clicks OK.")
    print("The bare window's action is a QMessageBox shown by a precise single-shot timer that a click")
    print("  starts: what Qt and the window manager need to put a first box on the screen.")
    print("Start-up and the box are wall-clock times: on a machine that runs other work they wobble;")
    print("  compare runs made on a quiet machine. The start-ups of the two programs take turns; the")
    print("  interval comes from resampling this run's start-ups.")


if __name__ == "__main__":
    main()
