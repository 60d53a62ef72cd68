// `hint`: the next deduction for boards given as puzzle lines or as one
// pencil-mark grid, as the window's Hint gives it.

#include "cli_fixtures.h"
#include "form_driver.h"
#include "pencil_marks.h"
#include "puzzle_text.h"

#include <gtest/gtest.h>

namespace sudoku::cli {
namespace {

TEST(Hint, OneLinePerPuzzleLineBadLinesReported)
{
    const Outcome result
        = commandLine({ "hint" }, Easy + "\n" + std::string(80, '.') + "\n" + EasySolved + "\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out,
        "r5c6=4 Naked Single: the only candidate left in r5c6\n"
        "Solved: every cell is filled\n");
    EXPECT_EQ(result.err, "line 2: 80 characters, expected 81\n");
}

// Binary input ends the reading with status 2, as it does for the other
// commands; the boards before it still get their hint.
TEST(Hint, BinaryInputIsAUsageErrorAfterTheBoardsBeforeIt)
{
    const Outcome result = commandLine({ "hint" }, Easy + "\n" + std::string("12\0", 3) + "\n");
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "r5c6=4 Naked Single: the only candidate left in r5c6\n");
    EXPECT_NE(result.err.find("binary"), std::string::npos) << result.err;
}

// The board the window shows after typing a puzzle the loop leaves stuck,
// copied as pencil marks: the hint on the command line is the window's.
TEST(Hint, APencilMarkGridKeepsItsCandidates)
{
    SudokuForm form;
    startUp(form);
    enterGivens(form, Stuck);
    const std::string grid = form.pencilMarkText();
    ASSERT_TRUE(looksLikePencilMarks(grid));
    const Outcome result = commandLine({ "hint", "-" }, grid);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, form.hint().text + "\n");
    EXPECT_EQ(form.hint().kind, Hint::Kind::Technique);
}

// `check` reads a pencil-mark grid as `hint` does, and counts the puzzle of
// its cells of one digit; one it cannot read is reported with Paste's words.
TEST(Check, ReadsAPencilMarkGridAsHintDoes)
{
    SudokuForm form;
    startUp(form);
    enterGivens(form, Stuck);
    const std::string board = form.puzzleLineText();
    const std::string grid = form.pencilMarkText();
    ASSERT_TRUE(looksLikePencilMarks(grid));
    const Outcome stuck = commandLine({ "check" }, grid);
    EXPECT_EQ(stuck.status, 0) << stuck.err;
    EXPECT_EQ(stuck.err, "");
    EXPECT_EQ(stuck.out, board + " unique\n");

    std::string dots;
    for (int row = 2; row <= 9; ++row)
        dots += ". . . . . . . . .\n";
    const Outcome unreadable = commandLine({ "check" }, "12 1. 3 4 5 6 7 8 9\n" + dots);
    EXPECT_EQ(unreadable.status, 1);
    EXPECT_EQ(unreadable.out, "");
    EXPECT_EQ(unreadable.err, "error: '.' among the candidates of cell 2\n");

    // Two candidates in the first cell, the rest of the first row given:
    // the first cell can hold only 1, and the first row is one puzzle.
    const Outcome open = commandLine({ "check", "--jobs", "2" }, "12 2 3 4 5 6 7 8 9\n" + dots);
    EXPECT_EQ(open.status, 0) << open.err;
    EXPECT_EQ(open.out, "." + std::string("23456789") + std::string(72, '.') + " multiple\n");
}

// A grid that cannot be read is reported as Paste reports it; a board that
// breaks the rules, or is wrong, is said to be before anything is taught.
TEST(Hint, BadGridsAndBrokenBoardsAreSaidSo)
{
    std::string dots;
    for (int row = 2; row <= 9; ++row)
        dots += ". . . . . . . . .\n";
    const Outcome unreadable = commandLine({ "hint" }, "12 1. 3 4 5 6 7 8 9\n" + dots);
    EXPECT_EQ(unreadable.status, 1);
    EXPECT_EQ(unreadable.out, "");
    EXPECT_EQ(unreadable.err, "error: '.' among the candidates of cell 2\n");

    std::string rows;
    for (int row = 1; row <= 9; ++row)
        rows += "123456789\n";
    const struct
    {
        std::string input;
        const char* out;
    } cases[] = {
        { "11" + std::string(79, '.') + "\n", "The board breaks the rules: r1c1 and r1c2 both hold 1\n" },
        { rows, "The board breaks the rules: r1c1 and r2c1 both hold 1\n" },
    };
    for (const auto& c : cases) {
        const Outcome result = commandLine({ "hint" }, c.input);
        EXPECT_EQ(result.status, 0) << c.input;
        EXPECT_EQ(result.out, c.out) << c.input;
    }
    // A pencil-mark grid of the easy puzzle with the solution's digit
    // switched off in an empty cell of three candidates or more (one left
    // would be a filled cell in the grid).
    SudokuForm form;
    startUp(form);
    form.miManualPlusClick();
    enterGivens(form, Easy);
    int cell = 1;
    while (!form.state().isEmpty(cell) || form.state().CandidateCount(cell) < 3)
        ++cell;
    const char right = EasySolved[static_cast<std::size_t>(cell - 1)];
    form.miGmodeClick();
    typeInto(form, cell, right - '0');
    const Outcome lost = commandLine({ "hint" }, form.pencilMarkText());
    EXPECT_EQ(lost.status, 0) << lost.err;
    EXPECT_EQ(lost.out,
        cellName(cell) + " has lost its candidate " + right + ", but the solution has " + right
            + " there. Undo, or switch " + right + " on again in candidate entry, first\n");
}

// replay's `hint` is Extra > Hint by its own name.
TEST(ReplayHint, PrintsWhatMenuHintPrints)
{
    const std::string givens = "givens " + Stuck + "\n";
    const Outcome byName = replayText(givens + "hint\n");
    const Outcome byMenu = replayText(givens + "menu Hint\n");
    EXPECT_EQ(byName.status, 0);
    EXPECT_EQ(byName.out, byMenu.out);
    EXPECT_EQ(byName.out.rfind("Hint: ", 0), 0u) << byName.out;
    EXPECT_EQ(replayText("hint 3\n").status, 2);
}

// replay's `menu Redo` is Edit > Redo: what the last Undo took back, once.
TEST(ReplayRedo, BringsBackWhatTheLastUndoTookBack)
{
    const std::string givens = "givens " + Stuck + "\n";
    const Outcome before = replayText(givens + "dump\n");
    const Outcome redone = replayText(givens + "menu Undo\nmenu Redo\ndump\n");
    const Outcome undone = replayText(givens + "menu Undo\ndump\n");
    const Outcome twice = replayText(givens + "menu Undo\nmenu Redo\nmenu Redo\ndump\n");
    ASSERT_EQ(before.status, 0);
    EXPECT_EQ(redone.out, before.out);
    EXPECT_NE(undone.out, before.out);
    EXPECT_EQ(twice.out, before.out) << "a greyed Redo does nothing";
    const Outcome changed = replayText(givens + "menu Undo\nselect 81\nkey Delete\nmenu Redo\ndump\n");
    const Outcome deleted = replayText(givens + "menu Undo\nselect 81\nkey Delete\ndump\n");
    EXPECT_EQ(changed.out, deleted.out) << "after a change there is nothing to redo";
}

TEST(PencilMarks, ReadsCandidatesGivensAndEmptyCells)
{
    std::string text = "1 23 . " + std::string(78 * 2, ' ');
    for (int cell = 4; cell <= 81; ++cell)
        text += "5 ";
    const Grid grid = parsePencilMarks(text);
    EXPECT_EQ(grid.board[0], '1');
    EXPECT_TRUE(grid.isEmpty(2));
    EXPECT_EQ(grid.candidatesOf(2), digitBit(2) | digitBit(3));
    EXPECT_TRUE(grid.isEmpty(3));
    EXPECT_EQ(grid.candidatesOf(3), 0);
    EXPECT_THROW(parsePencilMarks(text + "5"), PuzzleTextError);
    EXPECT_THROW(parsePencilMarks("x" + text), PuzzleTextError);
    EXPECT_FALSE(looksLikePencilMarks(EasySolved)) << "single digits only: a plain puzzle";
}

} // namespace
} // namespace sudoku::cli
