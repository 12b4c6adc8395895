# cmake -DBUILD_DIR=<build> -DSOURCE_DIR=<source> -DPREFIX=<install prefix>
#       -DAPPDIR=<program folder under the prefix> -DAPP_ID=<menu entry name>
#       -P test_install.cmake
# Installs the build under a scratch DESTDIR, checks the installed tree and
# that the launcher starts the program, uninstalls and checks it is all gone.
# The build's own install_manifest.txt is put back as it was.
cmake_minimum_required(VERSION 3.25)

set(scratch "${BUILD_DIR}/install-test")
set(stage "${scratch}/stage")
set(root "${stage}${PREFIX}")
set(appdir "${root}/${APPDIR}")
set(manifest "${BUILD_DIR}/install_manifest.txt")

file(REMOVE_RECURSE "${scratch}")
file(MAKE_DIRECTORY "${scratch}")
set(had_manifest FALSE)
if(EXISTS "${manifest}")
  set(had_manifest TRUE)
  file(READ "${manifest}" saved_manifest)
endif()

function(restore_manifest)
  if(had_manifest)
    file(WRITE "${manifest}" "${saved_manifest}")
  else()
    file(REMOVE "${manifest}")
  endif()
endfunction()

set(failures "")
# check("<if() condition>" "<what is wrong otherwise>")
macro(check condition message)
  cmake_language(EVAL CODE "if(${condition})\nset(held TRUE)\nelse()\nset(held FALSE)\nendif()")
  if(NOT held)
    list(APPEND failures "${message}")
    message(STATUS "FAIL: ${message}")
  endif()
endmacro()

function(finish)
  restore_manifest()
  if(failures)
    list(JOIN failures "\n  " text)
    message(FATAL_ERROR "install test failed:\n  ${text}")
  endif()
  file(REMOVE_RECURSE "${scratch}")
  message(STATUS "installed, checked and uninstalled under ${stage}")
endfunction()

# --- install ---------------------------------------------------------------
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env "DESTDIR=${stage}" ${CMAKE_COMMAND} --install "${BUILD_DIR}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  list(APPEND failures "cmake --install failed (${result}):\n${output}")
  finish()
endif()

# --- the installed tree ----------------------------------------------------
foreach(program orvik-task-scheduler orvik-batch-runner)
  execute_process(COMMAND test -f "${appdir}/${program}" -a -x "${appdir}/${program}" RESULT_VARIABLE result)
  check("result EQUAL 0" "${APPDIR}/${program} is not an installed executable")
endforeach()
# The program writes AppFile.bat into its folder: it must be a folder of its
# own, holding nothing that anyone else installed.
file(GLOB in_appdir RELATIVE "${appdir}" "${appdir}/*")
list(SORT in_appdir)
check("\"${in_appdir}\" STREQUAL \"orvik-batch-runner;orvik-task-scheduler\""
      "${APPDIR} holds [${in_appdir}] instead of just the program and its batch runner")
# Under libexec, not lib: Debian keeps executables out of /usr/lib.
check("NOT EXISTS \"${root}/lib/orvik-task-scheduler\"" "the program is installed under lib/")
check("APPDIR MATCHES \"^libexec/\"" "the program's folder ${APPDIR} is not under libexec")
file(WRITE "${appdir}/AppFile.bat" "\r\n")
check("EXISTS \"${appdir}/AppFile.bat\"" "cannot write AppFile.bat into ${APPDIR}")

set(launcher "${root}/bin/orvik-task-scheduler")
check("IS_SYMLINK \"${launcher}\"" "bin/orvik-task-scheduler is not a symlink")
file(REAL_PATH "${launcher}" launched)
file(REAL_PATH "${appdir}/orvik-task-scheduler" program)
check("\"${launched}\" STREQUAL \"${program}\""
      "bin/orvik-task-scheduler leads to ${launched}, not to the installed program")

set(desktop "${root}/share/applications/${APP_ID}.desktop")
if(EXISTS "${desktop}")
  file(STRINGS "${desktop}" entry)
  foreach(line "Name=Orvik Task Scheduler" "Exec=orvik-task-scheduler" "Icon=orvik-task-scheduler"
               "Type=Application" "Categories=Utility;Clock;")
    list(FIND entry "${line}" at)
    check("at GREATER -1" "the desktop entry lacks the line ${line}")
  endforeach()
  find_program(validate desktop-file-validate)
  if(validate)
    execute_process(COMMAND ${validate} "${desktop}" RESULT_VARIABLE result OUTPUT_VARIABLE output
                    ERROR_VARIABLE output)
    check("result EQUAL 0 AND output STREQUAL \"\"" "desktop-file-validate: ${output}")
  else()
    message(STATUS "desktop-file-validate not found: the entry's syntax is not checked")
  endif()
else()
  check(FALSE "no share/applications/${APP_ID}.desktop")
endif()
check("EXISTS \"${root}/share/metainfo/${APP_ID}.metainfo.xml\"" "no share/metainfo/${APP_ID}.metainfo.xml")

# One icon for each size menus ask for, each the committed picture of its size.
foreach(size 16 22 24 32 48 64 128 256)
  set(folder "share/icons/hicolor/${size}x${size}/apps")
  set(icon "${root}/${folder}/orvik-task-scheduler.png")
  if(EXISTS "${icon}")
    file(SHA256 "${icon}" installed_icon)
    file(SHA256 "${SOURCE_DIR}/assets/hicolor/${size}x${size}/apps/orvik-task-scheduler.png" source_icon)
    check("installed_icon STREQUAL source_icon" "${folder}: not the committed icon of that size")
    # A PNG's IHDR holds width and height right after the signature.
    file(READ "${icon}" header OFFSET 0 LIMIT 24 HEX)
    string(SUBSTRING "${header}" 0 16 signature)
    string(SUBSTRING "${header}" 32 16 dimensions)
    math(EXPR side "${size}" OUTPUT_FORMAT HEXADECIMAL)
    string(REPLACE "0x" "" side "${side}")
    string(LENGTH "${side}" digits)
    math(EXPR padding "8 - ${digits}")
    string(REPEAT "0" ${padding} zeros)
    check("signature STREQUAL \"89504e470d0a1a0a\"" "${folder}: the icon is not a PNG")
    check("dimensions STREQUAL \"${zeros}${side}${zeros}${side}\""
          "${folder}: the icon is not ${size} x ${size} (IHDR ${dimensions})")
  else()
    check(FALSE "no ${folder}/orvik-task-scheduler.png")
  endif()
endforeach()

foreach(doc "share/man/man1/orvik-task-scheduler.1.gz" "share/doc/orvik-task-scheduler/copyright")
  check("EXISTS \"${root}/${doc}\"" "no ${doc}")
endforeach()

# The launcher starts the program and it stays up until it is stopped.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen "${launcher}"
  WORKING_DIRECTORY "${scratch}" TIMEOUT 4
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
check("result MATCHES \"timeout\"" "the launched program ended by itself (${result}): ${output}")

# --- uninstall -------------------------------------------------------------
file(STRINGS "${manifest}" installed)
list(TRANSFORM installed PREPEND "${stage}")
foreach(path IN LISTS installed)
  check("IS_SYMLINK \"${path}\" OR EXISTS \"${path}\"" "the manifest lists ${path}, which was not installed")
endforeach()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env "DESTDIR=${stage}"
          ${CMAKE_COMMAND} -DMANIFEST=${manifest} -P "${SOURCE_DIR}/packaging/uninstall.cmake"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
check("result EQUAL 0" "uninstall failed (${result}): ${output}")
foreach(path IN LISTS installed)
  check("NOT (IS_SYMLINK \"${path}\" OR EXISTS \"${path}\")" "${path} is still there after uninstall")
endforeach()
check("NOT EXISTS \"${appdir}\"" "${APPDIR} is still there after uninstall")
list(LENGTH installed count)
check("count GREATER_EQUAL 5" "the manifest lists ${count} files, fewer than were checked")

finish()
