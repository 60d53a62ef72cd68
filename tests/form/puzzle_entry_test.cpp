// Puzzles from outside the window: how a file is told apart (by its name,
// then by its content), and text that is not one puzzle refused with its
// source named and nothing changed.

#include "errors.h"
#include "form_driver.h"
#include "puzzle_entry.h"
#include "puzzle_file.h"
#include "puzzle_text.h"
#include "sudoku_form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace sudoku {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Puzzle
    = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

std::string savedPuzzle()
{
    Grid contents;
    for (int cell = 1; cell <= CellCount; ++cell) {
        const char ch = Puzzle[static_cast<std::size_t>(cell - 1)];
        contents.board[static_cast<std::size_t>(cell - 1)] = ch == '.' ? EmptyCell : ch;
    }
    return formatPuzzleFile(contents);
}

TEST(PuzzleSource, AFileIsToldApartByItsNameThenByItsContent)
{
    const std::string line(Puzzle);
    const struct
    {
        const char* path;
        std::string bytes;
        PuzzleSourceKind kind;
    } cases[] = {
        { "puzzle.sdk", savedPuzzle(), PuzzleSourceKind::PuzzleFile },
        // The name alone decides for .sdk, in any letter case, whatever the file holds.
        { "/some/folder/PUZZLE.Sdk", line, PuzzleSourceKind::PuzzleFile },
        { "empty.sdk", "", PuzzleSourceKind::PuzzleFile },
        // Other names: a puzzle file as Save writes it, else text.
        { "saved.txt", savedPuzzle(), PuzzleSourceKind::PuzzleFile },
        { "line.txt", line + "\n", PuzzleSourceKind::PuzzleText },
        { "puzzle.sdk.txt", line, PuzzleSourceKind::PuzzleText },
        { "sdk", line, PuzzleSourceKind::PuzzleText },
        { "notes", "buy milk\n", PuzzleSourceKind::PuzzleText },
        // Nine board lines alone are short of a puzzle file's 18.
        { "rows.txt", savedPuzzle().substr(0, 99), PuzzleSourceKind::PuzzleText },
    };
    for (const auto& c : cases)
        EXPECT_EQ(puzzleSourceKind(c.path, c.bytes), c.kind) << c.path;
}

class PuzzleSourceForm : public ::testing::Test
{
protected:
    PuzzleSourceForm()
    {
        startUp(form);
        selectCell(form, 41);
        typeDigit(form, 4);
        fs::create_directories(folder);
    }
    ~PuzzleSourceForm() override { fs::remove_all(folder); }
    std::string write(const char* name, const std::string& bytes)
    {
        const fs::path path = folder / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    SudokuForm form;
    const fs::path folder = fs::temp_directory_path()
        / ("puzzle-source-test-"
            + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
};

TEST_F(PuzzleSourceForm, TextThatIsNotOnePuzzleNamesItsSourceAndChangesNothing)
{
    const std::string before = dumpState(form);
    const std::string caption = form.caption();
    std::string parserMessage;
    try {
        parsePuzzleText("1 2 3");
    } catch (const PuzzleTextError& error) {
        parserMessage = error.what();
    }
    ASSERT_FALSE(parserMessage.empty());
    try {
        pastePuzzleText(form, "1 2 3", "The clipboard");
        ADD_FAILURE() << "no error";
    } catch (const PuzzleTextError& error) {
        EXPECT_EQ(error.what(), "The clipboard does not hold one puzzle: " + parserMessage);
    }
    const std::string notes = write("notes.txt", "1 2 3");
    try {
        openPuzzleSource(form, notes);
        ADD_FAILURE() << "no error";
    } catch (const PuzzleTextError& error) {
        EXPECT_EQ(error.what(), "The file " + notes + " does not hold one puzzle: " + parserMessage);
    }
    EXPECT_EQ(dumpState(form), before);
    EXPECT_EQ(form.caption(), caption);
}

TEST_F(PuzzleSourceForm, AFileOpensAsOpenOrPastesAsPaste)
{
    // Text: the same as typing the givens after New.
    SudokuForm typed;
    startUp(typed);
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (Puzzle[static_cast<std::size_t>(cell - 1)] != '.') {
            selectCell(typed, cell);
            typeDigit(typed, Puzzle[static_cast<std::size_t>(cell - 1)] - '0');
        }
    }
    openPuzzleSource(form, write("puzzle.txt", std::string(Puzzle) + "\n"));
    EXPECT_EQ(dumpState(form), dumpState(typed));
    EXPECT_EQ(form.caption(), NewCaption);

    // A puzzle file: as Open, with its name in the caption, under any name.
    for (const char* name : { "saved.sdk", "saved.txt" }) {
        openPuzzleSource(form, write(name, savedPuzzle()));
        EXPECT_EQ(boardString(form.state()), Puzzle) << name;
        EXPECT_EQ(form.state().MoveCount, 2) << name << ": the whole file is one move";
        EXPECT_EQ(form.caption(), std::string("Varlen Sudoku Helper ( ") + name + " )");
    }

    // A file that cannot be read: Open's message.
    const std::string missing = (folder / "missing.txt").string();
    EXPECT_THROW(
        {
            try {
                openPuzzleSource(form, missing);
            } catch (const FileError& error) {
                EXPECT_EQ(error.what(), "Cannot open file " + missing);
                throw;
            }
        },
        FileError);
}

// Blank lines and a puzzle line make 18 lines, but no puzzle file: its board
// lines are 9 characters of digits and '-'. The text is entered as a paste.
TEST_F(PuzzleSourceForm, TextAfterBlankLinesIsNotTakenForAPuzzleFile)
{
    SudokuForm typed;
    startUp(typed);
    pastePuzzleText(typed, Puzzle, "The clipboard");
    for (const std::string ends : { "\n", "\r\n", "\r" }) {
        std::string text;
        for (int line = 0; line < 17; ++line)
            text += ends;
        openPuzzleSource(form, write("blank-first.txt", text + std::string(Puzzle) + ends));
        EXPECT_EQ(dumpState(form), dumpState(typed));
        EXPECT_EQ(form.caption(), NewCaption);
    }
}

// Only a file's first 64 KiB are read; a longer text file is refused whole
// rather than read in part.
TEST_F(PuzzleSourceForm, ATextFileLargerThan64KiBIsRefused)
{
    const std::string puzzle(Puzzle);
    const std::string before = dumpState(form);
    const std::string padding(70 * 1000, ' ');
    for (const std::string& bytes : { puzzle + padding + puzzle, padding + puzzle,
             puzzle + std::string(64 * 1024 - puzzle.size() + 1, '\n') }) {
        const std::string path = write("large.txt", bytes);
        try {
            openPuzzleSource(form, path);
            ADD_FAILURE() << "no error for " << bytes.size() << " bytes";
        } catch (const FileError& error) {
            EXPECT_EQ(error.what(), "The file " + path + " is larger than 64 KiB");
        }
        EXPECT_EQ(dumpState(form), before);
    }
    // Exactly 64 KiB is read.
    SudokuForm pasted;
    startUp(pasted);
    pastePuzzleText(pasted, Puzzle, "The clipboard");
    openPuzzleSource(form, write("full.txt", puzzle + std::string(64 * 1024 - puzzle.size(), '\n')));
    EXPECT_EQ(dumpState(form), dumpState(pasted));
}

} // namespace
} // namespace sudoku
