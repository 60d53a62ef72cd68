#pragma once

// The board window driven as a user drives it, without a screen: the form is
// created for a 768-pixel screen (CellSize 63) and activated, cells are
// selected by a mouse click inside them and digits typed with their keys.
// The command-line companion, the tests and the benchmarks all drive the
// form through these.

#include "board_text.h"
#include "sudoku_form.h"

#include <string>
#include <string_view>

namespace sudoku {

// The screen height a form without a screen pretends to have.
inline constexpr int DriverScreenHeight = 768;

struct Point
{
    int x = 0;
    int y = 0;
};

// The form as the window leaves it after start: created, then activated (New).
void startUp(SudokuForm& form, int screenHeight = DriverScreenHeight);

// The middle of a cell in client pixels, where a click selects it.
Point clickPoint(const Metrics& metrics, int cell);
void selectCell(SudokuForm& form, int cell);
// Releases the main-keyboard key of a digit 1..9.
void typeDigit(SudokuForm& form, int digit);
// A click in the cell, then the digit's key.
void typeInto(SudokuForm& form, int cell, int digit);
// The givens of a puzzle (81 characters, '1'-'9' a given), each typed into
// its cell in reading order.
void typeGivens(SudokuForm& form, std::string_view puzzle);

// The 18 lines of the puzzle file as Save writes them, each ended by a line
// feed, then the line
//   state move=<MoveCount> cell=<CurrentCell> placed=<PlacedCount> entry=<numbers|candidates> manual=<0|1>
//   scan=<0|1>
std::string dumpState(const SudokuForm& form);

} // namespace sudoku
