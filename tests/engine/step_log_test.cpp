// The reasons the solver gives: one small board per technique and unit kind,
// with the exact words of the first step that the technique records.

#include "engine_fixtures.h"
#include "solving_loop.h"
#include "step_words.h"

#include <gtest/gtest.h>

#include <functional>

namespace sudoku {
namespace {

using test::loadBoard;
using test::setCandidateDigits;

// Checks what the solver writes to a StepLog when a technique changes the puzzle. A table pairs
// each small board with one technique, and one parameterised test sets up the board, attaches the
// log, runs the technique and compares the first step's words, unit and justifying cells. The
// separate tests below it follow trials past their first step, check which removals are recorded,
// replay steps on a bare Grid and check the short step texts.
const std::string Empty(CellCount, '.');

// Sets the candidates of several cells at once.
void setCandidates(PuzzleState& state, std::initializer_list<int> cells, std::string_view digits)
{
    // Each listed cell ends up with exactly these digits as candidates, so "38" leaves a cell
    // holding only 3 and 8.
    for (const int cell : cells)
        setCandidateDigits(state, cell, digits);
}

struct TechniqueCase
{
    const char* name;
    std::function<void(PuzzleState&)> setUp;
    std::function<void(PuzzleState&)> run;
    // The exact text, change first: "r1c9=9" places a digit, "r3c1-3" removes a candidate.
    const char* firstStep;
    UnitKind unit;
    // Compared as a vector, so order counts; the cells are listed in ascending order.
    std::vector<int> justifying;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in
// failure messages instead of the raw bytes of the struct.
void PrintTo(const TechniqueCase& c, std::ostream* os)
{
    *os << c.name;
}

class FirstStepOf : public ::testing::TestWithParam<TechniqueCase>
{
};

TEST_P(FirstStepOf, NamesTheTechniqueAndItsReason)
{
    const TechniqueCase& c = GetParam();
    PuzzleState state;
    c.setUp(state);
    StepLog log;
    // Attached only after setUp, so the log's first entry comes from the technique and not from
    // building the board.
    state.setStepRecorder(&log);
    c.run(state);
    // Must be an ASSERT: front() on an empty vector is undefined, so the test has to stop here if
    // nothing was recorded.
    ASSERT_FALSE(log.steps().empty());
    const Step& first = log.steps().front();
    EXPECT_EQ(test::stepWords(first), c.firstStep);
    EXPECT_EQ(first.unit, c.unit);
    EXPECT_EQ(justifyingCells(first), c.justifying);
}

// Every cell of row 1 (row index 0) but `except`.
std::vector<int> rowCellsBut(int row, int except)
{
    std::vector<int> cells;
    for (int column = 0; column < 9; ++column) {
        // The row index counts from 0 but `except` is a cell number from 1: rowCellsBut(0, 3)
        // gives 1, 2, 4, 5, 6, 7, 8, 9.
        if (cellAt(row, column) != except)
            cells.push_back(cellAt(row, column));
    }
    return cells;
}

const TechniqueCase Cases[] = {
    { "NakedSingle", [](PuzzleState& s) { loadBoard(s, "12345678." + Empty.substr(9)); }, NakedSingles,
        "r1c9=9 Naked Single: the only candidate left in r1c9", UnitKind::None, {} },
    { "HiddenSingleRow",
        [](PuzzleState& s) {
            // Only r1c3 keeps a 5 in row 1. It also holds 1 to 4, so it is no naked single, and
            // the 5 can be found only by looking at the whole row.
            loadBoard(s, Empty);
            setCandidates(s, { 1, 2, 4, 5, 6, 7, 8, 9 }, "1234");
            setCandidateDigits(s, 3, "12345");
        },
        HiddenSingleRows, "r1c3=5 Hidden Single (row): the only place for 5 in row 1", UnitKind::Row,
        rowCellsBut(0, 3) },
    { "HiddenSingleColumn",
        [](PuzzleState& s) {
            // Cell 28 is r4c1, the one cell of column 1 with a 6. The digits 5, 7, 8 and 9 have no
            // place left in the column, and the expected step is still the 6.
            loadBoard(s, Empty);
            setCandidates(s, { 1, 10, 19, 37, 46, 55, 64, 73 }, "1234");
            setCandidateDigits(s, 28, "12346");
        },
        HiddenSingleColumns, "r4c1=6 Hidden Single (column): the only place for 6 in column 1",
        UnitKind::Column, { 1, 10, 19, 37, 46, 55, 64, 73 } },
    { "HiddenSingleBox",
        [](PuzzleState& s) {
            loadBoard(s, Empty);
            setCandidates(s, { 31, 32, 33, 40, 42, 49, 50, 51 }, "1234");
            setCandidateDigits(s, 41, "12347");
        },
        HiddenSingleBoxes, "r5c5=7 Hidden Single (box): the only place for 7 in box 5", UnitKind::Box,
        { 31, 32, 33, 40, 42, 49, 50, 51 } },
    { "NakedPairRow",
        [](PuzzleState& s) {
            // Cells 20 and 24 lie in boxes 1 and 2, so row 3 is the only unit they share. The
            // first removal is the lower digit from the row's first cell, r3c1.
            loadBoard(s, Empty);
            setCandidates(s, { 20, 24 }, "38");
        },
        NakedPairRows, "r3c1-3 Naked Pair (row): r3c2 and r3c6 hold only 3 and 8 in row 3", UnitKind::Row,
        { 20, 24 } },
    { "NakedPairColumn",
        [](PuzzleState& s) {
            loadBoard(s, Empty);
            setCandidates(s, { 2, 29 }, "47");
        },
        NakedPairColumns, "r2c2-4 Naked Pair (column): r1c2 and r4c2 hold only 4 and 7 in column 2",
        UnitKind::Column, { 2, 29 } },
    { "NakedPairBox",
        [](PuzzleState& s) {
            // r1c1 and r3c3 differ in row and column, which leaves the box as their only common
            // unit.
            loadBoard(s, Empty);
            setCandidates(s, { 1, 21 }, "26");
        },
        NakedPairBoxes, "r1c2-2 Naked Pair (box): r1c1 and r3c3 hold only 2 and 6 in box 1", UnitKind::Box,
        { 1, 21 } },
    { "PointingRow",
        [](PuzzleState& s) {
            // These seven cells lose the 6, which leaves it in r1c1 and r1c3. Box 1 must place its
            // 6 in row 1, so the row's first cell outside the box, r1c4, loses it. The step's unit
            // is the row, although the reason is found in the box.
            loadBoard(s, Empty);
            setCandidates(s, { 2, 10, 11, 12, 19, 20, 21 }, "12345789");
        },
        BoxPairDigits, "r1c4-6 Pointing: in box 1, 6 lies only in r1c1 and r1c3, both in row 1",
        UnitKind::Row, { 1, 3 } },
    { "PointingColumn",
        [](PuzzleState& s) {
            loadBoard(s, Empty);
            setCandidates(s, { 2, 3, 10, 11, 12, 20, 21 }, "12345789");
        },
        BoxPairDigits, "r4c1-6 Pointing: in box 1, 6 lies only in r1c1 and r3c1, both in column 1",
        UnitKind::Column, { 1, 19 } },
    { "HiddenPair",
        [](PuzzleState& s) {
            // The seven cells lack both 3 and 5, so only cells 1 and 11 can hold them. That makes
            // 7 and 9 surplus in r1c1 and 8 surplus in r2c2. Only cell 11 justifies the first
            // step, because cell 1 is the one losing a candidate.
            loadBoard(s, Empty);
            setCandidates(s, { 2, 3, 10, 12, 19, 20, 21 }, "1246789");
            setCandidateDigits(s, 1, "3579");
            setCandidateDigits(s, 11, "358");
        },
        BoxPairDigits, "r1c1-7 Hidden Pair: in box 1, 3 and 5 lie only in r1c1 and r2c2", UnitKind::Box,
        { 11 } },
    { "BandSegment", [](PuzzleState& s) { loadBoard(s, "5...........123......" + Empty.substr(21)); },
        BandPatterns,
        "r3c7-5 Band Segment: with the 5 in r1c1 and r2c456 filled without a 5, box 3 holds its 5 in row 2",
        UnitKind::Box, { 1, 13, 14, 15 } },
    { "CandidateScanBox",
        [](PuzzleState& s) {
            // ClearPuzzle turns all candidates on and SetBoard leaves those of other cells alone,
            // so the scan still has a 7 to remove from r1c1. Cell 21 shares only the box with
            // r1c1.
            s.ClearPuzzle();
            s.SetBoard(21, '7');
        },
        RecomputeCandidates, "r1c1-7 Candidate Scan: seen by the 7 in r3c3", UnitKind::Box, { 21 } },
    { "CandidateScanRow",
        [](PuzzleState& s) {
            s.ClearPuzzle();
            s.SetBoard(9, '7');
        },
        RecomputeCandidates, "r1c1-7 Candidate Scan: seen by the 7 in r1c9", UnitKind::Row, { 9 } },
    { "CandidateScanColumn",
        [](PuzzleState& s) {
            s.ClearPuzzle();
            s.SetBoard(73, '7');
        },
        RecomputeCandidates, "r1c1-7 Candidate Scan: seen by the 7 in r9c1", UnitKind::Column, { 73 } },
    { "Rebuild",
        [](PuzzleState& s) {
            loadBoard(s, "7" + Empty.substr(1));
            s.RebuildCandidates = true;
        },
        RecomputeCandidates,
        "candidates rebuilt: every empty cell holds the digits its row, column and box leave open",
        UnitKind::None, {} },
    { "TrialContradiction",
        [](PuzzleState& s) {
            // r9c9 is dead before the trial begins, so the lower digit, 3, fails at once. The
            // first step is therefore the removal of 3, justified by the dead cell 81.
            loadBoard(s, Empty);
            setCandidateDigits(s, 1, "38");
            setCandidateDigits(s, 81, "");
        },
        ContinueCommand, "r1c1-3 Trial: 3 in r1c1 leaves r9c9 without a candidate", UnitKind::None, { 81 } },
    { "TrialSolution",
        [](PuzzleState& s) {
            // Two solutions: 1 and 2 may swap in r1c1, r1c2, r4c1, r4c2.
            loadBoard(s, "..3456789456789123789123456..4365897365897214897214365531642978642978531978531642");
        },
        ContinueCommand, "r1c1=1 Trial: 1 in r1c1 solves the board", UnitKind::None, {} },
};

// The case name becomes the suffix of the test name, so it must be unique in the table and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Techniques, FirstStepOf, ::testing::ValuesIn(Cases), [](const auto& info) { return info.param.name; });

// --- What follows the first step ---

TEST(TrialSteps, AContradictionIsFollowedByTheOtherDigit)
{
    PuzzleState state;
    loadBoard(state, Empty);
    setCandidateDigits(state, 1, "38");
    setCandidateDigits(state, 81, "");
    StepLog log;
    state.setStepRecorder(&log);
    TrialStep(state);
    ASSERT_GE(log.size(), 2u);
    // The 8 is written because 3 failed, not because 8 was tried and found to work; r9c9 is as
    // dead as before and justifies this step too.
    EXPECT_EQ(
        test::stepWords(log.steps()[1]), "r1c1=8 Trial: the other candidate of r1c1, since 3 fails there");
    EXPECT_EQ(justifyingCells(log.steps()[1]), std::vector<int> { 81 });
    // Nothing the trial did on the way, and rolled back, is a step.
    for (std::size_t i = 2; i < log.size(); ++i)
        EXPECT_NE(log.steps()[i].technique, StepCause::TrialContradiction) << i;
}

TEST(TrialSteps, AKeptSolutionListsEveryCellItFilled)
{
    PuzzleState state;
    loadBoard(state, "..3456789456789123789123456..4365897365897214897214365531642978642978531978531642");
    StepLog log;
    state.setStepRecorder(&log);
    ContinueCommand(state);
    std::vector<std::string> texts;
    for (const Step& step : log.steps())
        texts.push_back(test::stepWords(step));
    // Comparing the whole list catches extra steps as well as missing ones. The tried digit comes
    // first, then the cells it forces in cell order: 2, 28 and 29.
    EXPECT_EQ(texts,
        (std::vector<std::string> { "r1c1=1 Trial: 1 in r1c1 solves the board",
            "r1c2=2 Trial: follows from 1 in r1c1", "r4c1=2 Trial: follows from 1 in r1c1",
            "r4c2=1 Trial: follows from 1 in r1c1" }));
}

TEST(TrialSteps, AnUndecidedTrialRecordsNothing)
{
    // Both digits of r1c1 leave the empty board undecided.
    PuzzleState state;
    loadBoard(state, Empty);
    // Gives the trial a two-candidate cell to try; without one, an empty log would say nothing
    // about undecided trials.
    setCandidateDigits(state, 1, "38");
    StepLog log;
    state.setStepRecorder(&log);
    TrialStep(state);
    EXPECT_TRUE(log.steps().empty());
}

// --- Recording leaves the puzzle alone ---

TEST(StepRecording, RecordsOnlyRemovalsThatHappen)
{
    PuzzleState state;
    // The 7 in r1c1 has already taken the 7 from r1c2, which the second call below relies on.
    loadBoard(state, "7" + Empty.substr(1));
    StepLog log;
    state.setStepRecorder(&log);
    state.RemoveCandidate(1, 7, [] { return Step {}; }); // a filled cell
    state.RemoveCandidate(2, 7, [] { return Step {}; }); // already absent
    EXPECT_TRUE(log.steps().empty());
    state.RemoveCandidate(2, 5, [] { return Step { .kind = StepKind::Elimination, .cell = 2, .digit = 5 }; });
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(changeText(log.steps()[0]), "r1c2-5");
}

TEST(StepRecording, ABadIndexIsReportedAsWithoutRecording)
{
    PuzzleState state;
    StepLog log;
    state.setStepRecorder(&log);
    // Set beforehand so that the check below can show that the call clears the flag even though it
    // throws.
    state.Changed = true;
    EXPECT_THROW(state.RemoveCandidate(82, 1, [] { return Step {}; }), RangeError);
    EXPECT_FALSE(state.Changed);
    EXPECT_TRUE(log.steps().empty());
}

// --- Replaying ---

TEST(ApplyStep, MakesEachKindOfChange)
{
    Grid position;
    position.board.fill(EmptyCell);
    position.candidates.fill(AllCandidates);
    // A placement clears the candidates of its own cell only. The check after the next step shows
    // r1c2 still holding its 7.
    applyStep(position, { .kind = StepKind::Placement, .cell = 1, .digit = 7 });
    EXPECT_EQ(position.board[0], '7');
    EXPECT_EQ(position.candidates[0], 0);
    applyStep(position, { .kind = StepKind::Elimination, .cell = 2, .digit = 4 });
    EXPECT_EQ(position.candidates[1], AllCandidates & ~digitBit(4));
    applyStep(position, { .kind = StepKind::CandidateRestored, .cell = 2, .digit = 4 });
    EXPECT_EQ(position.candidates[1], AllCandidates);
    // Works from the board alone, so the 7 in r1c1 now removes the 7 from r1c2. Array index 1 is
    // cell 2, since cells count from 1.
    applyStep(position, { .kind = StepKind::CandidatesRebuilt });
    EXPECT_EQ(position.candidates[1], AllCandidates & ~digitBit(7)); // row 1
    EXPECT_EQ(position.candidates[80], AllCandidates); // r9c9 sees no 7
    EXPECT_EQ(position.candidates[0], 0); // a filled cell is left alone
    applyStep(position, { .kind = StepKind::CellEmptied, .cell = 1 });
    EXPECT_EQ(position.board[0], EmptyCell);
}

TEST(StepText, NamesCellsByRowAndColumnFromOne)
{
    EXPECT_EQ(cellName(1), "r1c1");
    // 22 cells come before cell 23: two full rows and four more cells, hence row 3, column 5.
    EXPECT_EQ(cellName(23), "r3c5");
    EXPECT_EQ(cellName(81), "r9c9");
    EXPECT_EQ(
        stepText(
            { .kind = StepKind::CandidateRestored, .technique = StepCause::Undone, .cell = 12, .digit = 4 }),
        "r2c3+4 (Undo)");
    // No digit is given, as the step empties the whole cell and its text names none.
    EXPECT_EQ(stepText({ .kind = StepKind::CellEmptied, .technique = StepCause::Deleted, .cell = 23 }),
        "r3c5 emptied (Delete)");
}

} // namespace
} // namespace sudoku
