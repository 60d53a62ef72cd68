#pragma once

// Who put a digit on the board. The form keeps, for each cell, the digit the
// user put there: typed in number entry, pasted, dropped, or read from a
// file (a puzzle file does not say who placed a digit, so after Open every
// digit counts as the user's). A digit is the user's while the board holds
// exactly that digit in the cell; every other digit is the helper's. The
// engine knows nothing of it: the solver writes digits as before, and they
// are the helper's because no mark matches them.

#include "sudoku_types.h"

#include <array>

namespace sudoku {

class PuzzleState;

class UserDigits
{
public:
    // The digit the user put in the cell, or EmptyCell for none.
    char digit(int cell) const { return m_digits.at(static_cast<std::size_t>(cell - 1)); }
    void mark(int cell, char digit) { m_digits.at(static_cast<std::size_t>(cell - 1)) = digit; }
    void drop(int cell) { mark(cell, EmptyCell); }
    void clear() { m_digits.fill(EmptyCell); }

    // Whether `boardDigit`, standing in the cell, is the user's.
    bool isUsers(int cell, char boardDigit) const
    {
        return boardDigit != EmptyCell && digit(cell) == boardDigit;
    }

    // Every digit on the board becomes the user's.
    void markBoard(const PuzzleState& state);
    // The marks of empty cells go: a digit the solver puts there later is
    // its own, even the one the user had put there before.
    void dropEmptyCells(const PuzzleState& state);

private:
    std::array<char, CellCount> m_digits = emptyDigits();

    static constexpr std::array<char, CellCount> emptyDigits()
    {
        std::array<char, CellCount> digits {};
        digits.fill(EmptyCell);
        return digits;
    }
};

} // namespace sudoku
