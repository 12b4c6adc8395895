#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
orvik_install "${orvik_packages_build[@]}" "${orvik_packages_test[@]}"
orvik_build
(cd "$ORVIK_BUILD" && ctest --output-on-failure --timeout 600)
# The unit tier again, under AddressSanitizer and UndefinedBehaviorSanitizer.
orvik_build_sanitized
cd "$ORVIK_SANITIZE_BUILD"
ctest --output-on-failure --timeout 600 -L unit
