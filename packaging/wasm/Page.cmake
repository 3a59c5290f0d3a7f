# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# The page: build/wasm/page/, made afresh by the wasm_page target from the
# program and the files of this folder.

set(ORVANE_PAGE_DIR ${PROJECT_BINARY_DIR}/page)
set(page_icon ${PROJECT_BINARY_DIR}/app/icons/hicolor/32x32/apps/${ORVANE_APP_ID}.png)

# The licences, and how to relink the program with another Qt (LGPL).
orvane_read_qt_build_record(ORVANE_QT_ source-version configure-line)
set(ORVANE_QT_SOURCE_VERSION "${ORVANE_QT_source-version}")
set(ORVANE_QT_CONFIGURE_LINE "${ORVANE_QT_configure-line}")
execute_process(COMMAND dpkg-query -W "-f=\${Package} \${Version}" emscripten OUTPUT_VARIABLE ORVANE_EMSCRIPTEN_PACKAGE)
configure_file(${ORVANE_WASM_DIR}/LICENSES.txt.in ${PROJECT_BINARY_DIR}/LICENSES.txt @ONLY)

# The Japanese and Korean glyphs that the window shows, cut from Noto Sans CJK
# (fonts-noto-cjk): the page fetches the one its language needs.
set(ORVANE_CJK_FONT /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc)
if(NOT EXISTS ${ORVANE_CJK_FONT})
  message(FATAL_ERROR "${ORVANE_CJK_FONT} is missing (Debian: fonts-noto-cjk)")
endif()
find_program(ORVANE_DEBIAN_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(page_fonts)
# language, font number in the collection (JP, KR), column of the species' names
foreach(font "ja;0;0" "ko;1;5")
  list(POP_FRONT font language number column)
  set(qt_ts ${CMAKE_CURRENT_BINARY_DIR}/fonts/qtbase_${language}.ts)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/fonts/orvane-${language}.otf)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/fonts
    COMMAND Qt6::lconvert -i ${PROJECT_BINARY_DIR}/ui/qt_translations/qtbase_${language}.qm -o ${qt_ts}
    COMMAND ${ORVANE_DEBIAN_PYTHON} ${ORVANE_WASM_DIR}/cjk_font.py ${out} ${ORVANE_CJK_FONT} ${number} ${column}
            ${PROJECT_SOURCE_DIR}/engine/species.cpp ${PROJECT_SOURCE_DIR}/ui/translations/orvane_${language}.ts ${qt_ts}
    DEPENDS orvane_ui ${PROJECT_BINARY_DIR}/ui/qt_translations/qtbase_${language}.qm ${ORVANE_WASM_DIR}/cjk_font.py
            ${PROJECT_SOURCE_DIR}/engine/species.cpp ${PROJECT_SOURCE_DIR}/ui/translations/orvane_${language}.ts
    COMMENT "Cutting the ${language} glyphs from Noto Sans CJK"
    VERBATIM)
  list(APPEND page_fonts ${out})
endforeach()

set(page_files
  ${ORVANE_WASM_DIR}/index.html
  ${page_icon}
  ${PROJECT_BINARY_DIR}/LICENSES.txt
  ${PROJECT_SOURCE_DIR}/LICENSE
  ${PROJECT_SOURCE_DIR}/LICENSES/BSD-3-Clause.txt
  /usr/share/common-licenses/LGPL-3
  /usr/share/common-licenses/GPL-3
  /usr/share/doc/fonts-noto-cjk/copyright)
add_custom_target(wasm_page ALL
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${ORVANE_PAGE_DIR}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ORVANE_PAGE_DIR}/licences
  COMMAND ${CMAKE_COMMAND} -E copy ${ORVANE_WASM_DIR}/index.html $<TARGET_FILE:orvane>
          $<TARGET_FILE_DIR:orvane>/orvane.wasm ${ORVANE_PAGE_DIR}/
  COMMAND ${CMAKE_COMMAND} -E copy ${page_icon} ${ORVANE_PAGE_DIR}/orvane.png
  COMMAND ${CMAKE_COMMAND} -E copy ${page_fonts} ${ORVANE_PAGE_DIR}/
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_BINARY_DIR}/LICENSES.txt ${ORVANE_PAGE_DIR}/licences/README.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/LICENSE ${ORVANE_PAGE_DIR}/licences/MIT.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/LICENSES/BSD-3-Clause.txt
          ${ORVANE_PAGE_DIR}/licences/BSD-3-Clause.txt
  COMMAND ${CMAKE_COMMAND} -E copy /usr/share/common-licenses/LGPL-3 ${ORVANE_PAGE_DIR}/licences/LGPL-3.txt
  COMMAND ${CMAKE_COMMAND} -E copy /usr/share/common-licenses/GPL-3 ${ORVANE_PAGE_DIR}/licences/GPL-3.txt
  COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/fonts-noto-cjk/copyright ${ORVANE_PAGE_DIR}/licences/Noto-CJK.txt
  DEPENDS orvane orvane_icons ${page_files} ${page_fonts}
  COMMENT "Making the page: ${ORVANE_PAGE_DIR}"
  VERBATIM)

# The bare Qt page that the bench measures the page against.
add_subdirectory(${PROJECT_SOURCE_DIR}/bench/wasm ${PROJECT_BINARY_DIR}/bench/wasm)
