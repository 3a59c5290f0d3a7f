# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# How the Windows package's licences name the DLLs it ships, from the one
# list of them (packaging/windows/Licences.cmake): the names in each style,
# the wrapping of a list item, and the refusal of a DLL that no licence text
# speaks of or a part with nothing beside the program.
#   cmake -DSOURCE=<source dir> -DWORK=<scratch dir> -P licence_text_test.cmake
cmake_minimum_required(VERSION 3.25)
set(module ${SOURCE}/packaging/windows/Licences.cmake)
include(${module})
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

include(${SOURCE}/tests/expect.cmake)

set(dlls qt:.:Qt6Core.dll qt:.:Qt6Gui.dll qt:platforms:qwindows.dll qt:styles:qwindowsvistastyle.dll
         gcc:.:libstdc++-6.dll gcc:.:libgcc_s_seh-1.dll winpthreads:.:libwinpthread-1.dll)

# part | style | the names
foreach(case
    "qt|all|Qt6Core.dll, Qt6Gui.dll, platforms\\qwindows.dll and styles\\qwindowsvistastyle.dll"
    "qt|short|Qt6Core.dll, Qt6Gui.dll and their plugins"
    "gcc|all|libstdc++-6.dll and libgcc_s_seh-1.dll"
    "gcc|short|libstdc++-6.dll, libgcc_s_seh-1.dll"
    "winpthreads|all|libwinpthread-1.dll"
    "winpthreads|short|libwinpthread-1.dll")
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 part)
  list(GET fields 1 style)
  list(GET fields 2 want)
  orvane_windows_dll_names(got ${part} ${style} ${dlls})
  expect("the ${style} names of ${part}" "${got}" "${want}")
endforeach()
# A DLL added to the list is named too.
orvane_windows_dll_names(got gcc all ${dlls} gcc:.:libquadmath-0.dll)
expect("the names of gcc with one more" "${got}" "libstdc++-6.dll, libgcc_s_seh-1.dll and libquadmath-0.dll")

# width | text | the item as wrapped: a line may be exactly WIDTH long, the
# later lines are indented, a word longer than the width stands alone.
foreach(case
    "20|- one two three four five six|- one two three four\n  five six"
    "21|- one two three four five six|- one two three four\n  five six"
    "19|- one two three four five six|- one two three\n  four five six"
    "12|- a platforms\\qwindows.dll b|- a\n  platforms\\qwindows.dll\n  b"
    "70|- short|- short")
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 width)
  list(GET fields 1 text)
  list(GET fields 2 want)
  string(REPLACE "\\n" "\n" want "${want}")
  orvane_wrap_item(got ${width} "${text}")
  expect("\"${text}\" wrapped at ${width}" "${got}" "${want}")
endforeach()

# The licences' own sentence, at the width of LICENSES.txt: no line longer,
# and every word kept in its order.
orvane_windows_dll_names(names qt all ${dlls})
set(sentence "- Qt 6.4.2: ${names}, under the GNU Lesser General Public License version 3 (LGPL-3.0-only, section 3).")
orvane_wrap_item(got 73 "${sentence}")
string(REPLACE "\n" ";" lines "${got}")
foreach(line ${lines})
  string(LENGTH "${line}" length)
  if(length GREATER 73)
    message(SEND_ERROR "a line of ${length} characters: ${line}")
  endif()
endforeach()
string(REGEX REPLACE "\n  " " " joined "${got}")
expect("the sentence, its lines joined" "${joined}" "${sentence}")

# SCRIPT run in a cmake of its own: refused with a message that says WANT, or "ok", not refused.
function(expect_script what script want)
  file(WRITE ${WORK}/script.cmake "include(${module})\n${script}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -P ${WORK}/script.cmake RESULT_VARIABLE result ERROR_VARIABLE error)
  expect_run("${what}" "${result}" "${error}" "${want}")
endfunction()
expect_script("a DLL of a part no licence text speaks of"
  "orvane_windows_check_parts(\"qt;gcc;winpthreads\" ${dlls} zlib:.:zlib1.dll)"
  "The licences say nothing of zlib, whose zlib:.:zlib1.dll")
expect_script("a part with nothing beside the program"
  "orvane_windows_dll_names(out qt short qt:platforms:qwindows.dll)"
  "ships no DLL of qt beside the program")
expect_script("the shipped parts" "orvane_windows_check_parts(\"qt;gcc;winpthreads\" ${dlls})" ok)
