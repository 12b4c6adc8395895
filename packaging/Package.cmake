# The Debian package: `cpack -G DEB` (or the `package` target) in the build
# folder makes orvik-task-scheduler_<version>_<arch>.deb, installing under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvik-task-scheduler)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Orvik Rozaraded")
set(CPACK_PACKAGE_CONTACT "Orvik Rozaraded <orvik_rozaraded_apps@orvikrozaraded.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Everything is installed as the one default component; naming it makes CPack
# keep its list of files apart, so the build's install_manifest.txt still
# lists what `cmake --install` put in place and `uninstall` removes that.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};${CMAKE_INSTALL_DEFAULT_COMPONENT_NAME};/")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "http://www.orvikrozaraded.example")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Without dpkg-shlibdeps CPack only warns and makes a package with no
# Depends: cpack reads this when it runs and refuses instead.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/PackageTools.cmake)
# The layout's fonts stand in for the ones the windows were drawn with;
# xdg-open opens documents and web addresses.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, xdg-utils, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_SOURCE_DIR}/deb/prerm)
# The synopsis, then the long description; CPack indents each line and turns
# the empty one into the " ." that separates paragraphs.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [[show a message or start a program after a countdown
Orvik Task Scheduler carries out one task after a countdown. Type the
hours, minutes and seconds to wait, choose an action and press OK: when
the time is up it shows a message with a title and a text of your own,
or starts a program picked from disk.

The window shows the time remaining, updated once a second, and the task
can be cancelled at any time. Nothing is kept from one run to the next.]])
include(CPack)
