# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# Reads NEWS, where each release is written once, and makes from it the
# AppStream release list, the Debian changelog and the date that stamps
# everything a build makes.
#
#   orvane_read_news(NEWS_FILE [VERSION version])
#     sets ORVANE_NEWS_VERSION (the newest release, the first of the file),
#     ORVANE_NEWS_DATE (its date, YYYY-MM-DD), ORVANE_SOURCE_DATE_EPOCH (noon
#     UTC of that date, in seconds since 1970: the time given to every file of
#     a package, so that a build repeats to the byte), ORVANE_METAINFO_RELEASES
#     (the <release> elements) and ORVANE_DEBIAN_CHANGELOG (the changelog
#     text). With VERSION, refuses a NEWS whose newest release is another.
#
# It runs in script mode too (cmake -P), as the tests use it.

# Days from 1970-01-01 to a date of the Gregorian calendar.
function(_orvane_days_since_1970 year month day out)
  # Counted from 1 March, so that a leap day ends the year.
  if(month LESS_EQUAL 2)
    math(EXPR year "${year} - 1")
    math(EXPR month "${month} + 9")
  else()
    math(EXPR month "${month} - 3")
  endif()
  math(EXPR days "${year} * 365 + ${year} / 4 - ${year} / 100 + ${year} / 400 + (153 * ${month} + 2) / 5 + ${day} - 1 - 719468")
  set(${out} ${days} PARENT_SCOPE)
endfunction()

# "Tue, 22 Dec 2026 12:00:00 +0000" for the day DAYS after 1970-01-01.
function(_orvane_rfc2822 days year month day out)
  math(EXPR weekday "(${days} + 4) % 7")
  math(EXPR index "${month} - 1")
  set(weekdays Sun Mon Tue Wed Thu Fri Sat)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET weekdays ${weekday} weekday_name)
  list(GET months ${index} month_name)
  set(${out} "${weekday_name}, ${day} ${month_name} ${year} 12:00:00 +0000" PARENT_SCOPE)
endfunction()

# Wraps TEXT to lines of at most 76 characters: "  * " before the first, four
# spaces before the others, as a Debian changelog entry.
function(_orvane_changelog_item text out)
  # A semicolon would split CMake's list of words: hold it aside meanwhile.
  string(REPLACE ";" "<semicolon>" text "${text}")
  string(REPLACE " " ";" words "${text}")
  set(result "  *")
  set(line_length 3)
  foreach(word IN LISTS words)
    string(LENGTH "${word}" length)
    math(EXPR next "${line_length} + 1 + ${length}")
    if(next GREATER 76)
      string(APPEND result "\n    ${word}")
      math(EXPR line_length "4 + ${length}")
    else()
      string(APPEND result " ${word}")
      set(line_length ${next})
    endif()
  endforeach()
  string(REPLACE "<semicolon>" ";" result "${result}")
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

function(_orvane_xml_escape text out)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(orvane_read_news news_file)
  cmake_parse_arguments(ARG "" "VERSION" "" ${ARGN})
  file(STRINGS "${news_file}" lines ENCODING UTF-8)
  set(versions "")
  set(current "")
  set(count 0)
  foreach(line IN LISTS lines)
    if(line MATCHES "^#" OR line STREQUAL "")
      continue()
    elseif(line MATCHES "^Orvane ([0-9]+\\.[0-9]+\\.[0-9]+) \\(([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])\\)$")
      set(current ${CMAKE_MATCH_1})
      list(APPEND versions ${current})
      set(date_${current} "${CMAKE_MATCH_2}-${CMAKE_MATCH_3}-${CMAKE_MATCH_4}")
      # Numbers without their leading zeros, as the changelog writes them.
      math(EXPR year "${CMAKE_MATCH_2}")
      math(EXPR month "${CMAKE_MATCH_3}")
      math(EXPR day "${CMAKE_MATCH_4}")
      if(month LESS 1 OR month GREATER 12 OR day LESS 1 OR day GREATER 31)
        message(FATAL_ERROR "${news_file}: no such date:\n  ${line}")
      endif()
      _orvane_days_since_1970(${year} ${month} ${day} days)
      set(days_${current} ${days})
      _orvane_rfc2822(${days} ${year} ${month} ${day} stamp)
      set(stamp_${current} "${stamp}")
      set(items_${current} 0)
    elseif(current AND line MATCHES "^- (.+)$")
      math(EXPR count "${items_${current}} + 1")
      set(items_${current} ${count})
      set(item_${current}_${count} "${CMAKE_MATCH_1}")
    elseif(current AND line MATCHES "^  +(.+)$" AND items_${current} GREATER 0)
      set(count ${items_${current}})
      string(APPEND item_${current}_${count} " ${CMAKE_MATCH_1}")
    else()
      message(FATAL_ERROR "${news_file}: cannot read this line:\n  ${line}")
    endif()
  endforeach()
  if(NOT versions)
    message(FATAL_ERROR "${news_file} names no release")
  endif()
  list(GET versions 0 newest)
  if(DEFINED ARG_VERSION AND NOT newest VERSION_EQUAL ARG_VERSION)
    message(FATAL_ERROR "${news_file} names ${newest} as the newest release, the project is ${ARG_VERSION}")
  endif()

  set(releases "")
  set(changelog "")
  foreach(version IN LISTS versions)
    if(items_${version} EQUAL 0)
      message(FATAL_ERROR "${news_file}: release ${version} lists no change")
    endif()
    string(APPEND releases "    <release version=\"${version}\" date=\"${date_${version}}\">\n")
    string(APPEND releases "      <description>\n        <ul>\n")
    string(APPEND changelog "orvane (${version}) unstable; urgency=medium\n\n")
    foreach(i RANGE 1 ${items_${version}})
      _orvane_xml_escape("${item_${version}_${i}}" escaped)
      string(APPEND releases "          <li>${escaped}</li>\n")
      _orvane_changelog_item("${item_${version}_${i}}" entry)
      string(APPEND changelog "${entry}\n")
    endforeach()
    string(APPEND releases "        </ul>\n      </description>\n    </release>\n")
    string(APPEND changelog "\n -- ${ORVANE_MAINTAINER}  ${stamp_${version}}\n\n")
  endforeach()
  string(REGEX REPLACE "\n+$" "\n" changelog "${changelog}")
  string(REGEX REPLACE "\n$" "" releases "${releases}")

  set(ORVANE_NEWS_VERSION ${newest} PARENT_SCOPE)
  set(ORVANE_NEWS_DATE ${date_${newest}} PARENT_SCOPE)
  math(EXPR epoch "${days_${newest}} * 86400 + 12 * 3600")
  set(ORVANE_SOURCE_DATE_EPOCH ${epoch} PARENT_SCOPE)
  set(ORVANE_METAINFO_RELEASES "${releases}" PARENT_SCOPE)
  set(ORVANE_DEBIAN_CHANGELOG "${changelog}" PARENT_SCOPE)
endfunction()
