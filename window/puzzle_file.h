#pragma once

// The puzzle file (.sdk): 18 text lines, CR LF after each, 927 bytes as written.
//
//   lines 1..9    board rows, 9 characters: '-' empty, else the digit
//   lines 10..18  candidate rows, 9 groups of 10 characters, one per cell:
//                 positions 1..9 are the digit or '-', position 10 a space
//
// Reading checks the whole text before anything is loaded: a file that is
// short of lines or holds a board character other than '-', ' ' or '1'..'9'
// is refused with a message, and the puzzle in the window stays as it was.

#include "sudoku_types.h"

#include <array>
#include <string>
#include <string_view>

namespace sudoku {

struct PuzzleFileContents
{
    std::array<char, CellCount> board {}; // ' ' or '1'..'9'
    std::array<CandidateMask, CellCount> candidates {};
    friend bool operator==(const PuzzleFileContents&, const PuzzleFileContents&) = default;
};

// The 18 lines with their CR LF ends.
std::string formatPuzzleFile(const PuzzleFileContents& contents);

// Parses a whole file's bytes. Throws FileError:
//   "List index out of bounds (%d)" when line %d (counted from 0) is missing,
//   "Invalid character '%c' in line %d, position %d" for a bad board character.
PuzzleFileContents parsePuzzleFile(std::string_view bytes);

// Reads a whole file; throws FileError "Cannot open file %s" (the path as given).
std::string readWholeFile(const std::string& path);

// Writes through a temporary file in the same folder, replaced into place only
// when everything was written. Throws FileError "Cannot create file %s" or
// "Stream write error"; the old file is then untouched.
void writeFileSafely(const std::string& path, std::string_view bytes);

// "Save" + n + ".sdk" for the first n = 1, 2, ... whose name no file in the
// folder has, ignoring letter case.
std::string proposedSaveName(const std::string& folder);

} // namespace sudoku
