# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
# Install layout: the program and its tip file together in LIBDIR/telvora
# (it looks for the tip file beside itself), a symlink on PATH, and the
# desktop entry, icons and AppStream metainfo under the id org.example.Telvora.
include(GNUInstallDirs)

set(TELVORA_APP_ID org.example.Telvora)
set(_appdir ${CMAKE_INSTALL_LIBDIR}/telvora)

install(TARGETS telvora RUNTIME DESTINATION ${_appdir})
install(FILES ${PROJECT_SOURCE_DIR}/assets/TIPOFDAY.TXT DESTINATION ${_appdir})

# The link is made in the build tree and installed as a file, so that it is
# in install_manifest.txt and an uninstall by the manifest removes it too.
file(RELATIVE_PATH _link_target /${CMAKE_INSTALL_BINDIR} /${_appdir}/telvora)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/install-link)
file(CREATE_LINK ${_link_target} ${PROJECT_BINARY_DIR}/install-link/telvora SYMBOLIC)
install(FILES ${PROJECT_BINARY_DIR}/install-link/telvora DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${PROJECT_SOURCE_DIR}/packaging/${TELVORA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The metainfo names the release from project(VERSION).
configure_file(${PROJECT_SOURCE_DIR}/packaging/${TELVORA_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/${TELVORA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${TELVORA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${TELVORA_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/${size}x${size}/${TELVORA_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The licence in the machine-readable form Debian reads, the changelog and
# the manual page, compressed as Debian keeps them (gzip -n: no name or time
# inside, so the package stays the same from one build to the next).
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The version as --version writes it (1.00.0005 for 1.0.5), for the manual.
include(${PROJECT_SOURCE_DIR}/cmake/WindowsVersion.cmake)
set(TELVORA_RELEASE_TEXT ${TELVORA_WINDOWS_VERSION_TEXT})
configure_file(${PROJECT_SOURCE_DIR}/packaging/telvora.1.in ${PROJECT_BINARY_DIR}/telvora.1 @ONLY)
find_program(TELVORA_GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/changelog.gz ${PROJECT_BINARY_DIR}/telvora.1.gz
  COMMAND ${TELVORA_GZIP} -9n -c ${PROJECT_SOURCE_DIR}/packaging/changelog > ${PROJECT_BINARY_DIR}/changelog.gz
  COMMAND ${TELVORA_GZIP} -9n -c ${PROJECT_BINARY_DIR}/telvora.1 > ${PROJECT_BINARY_DIR}/telvora.1.gz
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog ${PROJECT_BINARY_DIR}/telvora.1 VERBATIM)
add_custom_target(telvora_docs ALL DEPENDS ${PROJECT_BINARY_DIR}/changelog.gz ${PROJECT_BINARY_DIR}/telvora.1.gz)
install(FILES ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_BINARY_DIR}/telvora.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME telvora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Telvora")
set(CPACK_PACKAGE_CONTACT "Aminah binti Contoh <aminah@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Zakat calculator for a year's income")
set(CPACK_PACKAGE_DESCRIPTION "Telvora works out the zakat due on a year's income, in Malay,\nand prints a statement of the figures.\nIt is free software under the GNU General Public License, version 3 or later.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Packages land in the build tree, not wherever cpack is started.
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# The faces the windows and the statement ask for, and libcups2, which the
# program opens when it prints (so dpkg-shlibdeps cannot see it).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcups2, fonts-liberation, fonts-urw-base35, fonts-dejavu-core, fonts-wine")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The same modes whatever the umask of whoever packs: the folders before
# packing, the .deb's own members after.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/NormaliseModes.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/ArchiveModes.cmake)
include(CPack)
