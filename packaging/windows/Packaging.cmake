# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# The Windows packages of the installed tree, cpack in the build folder:
# orvane-VERSION-win64.exe, a 64-bit NSIS installer that installs for every
# user of the machine under Program Files, with a Start-menu entry and an
# uninstaller registered with its name, version, publisher, icon and size;
# and orvane-VERSION-win64.zip (target windows_zip), the same tree to unpack
# anywhere, made so that it repeats to the byte.
set(CPACK_PACKAGE_NAME orvane)
set(CPACK_PACKAGE_VENDOR "The Orvane developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "DV calculator for the second-generation Pokemon games")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(ORVANE_WINDOWS_PACKAGE_NAME orvane-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_FILE_NAME ${ORVANE_WINDOWS_PACKAGE_NAME})
set(CPACK_GENERATOR NSIS)
set(CPACK_STRIP_FILES ON)
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Orvane)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Orvane)
set(CPACK_PACKAGE_EXECUTABLES orvane Orvane)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_DISPLAY_NAME Orvane)
set(CPACK_NSIS_PACKAGE_NAME Orvane)
set(CPACK_NSIS_UNINSTALL_NAME Uninstall)
set(CPACK_NSIS_INSTALLED_ICON_NAME orvane.exe)
# Orvane's icon, pictures and name where NSIS would show its own: the
# installer's and uninstaller's icon, the pictures of the welcome and finish
# pages and of the other pages' header, the name and version at the foot of
# every page (CPACK_NSIS_DEFINES below). The finish page offers to start Orvane.
set(CPACK_NSIS_MUI_ICON ${PROJECT_BINARY_DIR}/app/icons/${ORVANE_APP_ID}.ico)
set(CPACK_NSIS_MUI_UNIICON ${CPACK_NSIS_MUI_ICON})
set(CPACK_NSIS_MUI_WELCOMEFINISHPAGE_BITMAP ${PROJECT_BINARY_DIR}/app/icons/installer-welcome.bmp)
set(CPACK_NSIS_MUI_HEADERIMAGE ${PROJECT_BINARY_DIR}/app/icons/installer-header.bmp)
set(CPACK_NSIS_MUI_FINISHPAGE_RUN orvane.exe)
# CPack's own question whether to uninstall an installed Orvane first is
# English alone: the installer asks its own (installer.nsh).
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL OFF)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)

# A 64-bit installer (the default stub is 32-bit, which a 64-bit-only Windows
# or Wine cannot run), with the program's version in its version resource.
# It records no file dates (the installed files are dated by the install):
# makensis would store each file's time, and cpack writes some of them anew on
# every run, so that the installer repeats to the byte. The header picture on
# the right, and Orvane's name and version at the foot of the pages: given
# here, as CPack's CPACK_NSIS_BRANDING_TEXT always trims its control, which
# makensis refuses on a host other than Windows.
set(version4 ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0)
set(CPACK_NSIS_DEFINES [[
Target amd64-unicode
SetDateSave off
!define MUI_HEADERIMAGE_RIGHT
BrandingText "Orvane @PROJECT_VERSION@"
!include "FileFunc.nsh"
VIProductVersion "@version4@"
VIFileVersion "@version4@"
VIAddVersionKey /LANG=1033 "ProductName" "Orvane"
VIAddVersionKey /LANG=1033 "CompanyName" "@CPACK_PACKAGE_VENDOR@"
VIAddVersionKey /LANG=1033 "FileDescription" "Orvane @PROJECT_VERSION@ installer"
VIAddVersionKey /LANG=1033 "FileVersion" "@PROJECT_VERSION@"
VIAddVersionKey /LANG=1033 "ProductVersion" "@PROJECT_VERSION@"
VIAddVersionKey /LANG=1033 "LegalCopyright" "2026 The Orvane developers, MIT licence"
!define ORVANE_REGISTRY_KEY "@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@"
!define ORVANE_UNINSTALLER "@CPACK_NSIS_UNINSTALL_NAME@.exe"
!include /CHARSET=UTF8 "@CMAKE_CURRENT_LIST_DIR@/installer.nsh"]])
string(CONFIGURE "${CPACK_NSIS_DEFINES}" CPACK_NSIS_DEFINES @ONLY)
# The size that Windows' list of programs shows, in KiB, of what was installed.
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS [[
${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
IntFmt $0 "0x%08X" $0
WriteRegDWORD SHCTX "Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvane" "EstimatedSize" "$0"]])

# A silent install asks nothing and uninstalls an installed Orvane first
# (installer.nsh asks before the first page otherwise).
set(CPACK_NSIS_EXTRA_PREINSTALL_COMMANDS [[
${If} ${Silent}
  Call OrvaneReplaceInstalled
${EndIf}]])

# CPack's uninstaller leaves the vendor's registry key behind, empty: it goes
# too (CPack removes the program's key below it, which this does first).
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS [[
DeleteRegKey SHCTX "Software\The Orvane developers\Orvane"
DeleteRegKey /ifempty SHCTX "Software\The Orvane developers"]])

# The licences: Orvane's, and the notices of what the package ships besides,
# with where the exact Qt source and its build options are, so that a user can
# rebuild Qt and replace its DLLs as the LGPL allows: LICENSES.txt, installed
# beside the program and linked from the Start menu folder. The installer's
# licence page shows Orvane's licence and a short list of the parts shipped
# with theirs (installer-licence.txt, below).
orvane_read_qt_build_record(qt_ source-version configure-line MinGW64.cmake)
# The toolchain file, indented as the configure line is.
string(REPLACE "\n" "\n  " qt_toolchain "  ${qt_MinGW64.cmake}")
set(ORVANE_WINDOWS_QT_SOURCE "${qt_source-version}")
# Debian's MinGW-w64 packages, with what each is for (mingw-packages): the
# packages named for USE in mingw_USE.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/mingw-packages mingw_lines REGEX "^[^#]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/mingw-packages)
foreach(line ${mingw_lines})
  string(REGEX MATCHALL "[^ \t]+" words "${line}")
  list(POP_FRONT words package)
  foreach(use ${words})
    list(APPEND mingw_${use} ${package})
  endforeach()
endforeach()
foreach(use version gcc-copyright winpthreads-copyright)
  if(NOT mingw_${use})
    message(FATAL_ERROR "${CMAKE_CURRENT_LIST_DIR}/mingw-packages names no package for ${use}")
  endif()
endforeach()
# dpkg-query prints them in the order of their names.
execute_process(COMMAND dpkg-query -W "-f=\${Package} \${Version}\n" ${mingw_version} qt6-translations-l10n
                OUTPUT_VARIABLE mingw_versions OUTPUT_STRIP_TRAILING_WHITESPACE)
# The licence of the names data, with its holders' copyright line in place of
# the licence template's.
set(names_copyright "Copyright (c) 2013-2023 Paul Hallett and PokeAPI contributors.")
file(READ ${PROJECT_SOURCE_DIR}/LICENSES/BSD-3-Clause.txt names_licence)
string(REPLACE "Copyright (c) <year> <owner>." "${names_copyright}" names_licence "${names_licence}")
if(NOT names_licence MATCHES "Paul Hallett")
  message(FATAL_ERROR "LICENSES/BSD-3-Clause.txt no longer starts with the template's copyright line")
endif()
file(WRITE ${PROJECT_BINARY_DIR}/names-licence.txt "${names_licence}")
set(notice_texts
  "Orvane (MIT)|${PROJECT_SOURCE_DIR}/LICENSE"
  "Qt and its bundled libraries (Debian's ${qt_source-version})|/usr/share/doc/libqt6core6/copyright"
  "GNU Lesser General Public License version 3 (Qt)|/usr/share/common-licenses/LGPL-3"
  "GNU General Public License version 3 (for the LGPL and the GCC runtime)|/usr/share/common-licenses/GPL-3"
  "The GCC runtime, GCC Runtime Library Exception (Debian's MinGW-w64 GCC)|/usr/share/doc/${mingw_gcc-copyright}/copyright"
  "MinGW-w64 and its winpthreads (Debian's copyright file)|/usr/share/doc/${mingw_winpthreads-copyright}/copyright"
  "Species and stat names in the games' languages (PokeAPI, BSD-3-Clause)|${PROJECT_BINARY_DIR}/names-licence.txt"
  "Qt's translations (Debian's copyright file of qt6-translations-l10n)|/usr/share/doc/qt6-translations-l10n/copyright")
# What each part of the package is under, naming its DLLs from the one list:
# in LICENSES.txt, and on the installer's licence page.
include(${CMAKE_CURRENT_LIST_DIR}/Licences.cmake)
orvane_windows_check_parts("qt;gcc;winpthreads" ${ORVANE_WINDOWS_DLLS})
orvane_windows_dll_names(all_qt qt all ${ORVANE_WINDOWS_DLLS})
orvane_windows_dll_names(all_gcc gcc all ${ORVANE_WINDOWS_DLLS})
orvane_windows_dll_names(all_winpthreads winpthreads all ${ORVANE_WINDOWS_DLLS})
orvane_wrap_item(notice_qt 73 "- Qt ${Qt6_VERSION}: ${all_qt}, under the GNU Lesser General Public License \
version 3 (LGPL-3.0-only, section 3), which refers to the GNU General Public License version 3 (section 4).")
orvane_wrap_item(notice_gcc 73 "- The GCC runtime: ${all_gcc}, under the GNU General Public License version 3 \
with the GCC Runtime Library Exception (sections 4 and 5).")
orvane_wrap_item(notice_winpthreads 73 "- winpthreads: ${all_winpthreads}, from MinGW-w64, under the MIT (expat) \
and BSD licences given in section 6.")
orvane_windows_dll_names(short_qt qt short ${ORVANE_WINDOWS_DLLS})
orvane_windows_dll_names(short_gcc gcc short ${ORVANE_WINDOWS_DLLS})
orvane_windows_dll_names(short_winpthreads winpthreads short ${ORVANE_WINDOWS_DLLS})
orvane_wrap_item(page_qt 70 "- Qt ${Qt6_VERSION} (${short_qt}): GNU Lesser General Public License version 3. \
You may replace these DLLs with a Qt built by yourself.")
orvane_wrap_item(page_gcc 70 "- The GCC runtime (${short_gcc}): GNU General Public License version 3 with the \
GCC Runtime Library Exception.")
orvane_wrap_item(page_winpthreads 70 "- winpthreads (${short_winpthreads}), from MinGW-w64: MIT and BSD licences.")
set(licences "Orvane ${PROJECT_VERSION} for Windows: licences and notices
=================================================

Orvane is free software under the MIT licence (section 1).

This package also ships these libraries, unchanged, as DLLs:

${notice_qt}
  Qt contains third-party code (zlib, libpng, libjpeg, HarfBuzz, FreeType,
  PCRE2, md4c, double-conversion and others) under the licences listed in
  section 2. The exact source is Debian's source package
  ${qt_source-version} (\"apt-get source\" with the package's name, \"=\"
  and the version, from any Debian archive or its snapshots). It was built
  for Windows with MinGW-w64 and this configure line, in that source's
  folder named qtbase:

  ${qt_configure-line}

  then \"cmake --build build\" and \"cmake --install build\", where
  MinGW64.cmake, in the folder that holds qtbase and build, is this
  toolchain file:

${qt_toolchain}

  You may build Qt from that source, changed or not, and replace the Qt
  DLLs of this folder with your own.
${notice_gcc}
${notice_winpthreads}

orvane.exe also holds:

- The names of the 251 species and of the five stats in Japanese, German,
  French, Italian, Spanish and Korean, from PokeAPI's data
  (data/v2/csv/pokemon_species_names.csv and data/v2/csv/stat_names.csv,
  commit bbef3d99), under the BSD 3-Clause licence (section 7):
  ${names_copyright}
  The names are Nintendo's trademarks.
- Parts of Qt's translations into those languages (qtbase_ja.qm,
  qtbase_de.qm, qtbase_fr.qm, qtbase_it.qm, qtbase_es.qm, qtbase_ko.qm:
  the texts of the message box, the text boxes' menu and the key names),
  from Debian's qt6-translations-l10n, under the GNU General Public
  License version 3 with The Qt Company GPL Exception 1.0 (sections 8
  and 4).
Versions of the Debian packages these were taken from:
${mingw_versions}
")
set(section 1)
foreach(entry ${notice_texts})
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 title)
  list(GET parts 1 file)
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "${file} is missing: the Windows package's licences need it")
  endif()
  file(READ "${file}" text)
  string(APPEND licences "\n\n${section}. ${title}\n=================================================\n\n${text}")
  math(EXPR section "${section} + 1")
endforeach()
# Windows' own text tools want CR LF line ends.
string(REPLACE "\r\n" "\n" licences "${licences}")
string(REPLACE "\n" "\r\n" licences "${licences}")
file(WRITE ${PROJECT_BINARY_DIR}/LICENSES.txt.new "${licences}")
configure_file(${PROJECT_BINARY_DIR}/LICENSES.txt.new ${PROJECT_BINARY_DIR}/LICENSES.txt COPYONLY)
install(FILES ${PROJECT_BINARY_DIR}/LICENSES.txt DESTINATION .)

file(READ ${PROJECT_SOURCE_DIR}/LICENSE orvane_licence)
string(STRIP "${orvane_licence}" orvane_licence)
set(licence_page "Orvane ${PROJECT_VERSION} for Windows
==========================

Orvane is free software under the MIT licence:

${orvane_licence}

Orvane for Windows also ships these parts, under their own licences:

${page_qt}
${page_gcc}
${page_winpthreads}
- The names of the species and stats in the games' languages, from
  PokeAPI: BSD 3-Clause licence. The names are Nintendo's trademarks.
- Parts of Qt's translations: GNU General Public License version 3
  with The Qt Company GPL Exception 1.0.

The full licences and notices, with the exact Qt source and how it was
built, are installed beside Orvane as LICENSES.txt, which the Start menu
folder links.
")
string(REPLACE "\n" "\r\n" licence_page "${licence_page}")
file(WRITE ${PROJECT_BINARY_DIR}/installer-licence.txt.new "${licence_page}")
configure_file(${PROJECT_BINARY_DIR}/installer-licence.txt.new ${PROJECT_BINARY_DIR}/installer-licence.txt COPYONLY)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_BINARY_DIR}/installer-licence.txt)
# The licence page, with Orvane's own header in Japanese (installer.nsh).
set(CPACK_NSIS_LICENSE_PAGE "!define MUI_PAGE_CUSTOMFUNCTION_SHOW OrvaneLicenceShow
  !insertmacro MUI_PAGE_LICENSE \"${CPACK_RESOURCE_FILE_LICENSE}\"")
set(CPACK_NSIS_CREATE_ICONS_EXTRA "!insertmacro OrvaneCreateLicencesLink")
set(CPACK_NSIS_DELETE_ICONS_EXTRA "!insertmacro OrvaneDeleteLicencesLinks")
# The strip of the packaged programs dates their PE headers by SOURCE_DATE_EPOCH:
# the newest release's, unless the environment gives one. cpack reads this
# file as it starts.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackWindowsConfig.cmake)
file(CONFIGURE OUTPUT ${CPACK_PROJECT_CONFIG_FILE} @ONLY CONTENT [[
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} @ORVANE_WINDOWS_EPOCH@)
endif()
]])
include(CPack)

set(zip_args -DBUILD_DIR=${PROJECT_BINARY_DIR} -DNAME=${ORVANE_WINDOWS_PACKAGE_NAME} -DEPOCH=${ORVANE_WINDOWS_EPOCH})
# After the build: it packs what is built.
add_custom_target(windows_zip
  COMMAND ${CMAKE_COMMAND} ${zip_args} -DOUTPUT_DIR=${PROJECT_BINARY_DIR} -P ${CMAKE_CURRENT_LIST_DIR}/Zip.cmake
  COMMENT "Making ${ORVANE_WINDOWS_PACKAGE_NAME}.zip"
  VERBATIM)
