// The solving loop started by painting, its modes, and the bivalue trial.

#include "bit_tricks.h"
#include "form_fixtures.h"
#include "solving_loop.h"
#include "sudoku_form.h"

#include <gtest/gtest.h>

#include <pthread.h>

namespace sudoku {
namespace {

// A window-less form after start, with a recording painter on the engine.
struct Session
{
    Session()
    {
        startUp(form);
        form.state().setPainter(&paints);
    }
    void typeGivens(const std::string& puzzle) { enterGivens(form, puzzle, OnRefusal::GoOn); }
    PuzzleState& state() { return form.state(); }
    SudokuForm form;
    test::RecordingPainter paints;
};

// Puzzles of the public collections the tests lean on, by file and number.
const std::string Euler1
    = "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3.."; // euler96.txt #1
const std::string Top95_10
    = ".923.........8.1...........1.7.4...........658.........6.5.2...4.....7.....9....."; // top95.txt #10
const std::string Top95_33
    = ".2.......3.5.62..9.68...3...5..........64.8.2..47..9....3.....1.....6...17.43...."; // top95.txt #33
const std::string Top95_4
    = "48.3............71.2.......7.5....6....2..8.............1.76...3.....4......5...."; // top95.txt #4
const std::string Top95_7
    = "6.2.5.........3.4..........43...8....1....2........7..5..27...........81...6....."; // top95.txt #7
const std::string Top95_8
    = ".524.........7.1..............8.2...3.....6...9.5.....1.6.3...........897........"; // top95.txt #8

int givens(const std::string& puzzle)
{
    return static_cast<int>(std::count_if(puzzle.begin(), puzzle.end(), isDigitChar));
}

// --- Modes ---

TEST(SolvingLoop, WorksOutEverythingBeforeTheTypedCellIsPainted)
{
    Session session;
    const std::string easy = Euler1;
    int accepted = 0;
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (!isDigitChar(easy[cell - 1]) || !session.state().isEmpty(cell))
            continue;
        session.paints.events.clear();
        typeInto(session.form, cell, easy[cell - 1] - '0');
        // The typed cell is painted last, after everything the solver did.
        ASSERT_FALSE(session.paints.events.empty());
        EXPECT_EQ(session.paints.events.back().cell, cell);
        EXPECT_EQ(session.paints.events.back().look.digit, easy[cell - 1]);
        ++accepted;
    }
    EXPECT_EQ(session.state().PlacedCount(), Solved);
    EXPECT_LT(accepted, givens(easy)) << "the solver filled some givens before they were typed";
}

TEST(SolvingLoop, ManualScanOnlyKeepsCandidatesAndManualKeepsThemAll)
{
    const std::string easy = Euler1;
    PuzzleState plain;
    test::loadBoard(plain, easy);

    Session scan;
    scan.form.miManualPlusClick();
    scan.typeGivens(easy);
    EXPECT_EQ(scan.state().PlacedCount(), givens(easy));
    for (int cell = 1; cell <= CellCount; ++cell)
        EXPECT_EQ(scan.state().candidateMask(cell), plain.candidateMask(cell)) << cell;

    Session manual;
    manual.form.miManualClick();
    manual.typeGivens(easy);
    EXPECT_EQ(manual.state().PlacedCount(), givens(easy));
    for (int cell = 1; cell <= CellCount; ++cell) {
        const CandidateMask expected = isDigitChar(easy[cell - 1]) ? 0 : AllCandidates;
        EXPECT_EQ(manual.state().candidateMask(cell), expected) << cell;
    }
}

TEST(SolvingLoop, DuringATrialPaintsNothingAndKeepsTheTriedCellsCandidates)
{
    Session session;
    session.typeGivens(Top95_8);
    PuzzleState& s = session.state();
    session.paints.events.clear();
    ASSERT_EQ(s.candidateMask(1), test::mask("69"));
    s.SetBoard(1, '6');
    s.TrialActive = true;
    s.Changed = true;
    s.DrawCell(1);
    EXPECT_TRUE(session.paints.events.empty());
    EXPECT_EQ(s.PlacedCount(), Solved); // 6 solves this one
    EXPECT_EQ(s.candidateMask(1), test::mask("69"));
}

// The deepest nesting real puzzles reach must fit a small fraction of a
// thread's usual 8 MiB stack: all the hardest puzzles are typed on a
// thread given only 1 MiB.
TEST(SolvingLoop, DeepestNestingFitsASmallStack)
{
    struct Run
    {
        int deepest = 0;
        int puzzles = 0;
    } run;
    auto work = [](void* arg) -> void* {
        auto* r = static_cast<Run*>(arg);
        for (const char* file : { "hardest.txt", "top95.txt" }) {
            for (const std::string& p : loadPuzzleCollection(SUDOKU_PUZZLE_DIR, file)) {
                Session session;
                session.typeGivens(p);
                session.form.miContClick();
                r->deepest = std::max(r->deepest, session.state().solverMemo().maxDepth());
                ++r->puzzles;
            }
        }
        return nullptr;
    };
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, 1 << 20);
    pthread_t thread;
    ASSERT_EQ(pthread_create(&thread, &attributes, work, &run), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
    EXPECT_EQ(run.puzzles, 106);
    EXPECT_GT(run.deepest, 150) << "the puzzles should reach the deep nesting they are known for";
}

// --- Bivalue trial ---

TEST(TrialStep, LowerDigitContradictsSoTheHigherIsWrittenAndPainted)
{
    Session session;
    session.typeGivens(Top95_4); // first two-candidate cell 23 {6, 9}; 6 contradicts
    PuzzleState& s = session.state();
    ASSERT_EQ(s.candidateMask(23), test::mask("69"));
    session.paints.events.clear();
    TrialStep(s);
    EXPECT_EQ(s.Board(23), '9');
    EXPECT_EQ(s.candidateMask(23), 0);
    EXPECT_FALSE(s.TrialActive);
    const auto painted23 = std::find_if(session.paints.events.begin(), session.paints.events.end(),
        [](const test::PaintEvent& e) { return e.cell == 23; });
    ASSERT_NE(painted23, session.paints.events.end());
    EXPECT_EQ(painted23->look.digit, '9');
}

TEST(TrialStep, HigherDigitContradictsSoTheLowerIsWritten)
{
    Session session;
    session.typeGivens(Top95_33); // cell 11 {1, 4}: 1 undecided, 4 contradicts
    PuzzleState& s = session.state();
    ASSERT_EQ(s.candidateMask(11), test::mask("14"));
    TrialStep(s);
    EXPECT_EQ(s.Board(11), '1');
    EXPECT_FALSE(s.TrialActive);
}

TEST(TrialStep, LowerDigitSolvesSoTheSolutionStaysAndEverythingIsRepainted)
{
    Session session;
    session.typeGivens(Top95_8); // cell 1 {6, 9}: 6 solves
    PuzzleState& s = session.state();
    session.paints.events.clear();
    TrialStep(s);
    EXPECT_EQ(s.PlacedCount(), Solved);
    EXPECT_EQ(s.Board(1), '6');
    EXPECT_FALSE(s.TrialActive);
    ASSERT_GE(session.paints.events.size(), 81u);
    for (int cell = 1; cell <= CellCount; ++cell) {
        const auto& event = session.paints.events[session.paints.events.size() - 81 + (cell - 1)];
        EXPECT_EQ(event.cell, cell);
        EXPECT_EQ(event.look.digit, s.Board(cell));
    }
}

TEST(TrialStep, NoDecisionLeavesTheStateExactlyAsItWasAndPaintsNothing)
{
    Session session;
    session.typeGivens(Top95_7); // Continue makes no progress on this one
    PuzzleState& s = session.state();
    const SudokuForm& form = session.form;
    const Grid before = form.currentGrid();
    session.paints.events.clear();
    session.form.miContClick();
    EXPECT_EQ(form.currentGrid(), before);
    EXPECT_TRUE(session.paints.events.empty());
    EXPECT_FALSE(s.TrialActive);
    // The next digit typed is painted as usual.
    int empty = 1;
    while (!s.isEmpty(empty))
        ++empty;
    const int digit = bits::LowDigit(s.candidateMask(empty));
    typeInto(session.form, empty, digit);
    EXPECT_FALSE(session.paints.events.empty());
}

TEST(TrialStep, WithoutTwoCandidateCellsNothingHappens)
{
    Session session;
    session.typeGivens("1................................................................................");
    PuzzleState& s = session.state();
    const Grid before = session.form.currentGrid();
    session.paints.events.clear();
    session.form.miContClick();
    EXPECT_EQ(session.form.currentGrid(), before);
    EXPECT_TRUE(session.paints.events.empty());
    EXPECT_EQ(s.PlacedCount(), 1);
}

// Candidates can be stale (Undo switches on the candidates of the move it
// takes back, and leaves the unstamped digits of a Continue in place; in
// Manual they lag anyway): a trial never leaves a digit that its row,
// column or box already holds.
TEST(TrialStep, NeverPlacesADigitItsRowColumnOrBoxHolds)
{
    const std::string solution
        = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
    const struct
    {
        const char* name;
        bool manual;
        // The cells emptied, each with the candidates it is given.
        std::vector<std::pair<int, const char*>> candidates;
        const char* row9; // row 9 afterwards
    } cases[] = {
        // The lower digit 1 stands in r9c7: the board it fills is no solution;
        // the higher digit 9 is.
        { "stale lower digit fills the board", false, { { 81, "19" } }, "345286179" },
        { "the same in Manual", true, { { 81, "19" } }, "345286179" },
        // r9c9 has no candidate: 7 contradicts, but 8 stands in r9c5 already;
        // tried, 8 contradicts too, and 7 is written.
        { "proven digit held by the row", false, { { 80, "78" }, { 81, "" } }, "34528617 " },
    };
    for (const auto& c : cases) {
        Session session;
        PuzzleState& s = session.state();
        std::string board = solution;
        for (const auto& [cell, digits] : c.candidates)
            board[static_cast<std::size_t>(cell - 1)] = '.';
        test::loadBoard(s, board);
        s.BoardBlank = false;
        for (const auto& [cell, digits] : c.candidates)
            test::setCandidateDigits(s, cell, digits);
        if (c.manual)
            session.form.miManualClick();
        TrialStep(s);
        std::string row9;
        for (int cell = 73; cell <= CellCount; ++cell)
            row9 += s.Board(cell);
        EXPECT_EQ(row9, c.row9) << c.name;
        EXPECT_FALSE(s.TrialActive) << c.name;
    }
}

TEST(Continue, UndoTakesBackOnlyTheLastStampedMove)
{
    Session session;
    session.typeGivens(Top95_10);
    PuzzleState& s = session.state();
    const int move = s.MoveCount;
    std::vector<int> lastMove;
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (s.CellStamp(cell) == move)
            lastMove.push_back(cell);
    }
    ASSERT_FALSE(lastMove.empty());
    session.form.miContClick();
    ASSERT_EQ(s.PlacedCount(), Solved);
    std::vector<int> byContinue;
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (s.CellStamp(cell) == 0)
            byContinue.push_back(cell);
    }
    ASSERT_FALSE(byContinue.empty());
    session.form.miUndoClick();
    EXPECT_EQ(s.MoveCount, move - 1);
    for (const int cell : lastMove)
        EXPECT_TRUE(s.isEmpty(cell)) << cell;
    for (const int cell : byContinue)
        EXPECT_FALSE(s.isEmpty(cell)) << "placed by Continue, unstamped, stays: " << cell;
}

} // namespace
} // namespace sudoku
