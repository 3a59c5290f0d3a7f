# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# Makes the Windows ZIP so that it repeats to the byte: the installed tree
# (stripped, the PE headers dated EPOCH), every file dated EPOCH, entries sorted by name, no
# extra fields (owners, other times), times in UTC.
#   cmake -DBUILD_DIR=build -DNAME=orvane-1.0.0-win64 -DEPOCH=seconds -DOUTPUT_DIR=dir -P Zip.cmake
foreach(var BUILD_DIR NAME EPOCH OUTPUT_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "Zip.cmake needs -D${var}=...")
  endif()
endforeach()
find_program(ZIP zip REQUIRED)
find_program(TOUCH touch REQUIRED)
set(stage ${OUTPUT_DIR}/${NAME}.stage)
file(REMOVE_RECURSE ${stage})
file(REMOVE ${OUTPUT_DIR}/${NAME}.zip)
execute_process(COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${EPOCH}
                        ${CMAKE_COMMAND} --install ${BUILD_DIR} --strip --prefix ${stage}/${NAME}
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${stage} ${stage}/*)
list(SORT files)
execute_process(COMMAND ${TOUCH} -d @${EPOCH} ${files} WORKING_DIRECTORY ${stage} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${ZIP} -X -9 -q ${OUTPUT_DIR}/${NAME}.zip ${files}
                WORKING_DIRECTORY ${stage} COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE ${stage})
message(STATUS "Windows ZIP: ${OUTPUT_DIR}/${NAME}.zip")
