#pragma once

// What the solving loop keeps about its own work on one puzzle state. None of
// it is part of the puzzle: it only lets the loop skip work whose outcome is
// already known, and lets the tests see how deep the loop nested.
//
// A technique that found nothing to do on a state finds nothing again on the
// very same state. The state counts its changes (every write of Board or
// Candidates raises the count); the memo records, per technique of the pass,
// the change count at which the technique last ran without changing
// anything.

#include "solving_pass.h"

#include <array>
#include <cstdint>

namespace sudoku {

class SolverMemo
{
public:
    bool isQuiet(int technique, std::uint64_t changeCount) const
    {
        return m_quietAt.at(technique) == changeCount + 1;
    }
    void setQuiet(int technique, std::uint64_t changeCount) { m_quietAt.at(technique) = changeCount + 1; }

    // Nesting of the solving loop: RunScan enters on its way in and leaves
    // on its way out.
    void enterScan()
    {
        if (++m_depth > m_maxDepth)
            m_maxDepth = m_depth;
    }
    void leaveScan() { --m_depth; }
    // The deepest nesting reached so far.
    int maxDepth() const { return m_maxDepth; }

private:
    // 0: never quiet; otherwise 1 + the change count at which the technique
    // found nothing.
    std::array<std::uint64_t, PassTechniqueCount> m_quietAt {};
    int m_depth = 0;
    int m_maxDepth = 0;
};

} // namespace sudoku
