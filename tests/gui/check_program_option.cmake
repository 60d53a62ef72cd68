# Runs the window program with one option and no display (DISPLAY and
# WAYLAND_DISPLAY unset) and checks its exit status and what it printed.
#   PROGRAM   the sudoku-helper executable
#   OPTION    the one argument
#   STATUS    the exit status expected
#   PLATFORM  the Qt platform plugin, or "none" for none at all
#   EXPECTED  a regular expression the output (standard output, then
#             standard error) must match

unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
if(PLATFORM STREQUAL "none")
    unset(ENV{QT_QPA_PLATFORM})
else()
    set(ENV{QT_QPA_PLATFORM} "${PLATFORM}")
endif()
execute_process(COMMAND "${PROGRAM}" "${OPTION}" RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err
                TIMEOUT 30)
if(NOT "${result}" STREQUAL "${STATUS}")
    message(FATAL_ERROR "sudoku-helper ${OPTION}: exit status ${result}, expected ${STATUS}\n${out}${err}")
endif()
if(NOT "${out}${err}" MATCHES "${EXPECTED}")
    message(FATAL_ERROR "sudoku-helper ${OPTION}: the output does not match '${EXPECTED}':\n${out}${err}")
endif()
message(STATUS "sudoku-helper ${OPTION}: status ${result}\n${out}${err}")
