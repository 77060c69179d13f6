# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Padix authors
# Where an installation puts things, relative to its prefix, so that `cmake --install` into any
# prefix (and the .deb) gives a program that finds everything from its own folder:
#
#   bin/                       padix and padix-marcam (padix_install_program)
#   <libdir>/padix/            the libraries the program loads by name (padix_install_library)
#                              and the helpers it starts (padix_install_helper)
#   share/padix/               PADIX.INI and MACROS.INI defaults, icones/, registry/
#   share/padix/manual/        the teacher's manual
#   share/applications, share/icons/hicolor, share/metainfo, share/mime/packages, share/man/man1
#
# The program never uses the prefix it was built for: it goes from its own folder to
# PADIX_BIN_TO_LIB and PADIX_BIN_TO_DATA, relative paths fixed here.
include(GNUInstallDirs)

set(PADIX_INSTALL_LIBDIR "${CMAKE_INSTALL_LIBDIR}/padix")
set(PADIX_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/padix")
file(RELATIVE_PATH PADIX_BIN_TO_LIB "/p/${CMAKE_INSTALL_BINDIR}" "/p/${PADIX_INSTALL_LIBDIR}")
file(RELATIVE_PATH PADIX_BIN_TO_DATA "/p/${CMAKE_INSTALL_BINDIR}" "/p/${PADIX_INSTALL_DATADIR}")

# Everything the installation holds, and nothing else: what `scripts/run.sh` builds before the
# program starts (the tests and benchmarks are left to `scripts/test.sh`).
add_custom_target(padix_installed)

# A program of the installation: bin/, finding the libraries of <libdir>/padix through its
# run path.
function(padix_install_program target)
  set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN/${PADIX_BIN_TO_LIB}")
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  add_dependencies(padix_installed ${target})
endfunction()

# A helper program only the program starts: <libdir>/padix beside the libraries, out of the
# system's program folder.
function(padix_install_helper target)
  set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN")
  install(TARGETS ${target} RUNTIME DESTINATION ${PADIX_INSTALL_LIBDIR})
  add_dependencies(padix_installed ${target})
endfunction()

# A library the program loads by name (dlopen) or a companion links: <libdir>/padix, with its
# own folder on its run path.
function(padix_install_library target)
  set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN")
  install(TARGETS ${target} LIBRARY DESTINATION ${PADIX_INSTALL_LIBDIR})
  add_dependencies(padix_installed ${target})
endfunction()
