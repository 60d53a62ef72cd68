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
