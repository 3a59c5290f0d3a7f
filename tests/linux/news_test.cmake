# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# The reading of NEWS (cmake/News.cmake) on scratch files, and the project's
# refusal of a NEWS whose newest release is not its version.
#   cmake -DSOURCE=<source dir> -DWORK=<scratch dir> -DVERSION=<project version> -P news_test.cmake
cmake_minimum_required(VERSION 3.25)
include(${SOURCE}/cmake/News.cmake)
set(ORVANE_MAINTAINER "Maintainer <m@example.invalid>")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

include(${SOURCE}/tests/expect.cmake)

# A NEWS of the given release headings, each with one change.
function(write_news path)
  set(text "# SPDX-FileCopyrightText: 2026 The Orvane developers\n# A comment, then releases.\n\n")
  foreach(heading IN LISTS ARGN)
    string(APPEND text "${heading}\n- A change of ${heading}.\n\n")
  endforeach()
  file(WRITE ${path} "${text}")
endfunction()

# The newest release is the first of the file, whatever the others are.
write_news(${WORK}/two "Orvane 1.1.0 (2027-01-01)" "Orvane 1.0.0 (2026-12-22)" "Orvane 1.2.0 (2026-01-01)")
orvane_read_news(${WORK}/two)
expect("newest version" "${ORVANE_NEWS_VERSION}" "1.1.0")
expect("newest date" "${ORVANE_NEWS_DATE}" "2027-01-01")
expect("source date" "${ORVANE_SOURCE_DATE_EPOCH}" "1798804800")
string(REGEX MATCH "^[^\n]*" first_line "${ORVANE_DEBIAN_CHANGELOG}")
expect("first changelog line" "${first_line}" "orvane (1.1.0) unstable; urgency=medium")
string(REGEX MATCHALL "orvane \\([0-9.]+\\)" entries "${ORVANE_DEBIAN_CHANGELOG}")
expect("changelog order" "${entries}" "orvane (1.1.0);orvane (1.0.0);orvane (1.2.0)")
string(REGEX MATCHALL "<release version=\"[^\"]+\" date=\"[^\"]+\"" releases "${ORVANE_METAINFO_RELEASES}")
expect("AppStream releases" "${releases}"
  "<release version=\"1.1.0\" date=\"2027-01-01\";<release version=\"1.0.0\" date=\"2026-12-22\";<release version=\"1.2.0\" date=\"2026-01-01\"")

# The manual page takes its date and version from there.
configure_file(${SOURCE}/packaging/linux/orvane.1.in ${WORK}/orvane.1 @ONLY)
file(STRINGS ${WORK}/orvane.1 heading REGEX "^\\.TH ")
expect("manual page heading" "${heading}" ".TH ORVANE 1 \"2027-01-01\" \"Orvane 1.1.0\" \"User Commands\"")

# Each date: its time stamp (noon UTC) and its changelog line, across leap
# years, century years and the turn of a year.
foreach(case
    "1970-01-01|43200|Thu, 1 Jan 1970"
    "2000-02-29|951825600|Tue, 29 Feb 2000"
    "2024-02-29|1709208000|Thu, 29 Feb 2024"
    "2026-12-22|1797940800|Tue, 22 Dec 2026"
    "2026-12-31|1798718400|Thu, 31 Dec 2026"
    "2028-02-29|1835438400|Tue, 29 Feb 2028"
    "2027-01-01|1798804800|Fri, 1 Jan 2027"
    "2100-03-01|4107585600|Mon, 1 Mar 2100")
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 date)
  list(GET case 1 epoch)
  list(GET case 2 stamp)
  write_news(${WORK}/dated "Orvane 2.0.0 (${date})")
  orvane_read_news(${WORK}/dated)
  expect("time stamp of ${date}" "${ORVANE_SOURCE_DATE_EPOCH}" "${epoch}")
  string(FIND "${ORVANE_DEBIAN_CHANGELOG}" " -- ${ORVANE_MAINTAINER}  ${stamp} 12:00:00 +0000\n" at)
  if(at EQUAL -1)
    message(SEND_ERROR "changelog of ${date} lacks \"${stamp}\":\n${ORVANE_DEBIAN_CHANGELOG}")
  endif()
endforeach()

# A long change is wrapped to lines of at most 76 characters.
set(words "Simple mode (Wild or Fully Trained), Complex mode (effort points per stat) and Recalculate mode")
file(WRITE ${WORK}/long "Orvane 1.0.0 (2026-12-22)\n- ${words}, ${words};\n  and a continued line; with a semicolon.\n")
orvane_read_news(${WORK}/long)
string(REPLACE "\n" ";" lines "${ORVANE_DEBIAN_CHANGELOG}")
foreach(line IN LISTS lines)
  string(LENGTH "${line}" length)
  if(length GREATER 76)
    message(SEND_ERROR "changelog line of ${length} characters:\n  ${line}")
  endif()
endforeach()
string(REPLACE "\n    " " " joined "${ORVANE_DEBIAN_CHANGELOG}")
string(FIND "${joined}" "${words}; and a continued line; with a semicolon.\n" at)
if(at EQUAL -1)
  message(SEND_ERROR "the continued line is lost:\n${ORVANE_DEBIAN_CHANGELOG}")
endif()

# Greedy wrapping of many words of every length from 1 to 7: no line longer
# than 76 characters, and none that the next line's first word would still
# have fitted on.
set(text "")
foreach(i RANGE 1 240)
  math(EXPR size "${i} % 7 + 1")
  string(SUBSTRING "abcdefg" 0 ${size} word)
  string(APPEND text " ${word}")
endforeach()
string(STRIP "${text}" text)
file(WRITE ${WORK}/wrapped "Orvane 1.0.0 (2026-12-22)\n- ${text}\n")
orvane_read_news(${WORK}/wrapped)
string(REGEX MATCHALL "\n  \\*[^\n]*(\n    [^\n]*)*" item "${ORVANE_DEBIAN_CHANGELOG}")
string(REGEX REPLACE "^\n" "" item "${item}")
string(REPLACE "\n" ";" item_lines "${item}")
list(LENGTH item_lines count)
if(count LESS 10)
  message(SEND_ERROR "the long change takes only ${count} lines:\n${ORVANE_DEBIAN_CHANGELOG}")
endif()
math(EXPR last "${count} - 1")
foreach(i RANGE 0 ${last})
  list(GET item_lines ${i} line)
  string(LENGTH "${line}" length)
  if(length GREATER 76)
    message(SEND_ERROR "changelog line of ${length} characters:\n  ${line}")
  endif()
  if(i LESS last)
    math(EXPR n "${i} + 1")
    list(GET item_lines ${n} next)
    string(REGEX MATCH "[^ ]+" first_word "${next}")
    string(LENGTH "${first_word}" word_length)
    math(EXPR fitted "${length} + 1 + ${word_length}")
    if(fitted LESS_EQUAL 76)
      message(SEND_ERROR "\"${first_word}\" would have fitted on the line before:\n  ${line}")
    endif()
  endif()
endforeach()

# The AppStream text escapes what XML reserves, each character once.
file(WRITE ${WORK}/markup "Orvane 1.0.0 (2026-12-22)\n- Shows <b> & \"quotes\" as typed; a &amp; stays text.\n")
orvane_read_news(${WORK}/markup)
string(FIND "${ORVANE_METAINFO_RELEASES}" "<li>Shows &lt;b&gt; &amp; \"quotes\" as typed; a &amp;amp; stays text.</li>" at)
if(at EQUAL -1)
  message(SEND_ERROR "the change is escaped wrongly:\n${ORVANE_METAINFO_RELEASES}")
endif()

# What must be refused, each in its own cmake process: "ok" for none.
write_news(${WORK}/match "Orvane 1.1.0 (2027-01-01)" "Orvane 1.0.0 (2026-12-22)")
file(WRITE ${WORK}/unreadable "Orvane 1.1.0 (2027-01-01)\n- A change.\nVersion 1.0.0, 2026-12-22\n")
file(WRITE ${WORK}/empty_release "Orvane 1.1.0 (2027-01-01)\n\nOrvane 1.0.0 (2026-12-22)\n- A change.\n")
file(WRITE ${WORK}/no_release "# Only a comment.\n")
write_news(${WORK}/no_month "Orvane 1.1.0 (2027-13-01)")
write_news(${WORK}/month_zero "Orvane 1.1.0 (2027-00-10)")
write_news(${WORK}/day_zero "Orvane 1.1.0 (2027-01-00)")
write_news(${WORK}/day_32 "Orvane 1.1.0 (2027-01-32)")
write_news(${WORK}/april_31 "Orvane 1.1.0 (2027-04-31)")
write_news(${WORK}/no_leap_day "Orvane 1.1.0 (2027-02-29)")
write_news(${WORK}/century_no_leap_day "Orvane 1.1.0 (2100-02-29)")
write_news(${WORK}/leap_day "Orvane 1.1.0 (2400-02-29)")
foreach(case
    "match|1.1.0|ok"
    "match|1.0.0|names 1.1.0 as the newest release, the project is 1.0.0"
    "match|1.2.0|names 1.1.0 as the newest release, the project is 1.2.0"
    "unreadable|1.1.0|cannot read this line"
    "empty_release|1.1.0|release 1.1.0 lists no change"
    "no_release|1.1.0|names no release"
    "no_month|1.1.0|no such date"
    "month_zero|1.1.0|no such date"
    "day_zero|1.1.0|no such date"
    "day_32|1.1.0|no such date"
    "april_31|1.1.0|no such date"
    "no_leap_day|1.1.0|no such date"
    "century_no_leap_day|1.1.0|no such date"
    "leap_day|1.1.0|ok")
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 news)
  list(GET case 1 version)
  list(GET case 2 want)
  file(WRITE ${WORK}/read.cmake
    "include(${SOURCE}/cmake/News.cmake)\norvane_read_news(${WORK}/${news} VERSION ${version})\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -P ${WORK}/read.cmake RESULT_VARIABLE result ERROR_VARIABLE error)
  expect_run("${news} with version ${version}" "${result}" "${error}" "${want}")
endforeach()

# The project itself refuses at configure time a NEWS whose newest release is
# another version, and takes one whose newest is its own (with an older one
# below that differs): configured as a scratch copy without GUI and tests.
foreach(part CMakeLists.txt cmake engine tools)
  file(COPY ${SOURCE}/${part} DESTINATION ${WORK}/project)
endforeach()
foreach(case "9.9.9;${VERSION}|names 9.9.9 as the newest release" "${VERSION};0.0.1|ok")
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 top)
  list(GET case 1 bottom)
  list(GET case 2 want)
  write_news(${WORK}/project/NEWS "Orvane ${top} (2027-01-01)" "Orvane ${bottom} (2026-12-22)")
  file(REMOVE_RECURSE ${WORK}/project-build)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${WORK}/project -B ${WORK}/project-build -DORVANE_BUILD_GUI=OFF
            -DORVANE_BUILD_TESTS=OFF -DORVANE_BUILD_BENCH=OFF -DORVANE_BUILD_FUZZ=OFF
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE error)
  expect_run("the project with ${top} on top of NEWS" "${result}" "${error}" "${want}")
endforeach()
