# Builds platform/os as on a system without linux/close_range.h and runs the
# result (CMakeLists.txt beside this file). That system is this one with the
# header taken out: a tree of links to every file of it but that one, given
# to the compiler as its sysroot. An include folder of our own put in front
# would not do: the compiler would still find the real header behind it.
#
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -DCXX=... -DGENERATOR=... -DQT6_DIR=... -P check.cmake

foreach(variable SOURCE_DIR WORK_DIR CXX GENERATOR QT6_DIR)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "${variable} is not set")
  endif()
endforeach()

# Where the compiler finds the header today.
file(MAKE_DIRECTORY ${WORK_DIR})
file(WRITE ${WORK_DIR}/find_header.cpp "#include <linux/close_range.h>\n")
execute_process(COMMAND ${CXX} -E ${WORK_DIR}/find_header.cpp
                OUTPUT_VARIABLE preprocessed ERROR_QUIET RESULT_VARIABLE found)
set(header "")
if(found EQUAL 0 AND preprocessed MATCHES "# [0-9]+ \"([^\"]*/linux/close_range\\.h)\"")
  cmake_path(SET header NORMALIZE "${CMAKE_MATCH_1}")
endif()

# The system again, one level of links at a time down to the header's
# folder, in which every file but the header is linked.
set(root ${WORK_DIR}/root)
file(REMOVE_RECURSE ${root})
set(sysroot "")
if(header)
  message(STATUS "Hiding ${header}")
  file(MAKE_DIRECTORY ${root})
  set(sysroot -DCMAKE_SYSROOT=${root})
  string(REGEX MATCHALL "[^/]+" steps "${header}")
  set(here "")
  foreach(step IN LISTS steps)
    file(GLOB entries LIST_DIRECTORIES true "${here}/*")
    foreach(entry IN LISTS entries)
      cmake_path(GET entry FILENAME name)
      if(NOT name STREQUAL step)
        file(CREATE_LINK ${entry} ${root}${here}/${name} SYMBOLIC)
      endif()
    endforeach()
    set(here "${here}/${step}")
    if(NOT here STREQUAL header)
      file(MAKE_DIRECTORY ${root}${here})
    endif()
  endforeach()
else()
  message(STATUS "The compiler finds no linux/close_range.h: the system itself will do")
endif()

# The links lead into the system itself: gone again whatever the outcome, so
# that nothing walking the build folder later follows them.
function(finish verdict)
  file(REMOVE_RECURSE ${root})
  if(verdict)
    message(FATAL_ERROR "${verdict}")
  endif()
endfunction()

set(build ${WORK_DIR}/build)
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR} -B ${build} -G ${GENERATOR}
          -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=${CXX} ${sysroot}
          -DQt6_DIR=${QT6_DIR} -DORVIK_SOURCE_DIR=${SOURCE_DIR}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  finish("configuring against the system without the header failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${build} --parallel 2 RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  finish("platform/os does not build without linux/close_range.h")
endif()
execute_process(COMMAND ${build}/os_without_close_range RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  finish("platform/os built without linux/close_range.h does not work")
endif()
finish("")
