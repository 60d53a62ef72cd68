# The real window on the offscreen platform: key release to painted surface,
# and one Continue after each typed puzzle, painting included.
if(SUDOKU_BUILD_GUI)
    find_package(Qt6 REQUIRED COMPONENTS Test)
    add_executable(window_bench window_bench.cpp)
    target_link_libraries(window_bench PRIVATE sudoku_gui sudoku_puzzle_collection Qt6::Test sudoku_warnings)
endif()
