# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# Windows builds: every program of the build lands in one folder, bin/, beside
# the DLLs and Qt plugins it loads (stripped, as shipped), so that the tests
# run from the build as the program does once installed. The installed tree is
# flat: orvane.exe, its DLLs, platforms/ and styles/, the licences.

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
# A cross build's tests run every Windows program through Wine.
if(CMAKE_CROSSCOMPILING)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-emulator.sh)
endif()

# MinGW's strip writes the time into a PE header, or SOURCE_DATE_EPOCH where
# given: the build's time stamp from NEWS, unless the environment gives one,
# so that a build repeats to the byte.
set(ORVANE_WINDOWS_EPOCH ${ORVANE_SOURCE_DATE_EPOCH})
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ORVANE_WINDOWS_EPOCH $ENV{SOURCE_DATE_EPOCH})
endif()
set(CMAKE_INSTALL_BINDIR .)

# ORVANE_QT_PREFIX, and what the Qt build recorded of that Qt.
include(${CMAKE_CURRENT_LIST_DIR}/../QtBuildRecord.cmake)

# The DLLs that the program loads, which the packages ship: the one list,
# which the licences (Packaging.cmake) name them by. Each is PART:FOLDER:FILE,
# PART the software it belongs to, whose licence it is under (qt, gcc: the
# GCC runtime that every program of MinGW's C++ needs, winpthreads: its
# thread runtime), FOLDER where it goes, relative to the program. Qt's come
# from the Qt prefix (bin/, or plugins/FOLDER/), the others from where MinGW's
# compiler finds them.
set(ORVANE_WINDOWS_DLLS
  qt:.:Qt6Core.dll
  qt:.:Qt6Gui.dll
  qt:.:Qt6Widgets.dll
  qt:platforms:qwindows.dll
  qt:styles:qwindowsvistastyle.dll
  gcc:.:libstdc++-6.dll
  gcc:.:libgcc_s_seh-1.dll
  winpthreads:.:libwinpthread-1.dll)

# Each DLL shipped as FOLDER:PATH, the folder relative to the program and the
# file it is stripped from, and what only the tests load besides: QtTest and
# the offscreen platform.
set(ORVANE_WINDOWS_SHIPPED)
foreach(entry ${ORVANE_WINDOWS_DLLS})
  string(REPLACE ":" ";" parts "${entry}")
  list(GET parts 0 part)
  list(GET parts 1 folder)
  list(GET parts 2 dll)
  if(part STREQUAL "qt" AND folder STREQUAL ".")
    set(path ${ORVANE_QT_PREFIX}/bin/${dll})
  elseif(part STREQUAL "qt")
    set(path ${ORVANE_QT_PREFIX}/plugins/${folder}/${dll})
  else()
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
      message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${dll} is")
    endif()
  endif()
  list(APPEND ORVANE_WINDOWS_SHIPPED ${folder}:${path})
endforeach()
set(test_only
  .:${ORVANE_QT_PREFIX}/bin/Qt6Test.dll
  platforms:${ORVANE_QT_PREFIX}/plugins/platforms/qoffscreen.dll)

set(runtime_outputs)
foreach(entry ${ORVANE_WINDOWS_SHIPPED} ${test_only})
  string(REPLACE ":" ";" parts "${entry}")
  list(GET parts 0 folder)
  list(GET parts 1 source)
  get_filename_component(name "${source}" NAME)
  set(out ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${folder}/${name})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${folder}
    COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${ORVANE_WINDOWS_EPOCH}
            ${CMAKE_STRIP} --strip-unneeded -o ${out} ${source}
    DEPENDS ${source}
    COMMENT "Stripping ${name} into the build's program folder"
    VERBATIM)
  list(APPEND runtime_outputs ${out})
  if(entry IN_LIST ORVANE_WINDOWS_SHIPPED)
    install(FILES ${out} DESTINATION ${folder})
  endif()
endforeach()
add_custom_target(orvane_windows_runtime ALL DEPENDS ${runtime_outputs})

# Qt's offscreen platform on Windows, which the window tests use, reads its
# fonts from one folder: DejaVu Sans alone, the family the Linux tests draw
# with, so that no fallback picks another (DejaVu Serif, among others).
set(ORVANE_WINDOWS_TEST_FONTS ${PROJECT_BINARY_DIR}/test-fonts)
file(COPY /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
     DESTINATION ${ORVANE_WINDOWS_TEST_FONTS})
