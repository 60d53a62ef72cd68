/*
 * Turns an input stream into puzzle records, one per call of next. The first line that is not
 * blank settles the layout for good and is put back, so that nextLine or nextGrid reads it again
 * as its own. Both take their lines from readLine, which keeps the line number and the too-long
 * state, and both try binaryLine before they look at the text.
 */
#include "puzzle_input.h"

#include "errors.h"
#include "puzzle_text.h"
#include "text_input.h"

#include <algorithm>
#include <istream>

namespace sudoku::cli {
namespace {

bool isBlankLine(std::string_view line)
{
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

} // namespace

bool startsGrid(std::string_view line)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    // The size test must come before the separator test: 81 dashes would pass as a separator,
    // since only exactly nine dashes make a row.
    if (line.size() == CellCount || isBlankLine(line))
        return false;
    if (isGridSeparatorLine(line))
        return true;
    const ScannedLine row = scanPuzzleLine(line, LineGrammar::GridRow);
    return row.wrong.empty() && row.cells.size() == static_cast<std::size_t>(UnitSize);
}

bool PuzzleReader::readLine()
{
    // A line put back by next was counted when it was first read, and m_lineTooLong still
    // describes it, so both stay as they are.
    if (m_haveLine) {
        m_haveLine = false;
        return true;
    }
    // The rest of a too long line is skipped only now, once that line has
    // been reported: it may never end.
    if (m_lineTooLong)
        skipRestOfLine(m_in);
    m_lineTooLong = false;
    const LineRead read = cli::readLine(m_in, m_line);
    if (read == LineRead::End)
        return false;
    ++m_lineNumber;
    m_lineTooLong = read == LineRead::TooLong;
    return true;
}

bool PuzzleReader::binaryLine(PuzzleRecord& record)
{
    if (m_line.find('\0') == std::string::npos)
        return false;
    record.lineNumber = m_lineNumber;
    record.isPuzzle = false;
    record.problem = "binary input (a NUL byte); nothing more is read";
    m_binary = true;
    m_lineTooLong = false;
    return true;
}

bool PuzzleReader::next(PuzzleRecord& record)
{
    if (m_binary)
        return false;
    if (m_layout == InputLayout::Undecided) {
        while (readLine()) {
            if (m_lineTooLong || !isBlankLine(m_line)) {
                // Only the start of a too long line is known, so it is not tested as a row and
                // settles the layout as Lines.
                m_layout = !m_lineTooLong && startsGrid(m_line) ? InputLayout::Grids : InputLayout::Lines;
                m_haveLine = true;
                break;
            }
        }
        if (m_layout == InputLayout::Undecided)
            return false;
    }
    return m_layout == InputLayout::Lines ? nextLine(record) : nextGrid(record);
}

bool PuzzleReader::nextLine(PuzzleRecord& record)
{
    while (readLine()) {
        if (binaryLine(record))
            return true;
        if (m_lineTooLong) {
            record.lineNumber = m_lineNumber;
            record.isPuzzle = false;
            record.problem = tooLongProblem();
            return true;
        }
        PuzzleLine puzzle = parsePuzzleLine(m_line);
        if (puzzle.kind == PuzzleLine::Kind::Blank)
            continue;
        record.lineNumber = m_lineNumber;
        record.isPuzzle = puzzle.kind == PuzzleLine::Kind::Puzzle;
        record.givens = puzzle.givens;
        record.problem = std::move(puzzle.problem);
        return true;
    }
    return false;
}

bool PuzzleReader::nextGrid(PuzzleRecord& record)
{
    std::string text;
    long long first = 0;
    int rows = 0;
    int lines = 0;
    const auto broken = [&](long long lineNumber, std::string problem) {
        // The rest of the grid, up to the next blank line, is skipped unread.
        m_skippingGrid = true;
        record.lineNumber = lineNumber;
        record.isPuzzle = false;
        record.problem = std::move(problem);
        return true;
    };
    while (readLine()) {
        if (binaryLine(record))
            return true;
        // The kept start of a too long line may be all spaces, yet what follows it is unread, so
        // such a line never counts as blank.
        const bool blank = !m_lineTooLong && isBlankLine(m_line);
        if (m_skippingGrid) {
            // The blank line that ends the skip is used up here; the next line with content starts
            // a new grid.
            m_skippingGrid = !blank;
            continue;
        }
        if (blank) {
            if (first != 0)
                break;
            continue;
        }
        if (first == 0)
            first = m_lineNumber;
        if (m_lineTooLong)
            return broken(m_lineNumber, tooLongProblem());
        rows += isGridSeparatorLine(m_line) ? 0 : 1;
        ++lines;
        if (rows > UnitSize)
            return broken(
                first, "a tenth row at line " + std::to_string(m_lineNumber) + " before a blank line");
        // More than nine rows were refused above, so this catches surplus separators. It fires at
        // the twentieth line, so the message reads "a 20th line".
        if (lines > MaximumGridLines)
            return broken(first,
                "a " + std::to_string(lines) + "th line at line " + std::to_string(m_lineNumber)
                    + " before a blank line");
        text += m_line;
        text += '\n';
    }
    // The end of the input closes a grid just as a blank line does; first is 0 only when no grid
    // was begun.
    if (first == 0)
        return false;
    record.lineNumber = first;
    try {
        const std::string puzzle = parsePuzzleText(text);
        // parsePuzzleText returns exactly 81 characters or throws, so the copy fills givens and
        // does not run past it.
        std::transform(puzzle.begin(), puzzle.end(), record.givens.begin(),
            [](char ch) { return isDigitChar(ch) ? ch : EmptyCell; });
        record.isPuzzle = true;
        record.problem.clear();
    } catch (const PuzzleTextError& error) {
        record.isPuzzle = false;
        record.problem = error.what();
    }
    return true;
}

} // namespace sudoku::cli
