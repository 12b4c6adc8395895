#!/usr/bin/env bash
# Installs what is missing, builds and starts Orvik Task Scheduler.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
orvik_install "${orvik_packages_build[@]}"
orvik_build
exec "$ORVIK_BUILD/bin/orvik-task-scheduler" "$@"
