#!/usr/bin/env bash
# Builds the program and a bare Qt 6 window beside it, then measures both in
# one private X session (Xvfb + openbox, with a session bus). Not a test: it
# prints figures.
#   bash bench/run.sh [--long] [--runs N] [--action-runs N]
#     --long           also time a 5 minute countdown (adds about 5.5 minutes)
#     --runs N         start-up runs of each program, median (default 121)
#     --action-runs N  30 s countdowns of each program, median (default 1)
# Builds into build/ or $ORVIK_BUILD_DIR.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
. "$root/scripts/setup.sh"
# The driver talks to the X server through these libraries (ctypes).
orvik_install "${orvik_packages_build[@]}" xvfb openbox xdotool python3 dbus-daemon \
              libx11-6 libxtst6 libxdamage1
orvik_build
cmake --build "$ORVIK_BUILD" --target bare-window
exec /usr/bin/python3 "$root/bench/bench.py" --bin "$ORVIK_BUILD/bin" "$@"
