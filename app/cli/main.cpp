// sudoku-helper-cli: the helper's engine and board logic without a window.

#include "command_line.h"
#include "output_buffer.h"

#include <cstring>
#include <iostream>
#include <string_view>
#include <vector>

#include <unistd.h>

int main(int argc, char** argv)
{
    // Thousands of output lines: no need to keep C stdio in step.
    std::ios::sync_with_stdio(false);
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    sudoku::cli::OutputBuffer output(STDOUT_FILENO);
    std::ostream out(&output);
    const int status = sudoku::cli::runCommandLine(arguments, std::cin, out, std::cerr);
    out.flush();
    if (output.error() != 0) {
        std::cerr << "error: cannot write output: " << std::strerror(output.error()) << '\n';
        return 2;
    }
    return status;
}
