# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# The packages of the installed tree (cpack in the build folder), and the
# files that a package ships beside the program.

# What Debian wants beside the program: the manual page, the changelog (made
# from NEWS) and the copyright file. The first two are compressed the way
# Debian wants them: gzip at its best, without a name or time stamp.
if(UNIX AND NOT APPLE)
  set(debian ${PROJECT_BINARY_DIR}/debian)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/orvane.1.in ${debian}/orvane.1 @ONLY)
  file(WRITE ${debian}/changelog.new "${ORVANE_DEBIAN_CHANGELOG}")
  configure_file(${debian}/changelog.new ${debian}/changelog COPYONLY)
  find_program(ORVANE_GZIP gzip REQUIRED)
  foreach(doc orvane.1 changelog)
    add_custom_command(OUTPUT ${debian}/${doc}.gz
      COMMAND ${ORVANE_GZIP} -9 -n -c ${debian}/${doc} > ${debian}/${doc}.gz
      DEPENDS ${debian}/${doc}
      VERBATIM)
  endforeach()
  add_custom_target(orvane_docs ALL DEPENDS ${debian}/orvane.1.gz ${debian}/changelog.gz)
  install(FILES ${debian}/orvane.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${debian}/changelog.gz ${CMAKE_CURRENT_LIST_DIR}/copyright ${PROJECT_SOURCE_DIR}/README.md
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/orvane)
endif()

# cpack dates each entry of a package and the compressors' headers by
# SOURCE_DATE_EPOCH (and orders the entries by name itself): the newest
# release's date from NEWS, unless the environment gives one, as a
# distribution's build does. cpack reads this file as it starts.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake)
file(CONFIGURE OUTPUT ${CPACK_PROJECT_CONFIG_FILE} @ONLY CONTENT [[
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} @ORVANE_SOURCE_DATE_EPOCH@)
endif()
]])

# The Debian package: cpack -G DEB.
set(CPACK_PACKAGE_NAME orvane)
set(CPACK_PACKAGE_VENDOR "The Orvane developers")
set(CPACK_PACKAGE_CONTACT "${ORVANE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "DV calculator for the second-generation Pokemon games")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Orvane is a companion tool for players, not a game: "utils", since the
# "games" section is for games (and wants them in /usr/games).
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The package ships stripped binaries, whatever the build type.
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its platform plugins and the SVG icon engine at run time, which
# shlibdeps cannot see (Debian ships the SVG plugins in libqt6svg6).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6")
# The Japanese and Korean windows need a font with their glyphs, which a
# desktop without those languages may lack; Qt's Wayland platform plugin lets
# Orvane run natively on a Wayland desktop (GNOME's and KDE's default) instead
# of through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Works out the hidden DVs of a creature in Pokemon Gold, Silver and Crystal\n from its species, level, stats and training.")
include(CPack)
