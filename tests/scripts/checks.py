"""Checks that note a failure and go on, so that one run of a script test
reports every failure it finds."""

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message, flush=True)
    return condition


def verdict():
    """The exit status: 1 after listing the failures, 0 without any."""
    if failures:
        print("failed:\n  " + "\n  ".join(failures))
        return 1
    return 0
