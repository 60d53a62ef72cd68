#pragma once

// Collections of puzzles, one per line (81 characters, '.' for an empty
// cell), as the tests and benchmarks type them into the form.

#include <string>
#include <vector>

namespace sudoku {

// The puzzles of `directory`/`fileName`: the first 81 characters of every
// line that has as many; shorter lines are skipped. Throws std::runtime_error
// when the file cannot be read.
std::vector<std::string> loadPuzzleCollection(const std::string& directory, const std::string& fileName);

} // namespace sudoku
