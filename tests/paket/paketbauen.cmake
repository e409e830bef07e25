# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package of this build folder into ZIEL, for the package tests:
#   cmake -DCPACK=<cpack> -DBAU=<build folder> -DZIEL=<folder> -P paketbauen.cmake
file(REMOVE_RECURSE "${ZIEL}")
execute_process(COMMAND "${CPACK}" -G DEB -B "${ZIEL}" --config "${BAU}/CPackConfig.cmake"
  WORKING_DIRECTORY "${BAU}"
  RESULT_VARIABLE ergebnis OUTPUT_VARIABLE ausgabe ERROR_VARIABLE ausgabe)
message("${ausgabe}")
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "cpack failed")
endif()
