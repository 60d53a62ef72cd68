# Runs one replay script and compares its standard output byte for byte with
# the expected file, and its standard error with <name>.errors (empty when
# there is none). The script runs in an empty folder of its own, so that
# `save` and `open` of relative names stay inside it.
#
#   cmake -DCLI=<program> -DSCRIPT=<x.replay> -DEXPECTED=<x.expected> -DWORK_DIR=<folder> -P run_golden.cmake

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
execute_process(
    COMMAND "${CLI}" replay "${SCRIPT}"
    WORKING_DIRECTORY "${WORK_DIR}"
    OUTPUT_VARIABLE actual
    ERROR_VARIABLE errors
    RESULT_VARIABLE status)

if(NOT status EQUAL 0)
    message(FATAL_ERROR "exit status ${status}, standard error:\n${errors}")
endif()
# Standard error must be empty, or what <x.errors> beside the script holds.
set(expected_errors "")
string(REGEX REPLACE "\\.expected$" ".errors" errors_file "${EXPECTED}")
if(EXISTS "${errors_file}")
    file(READ "${errors_file}" expected_errors)
endif()
if(NOT errors STREQUAL expected_errors)
    message(FATAL_ERROR "standard error differs from ${errors_file}:\n${errors}")
endif()

file(READ "${EXPECTED}" expected)
if(NOT actual STREQUAL expected)
    file(WRITE "${WORK_DIR}/actual.txt" "${actual}")
    execute_process(COMMAND diff -u "${EXPECTED}" "${WORK_DIR}/actual.txt" OUTPUT_VARIABLE difference)
    message(FATAL_ERROR "standard output differs from ${EXPECTED}:\n${difference}")
endif()
