// Extra > Hint without its window: the solving loop's next deduction, and
// where the loop is stuck the ladder beyond it (a human technique up to the
// forcing chains; only beyond them a trial refuted by singles or the
// solution's digit, said as such), each leaving the puzzle alone
// and each judged by the deduction verifier over the collections.

#include "deduction_verifier.h"
#include "form_driver.h"
#include "form_fixtures.h"
#include "hint.h"
#include "hint_levels.h"
#include "ladder.h"
#include "puzzle_collection.h"
#include "solution_counter.h"
#include "state_position.h"
#include "sudoku_form.h"
#include "techniques/technique_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace sudoku {
namespace {

constexpr std::string_view Solution
    = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
// Two solutions: 1 and 2 may swap in r1c1, r1c2, r4c1 and r4c2; nothing else is open.
constexpr std::string_view Rectangle
    = "..3456789456789123789123456..4365897365897214897214365531642978642978531978531642";

class HintTest : public ::testing::Test
{
protected:
    HintTest()
    {
        form.setActionLogEnabled(true);
        startUp(form);
    }
    PuzzleState& s() { return form.state(); }
    void loadWithoutSolving(std::string_view board)
    {
        test::loadBoard(s(), board);
        s().BoardBlank = false;
    }
    void type(int cell, int digit) { typeInto(form, cell, digit); }
    // The hint must leave the puzzle and the screen alone.
    Hint hintUnchanged()
    {
        form.state().setPainter(&paints);
        const std::string before = dumpState(form);
        const Grid position = positionOf(s());
        const std::size_t steps = form.actionLog().allSteps().size();
        const Hint hint = form.hint();
        EXPECT_EQ(form.actionLog().allSteps().size(), steps);
        EXPECT_EQ(dumpState(form), before);
        EXPECT_TRUE(positionOf(s()) == position);
        EXPECT_TRUE(paints.events.empty());
        return hint;
    }
    SudokuForm form;
    test::RecordingPainter paints;
};

TEST_F(HintTest, TheNextStepWithItsCells)
{
    loadWithoutSolving("12345678." + std::string(72, '.'));
    const Hint hint = hintUnchanged();
    EXPECT_EQ(hint.kind, Hint::Kind::Step);
    EXPECT_EQ(hint.text, "r1c9 = 9 Naked Single: the only candidate left in r1c9");
    EXPECT_EQ(form.hint(Words::Compact).text, "r1c9=9 Naked Single: the only candidate left in r1c9");
    EXPECT_EQ(hint.changedCell, 9);
    EXPECT_TRUE(hint.justifyingCells.empty());
}

TEST_F(HintTest, InManualModeTheScanMayComeFirst)
{
    form.miManualClick();
    type(1, 5);
    const Hint hint = hintUnchanged();
    EXPECT_EQ(hint.text,
        "r1c2 ≠ 5, r1c3 ≠ 5, r1c4 ≠ 5, r1c5 ≠ 5, r1c6 ≠ 5, r1c7 ≠ 5, r1c8 ≠ 5, r1c9 ≠ 5, r2c1 ≠ 5, r2c2 ≠ 5, "
        "r2c3 ≠ 5, r3c1 ≠ 5, r3c2 ≠ 5, r3c3 ≠ 5, r4c1 ≠ 5, r5c1 ≠ 5, r6c1 ≠ 5, r7c1 ≠ 5, r8c1 ≠ 5, r9c1 ≠ 5 "
        "Candidate Scan: seen by the 5 in r1c1");
    EXPECT_EQ(hint.changedCell, 2);
    EXPECT_EQ(hint.changedCells,
        (std::vector<int> { 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 19, 20, 21, 28, 37, 46, 55, 64, 73 }));
    EXPECT_EQ(hint.justifyingCells, std::vector<int> { 1 });
}

TEST_F(HintTest, PointingNamesItsTwoCells)
{
    test::loadBoard(s(), std::string(CellCount, '.'));
    for (const int cell : { 2, 10, 11, 12, 19, 20, 21 })
        test::setCandidateDigits(s(), cell, "12345789");
    const Hint hint = hintUnchanged();
    EXPECT_EQ(hint.text,
        "r1c4 ≠ 6, r1c5 ≠ 6, r1c6 ≠ 6, r1c7 ≠ 6, r1c8 ≠ 6, r1c9 ≠ 6 Pointing: in box 1, the digit 6 lies "
        "only "
        "in r1c1 and r1c3, both in row 1");
    EXPECT_EQ(form.hint(Words::Compact).text,
        "r1c4-6, r1c5-6, r1c6-6, r1c7-6, r1c8-6, r1c9-6 Pointing: in box 1, 6 lies only in r1c1 and r1c3, "
        "both in row 1");
    EXPECT_EQ(hint.changedCell, 4);
    EXPECT_EQ(hint.changedCells, (std::vector<int> { 4, 5, 6, 7, 8, 9 }));
    EXPECT_EQ(hint.justifyingCells, (std::vector<int> { 1, 3 }));
}

TEST_F(HintTest, StuckNamesWhatContinueTriesFirst)
{
    loadWithoutSolving(Rectangle);
    const Hint hint = hintUnchanged();
    EXPECT_EQ(hint.kind, Hint::Kind::Stuck);
    EXPECT_EQ(hint.text, "Stuck: no technique applies; Continue tries r1c1 with 1, then 2");
    EXPECT_EQ(hint.trialCell, 1);
    EXPECT_EQ(hint.changedCell, 1);
}

TEST_F(HintTest, StuckWithoutATwoCandidateCell)
{
    loadWithoutSolving(std::string(CellCount, '.'));
    const Hint hint = hintUnchanged();
    EXPECT_EQ(hint.kind, Hint::Kind::Stuck);
    EXPECT_EQ(hint.text, "Stuck: no technique applies, and no cell has two candidates for Continue to try");
    EXPECT_EQ(hint.trialCell, 0);
}

TEST_F(HintTest, SolvedAndContradiction)
{
    loadWithoutSolving(Solution);
    EXPECT_EQ(hintUnchanged().text, "Solved: every cell is filled");
    // With two solutions there is none to compare the board with: the dead
    // cell is the hint (with one, the candidate it lost; see hint_mistakes_test).
    loadWithoutSolving(Rectangle);
    test::setCandidateDigits(s(), 1, "");
    const Hint hint = hintUnchanged();
    EXPECT_EQ(hint.kind, Hint::Kind::Contradiction);
    EXPECT_EQ(hint.text, "Contradiction: r1c1 has no candidate left");
    EXPECT_EQ(hint.changedCell, 1);
}

// Hint asked again on the same board says more: where to look and which
// technique, no digit and no change named; the whole deduction; the same with
// how to carry it out. A changed board, and New, start again at the first.
TEST_F(HintTest, RepeatedOnAnUnchangedBoardItSaysMoreEachTime)
{
    enum class Board { NakedSingle, ScanInManual, Pointing };
    struct Case
    {
        const char* name;
        Board board;
        std::string firstText;
        std::vector<int> firstOutlined;
    };
    const Case cases[] = {
        { "naked single", Board::NakedSingle, "Look at r1c9: Naked Single", { 9 } },
        { "scan in Manual", Board::ScanInManual, "Look at r1c1: Candidate Scan", { 1 } },
        { "pointing", Board::Pointing, "Look at box 1: Pointing", { 1, 2, 3, 10, 11, 12, 19, 20, 21 } },
    };
    for (const Case& c : cases) {
        form.miNewClick(); // which also ends Manual
        EXPECT_EQ(form.hintLevel(), 0) << c.name;
        switch (c.board) {
        case Board::NakedSingle:
            loadWithoutSolving("12345678." + std::string(72, '.'));
            break;
        case Board::ScanInManual:
            form.miManualClick();
            type(1, 5);
            break;
        case Board::Pointing:
            test::loadBoard(s(), std::string(CellCount, '.'));
            for (const int cell : { 2, 10, 11, 12, 19, 20, 21 })
                test::setCandidateDigits(s(), cell, "12345789");
            break;
        }
        const Hint whole = form.hint();
        ASSERT_TRUE(whole.deduction) << c.name;

        const Hint first = form.miHintClick();
        EXPECT_EQ(form.hintLevel(), 1) << c.name;
        EXPECT_EQ(first.text, c.firstText) << c.name;
        EXPECT_EQ(first.justifyingCells, c.firstOutlined) << c.name;
        EXPECT_TRUE(first.changedCells.empty()) << c.name << ": no change is shown";
        for (const Change& change : whole.deduction->changes)
            EXPECT_EQ(first.text.find(changesText({ change }, Words::Plain)), std::string::npos) << c.name;

        const Hint second = form.miHintClick();
        EXPECT_EQ(form.hintLevel(), 2) << c.name;
        EXPECT_EQ(second.text, whole.text) << c.name;
        EXPECT_EQ(second.changedCells, whole.changedCells) << c.name;
        EXPECT_EQ(second.justifyingCells, whole.justifyingCells) << c.name;

        for (int again = 0; again < 2; ++again) {
            const Hint third = form.miHintClick();
            EXPECT_EQ(form.hintLevel(), 3) << c.name;
            EXPECT_EQ(third.text, whole.text + ". Apply it with Extra > Apply Hint") << c.name;
            EXPECT_EQ(third.changedCells, whole.changedCells) << c.name;
        }

        // The board changes (a candidate switched off): the first level again.
        form.miApplyHintClick();
        EXPECT_EQ(form.miHintClick().text, hintAtLevel(form.hint(), 1, Words::Plain).text) << c.name;
        EXPECT_EQ(form.hintLevel(), 1) << c.name;
        form.miNewClick();
        EXPECT_EQ(form.hintLevel(), 0) << c.name;
    }
}

// A hint without a deduction to carry out says the same at every level.
TEST_F(HintTest, StuckSolvedAndContradictionSayTheSameAtEveryLevel)
{
    std::string dead(Solution);
    dead[80] = '.';
    for (const std::string_view board : { Rectangle, Solution, std::string_view(dead) }) {
        loadWithoutSolving(board);
        if (board == dead)
            test::setCandidateDigits(s(), 81, "");
        const Hint whole = form.hint();
        for (int level = 1; level <= HintLevelCount + 1; ++level) {
            const Hint shown = form.miHintClick();
            EXPECT_EQ(shown.text, whole.text) << board << " level " << level;
            EXPECT_EQ(shown.changedCells, whole.changedCells) << board;
        }
        form.miNewClick();
    }
}

// top95 no. 4: the loop stops, and the simplest human technique goes on.
TEST_F(HintTest, WhereTheLoopIsStuckTheSimplestHumanTechnique)
{
    enterGivens(form, "48.3............71.2.......7.5....6....2..8.............1.76...3.....4......5....");
    const Hint hint = hintUnchanged();
    ASSERT_EQ(hint.kind, Hint::Kind::Technique);
    ASSERT_TRUE(hint.deduction.has_value());
    EXPECT_EQ(hint.deduction, human::simplestHumanDeduction(positionOf(s()), true));
    EXPECT_EQ(hint.text, deductionText(*hint.deduction, Words::Plain));
    EXPECT_EQ(hint.changedCells, changedCells(*hint.deduction));
    EXPECT_EQ(hint.justifyingCells, patternCells(*hint.deduction));
}

// Climbs the ladder from a puzzle's givens to where it is stuck.
Grid stuckGrid(const std::string& puzzle)
{
    Grid grid = givensPosition(puzzle);
    for (;;) {
        if (const std::optional<Step> step = ownNextStep(grid)) {
            applyWithScan(grid, *step);
            continue;
        }
        if (const std::optional<Deduction> deduction = human::simplestHumanDeduction(grid, true)) {
            applyWithScan(grid, *deduction);
            continue;
        }
        return grid;
    }
}

// A hint walk: where the loop is stuck, the human techniques up to the
// nested forcing chains carry every puzzle of top95 and hardest to its end,
// without a trial or a revealed digit.
TEST(HintLadder, EveryPuzzleOfTop95AndHardestIsWalkedToItsEnd)
{
    for (const char* collection : { "top95.txt", "hardest.txt" }) {
        for (const std::string& puzzle : loadPuzzleCollection(SUDOKU_PUZZLE_DIR, collection)) {
            const Grid grid = stuckGrid(puzzle);
            EXPECT_EQ(std::count(grid.board.begin(), grid.board.end(), EmptyCell), 0)
                << collection << ": " << puzzle;
        }
    }
}

// Every hint at the first point where the loop is stuck, over whole
// collections: a deduction the verifier finds valid, true of the solution.
TEST(HintLadder, EveryHintWhereTheLoopIsStuckIsValid)
{
    for (const char* collection : { "top95.txt", "top1465.txt", "hardest.txt" }) {
        const std::vector<std::string> puzzles = loadPuzzleCollection(SUDOKU_PUZZLE_DIR, collection);
        for (std::size_t i = 0; i < puzzles.size(); i += 4) {
            SudokuForm form;
            startUp(form);
            enterGivens(form, puzzles[i]);
            if (form.state().PlacedCount() == Solved)
                continue;
            const Grid before = positionOf(form.state());
            const Hint hint = form.hint();
            ASSERT_TRUE(hint.deduction.has_value()) << collection << " " << i + 1 << ": " << hint.text;
            EXPECT_EQ(test::deductionFault(before, *hint.deduction), "") << collection << " " << i + 1;
            EXPECT_EQ(test::proofFault(before, *hint.deduction), "")
                << collection << " " << i + 1 << ": " << hint.text;
            std::string board(before.board.begin(), before.board.end());
            const std::string solution = countSolutions(board).solution;
            for (const Change& change : hint.deduction->changes) {
                const int truth = solution.at(static_cast<std::size_t>(change.cell - 1)) - '0';
                EXPECT_EQ(change.kind == Change::Kind::Placement, change.digit == truth)
                    << collection << " " << i + 1 << ": " << hint.text;
            }
        }
    }
}

} // namespace
} // namespace sudoku
