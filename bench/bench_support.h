#pragma once

// What the benchmarks share: percentiles.

#include <algorithm>
#include <vector>

namespace sudoku::bench {

// The value below which `fraction` of the values lie (0.5 the median, 1 the maximum).
inline double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

} // namespace sudoku::bench
