# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
# The program started where there is no display to show its windows on: it
# says so in one plain line on standard error, its first half wholly Malay
# and its second English, and ends with the status 1, never with Qt's abort.
# No display is needed to see it: no DISPLAY, WAYLAND_DISPLAY or platform
# (told before Qt is asked for anything), or the frame buffer's platform
# with no frame buffer to open (which starts, with no screen).
#   cmake -DPROGRAM=telvora -DWORK=FOLDER -P no_display.cmake
set(wrong "")
# One case: the variables set for the program, then the reason in Malay and
# in English.
function(check_case settings malay english)
  file(REMOVE_RECURSE ${WORK})
  file(MAKE_DIRECTORY ${WORK})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
            --unset=XDG_RUNTIME_DIR ${settings} ${PROGRAM}
    WORKING_DIRECTORY ${WORK} INPUT_FILE /dev/null TIMEOUT 60
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REGEX REPLACE "\n$" "" err "${err}")
  set(line "telvora: tiada paparan untuk menunjukkan tetingkap (${malay}); no display found: ${english}, so there is nothing to show the windows on")
  file(GLOB cores ${WORK}/core*)
  set(case "with '${settings}'")
  if(NOT status STREQUAL "1")
    string(APPEND wrong "${case}: the exit status is '${status}', not 1; ")
  endif()
  if(NOT err STREQUAL line)
    string(APPEND wrong "${case}: standard error is not the one line '${line}' but '${err}'; ")
  endif()
  if(NOT out STREQUAL "")
    string(APPEND wrong "${case}: it wrote to standard output: '${out}'; ")
  endif()
  if(cores)
    string(APPEND wrong "${case}: a core was left: ${cores}; ")
  endif()
  # The Malay half carries none of the English words.
  string(REGEX MATCH " is not set| could not| has no |the platform|the X display" english_word "${malay}")
  if(english_word)
    string(APPEND wrong "${case}: the Malay half says '${english_word}'; ")
  endif()
  file(REMOVE_RECURSE ${WORK})
  set(wrong "${wrong}" PARENT_SCOPE)
endfunction()

check_case("" "pembolehubah DISPLAY tidak ditetapkan" "DISPLAY is not set")
# A frame buffer that is not there, whatever the machine has.
# Qt's frame-buffer platform leaves its input handlers behind when the
# program ends for want of a screen; under LeakSanitizer that is Qt's, not
# the program's, so leaks are not looked for in this case alone.
check_case("QT_QPA_PLATFORM=linuxfb:fb=/nonexistent/fb0;ASAN_OPTIONS=$ENV{ASAN_OPTIONS}:detect_leaks=0" "platform \"linuxfb\" tidak mempunyai skrin"
           "the platform \"linuxfb\" has no screen")
if(wrong)
  message(FATAL_ERROR "Without a display: ${wrong}")
endif()
