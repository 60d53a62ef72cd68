// Extra > Hint on a board that cannot be right: before anything is taught,
// the hint says what is wrong (a wrong digit, a candidate the solution needs
// switched off, no solution, a digit twice in a unit), at every level; Apply
// Hint says the same in its message and changes nothing; Check Puzzle names
// a lost candidate too.

#include "errors.h"
#include "form_driver.h"
#include "form_fixtures.h"
#include "hint_levels.h"
#include "puzzle_text.h"
#include "solution_counter.h"
#include "sudoku_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace sudoku {
namespace {

// euler96.txt #1: one solution, solved by the loop's singles.
const std::string Euler1
    = "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";
// Euler 7: the techniques stop short of the solution.
const std::string Stuck = ".43.8.25.6.............1.949....4.7....6.8....1.2....382.5.............5.34.9.71.";

class HintMistakes : public ::testing::Test
{
protected:
    HintMistakes() { startUp(form); }
    PuzzleState& s() { return form.state(); }
    // The digit of the puzzle's only solution in a cell.
    static char solved(std::string puzzle, int cell)
    {
        std::replace(puzzle.begin(), puzzle.end(), '.', EmptyCell);
        return countSolutions(puzzle).solution.at(static_cast<std::size_t>(cell - 1));
    }
    // Hint three times on the unchanged board: the same words each time.
    void expectAtEveryLevel(const std::string& text, int cell)
    {
        for (int level = 1; level <= HintLevelCount; ++level) {
            const Hint shown = form.miHintClick();
            EXPECT_EQ(shown.text, text) << "level " << level;
            EXPECT_EQ(shown.changedCell, cell) << "level " << level;
        }
    }
    // Apply Hint says the hint in its message and leaves the board alone.
    void expectApplyHintRefuses(const std::string& text)
    {
        EXPECT_TRUE(form.hintCanBeApplied());
        const std::string before = dumpState(form);
        try {
            form.miApplyHintClick();
            ADD_FAILURE() << "Apply Hint said nothing";
        } catch (const RunTimeError& error) {
            EXPECT_EQ(std::string(error.what()), "Apply Hint: " + text);
        }
        EXPECT_EQ(dumpState(form), before);
    }
    SudokuForm form;
};

// Manual + Scan: a legal digit that is not the solution's.
TEST_F(HintMistakes, AWrongDigitTypedIsTheHint)
{
    form.miManualPlusClick();
    form.pastePuzzle(Euler1);
    int cell = 1;
    while (!s().isEmpty(cell))
        ++cell;
    const char right = solved(Euler1, cell);
    char wrong = '1';
    while (wrong == right || !s().Candidates(cell, wrong - '0'))
        ++wrong;
    typeInto(form, cell, wrong - '0');
    ASSERT_EQ(s().Board(cell), wrong);
    const std::string text = cellName(cell) + " holds " + wrong + ", but the solution has " + right
        + " there: you typed it. Undo or Delete it first";
    EXPECT_EQ(form.hint().kind, Hint::Kind::Mistake);
    expectAtEveryLevel(text, cell);
    expectApplyHintRefuses(text);
}

// Manual + Scan: the solution's digit switched off among a cell's candidates.
TEST_F(HintMistakes, ALostCandidateIsTheHintAndCheckPuzzleNamesIt)
{
    form.miManualPlusClick();
    form.pastePuzzle(Euler1);
    EXPECT_EQ(form.checkPuzzleReport(), "exactly one solution; every digit on the board agrees with it");
    const int cell = 3 * 9 + 1; // r4c1, empty
    ASSERT_TRUE(s().isEmpty(cell));
    const char right = solved(Euler1, cell);
    form.miGmodeClick();
    typeInto(form, cell, right - '0');
    ASSERT_FALSE(s().Candidates(cell, right - '0'));
    const std::string d(1, right);
    const std::string text = "r4c1 has lost its candidate " + d + ", but the solution has " + d
        + " there. Undo, or switch " + d + " on again in candidate entry, first";
    expectAtEveryLevel(text, cell);
    expectApplyHintRefuses(text);
    EXPECT_EQ(form.checkPuzzleReport(),
        "exactly one solution; r4c1 has lost its candidate " + d + ", the solution has " + d + " there");
    // Switched on again, the board can be right: the hint teaches.
    typeInto(form, cell, right - '0');
    EXPECT_NE(form.hint().kind, Hint::Kind::Mistake);
    EXPECT_EQ(form.checkPuzzleReport(), "exactly one solution; every digit on the board agrees with it");
}

// The solving loop follows a wrong elimination with a wrong digit of its own.
TEST_F(HintMistakes, AWrongDigitTheHelperPlacedSaysSo)
{
    form.pastePuzzle(Stuck);
    int cell = 1;
    while (!s().isEmpty(cell) || s().CandidateCount(cell) != 2)
        ++cell;
    const char right = solved(Stuck, cell);
    form.miGmodeClick();
    typeInto(form, cell, right - '0');
    ASSERT_FALSE(s().isEmpty(cell)) << "the naked single that is left is placed";
    int first = 1;
    while (s().isEmpty(first) || s().Board(first) == solved(Stuck, first))
        ++first;
    const std::string text = cellName(first) + " holds " + s().Board(first) + ", but the solution has "
        + solved(Stuck, first) + " there: the helper placed it after an earlier mistake. Undo it first";
    expectAtEveryLevel(text, first);
    // Undo takes back the candidate key with what followed: the board can be right again.
    form.miUndoClick();
    EXPECT_NE(form.hint().kind, Hint::Kind::Mistake) << form.hint().text;
}

// Typed by hand, not pasted: the board's own digits are the puzzle, and a
// wrong digit leaves it without a solution.
TEST_F(HintMistakes, NoSolutionNamesTheGivensToBlame)
{
    form.miManualClick();
    enterGivens(form, Euler1);
    int cell = 1;
    while (!s().isEmpty(cell))
        ++cell;
    const char right = solved(Euler1, cell);
    char wrong = '1';
    while (wrong == right || BoxHasDigit(s(), cell, wrong) || RowHasDigit(s(), cell, wrong)
        || ColumnHasDigit(s(), cell, wrong))
        ++wrong;
    typeInto(form, cell, wrong - '0');
    ASSERT_EQ(s().Board(cell), wrong);
    const Hint hint = form.hint();
    EXPECT_EQ(hint.kind, Hint::Kind::NoSolution);
    EXPECT_EQ(hint.text.rfind("The puzzle has no solution. Without ", 0), 0u) << hint.text;
    EXPECT_NE(hint.text.find(std::string("the ") + wrong + " in " + cellName(cell)), std::string::npos)
        << hint.text;
    expectAtEveryLevel(hint.text, 0);
    expectApplyHintRefuses(hint.text);
}

// Two solutions, so nothing to compare with; in Manual + Scan both r1c1 and
// r1c2 are left only the candidate 1. The hint is r1c1's naked single, but
// the 1 leaves r1c2 without a candidate and is taken back at once: Apply
// Hint says so.
TEST_F(HintMistakes, ApplyHintSaysWhyWhenItsDigitIsTakenBack)
{
    const std::string rectangle
        = "..3456789456789123789123456..4365897365897214897214365531642978642978531978531642";
    form.miManualPlusClick();
    // Pasted whole; the message says it has more than one solution.
    EXPECT_THROW(form.pastePuzzle(rectangle), PuzzleEntryError);
    form.miGmodeClick();
    typeInto(form, 1, 2);
    typeInto(form, 2, 2);
    form.miNumbersClick();
    const Hint hint = form.hint();
    ASSERT_EQ(hint.kind, Hint::Kind::Step) << hint.text;
    ASSERT_TRUE(form.hintCanBeApplied());
    try {
        form.miApplyHintClick();
        ADD_FAILURE() << "Apply Hint said nothing";
    } catch (const RunTimeError& error) {
        EXPECT_EQ(std::string(error.what()),
            "Apply Hint: the 1 in r1c1 was taken back at once: it left a cell without candidates, so the "
            "board "
            "has a mistake. Check Puzzle looks for it");
    }
    EXPECT_TRUE(s().isEmpty(1));
}

// A board whose digits break the rules is said to, even when it is full.
TEST_F(HintMistakes, ABoardThatBreaksTheRulesIsSaidToBeforeAnythingElse)
{
    const struct
    {
        std::string board;
        const char* text;
    } cases[] = {
        { "11" + std::string(79, '.'), "The board breaks the rules: r1c1 and r1c2 both hold 1" },
        { std::string("123456789123456789123456789123456789123456789123456789123456789123456789123456789"),
            "The board breaks the rules: r1c1 and r2c1 both hold 1" },
    };
    for (const auto& c : cases) {
        test::loadBoard(s(), c.board);
        s().BoardBlank = false;
        EXPECT_EQ(form.hint().kind, Hint::Kind::Broken) << c.board;
        expectAtEveryLevel(c.text, 0);
    }
}

} // namespace
} // namespace sudoku
