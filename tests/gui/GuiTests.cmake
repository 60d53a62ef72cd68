# The real window, run on Qt's offscreen platform: events in, pixels and
# menu state out. Included from tests/ when the window is built.
find_package(Qt6 REQUIRED COMPONENTS Test)

file(GLOB GUI_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/gui/*.cpp)
add_executable(gui_tests ${GUI_TEST_SOURCES})
target_link_libraries(gui_tests PRIVATE sudoku_gui sudoku_form_test_support Qt6::Test GTest::gtest sudoku_warnings)
set_target_properties(gui_tests PROPERTIES AUTOMOC ON)
# Printed books are read back as text.
find_program(SUDOKU_PDFTOTEXT pdftotext REQUIRED)
target_compile_definitions(gui_tests PRIVATE SUDOKU_PDFTOTEXT="${SUDOKU_PDFTOTEXT}")
gtest_discover_tests(gui_tests DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/gui/lsan.supp")

# The same window at device pixel ratios 2 and 1.5: the board's coordinates
# hold in logical pixels and the surface has that many device pixels for each.
foreach(scale 2 1.5)
    string(REPLACE "." "_" name ${scale})
    add_test(NAME gui_tests_scale_${name} COMMAND gui_tests --gtest_filter=*Pixels*:*Undrawn*:*WindowPrint*:*StepsPanel*)
    set_tests_properties(gui_tests_scale_${name} PROPERTIES ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=${scale};LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/gui/lsan.supp")
endforeach()

# A 1366 x 768 screen at scale factor 2: 384 logical pixels high, less than
# the window would usually be.
add_test(NAME gui_tests_small_screen COMMAND gui_tests --gtest_filter=*SmallScreen*:*Maximized*)
set_tests_properties(gui_tests_small_screen PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/gui/screen_1366x768.json;QT_SCALE_FACTOR=2;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/gui/lsan.supp")

# The same screen at scale factor 1: wide enough that a maximized window
# is wider than the board and the steps panel together.
add_test(NAME gui_tests_wide_screen COMMAND gui_tests --gtest_filter=*Maximized*)
set_tests_properties(gui_tests_wide_screen PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/gui/screen_1366x768.json;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/gui/lsan.supp")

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
    add_test(NAME gui_program_${name}
             COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:sudoku-helper> -DOPTION=${option} -DSTATUS=${status}
                     -DPLATFORM=${platform} "-DEXPECTED=${expected}"
                     -P ${CMAKE_CURRENT_SOURCE_DIR}/gui/check_program_option.cmake)
endforeach()
