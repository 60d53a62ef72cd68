#pragma once

// One puzzle as text, the way puzzles travel between programs: read from the
// clipboard or a text file, and written for them.
//
// Reading accepts (the cells of each line read by scanPuzzleLine, puzzle_line.h,
// the one reader of cells for every puzzle text)
//   - an 81-character line, '1'..'9' a given and '.', '0', '-', '_' or '*' an
//     empty cell, with any whitespace around or inside it (so also 9 lines of
//     9, or cells separated by spaces);
//   - the grids other programs print: rows with '|', ':' or spaces between
//     the boxes, and separator lines made of '-', '+', '=' (with spaces, '|'
//     or ':' among them), e.g.
//         5 3 . | . 7 . | . . .         +-------+-------+-------+
//         ------+-------+------         | 5 3 . | . 7 . | . . . |
// A line of nothing but dashes (and spaces, '|', ':') counts as a row of
// empty cells when it holds exactly nine dashes, and as a separator line
// otherwise; a line with '+' or '=' is always a separator line. Blank lines
// are skipped.
//
// Writing gives the board as an 81-character line ('.' for an empty cell)
// and as the pencil-mark grid other helpers read: each cell its digit or its
// candidate digits, every column as wide as its widest cell, boxes separated
// by '|' and by '+---' lines:
//
//     +-----------------+--------------+-----------------+
//     | 5   3    124    | 26   7  2468 | 1489  1249 248  |
// (a cell with neither digit nor candidate is written as '.').

#include "errors.h"

#include <string>
#include <string_view>

namespace sudoku {

class PuzzleState;

// Text that is not one puzzle; the message says what is wrong, e.g.
// "9 rows expected, found 7", "row 3 has 10 cells", "no puzzle in the text",
// "unexpected character 'x' in row 2".
class PuzzleTextError : public RunTimeError
{
public:
    using RunTimeError::RunTimeError;
};

// A given of a pasted puzzle that could not be entered on the board, e.g.
// "r2c5: 7 cannot be entered here".
class PuzzleEntryError : public RunTimeError
{
public:
    using RunTimeError::RunTimeError;
};

// The puzzle in `text` as 81 characters: '.' an empty cell, '1'..'9' a given.
// Throws PuzzleTextError.
std::string parsePuzzleText(std::string_view text);

// A character as it can be shown in a message: printable as itself, others
// as \xNN.
std::string describeCharacter(char ch);

// True for a line that separates bands in a printed grid (see above).
bool isGridSeparatorLine(std::string_view line);

// The board as one line of 81 characters, '.' for a cell without a digit; no
// line end.
std::string formatPuzzleLine(const PuzzleState& state);

// The pencil-mark grid: 13 lines (3 bands of 3 rows, 4 separator lines), each
// ended by a line feed. A cell without a digit shows its candidates, or '.'
// when it has none left.
std::string formatPencilMarks(const PuzzleState& state);

} // namespace sudoku
