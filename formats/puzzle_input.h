#pragma once

// The puzzles of a `solve` or `check` input, one record per puzzle, in one of
// two layouts decided by the first line that is not blank:
//
//   grids  that line is a row of a printed grid (nine cells once spaces, '|'
//          and ':' are left out) or a separator line of one ('-', '+', '='):
//          every puzzle is a grid of nine rows as Paste Puzzle reads it, and
//          blank lines separate the puzzles;
//   lines  otherwise: one puzzle per line, 81 characters, '.' or '0' empty
//          (the list grammar of puzzle_line.h, which says why it is stricter).
//
// Blank lines are skipped in both. A record that is not a puzzle carries what
// is wrong with it and the number of its (first) line. Lines are read with
// the bound of text_input.h: a longer line is a bad record of its own
// ("longer than 65536 bytes"; in a grid, the grid it stands in is reported
// with that line's number), reported as soon as the bound is passed; the rest
// of it is skipped unread after that. A grid is bounded too: a tenth row, or
// a line past nine rows and ten separator lines, before a blank line ends it
// with an error, and the rest of it up to a blank line is skipped unread.
// A NUL byte means binary input: it is reported, and nothing more is read.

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

// The most lines a grid may take: nine rows, and a separator line above,
// below and between every two of them.
inline constexpr int MaximumGridLines = 19;

// True for the first line of a grid (see above); a line of 81 characters is
// never one.
bool startsGrid(std::string_view line);

class PuzzleReader
{
public:
    explicit PuzzleReader(std::istream& in)
        : m_in(in)
    { }

    // The next record; false at the end of the input, or after binary input.
    bool next(PuzzleRecord& record);
    InputLayout layout() const { return m_layout; }
    // The input held a NUL byte: its record was the last.
    bool stoppedAtBinary() const { return m_binary; }
    // The next read starts by skipping input (the rest of a too long line or
    // of a broken grid), which may never end: what was read so far is best
    // worked and reported first.
    bool skipsBeforeNextRead() const { return (m_lineTooLong && !m_haveLine) || m_skippingGrid; }

private:
    bool readLine();
    bool binaryLine(PuzzleRecord& record);
    bool nextLine(PuzzleRecord& record);
    bool nextGrid(PuzzleRecord& record);

    std::istream& m_in;
    std::string m_line;
    bool m_lineTooLong = false; // m_line is only the start of a line past the bound
    bool m_skippingGrid = false; // the rest of a broken grid is being skipped
    bool m_binary = false;
    bool m_haveLine = false; // m_line read but not yet used
    long long m_lineNumber = 0;
    InputLayout m_layout = InputLayout::Undecided;
};

} // namespace sudoku::cli
