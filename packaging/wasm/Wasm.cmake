# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# WebAssembly builds (Qt for WebAssembly, Emscripten): the tests' programs
# run under Node; the program becomes a folder of static files, page/, that
# any web server can serve: Orvane's page, the program's script and wasm,
# its icon and the licences.

set(ORVANE_WASM_DIR ${CMAKE_CURRENT_LIST_DIR})
set(CMAKE_CROSSCOMPILING_EMULATOR ${ORVANE_WASM_DIR}/node-emulator.sh)

# ORVANE_QT_PREFIX, and what the Qt build recorded of that Qt.
include(${CMAKE_CURRENT_LIST_DIR}/../QtBuildRecord.cmake)

# Emscripten's programs run in Node, not in a browser, unless linked for one.
function(orvane_wasm_node_program target)
  target_link_options(${target} PRIVATE "SHELL:-s ENVIRONMENT=node" "SHELL:-s NODERAWFS=1" "SHELL:-s EXIT_RUNTIME=1"
                      "SHELL:-s ALLOW_MEMORY_GROWTH=1")
endfunction()

# What Qt's qt_add_executable gives a WebAssembly program, without its demo
# page: room for Qt at start (Emscripten's 16 MB are too few), the runtime
# functions Qt's platform calls, and ENV and FS, through which the page hands
# the program the browser's languages and the font they need (the page waits
# for it as a run dependency).
function(orvane_wasm_app target)
  target_link_options(${target} PRIVATE "SHELL:-s INITIAL_MEMORY=50MB"
                      "SHELL:-s EXPORTED_RUNTIME_METHODS=UTF16ToString,stringToUTF16,ENV,FS,addRunDependency,removeRunDependency")
endfunction()

# Emscripten's linker runs its JavaScript tools under Node with Debian's
# acorn, which a Node from elsewhere finds only through NODE_PATH.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env --modify NODE_PATH=path_list_prepend:/usr/share/nodejs)
