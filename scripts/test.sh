#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. Every tier runs even
# when one before it failed; the end lists all that failed.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
orvik_install "${orvik_packages_build[@]}" "${orvik_packages_test[@]}"

main_tier() {
  orvik_build || { orvik_tier_detail="the build failed"; return 1; }
  orvik_ctest "$ORVIK_BUILD"
}
# The unit tier again, under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitizer_tier() {
  orvik_build_sanitized || { orvik_tier_detail="the build failed"; return 1; }
  orvik_ctest "$ORVIK_SANITIZE_BUILD" -L unit
}

# Qt for Windows, for the Windows program tier in build/: built from Debian's
# source into the user's cache folder the first time, then reused.
qt_windows_tier() {
  orvik_qt_windows || { orvik_tier_detail="scripts/qt-windows.sh failed"; return 1; }
}

orvik_tier "Qt for Windows, in the user's cache folder" qt_windows_tier
orvik_tier "every test, in build/" main_tier
orvik_tier "unit tier under the sanitizers, in build-sanitize/" sanitizer_tier
orvik_tiers_verdict
