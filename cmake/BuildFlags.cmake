# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
# How every object of the program is compiled and linked, beyond warnings:
#
# - Reproducible: no folder of the machine that built it ends up in a file
#   (the source and build folders are written as "." and "build" in debugging
#   data and in __FILE__), and the Windows linker writes no link time.
# - Hardened as Debian 12 builds a package (dpkg-buildflags with
#   hardening=+all): format checks, _FORTIFY_SOURCE=2, a strong stack
#   protector, full RELRO with immediate binding, PIE. On Windows: the same
#   compile-time checks (mingw-w64 puts the stack protector and the fortified
#   functions in libssp, linked in statically), with ASLR, high-entropy
#   addresses and DEP.
if(MSVC)
  return()
endif()

# The build folder first: when it sits inside the source folder, GCC and
# clang try the option given last first, so it wins there.
add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}=." "-ffile-prefix-map=${PROJECT_BINARY_DIR}=build")

add_compile_options(-Wformat -Werror=format-security -Wdate-time -fstack-protector-strong)
# _FORTIFY_SOURCE needs the optimiser; a Debug build has none.
add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

if(WIN32)
  add_link_options(-Wl,--no-insert-timestamp -Wl,--dynamicbase -Wl,--high-entropy-va -Wl,--nxcompat)
  # libssp's archive ahead of the import library GCC adds on its own, so that
  # no libssp-0.dll is needed beside the program.
  link_libraries(-l:libssp.a)
else()
  include(CheckPIESupported)
  check_pie_supported()
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
