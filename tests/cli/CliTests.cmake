# Tests of the command-line companion:
#   cli_tests              parsing tables and the commands through their streams
#   cli_golden.<name>      replay scripts under cli/golden/, standard output
#                          compared byte for byte with <name>.expected
#   cli_man_page_matches_help  every subcommand and option of --help is in the
#                          man page, and every option of the man page in --help

file(GLOB CLI_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/cli/*.cpp)
add_executable(cli_tests ${CLI_TEST_SOURCES})
target_link_libraries(cli_tests PRIVATE sudoku_cli sudoku_reference sudoku_form_test_support GTest::gtest_main
    sudoku_warnings)
# The docs whose technique tables a test holds to the registry.
target_compile_definitions(cli_tests PRIVATE SUDOKU_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
gtest_discover_tests(cli_tests DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)

file(GLOB CLI_GOLDEN_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/cli/golden/*.replay)
foreach(script IN LISTS CLI_GOLDEN_SCRIPTS)
    get_filename_component(name ${script} NAME_WE)
    get_filename_component(folder ${script} DIRECTORY)
    add_test(NAME cli_golden.${name}
        COMMAND ${CMAKE_COMMAND}
            -DCLI=$<TARGET_FILE:sudoku-helper-cli>
            -DSCRIPT=${script}
            -DEXPECTED=${folder}/${name}.expected
            -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/cli_golden/${name}
            -P ${CMAKE_CURRENT_SOURCE_DIR}/cli/run_golden.cmake)
endforeach()

add_test(NAME cli_man_page_matches_help
    COMMAND ${CMAKE_COMMAND}
        -DCLI=$<TARGET_FILE:sudoku-helper-cli>
        -DMAN_PAGE=${PROJECT_SOURCE_DIR}/docs/sudoku-helper-cli.1
        -P ${CMAKE_CURRENT_SOURCE_DIR}/cli/check_man_page.cmake)

# The program itself, for the tests that run it as a process.
add_dependencies(cli_tests sudoku-helper-cli)
target_compile_definitions(cli_tests PRIVATE SUDOKU_CLI_PROGRAM="$<TARGET_FILE:sudoku-helper-cli>")
