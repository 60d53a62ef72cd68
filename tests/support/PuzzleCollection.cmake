# The public puzzle collections, one puzzle a line, and singles on a plain
# position to walk them with, for the tests and the benchmarks (never
# shipped in the programs).
add_library(sudoku_puzzle_collection STATIC ${CMAKE_CURRENT_LIST_DIR}/puzzle_collection.cpp
    ${CMAKE_CURRENT_LIST_DIR}/grid_singles.cpp)
target_include_directories(sudoku_puzzle_collection PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(sudoku_puzzle_collection PUBLIC sudoku_engine PRIVATE sudoku_warnings)
target_compile_definitions(sudoku_puzzle_collection PUBLIC SUDOKU_PUZZLE_DIR="${SUDOKU_PUZZLE_DIR}")
