# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# The one toolchain of the Windows build: 64-bit Windows with Debian's
# MinGW-w64 (posix threads, which std::thread needs). Qt for Windows is built
# with it (qt.sh) and Orvane too (the windows preset).
#
# ORVANE_WINDOWS_QT (cache or environment) is the prefix of the Qt built with
# it; Orvane's build finds that Qt. QT_HOST_PATH is the host's Qt, whose moc,
# rcc and uic run here. Qt for Windows has no Linguist tools: find_package(Qt6
# COMPONENTS LinguistTools) looks up every Qt6*Tools package under
# QT_HOST_PATH (and QT_HOST_PATH_CMAKE_DIR) when cross-compiling, so that
# qt_add_translations runs the host's lupdate and lrelease, and Qt6::lconvert
# is the host's too (qt6-tools-dev, qt6-l10n-tools).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(ORVANE_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ORVANE_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ORVANE_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${ORVANE_MINGW_TRIPLE}-windres)
set(QT_HOST_PATH /usr CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")

# Headers and libraries only from MinGW (and that Qt); programs from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${ORVANE_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# No time stamp in the PE headers of programs and DLLs, so that a build repeats.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-Wl,--no-insert-timestamp")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-Wl,--no-insert-timestamp")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-Wl,--no-insert-timestamp")

# The compiler checks configure again in their own folders: hand them the prefix.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ORVANE_WINDOWS_QT)
if(NOT ORVANE_WINDOWS_QT AND DEFINED ENV{ORVANE_WINDOWS_QT})
  set(ORVANE_WINDOWS_QT "$ENV{ORVANE_WINDOWS_QT}")
endif()
if(ORVANE_WINDOWS_QT)
  set(ORVANE_WINDOWS_QT "${ORVANE_WINDOWS_QT}" CACHE PATH "Prefix of the Qt built for MinGW-w64")
  list(APPEND CMAKE_FIND_ROOT_PATH ${ORVANE_WINDOWS_QT})
  set(Qt6_DIR ${ORVANE_WINDOWS_QT}/lib/cmake/Qt6 CACHE PATH "")
endif()
