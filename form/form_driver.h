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
// What enterGivens does after a given that does not stand.
enum class OnRefusal {
    Stop, // as Paste Puzzle and `solve`: the rest is not typed
    GoOn, // as a user typing down a list: the next given is typed all the same
};

// The one way a puzzle's givens reach the form: each given (81 characters,
// '1'-'9' a given, anything else an empty cell) typed into its cell in
// reading order, a click and its digit key, exactly as a user types them, so
// the solving loop follows along as it does for typing. Returns the first
// cell whose given did not stand in it once typed (refused, or taken back
// because it left a cell without candidates), 0 when every given stood.
// Throws std::invalid_argument for a puzzle that is not 81 characters.
int enterGivens(SudokuForm& form, std::string_view puzzle, OnRefusal onRefusal = OnRefusal::Stop);

// The 18 lines of the puzzle file as Save writes them, each ended by a line
// feed, then the line
//   state move=<MoveCount> cell=<CurrentCell> placed=<PlacedCount> entry=<numbers|candidates> manual=<0|1>
//   scan=<0|1>
// and, while Extra > Mark Givens is on, the line
//   ink <81 characters: the digit of each cell drawn in the user's ink, '-' for every other cell>
std::string dumpState(const SudokuForm& form);

} // namespace sudoku
