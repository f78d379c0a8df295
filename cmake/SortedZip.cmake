# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
# Run by CPack after it packs: a ZIP's entries in the order of their names,
# whatever order the file system listed them in (packaging/windows/sortzip.py).
set(_zips ${CPACK_PACKAGE_FILES})
list(FILTER _zips INCLUDE REGEX "\\.zip$")
if(_zips)
  find_program(_python python3 REQUIRED)
  execute_process(COMMAND ${_python} ${CPACK_TELVORA_SOURCE_DIR}/packaging/windows/sortzip.py ${_zips}
                  RESULT_VARIABLE _status)
  if(NOT _status EQUAL 0)
    message(FATAL_ERROR "The ZIP could not be put in order (${_status})")
  endif()
endif()
