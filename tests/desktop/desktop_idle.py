"""What the program costs while it waits, measured on the real binary."""

import glob
import re
import time

from harness import check_equal, desktop_case


def voluntary_switches(pid):
    """Times the program's threads went to sleep and were woken, summed."""
    total = 0
    for status in glob.glob("/proc/%d/task/*/status" % pid):
        try:
            with open(status) as f:
                match = re.search(r"^voluntary_ctxt_switches:\s+(\d+)", f.read(), re.M)
        except (FileNotFoundError, ProcessLookupError):
            continue  # a thread that ended just now
        total += int(match.group(1)) if match else 0
    return total


@desktop_case()
def case_idle_without_wakeups(case):
    """Shown and left alone, the program sleeps: nothing of its own wakes it
    in the seconds after start, when the centring's fallback timer used to."""
    case.start()
    pid = case.scheduler.pid
    # The frame, the first activation and the bus's questions settle first;
    # the window measured spans the centring's five seconds from start.
    time.sleep(1)
    before = voluntary_switches(pid)
    time.sleep(8)
    check_equal(voluntary_switches(pid) - before, 0, "wakeups of the idle program over 8 s")
