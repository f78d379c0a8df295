# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
# The version as Windows shows it, from project(VERSION): the four numbers
# major, minor, 0 and the revision (1, 0, 0, 5 for 1.0.5), and as text the
# minor in two digits and the revision in four ("1.00.0005").

function(_telvora_zero_padded out value width)
  string(LENGTH "${value}" _length)
  while(_length LESS width)
    string(PREPEND value 0)
    math(EXPR _length "${_length} + 1")
  endwhile()
  set(${out} ${value} PARENT_SCOPE)
endfunction()

set(TELVORA_WINDOWS_VERSION_NUMBERS ${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},0,${PROJECT_VERSION_PATCH})
set(TELVORA_WINDOWS_VERSION_DOTTED ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.${PROJECT_VERSION_PATCH})
_telvora_zero_padded(_minor ${PROJECT_VERSION_MINOR} 2)
_telvora_zero_padded(_revision ${PROJECT_VERSION_PATCH} 4)
set(TELVORA_WINDOWS_VERSION_TEXT ${PROJECT_VERSION_MAJOR}.${_minor}.${_revision})
