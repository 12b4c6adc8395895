#!/usr/bin/env bash
# Installs what building and testing need (Debian 12), when it is missing.
# Sourced by run.sh, test.sh and package.sh.
set -euo pipefail

orvik_packages_build=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools
                      qt6-translations-l10n libgl-dev libxcb1-dev
                      fonts-liberation fonts-dejavu-core xdg-utils)
orvik_packages_test=(xvfb openbox xdotool x11-apps x11-utils imagemagick
                     at-spi2-core python3-pyatspi gir1.2-atspi-2.0 dbus-x11 dbus-daemon
                     desktop-file-utils
                     orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng python3-speechd
                     gir1.2-wnck-3.0
                     sway xwayland weston qt6-wayland wtype grim
                     kwin-x11 mutter xfwm4
                     g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 locales
                     lintian appstream dpkg-dev fakeroot file nsis xclip strace libx11-dev
                     qt6-gtk-platformtheme qt6ct x11-xserver-utils
                     # Chinese and Japanese glyphs: the layouts in those languages are measured with them.
                     fonts-wqy-microhei)
# The Debian package works out its Depends with dpkg-shlibdeps, which needs file.
orvik_packages_package=(dpkg-dev file)

orvik_install() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Configures the build folder as the default preset of CMakePresets.json does
# (build/ unless ORVIK_BUILD_DIR names another) and builds the targets named,
# or everything.
orvik_build() {
  local root build targets=()
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  build="${ORVIK_BUILD_DIR:-$root/build}"
  [ $# -gt 0 ] && targets=(--target "$@")
  # Each step returns on failure itself: a tier calls this where set -e is off.
  (cd "$root" && cmake --preset default -B "$build") || return 1
  cmake --build "$build" --parallel "$(nproc)" "${targets[@]}" || return 1
  ORVIK_BUILD="$build"
}

# The unit tier and the batch runner's tests again, under AddressSanitizer and
# UndefinedBehaviorSanitizer: the sanitize preset, in build-sanitize/ unless
# ORVIK_SANITIZE_BUILD_DIR names another. The tests' sanitizer options come
# with the build.
orvik_build_sanitized() {
  local root build
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  build="${ORVIK_SANITIZE_BUILD_DIR:-$root/build-sanitize}"
  (cd "$root" && cmake --preset sanitize -B "$build") || return 1
  cmake --build "$build" --parallel "$(nproc)" --target orvik_unit_tier || return 1
  ORVIK_SANITIZE_BUILD="$build"
}

# Qt for Windows for the Windows program tier (tests/windows/program_tier.py):
# built from Debian's qt6-base source by qt-windows.sh the first time, about
# an hour on two cores, then taken from the user's cache folder. Exports its
# prefix as ORVIK_QT_WINDOWS, unless that is set already; without it that
# tier is skipped.
orvik_qt_windows() {
  local root prefix
  # A Qt for Windows of the user's own is taken as it is.
  [ -n "${ORVIK_QT_WINDOWS:-}" ] && return 0
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  prefix="$("$root/scripts/qt-windows.sh")" || return 1
  export ORVIK_QT_WINDOWS="$prefix"
}

# Each tier runs whatever happened before it; failures are collected and
# reported together at the end by orvik_tiers_verdict.
orvik_failed_tiers=()
# What failed in the tier running now, for the verdict.
orvik_tier_detail=""

# orvik_tier NAME COMMAND...: runs one tier, notes it when it fails.
orvik_tier() {
  local name="$1"
  shift
  echo "== $name"
  orvik_tier_detail=""
  if ! "$@"; then
    orvik_failed_tiers+=("$name${orvik_tier_detail:+: $orvik_tier_detail}")
  fi
}

# ctest in the folder given, the rest of the arguments passed on; the tests
# that failed become the tier's detail.
orvik_ctest() {
  local folder="$1"
  shift
  (cd "$folder" && ctest --output-on-failure --timeout 600 "$@") && return 0
  local failed="$folder/Testing/Temporary/LastTestsFailed.log"
  if [ -f "$failed" ]; then
    orvik_tier_detail="$(sed 's/^[0-9]*://' "$failed" | paste -sd ' ')"
  else
    orvik_tier_detail="ctest failed"
  fi
  return 1
}

# Lists every tier that failed and returns non-zero when one did.
orvik_tiers_verdict() {
  if [ ${#orvik_failed_tiers[@]} -eq 0 ]; then
    echo "All tiers passed."
    return 0
  fi
  echo "FAILED: ${#orvik_failed_tiers[@]} tier(s):" >&2
  printf '  %s\n' "${orvik_failed_tiers[@]}" >&2
  return 1
}
