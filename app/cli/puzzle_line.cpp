/*
 * Turns one line of text into 81 givens or a description of its first problem, and provides the
 * quoting that such messages use.
 */
#include "puzzle_line.h"

#include <cstdio>

namespace sudoku::cli {

std::string describeCharacter(char ch)
{
    const auto code = static_cast<unsigned char>(ch);
    // Printable ASCII is shown as it is, anything else as its byte value: a tab becomes "\x09".
    if (code >= 0x20 && code < 0x7F)
        return std::string(1, ch);
    std::array<char, 8> hex {};
    std::snprintf(hex.data(), hex.size(), "\\x%02X", code);
    return hex.data();
}

std::string quoted(std::string_view text)
{
    std::string result;
    result.reserve(text.size() + 2);
    result += '\'';
    result += text;
    result += '\'';
    return result;
}

// On a bad character the givens before it are already filled in, so `kind` must be checked before
// they are used.
PuzzleLine parsePuzzleLine(std::string_view line)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);

    PuzzleLine result;
    if (line.find_first_not_of(" \t") == std::string_view::npos)
        return result;

    // Counts bytes after the '\r' is gone, so a line with a CRLF ending still measures 81.
    if (line.size() != CellCount) {
        result.kind = PuzzleLine::Kind::Bad;
        result.problem = std::to_string(line.size()) + " characters, expected 81";
        return result;
    }
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char ch = line[i];
        if (isDigitChar(ch)) {
            result.givens[i] = ch;
        } else if (ch == '.' || ch == '0') {
            result.givens[i] = EmptyCell;
        } else {
            result.kind = PuzzleLine::Kind::Bad;
            result.problem = "character '" + describeCharacter(ch) + "' at position " + std::to_string(i + 1)
                + " is not 1-9, '.' or '0'";
            return result;
        }
    }
    result.kind = PuzzleLine::Kind::Puzzle;
    return result;
}

} // namespace sudoku::cli
