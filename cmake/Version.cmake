# The version and the release date, each written once: project(... VERSION)
# and ORVIK_RELEASE_DATE (YYYY-MM-DD) in the top CMakeLists.txt. Everything
# that shows either is made from them here: OrvikVersion.h for the program,
# the Windows resource script, the manual page and the AppStream metadata.
if(NOT ORVIK_RELEASE_DATE MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
  message(FATAL_ERROR "ORVIK_RELEASE_DATE is \"${ORVIK_RELEASE_DATE}\", not YYYY-MM-DD")
endif()
set(year ${CMAKE_MATCH_1})
math(EXPR month_index "${CMAKE_MATCH_2} - 1")
set(months January February March April May June July August September October November December)
list(GET months ${month_index} month)
# "June 2014" in the manual page's header.
set(ORVIK_RELEASE_MONTH_TEXT "${month} ${year}")

# The Windows version block: four numbers, and "1.00" as the text, the minor
# number in two digits.
set(ORVIK_VERSION_TWEAK 0)
if(NOT PROJECT_VERSION_TWEAK STREQUAL "")
  set(ORVIK_VERSION_TWEAK ${PROJECT_VERSION_TWEAK})
endif()
set(minor ${PROJECT_VERSION_MINOR})
if(minor LESS 10)
  set(minor "0${minor}")
endif()
set(ORVIK_VERSION_TEXT "${PROJECT_VERSION_MAJOR}.${minor}")

configure_file(${CMAKE_CURRENT_LIST_DIR}/OrvikVersion.h.in ${PROJECT_BINARY_DIR}/version/OrvikVersion.h @ONLY)
add_library(orvik_version INTERFACE)
target_include_directories(orvik_version INTERFACE ${PROJECT_BINARY_DIR}/version)
