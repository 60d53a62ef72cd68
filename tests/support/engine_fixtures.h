#pragma once

// Fixtures for the engine tests: boards from 81-character strings ('.' or
// '0' for an empty cell) and a painter that records what it is asked to paint.

#include "cell_painter.h"
#include "puzzle_state.h"

#include <string>
#include <string_view>
#include <vector>

namespace sudoku::test {

// New-puzzle state (all candidates, move 1) with the digits of `board`
// written in and every empty cell's candidates reduced to what its box, row
// and column leave open. Nothing runs and nothing is painted.
void loadBoard(PuzzleState& state, std::string_view board);
// Sets the candidates of a cell from a string of digits, e.g. "38".
void setCandidateDigits(PuzzleState& state, int cell, std::string_view digits);
CandidateMask mask(std::string_view digits);
std::string candidateString(CandidateMask mask);

struct PaintEvent
{
    int cell = 0;
    CellLook look;
    friend bool operator==(const PaintEvent&, const PaintEvent&) = default;
};

class RecordingPainter : public CellPainter
{
public:
    void paintCell(int cell, const CellLook& look) override { events.push_back({ cell, look }); }
    std::vector<PaintEvent> events;
};

} // namespace sudoku::test
