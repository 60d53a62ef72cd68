#pragma once

// How a file that reaches the program from outside (named on the command
// line, dropped on the window) is read: by its name, then by its content.
//   - a name ending in ".sdk" (any letter case) is a puzzle file, opened as
//     File > Open opens it;
//   - any other file that holds 18 lines exactly as Save writes them (board
//     lines of 9 digits and '-', candidate lines of 9 groups like
//     "1-3-5---- "), with any line ends, is opened the same way: no puzzle
//     text looks like that;
//   - any other file must hold one puzzle as text (parsePuzzleText); text
//     that is not one puzzle is refused with the text reader's message.

#include <string_view>

namespace sudoku {

enum class PuzzleSourceKind { PuzzleFile, PuzzleText };

// True for a name ending in ".sdk", in any letter case.
bool hasPuzzleFileExtension(std::string_view path);

// How a file of this name and content is read (see above).
PuzzleSourceKind puzzleSourceKind(std::string_view path, std::string_view bytes);

} // namespace sudoku
