# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
# Run after a widget test is built: asks it for its test functions and
# writes one CTest entry a function into OUT (widget.NAME.FUNCTION).
#   cmake -D EXE=... -D NAME=... -D OUT=... -P discover.cmake
set(ENV{QT_QPA_PLATFORM} offscreen)
# Only the names are asked for: a sanitizer build need not check this run.
set(ENV{ASAN_OPTIONS} detect_leaks=0)
execute_process(COMMAND ${EXE} -functions OUTPUT_VARIABLE _out RESULT_VARIABLE _status ERROR_QUIET TIMEOUT 60)
if(NOT _status EQUAL 0)
  message(FATAL_ERROR "${NAME} -functions failed (${_status})")
endif()
string(REGEX MATCHALL "[A-Za-z0-9_]+\\(\\)" _functions "${_out}")
set(_text "")
foreach(_function ${_functions})
  string(REPLACE "()" "" _function "${_function}")
  # X11's own keys are tried under X11 only (an entry of their own in
  # CMakeLists.txt); on the offscreen platform they would only skip.
  if(_function MATCHES "^x11s_")
    continue()
  endif()
  string(APPEND _text "add_test(widget.${NAME}.${_function} \"${EXE}\" ${_function})\n"
         "set_tests_properties(widget.${NAME}.${_function} PROPERTIES LABELS widget TIMEOUT 120 "
         "ENVIRONMENT QT_QPA_PLATFORM=offscreen)\n")
endforeach()
if(_text STREQUAL "")
  message(FATAL_ERROR "${NAME} lists no test functions")
endif()
file(WRITE ${OUT} "${_text}")
