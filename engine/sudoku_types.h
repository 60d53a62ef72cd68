#pragma once

// Basic vocabulary of the puzzle: cells 1..81 numbered row by row from the
// top left, digits 1..9, a board character per cell (' ' or '1'..'9').

#include <array>
#include <cstdint>

namespace sudoku {

inline constexpr int CellCount = 81;
inline constexpr int DigitCount = 9;
inline constexpr int UnitSize = 9;

// PlacedCount's answer for a board with an empty cell that has no candidate.
inline constexpr int Contradiction = 99;
inline constexpr int Solved = 81;

inline constexpr char EmptyCell = ' ';

// Candidates of one cell: bit (d - 1) is set while digit d is still possible.
using CandidateMask = std::uint16_t;
inline constexpr CandidateMask AllCandidates = 0x1FF;

constexpr CandidateMask digitBit(int digit)
{
    return static_cast<CandidateMask>(1u << (digit - 1));
}
constexpr char digitChar(int digit)
{
    return static_cast<char>('0' + digit);
}
constexpr bool isDigitChar(char ch)
{
    return ch >= '1' && ch <= '9';
}

// The nine boxes, named by their top-left cell, in the order the techniques visit them.
inline constexpr std::array<int, 9> BoxOrder { 1, 4, 7, 28, 31, 34, 55, 58, 61 };

// Row and column 0..8 of a cell, and the cell of a row and column.
constexpr int rowOf(int cell)
{
    return (cell - 1) / 9;
}
constexpr int columnOf(int cell)
{
    return (cell - 1) % 9;
}
constexpr int cellAt(int row, int column)
{
    return row * 9 + column + 1;
}
// Index 0..8 of the box holding a cell (boxes numbered row by row).
constexpr int boxIndexOf(int cell)
{
    return (rowOf(cell) / 3) * 3 + columnOf(cell) / 3;
}
// Top-left cell of the box holding a cell.
constexpr int boxStartOf(int cell)
{
    return (rowOf(cell) / 3) * 27 + (columnOf(cell) / 3) * 3 + 1;
}

} // namespace sudoku
