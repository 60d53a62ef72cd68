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
    if (line.size() == CellCount || isBlankLine(line))
        return false;
    if (isGridSeparatorLine(line))
        return true;
    int cells = 0;
    for (const char ch : line) {
        if (ch == ' ' || ch == '\t' || ch == '|' || ch == ':')
            continue;
        if (!isDigitChar(ch) && std::string_view(".0-_*").find(ch) == std::string_view::npos)
            return false;
        ++cells;
    }
    return cells == UnitSize;
}

bool PuzzleReader::readLine()
{
    if (m_haveLine) {
        m_haveLine = false;
        return true;
    }
    const LineRead read = cli::readLine(m_in, m_line);
    if (read == LineRead::End)
        return false;
    ++m_lineNumber;
    m_lineTooLong = read == LineRead::TooLong;
    if (m_lineTooLong)
        skipRestOfLine(m_in);
    return true;
}

bool PuzzleReader::next(PuzzleRecord& record)
{
    if (m_layout == InputLayout::Undecided) {
        while (readLine()) {
            if (m_lineTooLong || !isBlankLine(m_line)) {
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
    long long tooLong = 0; // the first line of the grid past the bound
    while (readLine()) {
        if (!m_lineTooLong && isBlankLine(m_line)) {
            if (first != 0)
                break;
            continue;
        }
        if (first == 0)
            first = m_lineNumber;
        if (m_lineTooLong && tooLong == 0)
            tooLong = m_lineNumber;
        if (tooLong == 0) {
            text += m_line;
            text += '\n';
        }
    }
    if (first == 0)
        return false;
    if (tooLong != 0) {
        record.lineNumber = tooLong;
        record.isPuzzle = false;
        record.problem = tooLongProblem();
        return true;
    }
    record.lineNumber = first;
    try {
        const std::string puzzle = parsePuzzleText(text);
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
