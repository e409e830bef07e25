# SPDX-License-Identifier: GPL-3.0-or-later
# Runs after CPack made the packages (CPACK_POST_BUILD_SCRIPTS). CMake 3.25 writes the md5sums of
# the debug package with the paths of its staging folder, so dpkg and debsums cannot check its
# files, and leaves it without a documentation folder. The package is built anew with paths
# relative to its root and, as Debian's debug packages have it, /usr/share/doc/fortolan-dbgsym
# linked to the documentation of the package it belongs to.
find_program(DPKG_DEB dpkg-deb REQUIRED)
foreach(paket IN LISTS CPACK_PACKAGE_FILES)
  if(NOT paket MATCHES "/fortolan-dbgsym_[^/]*\\.ddeb$")
    continue()
  endif()
  set(ordner "${CPACK_TOPLEVEL_DIRECTORY}/debugpaket")
  file(REMOVE_RECURSE "${ordner}")
  execute_process(COMMAND ${DPKG_DEB} --raw-extract "${paket}" "${ordner}" COMMAND_ERROR_IS_FATAL ANY)

  file(GLOB_RECURSE dateien LIST_DIRECTORIES false RELATIVE "${ordner}" "${ordner}/usr/*")
  list(SORT dateien)
  set(summen "")
  foreach(datei IN LISTS dateien)
    file(MD5 "${ordner}/${datei}" summe)
    string(APPEND summen "${summe}  ${datei}\n")
  endforeach()
  file(WRITE "${ordner}/DEBIAN/md5sums" "${summen}")
  file(CHMOD "${ordner}/DEBIAN/md5sums" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

  file(MAKE_DIRECTORY "${ordner}/usr/share/doc")
  file(CHMOD "${ordner}/usr/share" "${ordner}/usr/share/doc" DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  file(CREATE_LINK fortolan "${ordner}/usr/share/doc/fortolan-dbgsym" SYMBOLIC)

  execute_process(COMMAND ${DPKG_DEB} --root-owner-group -Zgzip --build "${ordner}" "${paket}"
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE "${ordner}")
endforeach()
