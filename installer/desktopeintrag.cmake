# SPDX-License-Identifier: GPL-3.0-or-later
# Fortolan's desktop entries: the one of the bundle, whose program lies in the home of whoever
# installs it, and the one installed beside the program. Also runs as a script:
#   cmake -DFORTOLAN_VORLAGE=<template> -DFORTOLAN_ZIEL=<entry> -DFORTOLAN_PRAEFIX=<prefix> -P desktopeintrag.cmake
#   cmake -DFORTOLAN_ALTEREINTRAG=<old entry> -P desktopeintrag.cmake

# One argument of an Exec line: quoted, with ", `, $ and \ escaped by a backslash and % doubled,
# then every backslash doubled once more, since the whole value is a string of the key file.
function(fortolan_execargument text ergebnis)
  string(REPLACE "\\" "\\\\" wert "${text}")
  string(REPLACE "\"" "\\\"" wert "${wert}")
  string(REPLACE "`" "\\`" wert "${wert}")
  string(REPLACE "$" "\\$" wert "${wert}")
  string(REPLACE "%" "%%" wert "${wert}")
  set(wert "\"${wert}\"")
  string(REPLACE "\\" "\\\\" wert "${wert}")
  set(${ergebnis} "${wert}" PARENT_SCOPE)
endfunction()

function(fortolan_eintragschreiben vorlage ziel exec)
  set(FORTOLAN_EXEC "${exec}")
  configure_file("${vorlage}" "${ziel}" @ONLY)
endfunction()

# The bundle's entry: the home is known only when the entry runs, so a shell finds it.
function(fortolan_bundleeintrag vorlage ziel)
  fortolan_execargument([[exec "$HOME/.local/bin/Fortolan"]] skript)
  fortolan_eintragschreiben("${vorlage}" "${ziel}" "sh -c ${skript}")
endfunction()

# The installed entry: plain "Fortolan" in /usr, where the program is on every PATH;
# elsewhere (./run installs to ~/.local) the program's full path.
function(fortolan_installeintrag vorlage ziel praefix)
  string(REGEX REPLACE "(.)/+$" "\\1" praefix "${praefix}")
  if(praefix STREQUAL "/usr")
    set(exec "Fortolan")
  elseif(praefix STREQUAL "/")
    fortolan_execargument("/bin/Fortolan" exec)
  else()
    fortolan_execargument("${praefix}/bin/Fortolan" exec)
  endif()
  fortolan_eintragschreiben("${vorlage}" "${ziel}" "${exec}")
endfunction()

# Removes the entry an earlier version installed into the same prefix under the old name
# Fortolan.desktop; a file of that name that is no entry of ours stays.
function(fortolan_alteneintragentfernen pfad)
  if(NOT EXISTS "${pfad}" OR IS_DIRECTORY "${pfad}")
    return()
  endif()
  # Runs in install scripts too, where no policy is set: list(FIND), not if(IN_LIST).
  file(STRINGS "${pfad}" zeilen)
  list(FIND zeilen "Name=Fortolan" name)
  list(FIND zeilen "Icon=fortolan" symbol)
  if(name GREATER -1 AND symbol GREATER -1)
    file(REMOVE "${pfad}")
    message(STATUS "Removed the entry of an earlier version: ${pfad}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE AND DEFINED FORTOLAN_PRAEFIX)
  fortolan_installeintrag("${FORTOLAN_VORLAGE}" "${FORTOLAN_ZIEL}" "${FORTOLAN_PRAEFIX}")
endif()
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE AND DEFINED FORTOLAN_ALTEREINTRAG)
  fortolan_alteneintragentfernen("${FORTOLAN_ALTEREINTRAG}")
endif()
