# cmake -DMANIFEST=<build>/install_manifest.txt -P uninstall.cmake
# Removes every file the last `cmake --install` of that build recorded, then
# the program's own folder with the AppFile.bat the program may have left.
# The manifest leaves DESTDIR out: give the same DESTDIR as the install.
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "Nothing to uninstall: ${MANIFEST} does not exist. Run cmake --install first.")
endif()

file(STRINGS "${MANIFEST}" installed)
set(program_folders "")
foreach(path IN LISTS installed)
  set(path "$ENV{DESTDIR}${path}")
  if(IS_SYMLINK "${path}" OR EXISTS "${path}")
    message(STATUS "Removing ${path}")
    file(REMOVE "${path}")
  endif()
  get_filename_component(folder "${path}" DIRECTORY)
  get_filename_component(name "${folder}" NAME)
  if(name STREQUAL "orvik-task-scheduler")
    list(APPEND program_folders "${folder}")
  endif()
endforeach()

# Shared folders such as bin or share/applications stay; the program's own
# goes once it holds nothing else.
list(REMOVE_DUPLICATES program_folders)
foreach(folder IN LISTS program_folders)
  file(REMOVE "${folder}/AppFile.bat")
  file(GLOB left "${folder}/*" "${folder}/.*")
  if(IS_DIRECTORY "${folder}" AND NOT left)
    message(STATUS "Removing ${folder}")
    file(REMOVE_RECURSE "${folder}")
  elseif(left)
    message(STATUS "Keeping ${folder}: it holds files that were not installed")
  endif()
endforeach()
