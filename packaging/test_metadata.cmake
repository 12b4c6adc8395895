# cmake -DSOURCE_DIR=<source> -DBUILD_DIR=<build> -DAPP_ID=<menu entry name>
#       -DVERSION=<project version> -P test_metadata.cmake
# The menu entry and the AppStream metadata pass their validators, and name
# each other; the Debian changelog's newest entry is this version.
cmake_minimum_required(VERSION 3.25)

set(desktop "${SOURCE_DIR}/packaging/${APP_ID}.desktop")
set(metainfo "${BUILD_DIR}/packaging/${APP_ID}.metainfo.xml")
set(failures "")

# The changelog is history, written by hand: a new version needs its entry.
file(STRINGS "${SOURCE_DIR}/packaging/changelog" top LIMIT_COUNT 1)
string(REPLACE "." "\\." version_pattern "${VERSION}")
if(NOT top MATCHES "^orvik-task-scheduler \\(${version_pattern}\\) ")
  message(FATAL_ERROR "packaging/changelog begins with \"${top}\": add an entry for version ${VERSION}")
endif()

find_program(desktop_validate desktop-file-validate)
find_program(appstreamcli appstreamcli)
if(NOT desktop_validate OR NOT appstreamcli)
  message(FATAL_ERROR "SKIP: needs desktop-file-validate and appstreamcli (bash scripts/test.sh installs them)")
endif()

execute_process(COMMAND ${desktop_validate} "${desktop}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT output STREQUAL "")
  list(APPEND failures "desktop-file-validate (${result}): ${output}")
endif()

# Plainly, as a packager or a software centre would, links looked up included.
execute_process(COMMAND ${appstreamcli} validate --pedantic "${metainfo}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
message(STATUS "appstreamcli validate:\n${output}")
if(NOT result EQUAL 0)
  list(APPEND failures "appstreamcli validate (${result}): ${output}")
endif()
# Only notes, never a warning or an error.
if(output MATCHES "(^|\n)[EW]: ")
  list(APPEND failures "appstreamcli validate has warnings or errors")
endif()

file(READ "${metainfo}" xml)
foreach(piece "<id>${APP_ID}</id>" "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>"
              "<binary>orvik-task-scheduler</binary>" "<icon type=\"stock\">orvik-task-scheduler</icon>")
  string(FIND "${xml}" "${piece}" at)
  if(at EQUAL -1)
    list(APPEND failures "the metadata lacks ${piece}")
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "metadata check failed:\n  ${text}")
endif()
