# Cross build for 64-bit Windows with Debian's mingw-w64, posix threads (the
# flavour Qt for Windows is built with by scripts/qt-windows.sh). Used by the
# windows preset, the Windows program tier and the Windows tier's own build.
# scripts/qt-windows.sh still writes the same settings for Qt's own build,
# with packages looked for in the mingw root only: its whole text is the key
# of the cached Qt, so it moves to this file with its next change of recipe.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# Qt for Windows lives outside the mingw root: CMAKE_PREFIX_PATH names it.
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
