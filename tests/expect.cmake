# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# What the CMake script tests (cmake -P) compare with.
#   expect(WHAT GOT WANT)                 GOT is WANT
#   expect_run(WHAT RESULT ERROR WANT)    how a cmake run ended (below)

function(expect what got want)
  if(NOT got STREQUAL want)
    message(SEND_ERROR "${what}: got\n  ${got}\nwant\n  ${want}")
  endif()
endfunction()

# How a cmake run ended: WANT is "ok", or a part of the message it fails with.
function(expect_run what result error want)
  if(want STREQUAL "ok")
    if(NOT result EQUAL 0)
      message(SEND_ERROR "${what}: refused:\n${error}")
    endif()
  elseif(result EQUAL 0)
    message(SEND_ERROR "${what}: not refused")
  else()
    # CMake wraps its messages: compared word by word.
    string(REGEX REPLACE "[ \n]+" " " words "${error}")
    string(FIND "${words}" "${want}" at)
    if(at EQUAL -1)
      message(SEND_ERROR "${what}: refused, but the message lacks \"${want}\":\n${error}")
    endif()
  endif()
endfunction()
