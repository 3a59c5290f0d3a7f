# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# The page: build/wasm/page/, made afresh by the wasm_page target from the
# program and the files of this folder.

set(ORVANE_PAGE_DIR ${PROJECT_BINARY_DIR}/page)
set(page_icon ${PROJECT_BINARY_DIR}/app/icons/hicolor/32x32/apps/${ORVANE_APP_ID}.png)

# The licences, and how to relink the program with another Qt (LGPL).
set(qt_record ${ORVANE_QT_PREFIX}/..)
foreach(record source-version configure-line)
  if(NOT EXISTS ${qt_record}/${record})
    message(FATAL_ERROR "${qt_record}/${record} is missing: the licence notice needs the Qt source version "
                        "and configure line that packaging/wasm/qt.sh records")
  endif()
  file(READ ${qt_record}/${record} ORVANE_QT_${record})
  string(STRIP "${ORVANE_QT_${record}}" ORVANE_QT_${record})
endforeach()
set(ORVANE_QT_SOURCE_VERSION "${ORVANE_QT_source-version}")
set(ORVANE_QT_CONFIGURE_LINE "${ORVANE_QT_configure-line}")
execute_process(COMMAND dpkg-query -W "-f=\${Package} \${Version}" emscripten OUTPUT_VARIABLE ORVANE_EMSCRIPTEN_PACKAGE)
configure_file(${ORVANE_WASM_DIR}/LICENSES.txt.in ${PROJECT_BINARY_DIR}/LICENSES.txt @ONLY)

set(page_files
  ${ORVANE_WASM_DIR}/index.html
  ${page_icon}
  ${PROJECT_BINARY_DIR}/LICENSES.txt
  ${PROJECT_SOURCE_DIR}/LICENSE
  ${PROJECT_SOURCE_DIR}/LICENSES/BSD-3-Clause.txt
  /usr/share/common-licenses/LGPL-3
  /usr/share/common-licenses/GPL-3)
add_custom_target(wasm_page ALL
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${ORVANE_PAGE_DIR}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ORVANE_PAGE_DIR}/licences
  COMMAND ${CMAKE_COMMAND} -E copy ${ORVANE_WASM_DIR}/index.html $<TARGET_FILE:orvane>
          $<TARGET_FILE_DIR:orvane>/orvane.wasm ${ORVANE_PAGE_DIR}/
  COMMAND ${CMAKE_COMMAND} -E copy ${page_icon} ${ORVANE_PAGE_DIR}/orvane.png
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_BINARY_DIR}/LICENSES.txt ${ORVANE_PAGE_DIR}/licences/README.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/LICENSE ${ORVANE_PAGE_DIR}/licences/MIT.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/LICENSES/BSD-3-Clause.txt
          ${ORVANE_PAGE_DIR}/licences/BSD-3-Clause.txt
  COMMAND ${CMAKE_COMMAND} -E copy /usr/share/common-licenses/LGPL-3 ${ORVANE_PAGE_DIR}/licences/LGPL-3.txt
  COMMAND ${CMAKE_COMMAND} -E copy /usr/share/common-licenses/GPL-3 ${ORVANE_PAGE_DIR}/licences/GPL-3.txt
  DEPENDS orvane orvane_icons ${page_files}
  COMMENT "Making the page: ${ORVANE_PAGE_DIR}"
  VERBATIM)
