# SPDX-FileCopyrightText: 2026 Talvik Brevant developers
# SPDX-License-Identifier: MIT
# Regenerates the device table from gputils' headers and fails on any difference from the committed
# one. Exits 77 (skipped) when gputils is not installed.
if(NOT EXISTS "${HEADERS}/p16f877a.inc")
  message("gputils headers not found in ${HEADERS}: skipped")
  cmake_language(EXIT 77)
endif()
execute_process(COMMAND "${PYTHON}" "${GENERATOR}" --headers "${HEADERS}" --output "${OUTPUT}"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gen_devices.py failed (${status})")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${TABLE}" "${OUTPUT}" RESULT_VARIABLE different)
if(different)
  message(FATAL_ERROR "src/devices/device_table.cpp differs from what tools/devices/gen_devices.py "
    "makes of ${HEADERS}: run the script and commit the result (diff ${TABLE} ${OUTPUT})")
endif()
