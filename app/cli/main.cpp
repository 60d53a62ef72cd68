// sudoku-helper-cli: the helper's engine and board logic without a window.

#include "command_line.h"

#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv)
{
    // Thousands of output lines: no need to keep C stdio in step.
    std::ios::sync_with_stdio(false);
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const int status = sudoku::cli::runCommandLine(arguments, std::cin, std::cout, std::cerr);
    std::cout.flush();
    return std::cout ? status : 2;
}
