#!/usr/bin/env bash
# Installs what building and testing need (Debian 12), when it is missing.
# Sourced by run.sh and test.sh.
set -euo pipefail

orvik_packages_build=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev
                      fonts-liberation fonts-dejavu-core xdg-utils)
orvik_packages_test=(xvfb openbox xdotool x11-apps x11-utils imagemagick
                     at-spi2-core python3-pyatspi gir1.2-atspi-2.0 dbus-x11 dbus-daemon
                     desktop-file-utils
                     orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng python3-speechd
                     gir1.2-wnck-3.0
                     sway weston qt6-wayland wtype grim
                     g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 locales
                     lintian appstream dpkg-dev fakeroot file)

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

orvik_build() {
  local root build
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  build="${ORVIK_BUILD_DIR:-$root/build}"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" --parallel "$(nproc)"
  ORVIK_BUILD="$build"
}

# The unit tier and the batch runner's tests again, under AddressSanitizer and
# UndefinedBehaviorSanitizer, in a build folder of their own.
orvik_build_sanitized() {
  local root build
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  build="${ORVIK_SANITIZE_BUILD_DIR:-$root/build-sanitize}"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVIK_SANITIZE=ON >/dev/null
  cmake --build "$build" --parallel "$(nproc)" --target orvik_unit_tier
  ORVIK_SANITIZE_BUILD="$build"
  # Leaks are looked for when each test ends; a leak fails it. The program
  # itself ends through _Exit, where no leak check runs, but the unit tier
  # never ends it for real.
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
}
