/*
 * Converts between puzzles and text. Reading tries the whole text as 81 cell marks first and only
 * then as a grid of rows; it gives back 81 characters in row order, digits or '.', or throws
 * PuzzleTextError. Writing takes a PuzzleState and gives either that one-line form or a drawn grid
 * that shows the candidates of cells without a digit.
 */
#include "puzzle_text.h"

#include "cell_geometry.h"
#include "puzzle_line.h"
#include "puzzle_state.h"
#include "sudoku_types.h"
#include "text_input.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace sudoku {
namespace {

constexpr std::string_view Whitespace = " \t\r\n\v\f";
constexpr char EmptyInText = '.';

bool isWhitespace(char ch)
{
    return Whitespace.find(ch) != std::string_view::npos;
}

bool isBlank(std::string_view line)
{
    return std::all_of(line.begin(), line.end(), isWhitespace);
}

// A single line that must hold the whole puzzle.
std::string parseOneLine(std::string_view line)
{
    // Reached when a text has one row besides blank and separator lines. The wrong character is
    // tested first because it counts in length too; after that test, length is the number of
    // cells.
    const ScannedLine scanned = scanPuzzleLine(line, LineGrammar::Text);
    if (!scanned.wrong.empty())
        throw PuzzleTextError(
            "unexpected character '" + describeCharacter(scanned.wrong.front()) + "' in the line");
    if (scanned.length != static_cast<std::size_t>(CellCount))
        throw PuzzleTextError("81 cells expected, found " + std::to_string(scanned.length));
    return scanned.cells;
}

} // namespace

// Nine dashes without '+' or '=' are a row of nine empty cells, so "---|---|---" is a row, while
// "------+-------+------" and a run of eleven dashes are separators. A digit or another cell mark
// rules a separator out at once, and so does having no '-', '+' or '=' at all.
bool isGridSeparatorLine(std::string_view line)
{
    int dashes = 0;
    bool crossOrDouble = false;
    for (const char ch : line) {
        if (ch == '-')
            ++dashes;
        else if (ch == '+' || ch == '=')
            crossOrDouble = true;
        else if (!isWhitespace(ch) && !isBoxSeparator(ch))
            return false;
    }
    if (crossOrDouble)
        return true;
    return dashes > 0 && dashes != UnitSize;
}

std::string parsePuzzleText(std::string_view text)
{
    // The line form, whitespace anywhere: 81 cell marks and nothing else.
    const ScannedLine whole = scanPuzzleLine(text, LineGrammar::Text);
    if (whole.length == 0)
        throw PuzzleTextError("no puzzle in the text");
    // Line breaks are skipped as whitespace, so a plain grid of nine rows without bars or
    // separators also returns here.
    if (whole.wrong.empty() && whole.length == static_cast<std::size_t>(CellCount))
        return whole.cells;

    // The grid form: one row per line that is neither blank nor a separator.
    std::vector<std::string_view> rows;
    for (const std::string_view line : splitLines(text)) {
        if (!isBlank(line) && !isGridSeparatorLine(line))
            rows.push_back(line);
    }
    if (rows.empty())
        throw PuzzleTextError("no puzzle in the text");
    if (rows.size() == 1)
        return parseOneLine(rows.front());

    std::vector<std::string> cells;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const ScannedLine scanned = scanPuzzleLine(rows[row], LineGrammar::GridRow);
        // Rows are numbered after blank lines and separators were dropped, so row 4 is the fourth
        // row of cells, not the fourth line.
        if (!scanned.wrong.empty())
            throw PuzzleTextError("unexpected character '" + describeCharacter(scanned.wrong.front())
                + "' in row " + std::to_string(row + 1));
        cells.push_back(scanned.cells);
    }
    // Several puzzles, one per line: say so rather than blame a row's length.
    if (std::all_of(cells.begin(), cells.end(),
            [](const std::string& row) { return row.size() == static_cast<std::size_t>(CellCount); }))
        throw PuzzleTextError(std::to_string(cells.size()) + " puzzles in the text, one expected");
    for (std::size_t row = 0; row < cells.size(); ++row) {
        if (cells[row].size() != static_cast<std::size_t>(UnitSize))
            throw PuzzleTextError(
                "row " + std::to_string(row + 1) + " has " + std::to_string(cells[row].size()) + " cells");
    }
    if (cells.size() != static_cast<std::size_t>(UnitSize))
        throw PuzzleTextError("9 rows expected, found " + std::to_string(cells.size()));
    std::string puzzle;
    for (const std::string& row : cells)
        puzzle += row;
    return puzzle;
}

std::string formatPuzzleLine(const PuzzleState& state)
{
    std::string line;
    line.reserve(CellCount);
    for (int cell = 1; cell <= CellCount; ++cell) {
        const char ch = state.Board(cell);
        line += isDigitChar(ch) ? ch : EmptyInText;
    }
    return line;
}

// Works in two passes, because a column's width is known only once all nine of its cells have
// their text. Cell numbers start at 1 and array indexes at 0, hence the - 1.
std::string formatPencilMarks(const PuzzleState& state)
{
    std::array<std::string, CellCount> texts;
    std::array<std::size_t, UnitSize> widths {};
    for (int cell = 1; cell <= CellCount; ++cell) {
        std::string& text = texts[static_cast<std::size_t>(cell - 1)];
        const char ch = state.Board(cell);
        if (isDigitChar(ch)) {
            text = ch;
        } else {
            for (int digit = 1; digit <= DigitCount; ++digit) {
                if (state.Candidates(cell, digit))
                    text += digitChar(digit);
            }
            if (text.empty())
                text = EmptyInText;
        }
        std::size_t& width = widths[static_cast<std::size_t>(columnOf(cell))];
        width = std::max(width, text.size());
    }

    // "+" then, per box, its three columns with a space either side of each.
    std::string separator = "+";
    for (int box = 0; box < 3; ++box) {
        // Starts at 1 for the space before the closing bar; each column adds its width and one
        // space. Widths 1, 3 and 2 give 1 + 2 + 4 + 3 = 10 dashes, the same as a row's characters
        // between two bars.
        std::size_t boxWidth = 1;
        for (int column = box * 3; column < box * 3 + 3; ++column)
            boxWidth += widths[static_cast<std::size_t>(column)] + 1;
        separator += std::string(boxWidth, '-') + "+";
    }
    separator += '\n';

    std::string grid = separator;
    for (int row = 0; row < UnitSize; ++row) {
        std::string line = "|";
        for (int column = 0; column < UnitSize; ++column) {
            const std::string& text = texts[static_cast<std::size_t>(cellAt(row, column) - 1)];
            line += ' ';
            line += text;
            line += std::string(widths[static_cast<std::size_t>(column)] - text.size(), ' ');
            if (column % 3 == 2)
                line += " |";
        }
        grid += line + '\n';
        if (row % 3 == 2)
            grid += separator;
    }
    return grid;
}

std::string describeCharacter(char ch)
{
    // Where char is signed, a byte such as 0xC3 is negative; without the cast it would fail the
    // range test but then print as more than two hex digits.
    const auto code = static_cast<unsigned char>(ch);
    if (code >= 0x20 && code < 0x7F)
        return std::string(1, ch);
    // An escape takes four characters and the closing NUL, as in \x09 for a tab, so it fits the
    // eight bytes.
    std::array<char, 8> hex {};
    std::snprintf(hex.data(), hex.size(), "\\x%02X", code);
    return hex.data();
}

} // namespace sudoku
