#pragma once

// The puzzles of a `solve` or `check` input, one record per puzzle, in one of
// two layouts decided by the first line that is not blank:
//
//   grids  that line is a row of a printed grid (nine cells once spaces, '|'
//          and ':' are left out) or a separator line of one ('-', '+', '='):
//          every puzzle is a grid of nine rows as Paste Puzzle reads it, and
//          blank lines separate the puzzles;
//   lines  otherwise: one puzzle per line, 81 characters, '.' or '0' empty.
//
// Blank lines are skipped in both. A record that is not a puzzle carries what
// is wrong with it and the number of its (first) line. Lines are read with
// the bound of text_input.h: a longer line is a bad record of its own
// ("longer than 65536 bytes"; in a grid, the grid it stands in is reported
// with that line's number) and the rest of it is skipped unread.

#include "puzzle_line.h"

#include <iosfwd>
#include <string>

namespace sudoku::cli {

struct PuzzleRecord
{
    long long lineNumber = 0; // the line of the puzzle, or the first line of its grid
    bool isPuzzle = false;
    Givens givens {}; // when isPuzzle
    std::string problem; // otherwise, e.g. "80 characters, expected 81" or "row 3 has 10 cells"
};

enum class InputLayout { Undecided, Lines, Grids };

// True for the first line of a grid (see above); a line of 81 characters is
// never one.
bool startsGrid(std::string_view line);

class PuzzleReader
{
public:
    explicit PuzzleReader(std::istream& in)
        : m_in(in)
    { }

    // The next record; false at the end of the input.
    bool next(PuzzleRecord& record);
    InputLayout layout() const { return m_layout; }

private:
    bool readLine();
    bool nextLine(PuzzleRecord& record);
    bool nextGrid(PuzzleRecord& record);

    std::istream& m_in;
    std::string m_line;
    bool m_lineTooLong = false; // m_line is only the start of a line past the bound
    bool m_haveLine = false; // m_line read but not yet used
    long long m_lineNumber = 0;
    InputLayout m_layout = InputLayout::Undecided;
};

} // namespace sudoku::cli
