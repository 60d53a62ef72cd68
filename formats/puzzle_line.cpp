/*
 * Reads cells out of text. scanPuzzleLine walks a line once under the chosen grammar and only
 * records what it finds; what a wrong count or character means is left to its callers.
 * parsePuzzleLine is the caller for puzzle lists and turns the scan into a puzzle or a message.
 * characterLength gives both of them their UTF-8 steps.
 */
#include "puzzle_line.h"

namespace sudoku {
namespace {

constexpr std::string_view EmptyCellMarks = ".0-_*";
constexpr std::string_view BoxSeparators = "|:";
constexpr std::string_view Whitespace = " \t\r\n\v\f";

} // namespace

bool isEmptyCellMark(char ch)
{
    return EmptyCellMarks.find(ch) != std::string_view::npos;
}

bool isBoxSeparator(char ch)
{
    return BoxSeparators.find(ch) != std::string_view::npos;
}

// Wrong characters add to length but not to cells, so the two agree only when wrong is empty:
// "1x3" in a list gives length 3, cells "13" and wrong "x" at position 2. The wrong view points
// into the caller's text and is good only as long as that text lives.
ScannedLine scanPuzzleLine(std::string_view line, LineGrammar grammar)
{
    ScannedLine result;
    const bool list = grammar == LineGrammar::List;
    for (std::size_t at = 0; at < line.size();) {
        const std::size_t length = list ? cli::characterLength(line, at) : 1;
        const char ch = line[at];
        const bool skipped = !list
            && (Whitespace.find(ch) != std::string_view::npos
                || (grammar == LineGrammar::GridRow && isBoxSeparator(ch)));
        if (!skipped) {
            ++result.length;
            const bool cell
                = length == 1 && (isDigitChar(ch) || (list ? ch == '.' || ch == '0' : isEmptyCellMark(ch)));
            if (cell) {
                result.cells += isDigitChar(ch) ? ch : '.';
            } else if (result.wrong.empty()) {
                result.wrong = line.substr(at, length);
                result.wrongPosition = result.length;
            }
        }
        at += length;
    }
    return result;
}

} // namespace sudoku

namespace sudoku::cli {

std::string escapedText(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (const char ch : text)
        result += describeCharacter(ch);
    return result;
}

std::string quoted(std::string_view text)
{
    return '\'' + escapedText(text) + '\'';
}

// Needs at to be less than the text's size. The result is 1 to 4 and never 0, which keeps the
// loops that step by it moving. A stray, cut-off or badly continued sequence gives 1, so its next
// byte is looked at afresh.
std::size_t characterLength(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80 ? 1
        : (lead & 0xE0) == 0xC0            ? 2
        : (lead & 0xF0) == 0xE0            ? 3
        : (lead & 0xF8) == 0xF0            ? 4
                                           : 1;
    if (length > text.size() - at)
        return 1;
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80)
            return 1;
    }
    return length;
}

namespace {

// The number of characters of UTF-8 text; a byte that starts no valid
// sequence counts as one character.
std::size_t characterCount(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += characterLength(text, at))
        ++count;
    return count;
}

} // namespace

PuzzleLine parsePuzzleLine(std::string_view line)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);

    PuzzleLine result;
    if (line.find_first_not_of(" \t") == std::string_view::npos)
        return result;
    // 81 cells, then white space and anything: the puzzle is the 81 cells.
    if (const std::size_t gap = line.find_first_of(" \t");
        gap != std::string_view::npos && characterCount(line.substr(0, gap)) == CellCount)
        line = line.substr(0, gap);

    // When the first gap does not follow exactly 81 characters, the line stays whole: 80 digits
    // and a final space have the right length, and the space is then reported at position 81.
    const ScannedLine scanned = scanPuzzleLine(line, LineGrammar::List);
    if (scanned.length != static_cast<std::size_t>(CellCount)) {
        result.kind = PuzzleLine::Kind::Bad;
        result.problem = std::to_string(scanned.length) + (scanned.length == 1 ? " character" : " characters")
            + ", expected 81";
        return result;
    }
    if (!scanned.wrong.empty()) {
        result.kind = PuzzleLine::Kind::Bad;
        result.problem = "character '" + escapedText(scanned.wrong) + "' at position "
            + std::to_string(scanned.wrongPosition) + " is not 1-9, '.' or '0'";
        return result;
    }
    // Length 81 and no wrong character together mean that cells holds exactly 81 marks.
    for (std::size_t i = 0; i < CellCount; ++i)
        result.givens[i] = scanned.cells[i] == '.' ? EmptyCell : scanned.cells[i];
    result.kind = PuzzleLine::Kind::Puzzle;
    return result;
}

} // namespace sudoku::cli
