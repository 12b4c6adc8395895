#!/usr/bin/env bash
# Installs what is missing, builds and starts Orvik Task Scheduler.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
orvik_install "${orvik_packages_build[@]}"
# The program, its batch runner and its documents only: the tests are built
# by scripts/test.sh.
orvik_build orvik_program
exec "$ORVIK_BUILD/bin/orvik-task-scheduler" "$@"
