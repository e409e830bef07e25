# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package of Fortolan: cpack -G DEB in a build folder gives fortolan_<version>_<arch>.deb
# with the programs in /usr/bin, their manual pages, the menu entry, the icon, the software-centre
# metadata and the shell completion, and, from a build with debug information,
# fortolan-dbgsym_<version>_<arch>.ddeb with it. ./paket makes both from a release build of its own.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME fortolan)
set(CPACK_PACKAGE_VENDOR Orbanta)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Zwölf persönliche Tippreihen für Lotto 6 aus 49")
set(CPACK_PACKAGE_DESCRIPTION "Fortolan ermittelt aus persönlichen Daten zwölf Tippreihen für Lotto 6 aus 49,
zeigt eine animierte Ziehung, speichert die Reihen jedes Spiels und druckt sie.
Der Befehl fortolan-reihen gibt dieselben Reihen ohne Fenster aus.")
set(CPACK_PACKAGE_CONTACT "Orbanta <kontakt@fortolan.de>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The installed entry is written for the real prefix, not for the folder CPack stages into.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.fortolan.de)
# A build with debug information gives it to a package of its own (which also strips the programs;
# CPACK_STRIP_FILES would strip them before it could be kept). A build without it has nothing for
# such a package, and its programs are stripped as they are packed.
if(CMAKE_BUILD_TYPE MATCHES "^(RelWithDebInfo|Debug)$")
  set(FORTOLAN_DEBUGPAKET ON)
  set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
  set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debugpaket.cmake)
else()
  set(FORTOLAN_DEBUGPAKET OFF)
  set(CPACK_STRIP_FILES ON)
endif()
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Qt from the distribution, the xcb platform plugin, the SVG support Fortolan draws its pictures
# with, and the fonts that stand in for Arial, Courier New and Verdana.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libc6 (>= 2.34), libstdc++6 (>= 5), libgcc-s1 (>= 3.0), libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6svg6 (>= 6.4), libqt6printsupport6 (>= 6.4), libqt6network6 (>= 6.4), libqt6dbus6 (>= 6.4), qt6-qpa-plugins (>= 6.4), fonts-liberation, fonts-dejavu-core")
# Printing hands the page to the print system through lp.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "cups-client")
include(CPack)
