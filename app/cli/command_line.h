#pragma once

// The program's command line: the subcommands, their options, their help
// texts and the input file. main() only hands over the standard streams.

#include <iosfwd>
#include <span>
#include <string_view>

namespace sudoku::cli {

// `arguments` excludes the program name. Returns the exit status:
// 0 done, 1 a bad puzzle line in `solve` or `check`, 2 a usage error, an unreadable
// input file or a malformed script.
int runCommandLine(std::span<const std::string_view> arguments, std::istream& standardInput,
    std::ostream& out, std::ostream& err);

// The help texts, as --help prints them.
std::string_view mainHelp();
std::string_view solveHelp();
std::string_view checkHelp();
std::string_view rateHelp();
std::string_view hintHelp();
std::string_view replayHelp();

} // namespace sudoku::cli
