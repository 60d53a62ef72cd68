#pragma once

// `sudoku-helper-cli generate`: new puzzles at a chosen level, one per line,
// the same for a seed whatever the number of threads.

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace sudoku::cli {

// The command's --help text.
std::string generateHelp();

// Runs `generate` with its options (the words after the command name).
// Returns 0, or 2 for a usage error.
int runGenerate(std::span<const std::string_view> words, std::ostream& out, std::ostream& err);

} // namespace sudoku::cli
