#pragma once

// `sudoku-helper-cli book`: a puzzle book as a PDF file, the same pages the
// window prints: new puzzles at a level (those `generate` makes for the same
// seed) or the puzzles of a list, several to a page, answers after them.

#include <iosfwd>
#include <span>
#include <string_view>

namespace sudoku::cli {

// The command's --help text.
std::string_view bookHelp();

// Runs `book` with its options (the words after the command name). Returns
// 0 when the book was written, 1 when the list holds something that is not
// a puzzle (nothing is written), 2 for a usage error, a list that cannot be
// read or a book that cannot be written.
int runBook(std::span<const std::string_view> words, std::istream& standardInput, std::ostream& out,
    std::ostream& err);

} // namespace sudoku::cli
