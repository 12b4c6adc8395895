# Read by cpack before it makes a package. The Debian package's Depends are
# worked out from the binaries by dpkg-shlibdeps (package dpkg-dev), which
# CPack runs only where it also finds `file`; without either it would make
# a package that depends on nothing.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(missing "")
  foreach(tool dpkg-shlibdeps file)
    # Looked for on PATH, as a shell would look for them.
    find_program(found_${tool} ${tool} NO_CACHE NO_DEFAULT_PATH PATHS ENV PATH)
    if(NOT found_${tool})
      list(APPEND missing ${tool})
    endif()
  endforeach()
  if(missing)
    list(JOIN missing " and " names)
    message(FATAL_ERROR
      "No package made: the Debian package needs ${names} to work out its dependencies. "
      "Install them with: apt install dpkg-dev file (or run bash scripts/package.sh).")
  endif()
endif()
