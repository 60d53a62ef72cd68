#pragma once

// A pencil-mark grid: the board with its candidates as Copy Pencil Marks
// writes it and other helpers print it. Each cell is one run of digits
// ('.' for an empty cell without candidates): a single digit is a given,
// several digits are the cell's candidates. Between cells only spaces, tabs,
// line ends and the frame characters '|', '+', '-', '=', ':' may stand.

#include "grid.h"

#include <optional>
#include <string>
#include <string_view>

namespace sudoku {

// True when the text reads as a pencil-mark grid with at least one cell of
// several candidates (a grid of single digits and dots is a plain puzzle).
bool looksLikePencilMarks(std::string_view text);

// The grid's board and candidates. Throws PuzzleTextError ("82 cells, expected
// 81", "unexpected character 'x'") for text that is not one grid.
Grid parsePencilMarks(std::string_view text);

// What Paste Puzzle reads: a puzzle, or a position given as a pencil-mark
// grid.
struct PastedText
{
    // 81 characters, '.' an empty cell, '1'..'9' a given: for a pencil-mark
    // grid its cells of one digit.
    std::string puzzle;
    // The grid itself when the text is a pencil-mark grid.
    std::optional<Grid> position;
};

// The text as parsePuzzleText reads it; text that is no puzzle but reads as a
// pencil-mark grid (looksLikePencilMarks) is that grid. Any other text throws
// parsePuzzleText's PuzzleTextError.
PastedText readPastedText(std::string_view text);

} // namespace sudoku
