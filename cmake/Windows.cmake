# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# Windows builds: every program of the build lands in one folder, bin/, beside
# the DLLs and Qt plugins it loads (stripped, as shipped), so that the tests
# run from the build as the program does once installed. The installed tree is
# flat: orvane.exe, its DLLs, platforms/ and styles/, the licences.

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_INSTALL_BINDIR .)

# The Qt prefix: where Qt6Core's cmake files say it is.
get_filename_component(ORVANE_QT_PREFIX "${Qt6_DIR}/../../.." ABSOLUTE)

# The GCC and thread runtime that every program of MinGW's C++ needs.
set(runtime_dlls)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${dll} is")
  endif()
  list(APPEND runtime_dlls ${path})
endforeach()

# What the program loads (folder relative to it, then the file), and what only
# the tests load besides: QtTest and the offscreen platform.
set(ORVANE_WINDOWS_SHIPPED
  .:${ORVANE_QT_PREFIX}/bin/Qt6Core.dll
  .:${ORVANE_QT_PREFIX}/bin/Qt6Gui.dll
  .:${ORVANE_QT_PREFIX}/bin/Qt6Widgets.dll
  platforms:${ORVANE_QT_PREFIX}/plugins/platforms/qwindows.dll
  styles:${ORVANE_QT_PREFIX}/plugins/styles/qwindowsvistastyle.dll)
foreach(dll ${runtime_dlls})
  list(APPEND ORVANE_WINDOWS_SHIPPED .:${dll})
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
    COMMAND ${CMAKE_STRIP} --strip-unneeded -o ${out} ${source}
    DEPENDS ${source}
    COMMENT "Stripping ${name} into the build's program folder"
    VERBATIM)
  list(APPEND runtime_outputs ${out})
  if(entry IN_LIST ORVANE_WINDOWS_SHIPPED)
    install(FILES ${out} DESTINATION ${folder})
  endif()
endforeach()
add_custom_target(orvane_windows_runtime ALL DEPENDS ${runtime_outputs})
