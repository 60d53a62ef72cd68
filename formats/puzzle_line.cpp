#include "puzzle_line.h"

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

std::size_t characterCount(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += characterLength(text, at))
        ++count;
    return count;
}

PuzzleLine parsePuzzleLine(std::string_view line)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);

    PuzzleLine result;
    if (line.find_first_not_of(" \t") == std::string_view::npos)
        return result;

    // Lengths and positions count characters, as the user sees them.
    if (const std::size_t count = characterCount(line); count != CellCount) {
        result.kind = PuzzleLine::Kind::Bad;
        result.problem
            = std::to_string(count) + (count == 1 ? " character" : " characters") + ", expected 81";
        return result;
    }
    std::size_t at = 0;
    for (std::size_t i = 0; i < CellCount; ++i) {
        const std::size_t length = characterLength(line, at);
        const char ch = line[at];
        if (length == 1 && isDigitChar(ch)) {
            result.givens[i] = ch;
        } else if (length == 1 && (ch == '.' || ch == '0')) {
            result.givens[i] = EmptyCell;
        } else {
            result.kind = PuzzleLine::Kind::Bad;
            result.problem = "character '" + escapedText(line.substr(at, length)) + "' at position "
                + std::to_string(i + 1) + " is not 1-9, '.' or '0'";
            return result;
        }
        at += length;
    }
    result.kind = PuzzleLine::Kind::Puzzle;
    return result;
}

} // namespace sudoku::cli
