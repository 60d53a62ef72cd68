#pragma once

// One puzzle as a line of text, the one reader of cells for every puzzle
// text the program takes: the clipboard, dropped text and files, file
// arguments, and every line and grid of the command line's input.
//
// The marks are one set everywhere: '1'..'9' a given; '.', '0', '-', '_' or
// '*' an empty cell; '|' or ':' between the boxes of a grid row. A line is
// read in one of three grammars:
//
//   Text     a puzzle pasted or in a file: whitespace anywhere is skipped,
//            any empty-cell mark;
//   GridRow  a row of a printed grid: whitespace and box separators skipped;
//   List     one line of a puzzle list (`solve`, `check`, `replay givens`):
//            exactly 81 characters, '.' or '0' for an empty cell, nothing
//            skipped.
//
// Why a list is stricter: a list holds thousands of puzzles, one per line,
// and each line must be one puzzle on its own, or be reported by its line and
// the position of its first wrong character. A line with spaces inside, or
// with '-', '_' or '*', is far more often a damaged line, a grid row or a
// grid's separator than a puzzle, so it is named rather than read around;
// '.' and '0' are the empty cells every puzzle list uses. Lengths and
// positions in a list count UTF-8 characters, as the user sees them.

#include "puzzle_text.h" // describeCharacter
#include "sudoku_types.h"

#include <array>
#include <string>
#include <string_view>

namespace sudoku {

bool isEmptyCellMark(char ch);
bool isBoxSeparator(char ch);

enum class LineGrammar { Text, GridRow, List };

// A line's cells as the grammar reads them.
struct ScannedLine
{
    std::string cells; // one per cell mark, in order: '1'..'9' or '.'
    // The characters not skipped, cell marks and others: bytes in Text and
    // GridRow, UTF-8 characters in List.
    std::size_t length = 0;
    std::string_view wrong; // the first character that is no cell mark, empty when none
    std::size_t wrongPosition = 0; // its position (from 1), counted as `length`
};

ScannedLine scanPuzzleLine(std::string_view line, LineGrammar grammar);

} // namespace sudoku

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

// A line of a puzzle list (LineGrammar::List). A carriage return at the end
// of the line (a file with CR LF line ends) is ignored, and so is whatever
// follows the 81 cells after a space or a tab (a rating, a comment, the
// outcome `solve` writes).
PuzzleLine parsePuzzleLine(std::string_view line);

// Text as it can be shown in a message: each byte as describeCharacter shows it.
std::string escapedText(std::string_view text);

// A word of the input in a message: 'word', escaped.
std::string quoted(std::string_view text);

// The length in bytes of the character that starts at `at`.
std::size_t characterLength(std::string_view text, std::size_t at);

} // namespace sudoku::cli
