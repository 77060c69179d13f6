# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Padix authors
# The installation's documents: a gzipped man page for every program, and the licence, the
# copyright and the changelog where Debian looks for them (share/doc/padix).
set(PADIX_MAN_PAGES padix padix-reader padix-wmf-render padix-marcam)
set(man_gz)
foreach(page ${PADIX_MAN_PAGES})
  set(src ${PROJECT_SOURCE_DIR}/data/man/${page}.1)
  set(out ${CMAKE_BINARY_DIR}/man/${page}.1.gz)
  # -n: no name or time stamp inside, so the package is the same at every build.
  add_custom_command(OUTPUT ${out} COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
                     COMMAND gzip -9n -c ${src} > ${out} DEPENDS ${src} VERBATIM)
  list(APPEND man_gz ${out})
endforeach()
set(changelog_gz ${CMAKE_BINARY_DIR}/doc/changelog.gz)
add_custom_command(OUTPUT ${changelog_gz} COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/doc
                   COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/data/debian/changelog > ${changelog_gz}
                   DEPENDS ${PROJECT_SOURCE_DIR}/data/debian/changelog VERBATIM)
add_custom_target(padix_documents ALL DEPENDS ${man_gz} ${changelog_gz})
add_dependencies(padix_installed padix_documents)

install(FILES ${man_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${changelog_gz} ${PROJECT_SOURCE_DIR}/data/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
