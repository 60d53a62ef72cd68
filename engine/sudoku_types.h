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

} // namespace sudoku
