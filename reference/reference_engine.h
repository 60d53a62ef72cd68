#pragma once

// The solver written down as plainly as it can be: Boolean arrays, every test
// a sweep of the board, every loop exactly as the rules of the techniques
// walk it. It is slow on purpose. Tests and benchmarks run it side by side
// with the engine and require the same paints, in the same order, and the
// same states.

#include "cell_painter.h"
#include "sudoku_types.h"

#include <array>

namespace sudoku::reference {

class ReferenceEngine
{
public:
    explicit ReferenceEngine(CellPainter* painter = nullptr)
        : m_painter(painter)
    { }

    // New as the window does it, minus the window.
    void newPuzzle();
    // Select a cell and release a main-keyboard digit key, in number entry.
    void typeDigit(int cell, int digit);
    void undo();
    void continueCommand();

    char board(int cell) const { return m_board.at(cell); }
    CandidateMask candidateMask(int cell) const;
    int placedCount() const;
    int moveCount() const { return m_moveCount; }
    int currentCell() const { return m_currentCell; }

    bool manualMode = false;
    bool manualScan = false;

private:
    // State, indexed from 1 (element 0 unused).
    std::array<char, 82> m_board {};
    std::array<std::array<bool, 10>, 82> m_cand {};
    std::array<char, 82> m_savedBoard {};
    std::array<std::array<bool, 10>, 82> m_savedCand {};
    std::array<int, 82> m_cellStamp {};
    std::array<std::array<int, 10>, 82> m_candStamp {};
    std::array<bool, 82> m_segmentFull {};
    int m_moveCount = 0;
    int m_currentCell = 0;
    bool m_changed = false;
    bool m_trialActive = false;
    bool m_rebuild = false;
    bool m_boardBlank = false;
    CellPainter* m_painter = nullptr;

    // Primitives
    void removeCandidate(int cell, int digit);
    void setCellCandidates(int cell, bool value);
    int candidateCount(int cell) const;
    static int boxCell(int start, int k) { return start + 9 * ((k - 1) / 3) + ((k - 1) % 3); }
    bool sameCandidates(int a, int b) const;
    void stampMove();
    void undoMove();
    void drawCell(int cell);
    void redrawAll();

    // Scan
    bool boxHasDigit(int cell, char ch) const;
    bool rowHasDigit(int cell, char ch) const;
    bool columnHasDigit(int cell, char ch) const;
    void recomputeCandidates();
    void runScan();

    // Techniques
    int soleCandidate(int cell) const;
    void nakedSingles();
    void hiddenSingleRows();
    void hiddenSingleColumns();
    void hiddenSingleBoxes();
    void nakedPairRows();
    void nakedPairColumns();
    void nakedPairBoxes();
    void removeFromRowExcept(int a, int b, int digit);
    void removeFromColumnExcept(int a, int b, int digit);
    void boxPairDigits();
    static int position(int cell, int offset);
    void markFullRowSegments();
    void bandPattern(int cell, int probeOffset, int targetOffset);
    void bandPatterns();
    void trialStep();
};

} // namespace sudoku::reference
