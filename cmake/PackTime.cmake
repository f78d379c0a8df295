# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
# Read by cpack before it packs: the one time every file in a package carries
# is SOURCE_DATE_EPOCH, which CPack honours. A distribution that sets it
# keeps its own; otherwise it is the time of the last commit, and outside a
# git checkout the time of the top-level CMakeLists.txt, so that two packs of
# the same sources are the same bytes whenever they are made.
if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
  set(_epoch "")
  find_program(_git git)
  if(_git)
    execute_process(COMMAND ${_git} -C ${CPACK_TELVORA_SOURCE_DIR} log -1 --format=%ct
                    OUTPUT_VARIABLE _epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE _status)
    if(NOT _status EQUAL 0)
      set(_epoch "")
    endif()
  endif()
  if(NOT _epoch MATCHES "^[0-9]+$")
    file(TIMESTAMP ${CPACK_TELVORA_SOURCE_DIR}/CMakeLists.txt _epoch "%s" UTC)
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${_epoch})
endif()
# A ZIP keeps local times: packed in UTC, the same time is the same bytes in
# every time zone.
set(ENV{TZ} UTC)
