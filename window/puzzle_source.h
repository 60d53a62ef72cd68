#pragma once

// Puzzles that reach the window from outside: text pasted or dropped on it,
// and a file named on the command line or dropped on it.
//
// A file is told apart by its name, then by its content:
//   - a name ending in ".sdk" (any letter case) is a puzzle file, opened as
//     File > Open opens it (the same checks, messages and caption);
//   - any other file that reads as a puzzle file (18 lines as Save writes
//     them) is opened the same way;
//   - any other file must hold one puzzle as text (parsePuzzleText), which
//     is entered as Edit > Paste Puzzle enters it.

#include <string>
#include <string_view>

namespace sudoku {

class SudokuForm;

enum class PuzzleSourceKind { PuzzleFile, PuzzleText };

// How a file of this name and content is read (see above).
PuzzleSourceKind puzzleSourceKind(std::string_view path, std::string_view bytes);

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
