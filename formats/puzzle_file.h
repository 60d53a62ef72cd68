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

#include "grid.h"
#include "sudoku_types.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace sudoku {

// The 18 lines with their CR LF ends.
std::string formatPuzzleFile(const Grid& contents);

// Parses a whole file's bytes. Throws FileError:
//   "List index out of bounds (%d)" when line %d (counted from 0) is missing,
//   "Invalid character '%c' in line %d, position %d" for a bad board character.
Grid parsePuzzleFile(std::string_view bytes);

// Files are read up to this bound and no further: far more than a puzzle
// file (927 bytes) or any puzzle as text, and little enough to hold at once.
inline constexpr std::size_t FileReadLimit = 64 * 1024;

// The first 64 KiB of a regular file (all of a shorter one): what Open reads,
// as only the first 18 lines of a puzzle file count, however large it is.
// Throws FileError "Cannot open file %s" (the path as given) for a file that
// cannot be opened or read, and at once for anything that is not a regular
// file (a directory, a FIFO, a device).
std::string readFileHead(const std::string& path);

// A whole regular file of at most 64 KiB, for text that counts to its end.
// Throws as readFileHead, and FileError "The file %s is larger than 64 KiB"
// for a longer file, rather than reading it in part.
std::string readSmallFile(const std::string& path);

// Writes through a temporary file in the folder of the file the path names
// (a symbolic link is followed), replaced into place only when everything was
// written; the file keeps its permissions, owner and group, and a new one gets
// what the umask allows. A file of another user that we may write but not
// give back to its owner is written over in place instead.
// Throws FileError "Cannot create file %s" when the file cannot be created,
// is not a regular file or may not be written by the user, and
// "Stream write error: %s: <reason>" when writing fails; the old file is
// untouched except when written over in place.
void writeFileSafely(const std::string& path, std::string_view bytes);

// "Save" + n + ".sdk" for the first n = 1, 2, ... whose name no file in the
// folder has, ignoring letter case.
std::string proposedSaveName(const std::string& folder);

} // namespace sudoku
