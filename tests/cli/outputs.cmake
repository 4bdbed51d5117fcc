# SPDX-FileCopyrightText: 2026 Talvik Brevant developers
# SPDX-License-Identifier: MIT
#
# cmake -DPROGRAM=<brevant-calc> [-DEMULATOR=<wine>] -DLIST=outputs.txt
#       -DEXPECTED=<dir> [-DREFRESH=ON] -P outputs.cmake
#
# Runs every command line of LIST and compares its standard output, standard
# error and exit status with EXPECTED/<name>.out, .err and .status, line ends
# aside (a Windows program writes CR LF to a console). With REFRESH the files
# are written instead. Fails naming every line that differs.
file(STRINGS ${LIST} lines ENCODING UTF-8)
# File arguments are relative to the list's folder (data/...).
get_filename_component(here ${LIST} DIRECTORY)
set(failed)
foreach(line IN LISTS lines)
  if(line MATCHES "^#" OR line STREQUAL "")
    continue()
  endif()
  string(REPLACE " " ";" words "${line}")
  list(POP_FRONT words name)
  execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${words} WORKING_DIRECTORY ${here}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  string(REPLACE "\r\n" "\n" out "${out}")
  string(REPLACE "\r\n" "\n" err "${err}")
  if(REFRESH)
    file(WRITE ${EXPECTED}/${name}.out "${out}")
    file(WRITE ${EXPECTED}/${name}.err "${err}")
    file(WRITE ${EXPECTED}/${name}.status "${status}\n")
    continue()
  endif()
  file(READ ${EXPECTED}/${name}.out want_out)
  file(READ ${EXPECTED}/${name}.err want_err)
  file(STRINGS ${EXPECTED}/${name}.status want_status)
  if(NOT out STREQUAL want_out OR NOT err STREQUAL want_err OR NOT status STREQUAL want_status)
    message("${name}: got status ${status}, expected ${want_status}\n--- output\n${out}--- error\n${err}")
    list(APPEND failed ${name})
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "outputs differ: ${failed}")
endif()
