#pragma once

// What the benchmarks share: the public puzzle collections and percentiles.

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace sudoku::bench {

// The puzzles of a collection in SUDOKU_PUZZLE_DIR, e.g. "top95.txt".
inline std::vector<std::string> loadPuzzles(const std::string& name)
{
    std::ifstream in(std::string(SUDOKU_PUZZLE_DIR) + "/" + name);
    if (!in)
        throw std::runtime_error("cannot read " + std::string(SUDOKU_PUZZLE_DIR) + "/" + name);
    std::vector<std::string> puzzles;
    std::string line;
    while (std::getline(in, line)) {
        if (line.size() >= 81)
            puzzles.push_back(line.substr(0, 81));
    }
    return puzzles;
}

// The value below which `fraction` of the values lie (0.5 the median, 1 the maximum).
inline double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

} // namespace sudoku::bench
