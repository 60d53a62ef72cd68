// How a file from outside is told apart when its name does not end in .sdk:
// only a text that cannot be puzzle text is a puzzle file, and that is what
// Save writes, whatever its line ends.

#include "puzzle_file.h"
#include "puzzle_source.h"

#include <gtest/gtest.h>

#include <string>

namespace sudoku {
namespace {

constexpr std::string_view Puzzle
    = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

std::string savedPuzzle()
{
    Grid contents;
    for (int cell = 1; cell <= CellCount; ++cell) {
        const char ch = Puzzle[static_cast<std::size_t>(cell - 1)];
        contents.board[static_cast<std::size_t>(cell - 1)] = ch == '.' ? EmptyCell : ch;
        contents.candidates[static_cast<std::size_t>(cell - 1)] = ch == '.' ? CandidateMask(0x15) : 0;
    }
    return formatPuzzleFile(contents);
}

std::string replaced(std::string text, std::string_view from, std::string_view to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

TEST(PuzzleSourceKind, OnlyWhatSaveWritesIsAPuzzleFileUnderAnotherName)
{
    const std::string saved = savedPuzzle();
    const std::string line(Puzzle);
    const struct
    {
        const char* what;
        std::string bytes;
        PuzzleSourceKind kind;
    } cases[] = {
        { "as saved", saved, PuzzleSourceKind::PuzzleFile },
        { "line feeds", replaced(saved, "\r\n", "\n"), PuzzleSourceKind::PuzzleFile },
        { "carriage returns", replaced(saved, "\r\n", "\r"), PuzzleSourceKind::PuzzleFile },
        { "trailing spaces trimmed", replaced(saved, " \r\n", "\r\n"), PuzzleSourceKind::PuzzleFile },
        { "more after the 18 lines", saved + "notes\r\n", PuzzleSourceKind::PuzzleFile },
        // Open would read each of these, but so might a text reader: they are text.
        { "17 blank lines and a puzzle", std::string(17, '\n') + line + "\n", PuzzleSourceKind::PuzzleText },
        { "18 blank lines", std::string(18, '\n'), PuzzleSourceKind::PuzzleText },
        { "a short board line", replaced(saved, "53--7----\r\n", "53--7\r\n"), PuzzleSourceKind::PuzzleText },
        { "a space for an empty cell", replaced(saved, "53--7----", "53  7    "),
            PuzzleSourceKind::PuzzleText },
        { "a candidate out of place", replaced(saved, "1-3-5----", "3-1-5----"),
            PuzzleSourceKind::PuzzleText },
        { "a short candidate line", saved.substr(0, 99) + std::string(9, '\n'),
            PuzzleSourceKind::PuzzleText },
        { "nine board lines", saved.substr(0, 99), PuzzleSourceKind::PuzzleText },
        { "a NUL in a board line", replaced(saved, "53--7----", std::string("53--7---\0", 9)),
            PuzzleSourceKind::PuzzleText },
    };
    for (const auto& c : cases)
        EXPECT_EQ(puzzleSourceKind("puzzle.txt", c.bytes), c.kind) << c.what;
}

} // namespace
} // namespace sudoku
