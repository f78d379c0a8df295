# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
# Windows layout: one folder with telvora.exe, its tip file, the Qt DLLs and
# plugins it loads, the mingw C++ runtime, and the licences. It works from
# wherever it is unpacked. CPack makes a ZIP of it and an NSIS installer
# with a Start-menu entry and an uninstaller.

install(TARGETS telvora RUNTIME DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/assets/TIPOFDAY.TXT DESTINATION .)

# Qt's modules and the plugins the program loads: the Windows platform, the
# ICO and JPEG readers (the windows' icons, pointers and pictures) and the
# native styles.
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport RUNTIME DESTINATION .)
foreach(_plugin platforms/QWindowsIntegrationPlugin imageformats/QICOPlugin imageformats/QJpegPlugin
        styles/QWindowsVistaStylePlugin)
  get_filename_component(_dir ${_plugin} DIRECTORY)
  get_filename_component(_name ${_plugin} NAME)
  if(NOT TARGET Qt6::${_name})
    message(FATAL_ERROR "This Qt for Windows has no ${_name}: make it with tools/build-qt-mingw.sh")
  endif()
  install(IMPORTED_RUNTIME_ARTIFACTS Qt6::${_name} LIBRARY DESTINATION ${_dir} RUNTIME DESTINATION ${_dir})
endforeach()
# Plugins come from the program's folder only, never from another Qt that
# happens to be installed.
file(WRITE ${PROJECT_BINARY_DIR}/qt.conf "[Paths]\nPrefix = .\nPlugins = .\n")
install(FILES ${PROJECT_BINARY_DIR}/qt.conf DESTINATION .)

# The C++ runtime that the program and Qt share (mingw-w64's GCC).
set(TELVORA_MINGW_RUNTIME "")
if(NOT MSVC)
  foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll} OUTPUT_VARIABLE _path
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${_path}" OR NOT EXISTS "${_path}")
      message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${dll} is")
    endif()
    list(APPEND TELVORA_MINGW_RUNTIME ${_path})
  endforeach()
  install(FILES ${TELVORA_MINGW_RUNTIME} DESTINATION .)
endif()

# Licences: Telvora's own, and the notices and texts of what ships with it.
# The Qt that tools/build-qt-mingw.sh makes keeps Qt's licence texts, and
# Debian's mingw-w64 packages their copyright files.
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_BINARY_DIR}/LICENSE.txt COPYONLY)
install(FILES ${PROJECT_BINARY_DIR}/LICENSE.txt ${PROJECT_SOURCE_DIR}/packaging/windows/NOTICES.txt DESTINATION .)
set(_qt_licences ${QT6_INSTALL_PREFIX}/licenses/qtbase)
if(IS_DIRECTORY ${_qt_licences})
  install(DIRECTORY ${_qt_licences}/ DESTINATION licenses/qtbase)
else()
  message(WARNING "This Qt has no licence texts in ${_qt_licences}; add Qt's LICENSES folder there before packaging")
endif()
foreach(_part gcc-runtime:gcc-mingw-w64-base mingw-w64:mingw-w64-common)
  string(REPLACE ":" ";" _part ${_part})
  list(GET _part 0 _dir)
  list(GET _part 1 _package)
  if(EXISTS /usr/share/doc/${_package}/copyright)
    install(FILES /usr/share/doc/${_package}/copyright DESTINATION licenses/${_dir} RENAME copyright.txt)
  endif()
endforeach()

# An install with --strip (as CPack does it) strips the DLLs too, not only
# the program: the mingw runtime carries its debugging data.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    file(GLOB_RECURSE _dlls \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\")
    foreach(_dll \${_dlls})
      execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \${_dll} COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")

# The installer's own NSIS plug-in: the language question and the question
# before leaving, with every button in the language the user reads (NSIS's
# language dialog and Windows' message boxes label theirs in English or in
# Windows' own language). makensis finds it in the build tree.
set(TELVORA_NSIS_PLUGINS ${PROJECT_BINARY_DIR}/nsis-plugins)
add_library(installer_dialogs MODULE ${PROJECT_SOURCE_DIR}/packaging/windows/dialogs/dialogs.cpp
                                     ${PROJECT_SOURCE_DIR}/packaging/windows/dialogs/dialogs.rc)
set_target_properties(installer_dialogs PROPERTIES OUTPUT_NAME TelvoraDialogs PREFIX ""
                      LIBRARY_OUTPUT_DIRECTORY ${TELVORA_NSIS_PLUGINS}/amd64-unicode)
target_compile_definitions(installer_dialogs PRIVATE UNICODE _UNICODE)
target_include_directories(installer_dialogs PRIVATE ${PROJECT_SOURCE_DIR}/packaging/windows/dialogs)
# Nothing beside it at install time: the C++ runtime linked in, and no
# symbols (the installer carries it twice, for the uninstaller too).
target_link_options(installer_dialogs PRIVATE -static -s)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME telvora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Telvora developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Kalkulator zakat pendapatan setahun")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Telvora)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
# The files a Windows user downloads carry the version as Windows shows it.
set(CPACK_PACKAGE_FILE_NAME telvora-${TELVORA_WINDOWS_VERSION_TEXT}-win64)
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_BINARY_DIR}/LICENSE.txt)
# The Start-menu entry.
set(CPACK_PACKAGE_EXECUTABLES telvora Telvora)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_PACKAGE_NAME Telvora)
# Apps and Features shows the name and, beside it, DisplayVersion: the
# version is written once, as the version resource writes it.
set(CPACK_NSIS_DISPLAY_NAME "Telvora")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_INSTALLED_ICON_NAME telvora.exe)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/packaging/org.example.Telvora.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/packaging/org.example.Telvora.ico)
set(CPACK_NSIS_EXECUTABLE ${PROJECT_SOURCE_DIR}/packaging/windows/makensis-amd64.sh)
set(CPACK_NSIS_CONTACT "aminah@example.org")
# The installer's own script: Malay first and English to choose, the version
# resource, the project's pictures, "Jalankan Telvora" at the end, and the
# uninstall entry's place and size.
list(PREPEND CMAKE_MODULE_PATH ${PROJECT_SOURCE_DIR}/packaging/windows)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Telvora)
set(CPACK_TELVORA_VERSION_TEXT ${TELVORA_WINDOWS_VERSION_TEXT})
set(CPACK_TELVORA_VERSION_DOTTED ${TELVORA_WINDOWS_VERSION_DOTTED})
set(CPACK_TELVORA_ARTWORK ${PROJECT_SOURCE_DIR}/packaging/windows)
set(CPACK_TELVORA_PLUGINS ${TELVORA_NSIS_PLUGINS})
# Signing, when TELVORA_SIGN_PKCS12 names a certificate at packing time: the
# program before it is packed, the installer and its uninstaller as NSIS
# writes them. Before packing, too, the staged folders get one mode
# whatever the umask.
set(CPACK_TELVORA_SIGN ${PROJECT_SOURCE_DIR}/packaging/windows/sign.sh)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/NormaliseModes.cmake ${PROJECT_SOURCE_DIR}/cmake/SignStaged.cmake
                            ${PROJECT_SOURCE_DIR}/cmake/InstallerFileLists.cmake)
# Both packages list their files in the order of their names, not in the
# order the file system gives (InstallerFileLists.cmake, SortedZip.cmake).
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/SortedZip.cmake)
include(CPack)
