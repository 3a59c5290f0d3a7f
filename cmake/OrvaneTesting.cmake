# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# orvane_add_test(NAME name COMMAND command [args...]
#                 [TIMEOUT seconds] [LABELS label...] [ENVIRONMENT VAR=value...])
#
# Adds a CTest test that always has a timeout (60 seconds unless given), so
# that no test can hang the suite, with its labels and environment, and a
# home of its own (below).
#
# What a test depends on is set here, for every test, so that the caller's
# desktop never changes a result. CTest reads OrvaneTestEnvironment.cmake
# (written below into the build folder) before it starts any test: there the
# variables of ORVANE_TEST_UNSET are removed and those of ORVANE_TEST_SET set,
# for every test, those added by other means (GoogleTest's) too. A test's own
# ENVIRONMENT comes after and wins. Each test of orvane_add_test has then a
# home and XDG folders of its own, below test-homes/ in the build folder,
# kept between runs (the program writes no settings; caches of fonts and
# shaders may stay there).

# The locale: the language and formats a test means are English and C unless
# it names others.
set(ORVANE_TEST_UNSET
    LANGUAGE LC_ALL LC_CTYPE LC_NUMERIC LC_TIME LC_COLLATE LC_MONETARY LC_MESSAGES LC_PAPER LC_NAME LC_ADDRESS
    LC_TELEPHONE LC_MEASUREMENT LC_IDENTIFICATION)
# Qt's scale and font resolution, its platform theme and style, and the
# input methods: the desktop's choices, which the tests that mean a desktop
# make themselves.
list(APPEND ORVANE_TEST_UNSET
     QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_ENABLE_HIGHDPI_SCALING QT_AUTO_SCREEN_SCALE_FACTOR
     QT_SCALE_FACTOR_ROUNDING_POLICY QT_USE_PHYSICAL_DPI QT_DEVICE_PIXEL_RATIO QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE
     QT_IM_MODULE QT_IM_MODULES XMODIFIERS GTK_IM_MODULE QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON)
# Which desktop it is (Qt chooses its platform theme by these), GTK's and
# fontconfig's own settings, and the caller's displays and buses: a test
# starts the servers it needs.
list(APPEND ORVANE_TEST_UNSET
     XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP XDG_SESSION_TYPE DESKTOP_SESSION KDE_FULL_SESSION KDE_SESSION_VERSION
     GNOME_DESKTOP_SESSION_ID GTK_THEME GDK_SCALE GDK_DPI_SCALE GDK_BACKEND GSETTINGS_BACKEND FONTCONFIG_FILE
     FONTCONFIG_PATH DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS)
# The system's folders alone besides the test's home; a window test without
# a platform of its own draws offscreen, never on the caller's display.
set(ORVANE_TEST_SET LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen XDG_CONFIG_DIRS=/etc/xdg
    XDG_DATA_DIRS=/usr/local/share:/usr/share)
set(ORVANE_TEST_HOMES ${CMAKE_BINARY_DIR}/test-homes)

# The home folders of one test, as VAR=value.
function(_orvane_test_home out home)
  set(${out}
      HOME=${home} XDG_CONFIG_HOME=${home}/.config XDG_CACHE_HOME=${home}/.cache XDG_DATA_HOME=${home}/.local/share
      XDG_STATE_HOME=${home}/.local/state XDG_RUNTIME_DIR=${home}/.runtime
      PARENT_SCOPE)
endfunction()

# Written once the whole tree is configured: the variables above, a home
# shared by the tests not added here, and every test's home made (the
# runtime folder private, as the XDG rules want it).
function(_orvane_write_test_environment)
  get_property(homes GLOBAL PROPERTY ORVANE_TEST_HOME_LIST)
  set(text "# Written by cmake/OrvaneTesting.cmake: the environment of every test.\n")
  # pyenv's shims find their versions through the home: keep the caller's, read
  # before the home changes.
  string(APPEND text [=[
if(NOT DEFINED ENV{PYENV_ROOT} AND EXISTS "$ENV{HOME}/.pyenv")
  set(ENV{PYENV_ROOT} "$ENV{HOME}/.pyenv")
endif()
]=])
  foreach(var IN LISTS ORVANE_TEST_UNSET)
    string(APPEND text "unset(ENV{${var}})\n")
  endforeach()
  _orvane_test_home(shared ${ORVANE_TEST_HOMES}/shared)
  foreach(setting IN LISTS ORVANE_TEST_SET shared)
    string(REGEX MATCH "^[^=]+" var "${setting}")
    string(REGEX REPLACE "^[^=]+=" "" value "${setting}")
    string(APPEND text "set(ENV{${var}} [==[${value}]==])\n")
  endforeach()
  foreach(home IN LISTS homes ITEMS ${ORVANE_TEST_HOMES}/shared)
    string(APPEND text "file(MAKE_DIRECTORY [==[${home}/.config]==] [==[${home}/.cache]==] "
                       "[==[${home}/.local/share]==] [==[${home}/.local/state]==] [==[${home}/.runtime]==])\n"
                       "file(CHMOD [==[${home}/.runtime]==] DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)\n")
  endforeach()
  file(WRITE ${CMAKE_BINARY_DIR}/OrvaneTestEnvironment.cmake "${text}")
endfunction()
if(NOT ORVANE_TEST_ENVIRONMENT_WRITER)
  set(ORVANE_TEST_ENVIRONMENT_WRITER ON)
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _orvane_write_test_environment)
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY TEST_INCLUDE_FILES
               ${CMAKE_BINARY_DIR}/OrvaneTestEnvironment.cmake)
endif()

function(orvane_add_test)
  cmake_parse_arguments(ARG "" "NAME;TIMEOUT" "COMMAND;LABELS;ENVIRONMENT" ${ARGN})
  if(NOT ARG_NAME OR NOT ARG_COMMAND)
    message(FATAL_ERROR "orvane_add_test needs NAME and COMMAND")
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 60)
  endif()
  add_test(NAME ${ARG_NAME} COMMAND ${ARG_COMMAND})
  set_tests_properties(${ARG_NAME} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
  if(ARG_LABELS)
    set_tests_properties(${ARG_NAME} PROPERTIES LABELS "${ARG_LABELS}")
  endif()
  if(ARG_ENVIRONMENT)
    set_tests_properties(${ARG_NAME} PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}")
  endif()
  # Its own home, unless its environment names another.
  set(home ${ORVANE_TEST_HOMES}/${ARG_NAME})
  set_property(GLOBAL APPEND PROPERTY ORVANE_TEST_HOME_LIST ${home})
  _orvane_test_home(settings ${home})
  set(modification)
  foreach(setting IN LISTS settings)
    string(REGEX MATCH "^[^=]+" var "${setting}")
    if(NOT ARG_ENVIRONMENT MATCHES "(^|;)${var}=")
      string(REPLACE "=" "=set:" setting "${setting}")
      list(APPEND modification ${setting})
    endif()
  endforeach()
  set_tests_properties(${ARG_NAME} PROPERTIES ENVIRONMENT_MODIFICATION "${modification}")
endfunction()
