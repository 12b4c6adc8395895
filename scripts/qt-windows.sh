#!/usr/bin/env bash
# Builds Qt for Windows (x86_64, mingw-w64 with posix threads) from Debian's
# own qt6-base source package, as Debian patches it, once per recipe, and
# prints the install prefix on stdout. Everything else goes to stderr.
#
# What it adds to the machine: an apt source file with deb-src entries
# (/etc/apt/sources.list.d/orvik-deb-src.list) and the cache folder
# ${XDG_CACHE_HOME:-~/.cache}/orvik-task-scheduler/qt-windows-<key> (about 80 MB).
# The source and build trees (about 1.5 GB) live in qt-windows-build-<key>
# beside it: removed once Qt is installed, kept after a failure to go on from.
set -euo pipefail
exec 3>&1 1>&2

die() { echo "qt-windows: $*" >&2; exit 1; }

# The host tools (moc, rcc, uic) come from Debian's qt6-base-dev-tools, so the
# Windows Qt is built from exactly that version.
host_version="$(dpkg-query -W -f='${Version}' qt6-base-dev-tools 2>/dev/null)" ||
  die "qt6-base-dev-tools is not installed"
case "$host_version" in 6.4.2*) ;; *) die "qt6-base-dev-tools is $host_version, this recipe is for 6.4.2" ;; esac
triplet=x86_64-w64-mingw32
for tool in $triplet-gcc-posix $triplet-g++-posix $triplet-windres cmake ninja perl dpkg-source; do
  command -v "$tool" >/dev/null || die "$tool is missing"
done

# Only what the program needs. The image formats are those of assets/:
# .png (built into QtGui), .ico, .jpg, .gif.
qt_options=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  -DQT_BUILD_BENCHMARKS=OFF
  -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF
  # As configure's -no-opengl: FEATURE_opengl alone leaves dynamic OpenGL on,
  # and the windows plugin of 6.4.2 then does not compile.
  -DINPUT_opengl=no
  -DFEATURE_opengl=OFF
  -DFEATURE_dynamicgl=OFF
  -DFEATURE_vulkan=OFF
  -DFEATURE_dbus=OFF
  -DFEATURE_sql=OFF
  -DFEATURE_network=OFF
  -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF
  -DFEATURE_xml=OFF
  -DFEATURE_tabletevent=OFF   # Debian removed the bundled wintab headers
  -DFEATURE_zstd=OFF
  -DFEATURE_icu=OFF
  -DFEATURE_glib=OFF
  -DFEATURE_openssl=OFF
  -DFEATURE_freetype=OFF      # Windows renders text with DirectWrite and GDI
  -DFEATURE_imageformat_bmp=ON
  -DFEATURE_ico=ON
  -DFEATURE_jpeg=ON
  -DFEATURE_gif=ON
  -DFEATURE_system_zlib=OFF
  -DFEATURE_system_png=OFF
  -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_doubleconversion=OFF
  -DFEATURE_system_libb2=OFF
  -DFEATURE_system_md4c=OFF
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
)

self="${BASH_SOURCE[0]}"
key="$({ echo "$host_version"; printf '%s\n' "${qt_options[@]}"; cat "$self"; } | sha256sum | cut -c1-16)"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/orvik-task-scheduler"
prefix="$cache/qt-windows-$key"
marker="$prefix/.orvik-complete"
mkdir -p "$cache"

# One build at a time; a second caller waits and then reuses it.
exec 9>"$cache/qt-windows.lock"
flock 9

if [ -f "$marker" ]; then
  echo "qt-windows: reusing $prefix"
  echo "$prefix" >&3
  exit 0
fi
rm -rf "$prefix"

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

# A deb-src entry beside each deb entry the machine already has, in a file of
# our own so that the machine's own files stay as they are.
src_list=/etc/apt/sources.list.d/orvik-deb-src.list
if ! apt-cache showsrc qt6-base 2>/dev/null | grep -q "^Version: $host_version\$"; then
  if [ ! -f "$src_list" ]; then
    entries="$(
      for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        # deb822 stanzas of Types deb, written as one-line deb-src entries.
        awk 'function flush() {
               if (deb && uris != "") {
                 n = split(suites, s, " ")
                 for (i = 1; i <= n; i++)
                   print "deb-src " (by != "" ? "[signed-by=" by "] " : "") uris " " s[i] " " comps
               }
               deb = 0; uris = suites = comps = by = ""
             }
             /^[ \t]*$/ { flush(); next }
             /^Types:/ { deb = ($0 ~ /[ \t]deb([ \t]|$)/) }
             /^URIs:/ { sub(/^URIs:[ \t]*/, ""); uris = $0 }
             /^Suites:/ { sub(/^Suites:[ \t]*/, ""); suites = $0 }
             /^Components:/ { sub(/^Components:[ \t]*/, ""); comps = $0 }
             /^Signed-By:/ { sub(/^Signed-By:[ \t]*/, ""); by = $0 }
             END { flush() }' "$f"
      done
      for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] && [ "$f" != "$src_list" ] || continue
        sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f"
      done
    )"
    [ -n "$entries" ] || die "no deb entry found in /etc/apt to copy"
    echo "qt-windows: adding deb-src entries in $src_list"
    printf '# Added by scripts/qt-windows.sh of orvik-task-scheduler, for apt-get source qt6-base.\n%s\n' \
      "$entries" | as_root tee "$src_list" >/dev/null
  fi
  as_root apt-get update -qq -o DPkg::Lock::Timeout=1200 >&2
fi

# Kept when the build fails, so that the next run with the same recipe goes
# on where it stopped; removed once Qt is installed.
work="$cache/qt-windows-build-$key"
mkdir -p "$work"
started=$(date +%s)

src="$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)"
if [ -z "$src" ] || [ ! -f "$work/source-complete" ]; then
  echo "qt-windows: fetching the source of qt6-base $host_version"
  rm -rf "$work"/qt6-base*
  (cd "$work" && apt-get source -qq "qt6-base=$host_version" >&2)
  src="$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)"
  [ -n "$src" ] || die "apt-get source left no source tree"
  touch "$work/source-complete"
else
  echo "qt-windows: going on with the build in $work"
fi

cat >"$work/toolchain.cmake" <<EOF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER $triplet-gcc-posix)
set(CMAKE_CXX_COMPILER $triplet-g++-posix)
set(CMAKE_RC_COMPILER $triplet-windres)
set(CMAKE_FIND_ROOT_PATH /usr/$triplet)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF

echo "qt-windows: configuring"
nice -n 19 cmake -S "$src" -B "$work/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  "${qt_options[@]}" >&2
echo "qt-windows: building (this takes a while; about 990 steps)"
nice -n 19 cmake --build "$work/build" --parallel "$(nproc)" >&2 ||
  die "the build failed; its tree stays in $work for the next run"
nice -n 19 cmake --install "$work/build" >&2

# Written last: a prefix without it is an interrupted build.
{ echo "qt6-base $host_version"; echo "built in $(( $(date +%s) - started )) s"; } >"$marker"
rm -rf "$work"
echo "qt-windows: installed in $prefix ($(du -sh "$prefix" | cut -f1))"
echo "$prefix" >&3
