# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
# The program started where there is no display to show its windows on
# (no DISPLAY, no WAYLAND_DISPLAY, no platform chosen): it says so in one
# plain line on standard error and ends with the status 1, before Qt is
# asked for anything, so no display is needed to see it.
#   cmake -DPROGRAM=telvora -DWORK=FOLDER -P no_display.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
          --unset=XDG_RUNTIME_DIR ${PROGRAM}
  WORKING_DIRECTORY ${WORK} INPUT_FILE /dev/null TIMEOUT 60
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REGEX REPLACE "\n$" "" err "${err}")
set(prefix "telvora: tiada paparan untuk menunjukkan tetingkap (DISPLAY is not set); no display found: ")
string(FIND "${err}" "\n" newline)
string(FIND "${err}" "${prefix}" at)
string(FIND "${err}" "DISPLAY is not set, so there is nothing to show the windows on" reason)
file(GLOB cores ${WORK}/core*)
set(wrong "")
if(NOT status STREQUAL "1")
  string(APPEND wrong "the exit status is '${status}', not 1; ")
endif()
if(NOT newline EQUAL -1 OR NOT at EQUAL 0 OR reason EQUAL -1)
  string(APPEND wrong "standard error is not the one line that says so: '${err}'; ")
endif()
if(NOT out STREQUAL "")
  string(APPEND wrong "it wrote to standard output: '${out}'; ")
endif()
if(cores)
  string(APPEND wrong "a core was left: ${cores}; ")
endif()
file(REMOVE_RECURSE ${WORK})
if(wrong)
  message(FATAL_ERROR "Without a display: ${wrong}")
endif()
