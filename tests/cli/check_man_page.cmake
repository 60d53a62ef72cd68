# Holds the man page to the program's --help texts, so that the two cannot
# drift apart: every subcommand listed by `--help` and every option of any
# `--help` text must appear in the man page, and every option that the man
# page mentions must be in some `--help` text.
#
#   cmake -DCLI=<program> -DMAN_PAGE=<sudoku-helper-cli.1> -P check_man_page.cmake

if(NOT EXISTS "${MAN_PAGE}")
    message(FATAL_ERROR "man page ${MAN_PAGE} is missing")
endif()

function(help_text out)
    execute_process(COMMAND "${CLI}" ${ARGN} --help
        OUTPUT_VARIABLE text RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "'${ARGN} --help' exited with status ${status}")
    endif()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

help_text(main_help)
# The commands are the indented words under "Commands:" in the main help.
string(REGEX MATCH "Commands:\n(  [a-z]+[^\n]*\n)+" command_block "${main_help}")
string(REGEX MATCHALL "\n  [a-z]+" command_lines "${command_block}")
set(commands)
foreach(line IN LISTS command_lines)
    string(STRIP "${line}" command)
    list(APPEND commands ${command})
endforeach()
if(NOT commands)
    message(FATAL_ERROR "no commands found in --help:\n${main_help}")
endif()

set(all_help "${main_help}")
foreach(command IN LISTS commands)
    help_text(text ${command})
    string(APPEND all_help "${text}")
endforeach()

# The man page as text: font changes, escaped hyphens and zero-width marks removed.
file(READ "${MAN_PAGE}" man)
string(REGEX REPLACE "\\\\f[BIRP]" "" man "${man}")
string(REPLACE "\\-" "-" man "${man}")
string(REPLACE "\\&" "" man "${man}")

set(problems)
foreach(command IN LISTS commands)
    if(NOT man MATCHES "(^|[^a-z])${command}([^a-z]|$)")
        list(APPEND problems "command '${command}' of --help is not in the man page")
    endif()
endforeach()

string(REGEX MATCHALL "--[a-z][a-z-]*" help_options "${all_help}")
list(REMOVE_DUPLICATES help_options)
foreach(option IN LISTS help_options)
    string(FIND "${man}" "${option}" at)
    if(at EQUAL -1)
        list(APPEND problems "option '${option}' of --help is not in the man page")
    endif()
endforeach()

string(REGEX MATCHALL "--[a-z][a-z-]*" man_options "${man}")
list(REMOVE_DUPLICATES man_options)
foreach(option IN LISTS man_options)
    list(FIND help_options "${option}" at)
    if(at EQUAL -1)
        list(APPEND problems "option '${option}' of the man page is in no --help")
    endif()
endforeach()

if(problems)
    list(JOIN problems "\n" report)
    message(FATAL_ERROR "${report}")
endif()
message(STATUS "commands: ${commands}; options: ${help_options}")
