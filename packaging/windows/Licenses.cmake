# orvik_windows_licenses(<folder> <note variable>): writes into <folder> the
# licence texts of the libraries the Windows packages carry, taken from the
# Debian packages they come from, with Windows line ends, and README.txt,
# which says what comes under which licence and where its source is. Sets
# <note variable> to that note's path.

# The Debian packages and their copyright files. Qt for Windows is built from
# qt6-base's source (scripts/qt-windows.sh); the MinGW runtime DLLs are the
# cross compiler's own.
set(orvik_license_sources
  "qt6-base|qt6-base-dev-tools libqt6core6 qt6-base-dev"
  "gcc-mingw-w64|gcc-mingw-w64-x86-64-posix-runtime gcc-mingw-w64-base"
  "mingw-w64|mingw-w64-x86-64-dev mingw-w64-common")

function(orvik_copy_text from to)
  file(READ "${from}" text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE "${to}" "${text}")
endfunction()

# The version of the source package of the first installed package of
# `packages`, or "".
function(orvik_debian_version packages out)
  set(${out} "" PARENT_SCOPE)
  find_program(dpkg_query dpkg-query)
  if(NOT dpkg_query)
    return()
  endif()
  foreach(package IN LISTS packages)
    execute_process(COMMAND ${dpkg_query} -W -f=\${source:Version} ${package}
                    OUTPUT_VARIABLE version RESULT_VARIABLE failed ERROR_QUIET)
    if(NOT failed AND version)
      set(${out} "${version}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

function(orvik_windows_licenses folder note_var)
  file(REMOVE_RECURSE ${folder})
  file(MAKE_DIRECTORY ${folder})
  set(common /usr/share/common-licenses)
  foreach(text LGPL-3 GPL-3)
    if(NOT EXISTS ${common}/${text})
      message(FATAL_ERROR "${common}/${text} is missing (package base-files): the Windows packages "
                          "must carry it")
    endif()
    orvik_copy_text(${common}/${text} ${folder}/${text}.txt)
  endforeach()

  set(sources "")
  foreach(entry IN LISTS orvik_license_sources)
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 source)
    list(GET entry 1 packages)
    string(REPLACE " " ";" packages "${packages}")
    set(found "")
    foreach(package IN LISTS packages)
      if(EXISTS /usr/share/doc/${package}/copyright)
        set(found /usr/share/doc/${package}/copyright)
        orvik_debian_version("${package}" version)
        break()
      endif()
    endforeach()
    if(NOT found)
      message(FATAL_ERROR "No copyright file of ${source} (one of the packages ${packages}) "
                          "under /usr/share/doc: the Windows packages must carry it")
    endif()
    orvik_copy_text(${found} ${folder}/${source}.copyright.txt)
    set(version_${source} "${version}")
  endforeach()

  # The exception on its own, as the GCC runtime's copyright file quotes it.
  file(READ ${folder}/gcc-mingw-w64.copyright.txt gcc)
  string(FIND "${gcc}" "GCC RUNTIME LIBRARY EXCEPTION" begin)
  string(FIND "${gcc}" "requirements of the license of GCC." end)
  if(begin LESS 0 OR end LESS begin)
    message(FATAL_ERROR "The GCC runtime's copyright file does not quote the GCC Runtime Library Exception")
  endif()
  math(EXPR length "${end} - ${begin} + 35")
  string(SUBSTRING "${gcc}" ${begin} ${length} exception)
  file(WRITE ${folder}/GCC-RUNTIME-LIBRARY-EXCEPTION-3.1.txt "${exception}\r\n")

  # Qt's version is the one built (scripts/qt-windows.sh notes the Debian
  # version of its source in the Qt folder); the machine's qt6-base is the same.
  set(qt_version "${version_qt6-base}")
  get_filename_component(qt_prefix "${Qt6_DIR}/../../.." ABSOLUTE)
  if(EXISTS ${qt_prefix}/.orvik-complete)
    file(STRINGS ${qt_prefix}/.orvik-complete built REGEX "^qt6-base " LIMIT_COUNT 1)
    string(REPLACE "qt6-base " "" built "${built}")
    if(built)
      set(qt_version "${built}")
    endif()
  endif()

  set(note ${folder}/README.txt)
  file(WRITE ${note} [=[
Orvik Task Scheduler for Windows carries these libraries of others beside
the program. Each comes under its own licence, whose text is in the folder
licenses beside the program:

  Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll and the plugins in platforms\,
  imageformats\ and styles\: Qt @QT@, under the GNU Lesser General Public
  License version 3 (LGPL-3.txt, which builds on GPL-3.txt). Qt carries
  smaller libraries inside (zlib, libpng, libjpeg, PCRE2, HarfBuzz and
  others); their notices and licences are in qt6-base.copyright.txt, with
  Qt's own.

  libstdc++-6.dll and libgcc_s_seh-1.dll: the runtime libraries of GCC,
  under the GNU General Public License version 3 (GPL-3.txt) with the GCC
  Runtime Library Exception version 3.1
  (GCC-RUNTIME-LIBRARY-EXCEPTION-3.1.txt). Copyright notices:
  gcc-mingw-w64.copyright.txt.

  libwinpthread-1.dll: winpthreads of the mingw-w64 project, under the
  expat (MIT) licence and the BSD licences quoted in
  mingw-w64.copyright.txt.

Where the source is: Debian's source packages of these versions.

  Qt:                  qt6-base @QT_DEBIAN@
  GCC runtime:         gcc-mingw-w64 @GCC_DEBIAN@
  winpthreads:         mingw-w64 @MINGW_DEBIAN@

Qt was built for Windows from that source as Debian patches it, with some
of its features left out; the GCC runtime and winpthreads are Debian's own
builds of theirs. On a Debian machine "apt-get source qt6-base=@QT_DEBIAN@"
fetches Qt's source (likewise for the others), and every version Debian
released stays at https://snapshot.debian.org/package/qt6-base/ (and
.../gcc-mingw-w64/, .../mingw-w64/).
]=])
  file(READ ${note} text)
  string(REGEX REPLACE "\\+dfsg.*$" "" qt_upstream "${qt_version}")
  string(REPLACE "@QT@" "${qt_upstream}" text "${text}")
  set(gcc_version "${version_gcc-mingw-w64}")
  if(gcc_version AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    string(APPEND gcc_version " (GCC ${CMAKE_CXX_COMPILER_VERSION})")
  endif()
  foreach(pair "QT_DEBIAN|${qt_version}" "GCC_DEBIAN|${gcc_version}"
               "MINGW_DEBIAN|${version_mingw-w64}")
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 key)
    list(GET pair 1 value)
    if(NOT value)
      set(value "(the version of the machine that built these packages)")
    endif()
    string(REPLACE "@${key}@" "${value}" text "${text}")
  endforeach()
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${note} "${text}")
  set(${note_var} ${note} PARENT_SCOPE)
endfunction()
