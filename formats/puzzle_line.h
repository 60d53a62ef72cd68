#pragma once

// One puzzle as a line of text: 81 characters row by row from the top left,
// '1'..'9' a given, '.' or '0' an empty cell.

#include "puzzle_text.h" // describeCharacter
#include "sudoku_types.h"

#include <array>
#include <string>
#include <string_view>

namespace sudoku::cli {

// The givens by cell: '1'..'9', or EmptyCell.
using Givens = std::array<char, CellCount>;

struct PuzzleLine
{
    enum class Kind {
        Blank, // nothing but spaces and tabs: skipped
        Puzzle,
        Bad, // `problem` says what is wrong
    };
    Kind kind = Kind::Blank;
    Givens givens {};
    std::string problem;
};

// A carriage return at the end of the line (a file with CR LF line ends) is ignored.
PuzzleLine parsePuzzleLine(std::string_view line);

// Text as it can be shown in a message: each byte as describeCharacter shows it.
std::string escapedText(std::string_view text);

// A word of the input in a message: 'word', escaped.
std::string quoted(std::string_view text);

// The number of characters of UTF-8 text; a byte that starts no valid
// sequence counts as one character.
std::size_t characterCount(std::string_view text);

// The length in bytes of the character that starts at `at`.
std::size_t characterLength(std::string_view text, std::size_t at);

} // namespace sudoku::cli
