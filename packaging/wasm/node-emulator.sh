#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# Runs a program of the WebAssembly build (its .js, which loads the .wasm
# beside it) under Node, as CTest's emulator; Node's exit status is the
# program's. Emscripten 3.1.6's script fetches the .wasm with fetch() where
# there is one, which Node has from version 18 but which takes no file path:
# without it the script reads the file.
set -u
exec node --no-experimental-fetch "$@"
