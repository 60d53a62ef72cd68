#include "puzzle_source.h"

#include "sudoku_types.h"
#include "text_input.h"

#include <algorithm>
#include <cctype>

namespace sudoku {
namespace {

constexpr std::size_t BoardLines = 9;

// A board line as Save writes it: 9 characters, a digit or '-' each.
bool isSavedBoardLine(std::string_view line)
{
    return line.size() == static_cast<std::size_t>(UnitSize)
        && std::all_of(
            line.begin(), line.end(), [](char ch) { return ch == '-' || (ch >= '1' && ch <= '9'); });
}

// A candidate line as Save writes it: per cell 9 positions, digit d or '-' at
// position d, and a space; the last space may have been trimmed away.
bool isSavedCandidateLine(std::string_view line)
{
    if (line.size() != 90 && line.size() != 89)
        return false;
    for (std::size_t at = 0; at < line.size(); ++at) {
        const std::size_t position = at % 10;
        const char ch = line[at];
        if (position == 9 ? ch != ' ' : ch != '-' && ch != char('1' + position))
            return false;
    }
    return true;
}

// True only for a text no puzzle text can be: 18 lines as Save writes them,
// with any line ends. Open reads more (short lines, spaces for '-'), but such
// a file may as well be text, and is read as text under a name without .sdk.
bool isSavedPuzzleFile(std::string_view bytes)
{
    const std::vector<std::string_view> lines = splitLines(bytes, 2 * BoardLines);
    return lines.size() == 2 * BoardLines
        && std::all_of(lines.begin(), lines.begin() + BoardLines, isSavedBoardLine)
        && std::all_of(lines.begin() + BoardLines, lines.end(), isSavedCandidateLine);
}

} // namespace

bool hasPuzzleFileExtension(std::string_view path)
{
    constexpr std::string_view Extension = ".sdk";
    if (path.size() < Extension.size())
        return false;
    return std::equal(Extension.begin(), Extension.end(), path.end() - Extension.size(),
        [](char wanted, char ch) { return wanted == std::tolower(static_cast<unsigned char>(ch)); });
}

PuzzleSourceKind puzzleSourceKind(std::string_view path, std::string_view bytes)
{
    return hasPuzzleFileExtension(path) || isSavedPuzzleFile(bytes) ? PuzzleSourceKind::PuzzleFile
                                                                    : PuzzleSourceKind::PuzzleText;
}

} // namespace sudoku
