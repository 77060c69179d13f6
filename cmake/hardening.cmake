# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Padix authors
# Debian's hardening for every program and library: stack protector, fortified C library calls,
# position-independent code (CMAKE_POSITION_INDEPENDENT_CODE), and a read-only relocation table
# bound at start (relro, now). The fuzz build leaves fortification to the sanitizers.
if(NOT PADIX_FUZZ)
  # Fortification needs an optimised build; Debug builds go without it.
  add_compile_options(-fstack-protector-strong -fstack-clash-protection
                      "$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  add_link_options(-Wl,-z,relro -Wl,-z,now)
  # A library named on the link line but never called is not loaded at start (SDL2_mixer,
  # which only the sound preview library calls).
  add_link_options(-Wl,--as-needed)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wformat -Werror=format-security)
  endif()
  # Fortified headers mark calls such as system() and write() whose result must be looked at;
  # with -Werror an unchecked one stops the build.
endif()
