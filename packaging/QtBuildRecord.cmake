# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# What the Qt build of a cross-built platform (qt-build.sh) records beside the
# Qt it installed, for the licence notices that tell how to build that Qt
# again.
#
#   orvane_read_qt_build_record(VAR_PREFIX RECORD...)
#     sets VAR_PREFIX<RECORD> to the text of each RECORD (source-version, the
#     source package and version; configure-line; a toolchain file kept with
#     it), stripped, from the folder above ORVANE_QT_PREFIX; a missing one
#     stops the configure.
#
# ORVANE_QT_PREFIX, the Qt prefix: where Qt6Core's cmake files say it is.
get_filename_component(ORVANE_QT_PREFIX "${Qt6_DIR}/../../.." ABSOLUTE)

function(orvane_read_qt_build_record var_prefix)
  get_filename_component(dir "${ORVANE_QT_PREFIX}/.." ABSOLUTE)
  foreach(record ${ARGN})
    if(NOT EXISTS ${dir}/${record})
      message(FATAL_ERROR "${dir}/${record} is missing: the licence notice needs the ${record} that "
                          "packaging/qt-build.sh records beside the Qt it builds")
    endif()
    file(READ ${dir}/${record} text)
    string(STRIP "${text}" text)
    set(${var_prefix}${record} "${text}" PARENT_SCOPE)
  endforeach()
endfunction()
