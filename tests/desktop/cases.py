#!/usr/bin/python3
"""Runs desktop cases, or lists them for CTest: harness.py says how."""

import os
import sys

# Nothing written into the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import main  # noqa: E402

if __name__ == "__main__":
    sys.exit(main())
