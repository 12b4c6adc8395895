#!/usr/bin/env bash
# Installs what is missing, builds the program and makes its Debian package
# in the build folder.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
orvik_install "${orvik_packages_build[@]}" "${orvik_packages_package[@]}"
orvik_build orvik_program
cd "$ORVIK_BUILD"
cpack -G DEB
