# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Padix authors
# `cpack -G DEB` in the build tree: a Debian 12 package of the installation. Library
# dependencies are worked out by dpkg-shlibdeps from every program and library in it (the
# libraries the program loads by name included); the programs it starts by name and the data
# it reads at run time are declared by hand.
set(CPACK_PACKAGE_NAME padix)
set(CPACK_PACKAGE_VENDOR "Padix")
set(CPACK_PACKAGE_CONTACT "Padix maintainers <maintainers@padix.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "programmable concept keyboard for tablets and the screen")
set(CPACK_PACKAGE_DESCRIPTION "Padix turns a touch tablet, a graphics tablet, a dance pad or a
webcam into a concept keyboard for pupils with motor disabilities: each area
of a printed overlay sheet types keys into an application or runs a command.
Without a device a picture of the sheet on the screen is clicked. Catalan and
Spanish.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Stripped programs and libraries; their debug symbols go to padix-dbgsym (a .ddeb beside the
# .deb), found by build id under /usr/lib/debug. CPack splits them off itself (stripping
# beforehand would leave nothing to split); cmake/repair_dbgsym.cmake then mends what CMake 3.25
# gets wrong in that package.
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/repair_dbgsym.cmake)
# Maintainer scripts of our own: they load the tablets' udev rule at once. (Without them CPack
# writes ones calling ldconfig, which a package whose libraries are private has no need of.)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/data/debian/postinst
                                       ${PROJECT_SOURCE_DIR}/data/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The package's own libraries, for dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/lib)
# xdg-open shows the manual and PADIX.INI; espeak-ng's voices; Qt's own dialogs in Catalan and
# Spanish; xdg-utils and shared-mime-info take the menu entry and the template types in; Qt's
# SVG image plugin (loaded, not linked) draws SVG pictures and pictograms on the sheet; libzip
# (loaded by name, not linked) reads and writes Open Board sets.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "xdg-utils, espeak-ng-data, qt6-translations-l10n, shared-mime-info, libqt6svg6, libzip4")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "mousepad | gedit | libreoffice-writer")
include(CPack)
