# SPDX-FileCopyrightText: 2026 Talvik Brevant developers
# SPDX-License-Identifier: MIT
#
# cmake -DPROGRAM=<brevant-calc> [-DEMULATOR=<wine>] -DLIST=outputs.txt
#       -DEXPECTED=<dir> [-DREFRESH=ON] -P outputs.cmake
#
# Runs every command line of LIST and compares its standard output, standard
# error and exit status with EXPECTED/<name>.out, .err and .status, byte for
# byte: the code texts end their lines in CR LF, and a Windows build writes
# exactly the bytes a Linux build does. With REFRESH the files are written
# instead. Fails naming every line that differs.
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
  # Through files: CMake would turn CR LF into LF in an output variable.
  set(got ${CMAKE_CURRENT_BINARY_DIR}/cli_outputs_${name})
  execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${words} WORKING_DIRECTORY ${here}
    OUTPUT_FILE ${got}.out ERROR_FILE ${got}.err RESULT_VARIABLE status)
  if(REFRESH)
    file(COPY_FILE ${got}.out ${EXPECTED}/${name}.out)
    file(COPY_FILE ${got}.err ${EXPECTED}/${name}.err)
    file(WRITE ${EXPECTED}/${name}.status "${status}\n")
    continue()
  endif()
  file(STRINGS ${EXPECTED}/${name}.status want_status)
  foreach(stream out err)
    file(SHA256 ${got}.${stream} got_${stream})
    file(SHA256 ${EXPECTED}/${name}.${stream} want_${stream})
  endforeach()
  if(NOT got_out STREQUAL want_out OR NOT got_err STREQUAL want_err OR NOT status STREQUAL want_status)
    file(READ ${got}.out out)
    file(READ ${got}.err err)
    message("${name}: got status ${status}, expected ${want_status}\n--- output\n${out}--- error\n${err}")
    list(APPEND failed ${name})
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "outputs differ: ${failed}")
endif()
