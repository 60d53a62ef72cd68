# The real window, run on Qt's offscreen platform: events in, pixels and
# menu state out. Included from tests/ when the window is built.
find_package(Qt6 REQUIRED COMPONENTS Test)

file(GLOB WINDOW_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/window/*.cpp)
add_executable(window_tests ${WINDOW_TEST_SOURCES})
target_link_libraries(window_tests PRIVATE sudoku_window sudoku_form_test_support Qt6::Test GTest::gtest sudoku_warnings)
set_target_properties(window_tests PROPERTIES AUTOMOC ON)
gtest_discover_tests(window_tests DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/window/lsan.supp")

# The same window at device pixel ratios 2 and 1.5: the board's coordinates
# hold in logical pixels and the surface has that many device pixels for each.
foreach(scale 2 1.5)
    string(REPLACE "." "_" name ${scale})
    add_test(NAME window_tests_scale_${name} COMMAND window_tests --gtest_filter=*Pixels*:*Undrawn*:*WindowPrint*:*StepsPanel*)
    set_tests_properties(window_tests_scale_${name} PROPERTIES ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=${scale};LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/window/lsan.supp")
endforeach()

# A 1366 x 768 screen at scale factor 2: 384 logical pixels high, less than
# the window would usually be.
add_test(NAME window_tests_small_screen COMMAND window_tests --gtest_filter=*SmallScreen*:*Maximized*)
set_tests_properties(window_tests_small_screen PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/window/screen_1366x768.json;QT_SCALE_FACTOR=2;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/window/lsan.supp")

# --help and --version answer on the terminal with no display at all; a
# usage error (found once Qt has taken out its own options, so on the
# offscreen platform here) says what is wrong.
foreach(case "--help|0|none|^Usage: sudoku-helper \\[FILE\\]"
             "--version|0|none|^sudoku-helper ${PROJECT_VERSION}\n$"
             "--bogus|2|offscreen|sudoku-helper: unknown option '--bogus'")
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 option)
    list(GET case 1 status)
    list(GET case 2 platform)
    list(GET case 3 expected)
    string(REPLACE "-" "" name "${option}")
    add_test(NAME window_program_${name}
             COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:sudoku-helper> -DOPTION=${option} -DSTATUS=${status}
                     -DPLATFORM=${platform} "-DEXPECTED=${expected}"
                     -P ${CMAKE_CURRENT_SOURCE_DIR}/window/check_program_option.cmake)
endforeach()
