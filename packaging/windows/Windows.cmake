# The Windows program as it is handed to users: the .exe with the Qt and
# mingw-w64 runtime DLLs and Qt's plugins beside it, so that it runs from
# wherever it is unpacked. `cpack` makes a zip and an NSIS installer that
# installs for the current user only.

install(TARGETS orvik-task-scheduler RUNTIME DESTINATION .)

# Qt looks for its plugins in folders named after their kind beside the
# program (platforms/, imageformats/, styles/): no qt.conf is needed.
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
        DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
# The formats of the pictures the windows show; PNG is built into Qt Gui. The
# icon comes from the resource script and raw pixels: no .ico reader.
foreach(plugin QJpegPlugin QGifPlugin)
  install(FILES $<TARGET_FILE:Qt6::${plugin}> DESTINATION imageformats)
endforeach()
# Without it Qt falls back to its older Windows style, unlike every other
# program on the system.
if(TARGET Qt6::QWindowsVistaStylePlugin)
  install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
endif()

# Qt's own texts (message box buttons, the file dialog) in the languages the
# program speaks, where it looks for them: translations/ beside it, as
# windeployqt lays them out. A Qt for Windows built without them (as
# scripts/qt-windows.sh builds qtbase alone) takes the build machine's, of
# the same Qt version: Debian's qt6-translations-l10n.
find_path(ORVIK_QT_TRANSLATIONS qtbase_de.qm
  HINTS ${QT6_INSTALL_PREFIX}/translations ${QT_HOST_PATH}/share/qt6/translations
  PATHS /usr/share/qt6/translations
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
# Only the texts of the classes the program shows (QShortcut names the keys
# of menu shortcuts, QGuiApplication holds the language's writing
# direction): a third of the size.
set(kept_qt_contexts
  QFileDialog QFileSystemModel QAbstractFileIconProvider QMessageBox QPlatformTheme QDialogButtonBox
  QDialog QWhatsThisAction QShortcut QLineEdit QWidgetTextControl QUnicodeControlCharacterMenu
  QAbstractSpinBox QScrollBar QComboBox QAccessibleActionInterface QGuiApplication QApplication QWidget
  QFile QFileDevice QIODevice QSaveFile QCommandLineParser CloseButton)
find_program(ORVIK_LCONVERT lconvert
  HINTS ${QT_HOST_PATH}/lib/qt6/bin ${QT_HOST_PATH}/bin NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_program(ORVIK_LRELEASE lrelease
  HINTS ${QT_HOST_PATH}/lib/qt6/bin ${QT_HOST_PATH}/bin NO_CMAKE_FIND_ROOT_PATH REQUIRED)
list(JOIN kept_qt_contexts "," kept_qt_contexts)
set(trimmed_qt_translations)
foreach(language IN LISTS ORVIK_LANGUAGES)
  set(trimmed ${CMAKE_CURRENT_BINARY_DIR}/qt-translations/qtbase_${language}.qm)
  add_custom_command(OUTPUT ${trimmed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/qt-translations
    COMMAND ${CMAKE_COMMAND} -DLCONVERT=${ORVIK_LCONVERT} -DLRELEASE=${ORVIK_LRELEASE}
            -DINPUT=${ORVIK_QT_TRANSLATIONS}/qtbase_${language}.qm -DOUTPUT=${trimmed}
            "-DKEEP=${kept_qt_contexts}" -P ${CMAKE_CURRENT_LIST_DIR}/QtTranslationsTrim.cmake
    DEPENDS ${ORVIK_QT_TRANSLATIONS}/qtbase_${language}.qm ${CMAKE_CURRENT_LIST_DIR}/QtTranslationsTrim.cmake
    VERBATIM)
  list(APPEND trimmed_qt_translations ${trimmed})
endforeach()
add_custom_target(orvik_qt_translations ALL DEPENDS ${trimmed_qt_translations})
install(FILES ${trimmed_qt_translations} DESTINATION translations)

# MinGW's own runtime: the C++ library, its unwinder and the threads of the
# posix flavour. The compiler knows where its files are. (With MSVC the
# runtime is the system's Visual C++ redistributable.)
if(MINGW)
  foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
      message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${dll} is")
    endif()
    # Debian ships them with their debugging data: 24 MB for libstdc++ alone.
    set(stripped ${CMAKE_CURRENT_BINARY_DIR}/${dll})
    if(CMAKE_STRIP)
      execute_process(COMMAND ${CMAKE_STRIP} --strip-unneeded -o ${stripped} ${found}
                      RESULT_VARIABLE failed)
    endif()
    if(NOT CMAKE_STRIP OR failed)
      configure_file(${found} ${stripped} COPYONLY)
    endif()
    install(FILES ${stripped} DESTINATION .)
  endforeach()
endif()

# Qt's DLLs and plugins keep the debugging data they were built with, and
# CPack strips only the program: strip everything once it is in place.
if(CMAKE_STRIP)
  install(CODE "
    file(GLOB_RECURSE binaries \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\")
    foreach(binary IN LISTS binaries)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\${binary}\" RESULT_VARIABLE failed)
      if(failed)
        message(FATAL_ERROR \"Cannot strip \${binary}\")
      endif()
    endforeach()")
endif()

# The licences of what the packages carry besides the program: Qt (LGPL-3),
# the GCC runtime (GPL-3 with the GCC Runtime Library Exception) and
# winpthreads (expat and BSD), as Debian ships them with the same libraries,
# and a note on where their source is (Licenses.cmake). The installer shows
# the note on a page of its own.
# They come from the Debian machine that cross-builds; a build on Windows
# itself (README) carries other runtime libraries and has to add its own.
if(MINGW AND CMAKE_HOST_UNIX)
  include(${CMAKE_CURRENT_LIST_DIR}/Licenses.cmake)
  orvik_windows_licenses(${CMAKE_CURRENT_BINARY_DIR}/licenses license_note)
  install(DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/licenses/ DESTINATION licenses)
  set(CPACK_RESOURCE_FILE_LICENSE ${license_note})
else()
  message(WARNING "The Windows packages of this build carry no licence texts of Qt and the runtime")
  # Not CPack's generic text either.
  set(CPACK_RESOURCE_FILE_LICENSE "")
endif()

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME orvik-task-scheduler)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Orvik Rozaraded")
set(CPACK_PACKAGE_FILE_NAME "orvik-task-scheduler-${PROJECT_VERSION}-windows-x64")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Orvik Task Scheduler")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Orvik Task Scheduler")
set(CPACK_NSIS_DISPLAY_NAME "Orvik Task Scheduler")
set(CPACK_NSIS_PACKAGE_NAME "Orvik Task Scheduler")
set(CPACK_NSIS_INSTALLED_ICON_NAME orvik-task-scheduler.exe)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/assets/orvik.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/assets/orvik.ico)
set(CPACK_NSIS_URL_INFO_ABOUT "http://www.orvikrozaraded.example")
set(CPACK_STRIP_FILES ON)
# Our own template (NSIS.template.in here): per user, under
# %LOCALAPPDATA%\Programs, where the program may write AppFile.bat beside
# itself without administrator rights.
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
include(CPack)
