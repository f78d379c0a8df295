# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
# Run by CPack after it has made the .deb: the .deb's three members carry the
# mode of the file each was made from, which follows the umask of whoever
# packs (0600 under umask 077). Each member's header gets 100644, as
# dpkg-deb writes it, so the package is the same bytes under any umask. The
# header is text: name (16), time (12), owner (6), group (6), mode (8), size
# (10) and two closing bytes; the members follow the 8-byte magic, each
# padded to an even length.
foreach(_package ${CPACK_PACKAGE_FILES})
  if(NOT _package MATCHES "\\.deb$")
    continue()
  endif()
  file(SIZE ${_package} _length)
  set(_at 8)
  while(_at LESS _length)
    file(READ ${_package} _header OFFSET ${_at} LIMIT 60)
    string(SUBSTRING "${_header}" 48 10 _size)
    string(STRIP "${_size}" _size)
    if(NOT _size MATCHES "^[0-9]+$")
      message(FATAL_ERROR "${_package}: no archive member at byte ${_at}")
    endif()
    math(EXPR _mode_at "${_at} + 40")
    execute_process(COMMAND sh -c "printf '100644  ' | dd of=\"$1\" bs=1 seek=$2 conv=notrunc status=none" sh
                            ${_package} ${_mode_at} COMMAND_ERROR_IS_FATAL ANY)
    math(EXPR _at "${_at} + 60 + ${_size} + ${_size} % 2")
  endwhile()
endforeach()
