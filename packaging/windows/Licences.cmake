# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# How the licences of the Windows packages name the DLLs shipped, from the
# one list of them (ORVANE_WINDOWS_DLLS, Windows.cmake: PART:FOLDER:FILE).
#
#   orvane_windows_dll_names(OUT PART STYLE ENTRY...)
#     the DLLs of PART among the ENTRYs, as a text: with STYLE "all" every
#     one, a plugin with its folder (platforms\qwindows.dll), as an English
#     list ("A, B and C"); with STYLE "short" those beside the program,
#     separated by commas, and "and their plugins" after them when PART has
#     plugins. A PART with no DLL stops the configure.
#   orvane_wrap_item(OUT WIDTH TEXT)
#     TEXT, a list item ("- ..."), in lines of at most WIDTH characters (a
#     longer word stands alone on its line), the later ones indented by two
#     spaces, joined by "\n".
#   orvane_windows_check_parts(PARTS ENTRY...)
#     stops the configure when an ENTRY's PART is none of PARTS (the parts
#     that the licences have a text for).

function(orvane_windows_dll_names out part style)
  set(names)
  set(plugins FALSE)
  foreach(entry ${ARGN})
    string(REPLACE ":" ";" fields "${entry}")
    list(GET fields 0 entry_part)
    list(GET fields 1 folder)
    list(GET fields 2 dll)
    if(NOT entry_part STREQUAL part)
      continue()
    endif()
    if(folder STREQUAL ".")
      list(APPEND names "${dll}")
    elseif(style STREQUAL "all")
      list(APPEND names "${folder}\\${dll}")
    else()
      set(plugins TRUE)
    endif()
  endforeach()
  if(NOT names)
    message(FATAL_ERROR "The Windows package ships no DLL of ${part} beside the program")
  endif()
  if(style STREQUAL "all")
    list(POP_BACK names last)
    if(names)
      list(JOIN names ", " text)
      set(text "${text} and ${last}")
    else()
      set(text "${last}")
    endif()
  else()
    list(JOIN names ", " text)
    if(plugins)
      string(APPEND text " and their plugins")
    endif()
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(orvane_wrap_item out width text)
  string(REGEX REPLACE "[ \n]+" ";" words "${text}")
  set(lines)
  set(line "")
  foreach(word ${words})
    if("${line}" STREQUAL "")
      set(line "${word}")
      continue()
    endif()
    string(LENGTH "${line} ${word}" length)
    if(length GREATER width)
      list(APPEND lines "${line}")
      set(line "  ${word}")
    else()
      string(APPEND line " ${word}")
    endif()
  endforeach()
  list(APPEND lines "${line}")
  list(JOIN lines "\n" text)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(orvane_windows_check_parts parts)
  foreach(entry ${ARGN})
    string(REPLACE ":" ";" fields "${entry}")
    list(GET fields 0 part)
    list(FIND parts "${part}" known)
    if(known EQUAL -1)
      message(FATAL_ERROR "The licences say nothing of ${part}, whose ${entry} the Windows package ships")
    endif()
  endforeach()
endfunction()
