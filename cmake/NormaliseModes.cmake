# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
# Run by CPack before it packs: every folder of the staged tree, the top one
# included, is 0755. The install gives each file its mode, but CPack makes
# some of the folders itself, with the umask of whoever packs (0700 under
# umask 077), and the ZIP and the .deb keep a folder's mode.
set(_folders ${CPACK_TEMPORARY_INSTALL_DIRECTORY})
file(GLOB_RECURSE _entries LIST_DIRECTORIES true ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*)
foreach(_entry ${_entries})
  if(IS_DIRECTORY ${_entry} AND NOT IS_SYMLINK ${_entry})
    list(APPEND _folders ${_entry})
  endif()
endforeach()
file(CHMOD ${_folders} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
     WORLD_EXECUTE)
