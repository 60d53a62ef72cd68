#pragma once

// Fixtures for the engine tests: boards from 81-character strings ('.' or
// '0' for an empty cell) and a painter that records what it is asked to paint.

#include "cell_painter.h"
#include "grid.h"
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

// --- Positions, for the techniques that read a board with its candidates ---
// The cell a name like "r3c5" gives.
int cellNamed(std::string_view name);
// The cells of names like "r1c1 r5c5" or groups like "r4c456" and "r23c123"
// (every row with every column), separated by spaces or commas, in the order
// written.
std::vector<int> cellsNamed(std::string_view names);

// A position from an 81-character board ('.' or '0' for an empty cell;
// spaces, line ends and '|' between cells are skipped), every empty cell
// holding the digits its row, column and box leave open. Then each edit,
// "cells:digits", gives those cells exactly these candidates
// ("r1c1 r5c5:37"), and "cells:-digits" takes the digits out of them
// ("r2c1245689:-4").
Grid positionFrom(std::string_view board, std::initializer_list<std::string_view> edits = {});

// A position from a pencil-mark grid as Copy Pencil Marks writes it: 81
// cells, each a digit (filled), its candidates (two or more digits) or '.'
// (empty without candidates); '|', '+' and '-' are decoration.
Grid positionFromPencilMarks(std::string_view grid);
// The same grid written back, one board row a line, for messages.
std::string pencilMarks(const Grid& position);

// The puzzles of a collection in the project's puzzle folder, one
// 81-character line each (e.g. "top95.txt").
std::vector<std::string> puzzleCollection(std::string_view fileName);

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
