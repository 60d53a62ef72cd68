#pragma once

// Puzzles that reach the window from outside: text pasted or dropped on it,
// and a file named on the command line or dropped on it, read as
// puzzleSourceKind decides.

#include "puzzle_source.h"

#include <string>
#include <string_view>

namespace sudoku {

class SudokuForm;

// Enters the puzzle in `text` as Paste Puzzle does (SudokuForm::pastePuzzle).
// Text that is not one puzzle changes nothing and throws PuzzleTextError
// "<source> does not hold one puzzle: <what is wrong>", e.g. "The clipboard
// does not hold one puzzle: 9 rows expected, found 7".
void pastePuzzleText(SudokuForm& form, std::string_view text, std::string_view source);

// Opens a file as told above. A file that cannot be read throws FileError
// "Cannot open file %s"; one that holds no puzzle changes nothing and
// throws as Open or as pastePuzzleText (source "The file <path>").
void openPuzzleSource(SudokuForm& form, const std::string& path);

} // namespace sudoku
