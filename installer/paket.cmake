# The Debian package of Fortolan: cpack -G DEB in the build folder gives fortolan_<version>_<arch>.deb
# with /usr/bin/Fortolan, its menu entry and its icon.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME fortolan)
set(CPACK_PACKAGE_VENDOR Orbanta)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Zwölf persönliche Tippreihen für Lotto 6 aus 49")
set(CPACK_PACKAGE_DESCRIPTION "Fortolan ermittelt aus persönlichen Daten zwölf Tippreihen für Lotto 6 aus 49,
zeigt eine animierte Ziehung, speichert die Reihen jedes Spiels und druckt sie.")
set(CPACK_PACKAGE_CONTACT "Orbanta <kontakt@fortolan.de>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The installed entry is written for the real prefix, not for the folder CPack stages into.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Qt from the distribution, the xcb platform plugin, the SVG support Fortolan draws its pictures
# with, and the fonts that stand in for Arial, Courier New and Verdana.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libc6 (>= 2.34), libstdc++6 (>= 5), libgcc-s1 (>= 3.0), libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6svg6 (>= 6.4), libqt6printsupport6 (>= 6.4), qt6-qpa-plugins (>= 6.4), fonts-liberation, fonts-dejavu-core")
# Printing hands the page to the print system through lp.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "cups-client")
include(CPack)
