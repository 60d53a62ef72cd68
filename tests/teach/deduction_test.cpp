// The solving loop's steps read as deductions: one small board per kind of
// deduction, with its exact line, the cells it changes, its units and the
// cells of its pattern; how the changes of one use are gathered while the
// consequences follow in order; and the trial's proof, link by link.

#include "deduction_verifier.h"
#include "engine_fixtures.h"
#include "explain_steps.h"
#include "loop_techniques.h"
#include "solving_loop.h"
#include "state_position.h"
#include "step_words.h"
#include "techniques/technique_table.h"
#include "trial_proof.h"

#include <gtest/gtest.h>

#include <functional>

namespace sudoku {
namespace {

using test::loadBoard;
using test::setCandidateDigits;

const std::string Empty(CellCount, '.');

// Replaces the candidates of each listed cell and touches no others, so a pattern can be set up
// without the digits that would cause it.
void setCandidates(PuzzleState& state, std::initializer_list<int> cells, std::string_view digits)
{
    for (const int cell : cells)
        setCandidateDigits(state, cell, digits);
}

// The lines a run records on a state, with the position it started from.
struct Explained
{
    Grid before;
    std::vector<LogLine> lines;
};

// Runs a command or technique with a log attached and turns what it recorded into lines. Only
// steps made inside the run are logged, so boards are set up before the call.
Explained explainRun(PuzzleState& state, const std::function<void(PuzzleState&)>& run)
{
    // Taken before the run, which changes the state; the verifier needs the position the
    // deductions were found on.
    Explained explained { positionOf(state), {} };
    StepLog log;
    state.setStepRecorder(&log);
    run(state);
    // The log is local, so the state must let go of it before this function returns.
    state.setStepRecorder(nullptr);
    // The recorded trial positions go along because a trial's proof is worked out on the position
    // it started from; a trial explained without them has no chain to show.
    explained.lines = explainSteps(log.steps(), 0, log.trialPositions());
    return explained;
}

// The row is counted from 0 but the excluded cell is a cell number from 1: rowBut(0, 3) gives
// cells 1, 2 and 4 to 9.
std::vector<int> rowBut(int row, int except)
{
    std::vector<int> cells;
    for (int column = 0; column < 9; ++column) {
        if (cellAt(row, column) != except)
            cells.push_back(cellAt(row, column));
    }
    return cells;
}

// One row of the table: a set-up, the technique to run, and what the first resulting line must
// show. The changed cells are expected once each in board order, even where the line lists them
// differently, and the pattern leaves out cells that are themselves changed.
struct DeductionCase
{
    const char* name;
    std::function<void(PuzzleState&)> setUp;
    std::function<void(PuzzleState&)> run;
    const char* line;
    std::vector<int> changed;
    std::vector<Unit> units;
    std::vector<int> pattern;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failures instead
// of the bytes of the struct.
void PrintTo(const DeductionCase& c, std::ostream* os)
{
    *os << c.name;
}

class FirstDeductionOf : public ::testing::TestWithParam<DeductionCase>
{
};

TEST_P(FirstDeductionOf, HasItsLineChangesUnitsAndPattern)
{
    const DeductionCase& c = GetParam();
    PuzzleState state;
    c.setUp(state);
    const Explained run = explainRun(state, c.run);
    ASSERT_FALSE(run.lines.empty());
    // Only the first line is compared, because a technique may set off further ones: placing a
    // digit leads to candidate scans and their consequences.
    const LogLine& first = run.lines.front();
    ASSERT_TRUE(first.isDeduction());
    EXPECT_EQ(lineText(first), c.line);
    EXPECT_EQ(test::plainWordsFault(lineText(first, Words::Plain)), "");
    EXPECT_EQ(changedCells(first.deduction), c.changed);
    EXPECT_EQ(first.deduction.units, c.units);
    EXPECT_EQ(patternCells(first.deduction), c.pattern);
    EXPECT_TRUE(first.deduction.technique->inSolvingLoop);
    // It holds on the position it was found on, as the rules alone judge it.
    EXPECT_EQ(test::deductionFault(run.before, first.deduction), "");
}

// Units are counted from 0, so row(2) is the row that texts call row 3. The cast is needed because
// braces refuse to narrow an int that is not a constant.
constexpr Unit row(int i)
{
    return { UnitKind::Row, static_cast<std::uint8_t>(i) };
}
constexpr Unit column(int i)
{
    return { UnitKind::Column, static_cast<std::uint8_t>(i) };
}
constexpr Unit box(int i)
{
    return { UnitKind::Box, static_cast<std::uint8_t>(i) };
}

// A full grid; blanks are cut into it so that the rules leave one answer.
const std::string Solution
    = "123456789456789123789123456214365897365897214897214365531642978642978531978531642";

// Cells are numbered from 1 along the rows, so cell 41 is r5c5: four full rows of 9, then the
// fifth cell. The order of the changes is part of the expected line.
const DeductionCase Cases[] = {
    { "NakedSingle", [](PuzzleState& s) { loadBoard(s, "12345678." + Empty.substr(9)); }, NakedSingles,
        "r1c9=9 Naked Single: the only candidate left in r1c9", { 9 }, {}, {} },
    { "HiddenSingleRow",
        [](PuzzleState& s) {
            loadBoard(s, Empty);
            // The other eight cells lose 5 but keep 3, so r1c3 with 3 and 5 is no naked single and
            // only the count over the row settles it.
            setCandidates(s, { 1, 2, 4, 5, 6, 7, 8, 9 }, "12346789");
            setCandidateDigits(s, 3, "35");
        },
        HiddenSingleRows, "r1c3=5 Hidden Single: the only place for 5 in row 1", { 3 }, { row(0) },
        rowBut(0, 3) },
    { "HiddenSingleBox",
        [](PuzzleState& s) {
            loadBoard(s, Empty);
            setCandidates(s, { 31, 32, 33, 40, 42, 49, 50, 51 }, "12345689");
            setCandidateDigits(s, 41, "47");
        },
        HiddenSingleBoxes, "r5c5=7 Hidden Single: the only place for 7 in box 5", { 41 }, { box(4) },
        { 31, 32, 33, 40, 42, 49, 50, 51 } },
    { "NakedPairRow",
        [](PuzzleState& s) {
            loadBoard(s, Empty);
            // r3c2 and r3c6 lie in different boxes, so the pair works on row 3 alone: seven other
            // cells lose two digits each, which makes fourteen changes.
            setCandidates(s, { 20, 24 }, "38");
        },
        NakedPairRows,
        "r3c1-3, r3c1-8, r3c3-3, r3c3-8, r3c4-3, r3c4-8, r3c5-3, r3c5-8, r3c7-3, r3c7-8, r3c8-3, r3c8-8, "
        "r3c9-3, r3c9-8 Naked Pair: r3c2 and r3c6 hold only 3 and 8 in row 3",
        { 19, 21, 22, 23, 25, 26, 27 }, { row(2) }, { 20, 24 } },
    { "NakedPairColumn",
        [](PuzzleState& s) {
            loadBoard(s, Empty);
            setCandidates(s, { 2, 29 }, "47");
        },
        NakedPairColumns,
        "r2c2-4, r2c2-7, r3c2-4, r3c2-7, r5c2-4, r5c2-7, r6c2-4, r6c2-7, r7c2-4, r7c2-7, r8c2-4, r8c2-7, "
        "r9c2-4, r9c2-7 Naked Pair: r1c2 and r4c2 hold only 4 and 7 in column 2",
        { 11, 20, 38, 47, 56, 65, 74 }, { column(1) }, { 2, 29 } },
    { "PointingRow",
        [](PuzzleState& s) {
            loadBoard(s, Empty);
            // Box 1 loses its 6 everywhere but in cells 1 and 3. Both are in row 1, so the 6 of
            // that row must be in the box and cells 4 to 9 lose it.
            setCandidates(s, { 2, 10, 11, 12, 19, 20, 21 }, "12345789");
        },
        BoxPairDigits,
        "r1c4-6, r1c5-6, r1c6-6, r1c7-6, r1c8-6, r1c9-6 Pointing: in box 1, 6 lies only in r1c1 and r1c3, "
        "both in row 1",
        { 4, 5, 6, 7, 8, 9 }, { box(0), row(0) }, { 1, 3 } },
    { "PointingColumn",
        [](PuzzleState& s) {
            loadBoard(s, Empty);
            setCandidates(s, { 2, 3, 10, 11, 12, 20, 21 }, "12345789");
        },
        BoxPairDigits,
        "r4c1-6, r5c1-6, r6c1-6, r7c1-6, r8c1-6, r9c1-6 Pointing: in box 1, 6 lies only in r1c1 and r3c1, "
        "both in column 1",
        { 28, 37, 46, 55, 64, 73 }, { box(0), column(0) }, { 1, 19 } },
    { "HiddenPair",
        [](PuzzleState& s) {
            loadBoard(s, Empty);
            // The seven other cells of box 1 hold neither 3 nor 5, so those digits need both r1c1
            // and r2c2.
            setCandidates(s, { 2, 3, 10, 12, 19, 20, 21 }, "1246789");
            setCandidateDigits(s, 1, "3579");
            // The two cells share no row or column, so neither digit points out of the box. The
            // extra digits go in ascending order, 7, 8, 9, which is why r1c1 appears on both sides
            // of r2c2 in the line.
            setCandidateDigits(s, 11, "358");
        },
        BoxPairDigits, "r1c1-7, r2c2-8, r1c1-9 Hidden Pair: in box 1, 3 and 5 lie only in r1c1 and r2c2",
        { 1, 11 }, { box(0) }, {} },
    { "BandSegment", [](PuzzleState& s) { loadBoard(s, "5...........123......" + Empty.substr(21)); },
        BandPatterns,
        "r3c7-5, r3c8-5, r3c9-5 Band Segment: with the 5 in r1c1 and r2c456 filled without a 5, box 3 holds "
        "its 5 in row 2",
        { 25, 26, 27 }, { box(2), row(1) }, { 1, 13, 14, 15 } },
    { "CandidateScan",
        [](PuzzleState& s) {
            // Clearing leaves every candidate in place and SetBoard only writes the digit, so the
            // scan has all 20 peers of r3c3 to clear; loadBoard would have reduced them already.
            s.ClearPuzzle();
            s.SetBoard(21, '7');
        },
        RecomputeCandidates,
        "r1c1-7, r1c2-7, r1c3-7, r2c1-7, r2c2-7, r2c3-7, r3c1-7, r3c2-7, r3c4-7, r3c5-7, r3c6-7, r3c7-7, "
        "r3c8-7, r3c9-7, r4c3-7, r5c3-7, r6c3-7, r7c3-7, r8c3-7, r9c3-7 Candidate Scan: seen by the 7 in "
        "r3c3",
        { 1, 2, 3, 10, 11, 12, 19, 20, 22, 23, 24, 25, 26, 27, 30, 39, 48, 57, 66, 75 }, {}, { 21 } },
};

INSTANTIATE_TEST_SUITE_P(LoopTechniques, FirstDeductionOf, ::testing::ValuesIn(Cases),
    [](const auto& info) { return info.param.name; });

TEST(CellGroupName, WritesCellsSoTheyCannotBeReadAsChanges)
{
    EXPECT_EQ(cellGroupName({ 15, 13, 14 }), "r2c456");
    EXPECT_EQ(cellGroupName({ 40, 31, 49 }), "r456c4");
    EXPECT_EQ(cellGroupName({ 81, 1 }), "r1c1, r9c9");
    EXPECT_EQ(cellGroupName({ 23, 23 }), "r3c5");
    // In plain words every cell is written out.
    EXPECT_EQ(cellGroupName({ 15, 13, 14 }, Words::Plain), "r2c4, r2c5 and r2c6");
    EXPECT_EQ(cellGroupName({ 40, 31 }, Words::Plain), "r4c4 and r5c4");
    EXPECT_EQ(cellGroupName({ 81, 1 }, Words::Plain), "r1c1 and r9c9");
    EXPECT_EQ(cellGroupName({ 23, 23 }, Words::Plain), "r3c5");
    EXPECT_EQ(cellGroupName({}, Words::Plain), "");
}

TEST(ChangeText, CompactForScriptsSpelledForPeople)
{
    // Cell 22 is r3c4: two full rows make 18, and four more cells reach column 4.
    const Change placed { Change::Kind::Placement, 22, 6 };
    const Change removed { Change::Kind::Elimination, 22, 6 };
    EXPECT_EQ(changeText(placed), "r3c4=6");
    EXPECT_EQ(changeText(removed), "r3c4-6");
    EXPECT_EQ(changeText(placed, Words::Plain), "r3c4 = 6");
    EXPECT_EQ(changeText(removed, Words::Plain), "r3c4 \u2260 6");
    EXPECT_EQ(changesText({ removed, placed }, Words::Plain), "r3c4 \u2260 6, r3c4 = 6");
}

// --- Gathering the changes of one use ---

TEST(ExplainSteps, AUseComesWholeAtItsFirstChangeAndItsConsequencesFollowInOrder)
{
    // The pointing of 6 in box 1 clears r1c5, whose only other candidate 1
    // is placed by the nested run before the pointing goes on to r1c6.
    PuzzleState state;
    loadBoard(state, Empty);
    setCandidates(state, { 2, 10, 11, 12, 19, 20, 21 }, "12345789");
    setCandidateDigits(state, 5, "16");
    StepLog log;
    state.setStepRecorder(&log);
    BoxPairDigits(state);
    // The steps as recorded: the single comes between two of the pointing's changes.
    const std::vector<Step>& steps = log.steps();
    ASSERT_GE(steps.size(), 4u);
    EXPECT_EQ(
        test::stepWords(steps[0]), "r1c4-6 Pointing: in box 1, 6 lies only in r1c1 and r1c3, both in row 1");
    EXPECT_EQ(
        test::stepWords(steps[1]), "r1c5-6 Pointing: in box 1, 6 lies only in r1c1 and r1c3, both in row 1");
    EXPECT_EQ(test::stepWords(steps[2]), "r1c5=1 Naked Single: the only candidate left in r1c5");

    const std::vector<LogLine> lines = explainSteps(steps);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lineText(lines[0]),
        "r1c4-6, r1c5-6, r1c6-6, r1c7-6, r1c8-6, r1c9-6 Pointing: in box 1, 6 lies only in r1c1 and r1c3, "
        "both in row 1");
    EXPECT_EQ(lineText(lines[1]), "r1c5=1 Naked Single: the only candidate left in r1c5");
    EXPECT_EQ(lines[2].deduction.technique, &CandidateScanTechnique);
    // The 1 placed in r1c5 is the source of the third line's scan, so the consequence comes after
    // its cause.
    EXPECT_EQ(lines[2].deduction.cells, std::vector<std::uint8_t> { 5 });
    // Every step is a change of exactly one line.
    std::size_t changes = 0;
    for (const LogLine& line : lines)
        changes += line.isDeduction() ? line.deduction.changes.size() : 1;
    EXPECT_EQ(changes, steps.size());
}

TEST(ExplainSteps, TheUsersOwnChangesReadAsTheirStepsAndEndEveryUse)
{
    // The two scan steps share their source r1c1 and their digit 4, so only the toggle between
    // them keeps them from becoming one line.
    const std::vector<Step> steps {
        { .kind = StepKind::Placement, .technique = StepCause::Typed, .cell = 1, .digit = 4 },
        { .kind = StepKind::Elimination,
            .technique = StepCause::CandidateScan,
            .cell = 2,
            .digit = 4,
            .cells = { 1, 0 } },
        { .kind = StepKind::Elimination, .technique = StepCause::Toggled, .cell = 3, .digit = 4 },
        { .kind = StepKind::Elimination,
            .technique = StepCause::CandidateScan,
            .cell = 4,
            .digit = 4,
            .cells = { 1, 0 } },
        { .kind = StepKind::CandidatesRebuilt, .technique = StepCause::Rebuild },
    };
    std::vector<std::string> texts;
    for (const LogLine& line : explainSteps(steps))
        texts.push_back(lineText(line));
    EXPECT_EQ(texts,
        (std::vector<std::string> { "r1c1=4 (typed)", "r1c2-4 Candidate Scan: seen by the 4 in r1c1",
            "r1c3-4 (toggled)", "r1c4-4 Candidate Scan: seen by the 4 in r1c1",
            "candidates rebuilt: every empty cell holds the digits its row, column and box leave open" }));
}

// In plain words the user's own changes are spelled as the deductions' are.
TEST(ExplainSteps, TheUsersOwnChangesInPlainWords)
{
    const std::vector<Step> steps {
        { .kind = StepKind::Placement, .technique = StepCause::Typed, .cell = 1, .digit = 4 },
        { .kind = StepKind::Elimination, .technique = StepCause::Toggled, .cell = 3, .digit = 4 },
        { .kind = StepKind::CandidateRestored, .technique = StepCause::Toggled, .cell = 3, .digit = 4 },
        { .kind = StepKind::CellEmptied, .technique = StepCause::Deleted, .cell = 1, .digit = 4 },
    };
    std::vector<std::string> texts;
    for (const LogLine& line : explainSteps(steps))
        texts.push_back(lineText(line, Words::Plain));
    EXPECT_EQ(texts,
        (std::vector<std::string> { "r1c1 = 4 (typed)", "r1c3 \u2260 4 (toggled)",
            "r1c3 may hold 4 again (toggled)", "r1c1 emptied (Delete)" }));
    for (const std::string& text : texts)
        EXPECT_EQ(test::plainWordsFault(text), "");
}

// --- Trials ---

// Euler's puzzle 7: the techniques stop with cells of two candidates left.
const std::string Stuck = ".43.8.25.6.............1.949....4.7....6.8....1.2....382.5.............5.34.9.71.";

TEST(TrialDeduction, ASolvingTrialRefutesTheOtherDigitBySinglesLinkByLink)
{
    PuzzleState state;
    loadBoard(state, Stuck);
    // Runs the techniques until they stop. The board must then be unsolved, or there would be
    // nothing for a trial to do.
    RunScan(state);
    ASSERT_NE(state.PlacedCount(), Solved);
    // Only the trial is recorded, so the first line is the trial and its starting position is the
    // one where the techniques stopped.
    const Explained run = explainRun(state, ContinueCommand);
    ASSERT_GE(run.lines.size(), 2u);
    const Deduction& trial = run.lines[0].deduction;
    ASSERT_EQ(trial.technique, &TrialTechnique);
    EXPECT_EQ(lineText(run.lines[0]),
        "r1c1=1 Trial: 7 in r1c1 => r3c4=7 (Hidden Single in row 3) => r8c1=1 (Naked Single) => r8c4=3 "
        "(Naked Single) => column 6 has no place for 3");
    EXPECT_EQ(test::proofFault(run.before, trial), "");
    EXPECT_EQ(test::deductionFault(run.before, trial), "");

    // Link by link, each a single in the state the links before it make.
    Grid p = run.before;
    // A placing step written out here, so the links are checked without the code that built the
    // proof. The cell itself is among the cells looped over, but its candidates are already 0.
    const auto place = [&p](int cell, int digit) {
        p.board[cell - 1] = digitChar(digit);
        p.candidates[cell - 1] = 0;
        for (int other = 1; other <= CellCount; ++other) {
            if (rowOf(other) == rowOf(cell) || columnOf(other) == columnOf(cell)
                || boxIndexOf(other) == boxIndexOf(cell))
                p.candidates[other - 1] &= static_cast<CandidateMask>(~digitBit(digit));
        }
    };
    ASSERT_EQ(trial.graph.size(), 5u);
    place(trial.graph[0].cell(), trial.graph[0].digit);
    // r3c4=7: the only place for 7 left in row 3.
    for (const int cell : rowCells(2)) {
        // Row index 2 is row 3, and cell 22 is r3c4, the place the link claims; the filled cells
        // of the row do not count as places.
        if (cell != 22) {
            EXPECT_FALSE(p.isEmpty(cell) && p.hasCandidate(cell, 7)) << cellName(cell);
        }
    }
    EXPECT_TRUE(p.hasCandidate(22, 7));
    place(22, 7);
    // The 7 in r1c1 shares column 1 with r8c1, which is left with 1.
    EXPECT_EQ(p.candidatesOf(64), digitBit(1)); // r8c1
    place(64, 1);
    EXPECT_EQ(p.candidatesOf(67), digitBit(3)); // r8c4
    place(67, 3);
    // Column index 5 is column 6. A 3 may neither stand in it nor remain possible in one of its
    // empty cells, or the contradiction would not hold.
    for (const int cell : columnCells(5))
        EXPECT_FALSE(p.digit(cell) == 3 || (p.isEmpty(cell) && p.hasCandidate(cell, 3))) << cellName(cell);

    // The rest of the solution follows from the trial, named as such.
    const Deduction& rest = run.lines[1].deduction;
    EXPECT_EQ(rest.technique, &TrialTechnique);
    EXPECT_NE(
        lineText(run.lines[1]).find("Trial: follows from the trial of 1 in r1c1, which solved the board"),
        std::string::npos);
    // All placements that follow from the solving trial are gathered in one line, so there is no
    // third.
    EXPECT_EQ(run.lines.size(), 2u);
}

TEST(TrialDeduction, AFailedTrialShowsItsProofAndPlacesTheOtherDigit)
{
    // r1c1 holds 3 or 8; with 3, r1c2 (3 or 5) takes 5 and r1c3 (5 or 3) is left with nothing.
    PuzzleState state;
    loadBoard(state, Empty);
    setCandidateDigits(state, 1, "38");
    setCandidateDigits(state, 2, "35");
    setCandidateDigits(state, 3, "35");
    const Grid before = positionOf(state);
    const InferenceGraph proof = singlesRefutation(before, 1, 3);
    ASSERT_EQ(proof.size(), 3u);
    EXPECT_EQ(proofText(proof), "3 in r1c1 => r1c2=5 (Naked Single) => r1c3 has no candidate");

    const Explained run = explainRun(state, TrialStep);
    ASSERT_FALSE(run.lines.empty());
    EXPECT_EQ(lineText(run.lines[0]),
        "r1c1-3, r1c1=8 Trial: 3 in r1c1 => r1c2=5 (Naked Single) => r1c3 has no candidate");
    EXPECT_EQ(run.lines[0].deduction.graph, proof);
    EXPECT_EQ(patternCells(run.lines[0].deduction), (std::vector<int> { 2, 3 }));
    EXPECT_EQ(test::proofFault(before, run.lines[0].deduction), "");
}

TEST(TrialDeduction, WithoutItsPositionOrAChainItSaysWhatItKnows)
{
    // Written by hand and explained without trial positions, so no proof can be built; what
    // remains to tell is the cell recorded as out of candidates, 81 or r9c9.
    const std::vector<Step> failed {
        { .kind = StepKind::Elimination,
            .technique = StepCause::TrialContradiction,
            .cell = 1,
            .digit = 3,
            .cells = { 81, 0 } },
        { .kind = StepKind::Placement,
            .technique = StepCause::TrialOtherDigit,
            .cell = 1,
            .digit = 8,
            .cells = { 81, 0 },
            .digits = { 3, 0 } },
    };
    const std::vector<LogLine> lines = explainSteps(failed);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lineText(lines[0]),
        "r1c1-3, r1c1=8 Trial: 3 in r1c1 leaves r9c9 without a candidate; no chain of singles shows it");

    // Both digits of r1c1 solve the board: singles cannot refute the other.
    PuzzleState state;
    // Rows 1 and 4 lack 1 and 2 in columns 1 and 2. Either digit in r1c1 fixes the other three
    // cells: 1 gives 2, 2, 1 and 2 gives 1, 1, 2, and both fill the board correctly.
    loadBoard(state, "..3456789456789123789123456..4365897365897214897214365531642978642978531978531642");
    const Explained run = explainRun(state, ContinueCommand);
    std::vector<std::string> texts;
    for (const LogLine& line : run.lines)
        texts.push_back(lineText(line));
    EXPECT_EQ(texts,
        (std::vector<std::string> {
            "r1c1=1 Trial: 2 in r1c1 is not refuted by singles; 1 is kept because it solves the board",
            "r1c2=2, r4c1=2, r4c2=1 Trial: follows from the trial of 1 in r1c1, which solved the board" }));
}

TEST(SinglesRefutation, KeepsOnlyThePlacementsTheContradictionNeeds)
{
    // 9 in r9c9 leaves r1c9 with 4 and r9c8 with 8, and the two take both
    // candidates of r1c8. r5c5, a single all along, is placed by the first
    // wave too but has no part in the proof.
    PuzzleState state;
    loadBoard(state, Empty);
    setCandidateDigits(state, 8, "48");
    setCandidateDigits(state, 9, "49");
    setCandidateDigits(state, 80, "89");
    setCandidateDigits(state, 81, "39");
    setCandidateDigits(state, 41, "7");
    const Grid position = positionOf(state);
    const InferenceGraph proof = singlesRefutation(position, 81, 9);
    EXPECT_EQ(proofText(proof),
        "9 in r9c9 => r1c9=4 (Naked Single) => r9c8=8 (Naked Single) => r1c8 has no candidate");
    // The verifier judges a whole trial, so the proof is wrapped in one by hand: 9 is removed from
    // r9c9 and its other candidate 3 placed, with the refuted digit first in digits.
    const Deduction trial { .technique = &TrialTechnique,
        .changes = { { Change::Kind::Elimination, 81, 9 }, { Change::Kind::Placement, 81, 3 } },
        .cells = { 81 },
        .digits = { 9, 3 },
        .graph = proof };
    EXPECT_EQ(test::proofFault(position, trial), "");
    // 3 in r9c9 leads to nothing singles can see.
    EXPECT_TRUE(singlesRefutation(position, 81, 3).empty());
    // Neither does an empty board, nor a digit that is not a candidate.
    loadBoard(state, Empty);
    EXPECT_TRUE(singlesRefutation(positionOf(state), 1, 5).empty());
    // The position was taken earlier, so loading the empty board did not change it; r9c9 there
    // holds 3 and 9, not 4.
    EXPECT_TRUE(singlesRefutation(position, 81, 4).empty());
}

// --- The verifier itself must catch what is wrong ---

TEST(DeductionVerifier, RejectsChangesAndProofsThatDoNotFollow)
{
    PuzzleState state;
    // Blanks string positions 0 and 10, r1c1 and r2c2, whose answers are 1 and 5.
    loadBoard(state, "." + Solution.substr(1, 9) + "." + Solution.substr(11));
    const Grid before = positionOf(state);
    // With a single completion each change is either right or wrong, which the checks below rely
    // on.
    ASSERT_EQ(test::countCompletions(before, 2), 1);
    Deduction single { .technique = &NakedSingleTechnique, .changes = { { Change::Kind::Placement, 1, 1 } } };
    EXPECT_EQ(test::deductionFault(before, single), "");
    single.changes[0].digit = 2; // not a candidate
    EXPECT_NE(test::deductionFault(before, single), "");
    // Claims that a 1 in r1c2 clears r1c1, though r1c2 holds 2 and 1 is the answer of r1c1.
    Deduction scan { .technique = &CandidateScanTechnique,
        .changes = { { Change::Kind::Elimination, 1, 1 } },
        .cells = { 2 },
        .digits = { 1 } };
    EXPECT_NE(test::deductionFault(before, scan), ""); // removes the cell's answer

    // A naked pair whose second cell holds only one of the two digits still
    // confines them; one whose cell holds a third digit does not.
    PuzzleState empty;
    loadBoard(empty, Empty);
    setCandidateDigits(empty, 1, "38");
    // r1c2 must be 3 and r1c1 then 8, so 3 is still gone from r1c3.
    setCandidateDigits(empty, 2, "3");
    Deduction pair { .technique = &human::NakedPair,
        .changes = { { Change::Kind::Elimination, 3, 3 } },
        .cells = { 1, 2 },
        .digits = { 3, 8 },
        .units = { { UnitKind::Row, 0 } },
        .byLoop = true };
    EXPECT_EQ(test::deductionFault(positionOf(empty), pair), "");
    // Now r1c1 could be 8 and r1c2 5, which leaves the 3 free for r1c3, so removing it there does
    // not follow.
    setCandidateDigits(empty, 2, "35");
    EXPECT_NE(test::deductionFault(positionOf(empty), pair), "");

    // r1c1 open to 1 and 3 on the board with r1c1 and r2c2 blank: a proof
    // of 3 that skips a link, and one that ends where nothing is empty.
    Grid open = before;
    // r1c1 is the only empty cell of row 1, so a 3 there leaves the row without a place for 1 and
    // can be refuted.
    open.candidates[0] = static_cast<CandidateMask>(digitBit(1) | digitBit(3));
    Deduction trial { .technique = &TrialTechnique,
        .changes = { { Change::Kind::Elimination, 1, 3 }, { Change::Kind::Placement, 1, 1 } },
        .cells = { 1 },
        .digits = { 3, 1 } };
    trial.graph = singlesRefutation(open, 1, 3);
    ASSERT_FALSE(trial.graph.empty());
    EXPECT_EQ(test::proofFault(open, trial), "");
    Deduction broken = trial;
    // Moves the contradiction to r1c2, which is filled and so cannot be a cell that ran out of
    // candidates.
    broken.graph.nodes.back() = Inference {
        .kind = NodeKind::Contradiction, .cells = { 2 }, .on = false, .link = LinkKind::Forced
    };
    EXPECT_NE(test::proofFault(open, broken), "");
    broken = trial;
    // The proof now starts from 1, the digit the trial places, instead of 3, the one it removes.
    broken.graph.nodes.front().digit = 1;
    EXPECT_NE(test::proofFault(open, broken), "");
}

} // namespace
} // namespace sudoku
