# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# Run as a script (cmake -P): writes OUTPUT, a .qm file holding only those
# contexts of Qt's translation INPUT (a Debian qtbase_*.qm) that the window
# uses. The whole file would embed about 200 KiB a language of texts for
# parts of Qt that Orvane has not (among them PCRE's messages, which lintian
# then takes for an embedded PCRE library). LCONVERT is Qt's lconvert.
set(kept_contexts
  QPlatformTheme              # the message box's OK button
  QDialogButtonBox
  QMessageBox
  QShortcut                   # key names, as in "Alt+O"
  QLineEdit                   # the text boxes' context menu
  QWidgetTextControl
  QAccessibleActionInterface  # the actions screen readers name: Press, Toggle
  QSpiAccessibleBridge        # the roles AT-SPI clients hear
  QComboBox
  QGnomeTheme)
# lconvert makes no folders; Ninja makes the outputs' folders, Make does not.
get_filename_component(output_dir ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${output_dir})
execute_process(COMMAND ${LCONVERT} -i ${INPUT} -o ${OUTPUT}.all.ts COMMAND_ERROR_IS_FATAL ANY)
# One list element a line: the characters that CMake's lists treat apart
# (";" and the brackets) stand in for, until the file is written.
file(READ ${OUTPUT}.all.ts content)
string(REPLACE ";" "@semicolon@" content "${content}")
string(REPLACE "[" "@open@" content "${content}")
string(REPLACE "]" "@close@" content "${content}")
string(REPLACE "\n" ";" lines "${content}")
set(kept "")
set(block "")
set(in_context FALSE)
set(keep FALSE)
foreach(line IN LISTS lines)
  if(line MATCHES "^<context>")
    set(in_context TRUE)
    set(keep FALSE)
    set(block "")
  endif()
  if(in_context)
    string(APPEND block "${line}\n")
    if(line MATCHES "^ *<name>([^<]*)</name>" AND NOT keep)
      list(FIND kept_contexts "${CMAKE_MATCH_1}" found)
      if(found GREATER_EQUAL 0)
        set(keep TRUE)
      endif()
    endif()
    if(line MATCHES "^</context>")
      set(in_context FALSE)
      if(keep)
        string(APPEND kept "${block}")
      endif()
    endif()
  elseif(NOT line MATCHES "^</TS>")
    string(APPEND kept "${line}\n")
  endif()
endforeach()
string(APPEND kept "</TS>\n")
string(REPLACE "@semicolon@" ";" kept "${kept}")
string(REPLACE "@open@" "[" kept "${kept}")
string(REPLACE "@close@" "]" kept "${kept}")
file(WRITE ${OUTPUT}.ts "${kept}")
execute_process(COMMAND ${LCONVERT} -i ${OUTPUT}.ts -o ${OUTPUT} COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${OUTPUT}.all.ts ${OUTPUT}.ts)
