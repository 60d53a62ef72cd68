// Extra > Apply Hint and Extra > Reveal Cell: the hint's deduction and the
// solution's digit entered as the user's own keys enter them, each a move
// that Undo takes back, the entry mode as it was afterwards.

#include "action_log.h"
#include "errors.h"
#include "form_driver.h"
#include "solution_counter.h"
#include "sudoku_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sudoku {
namespace {

// Euler 7: the techniques leave it at StuckBoard, where the hint is a human
// technique the loop does not use.
const std::string Stuck = ".43.8.25.6.............1.949....4.7....6.8....1.2....382.5.............5.34.9.71.";
const std::string StuckBoard
    = ".4398.25.6..425...2....1.949....4.7.3..6.8...41.2.9..382.5.............553489.71.";
const std::string StuckSolved
    = "143986257679425381285731694962354178357618942418279563821567439796143825534892716";

// The board and candidates as Save writes them, without the selection and modes.
std::string position(const SudokuForm& form)
{
    const std::string dump = dumpState(form);
    return dump.substr(0, dump.find("state "));
}

std::string lastEntryText(const SudokuForm& form)
{
    const auto& entries = form.actionLog().entries();
    return entries.empty() ? std::string() : actionText(entries.back());
}

class ApplyHint : public ::testing::Test
{
protected:
    ApplyHint()
    {
        startUp(form);
        form.setActionLogEnabled(true);
    }
    SudokuForm form;
};

TEST_F(ApplyHint, CarriesOutTheDeductionAsOneMoveThatUndoTakesBack)
{
    const struct
    {
        const char* name;
        bool manual;
        bool manualPlus;
        bool candidateEntry; // the entry mode before, and after
        Hint::Kind kind;
    } cases[] = {
        // The helper is stuck: a human technique's eliminations, then the loop goes on.
        { "stuck", false, false, false, Hint::Kind::Technique },
        { "stuck, candidate entry", false, false, true, Hint::Kind::Technique },
        // Manual: the candidates lag; the scan's elimination, and nothing follows it.
        { "manual", true, false, false, Hint::Kind::Step },
        // Manual + Scan: the candidates are up to date; a single's placement.
        { "manual + scan", false, true, true, Hint::Kind::Step },
    };
    for (const auto& c : cases) {
        form.miNewClick();
        if (c.manual)
            form.miManualClick();
        if (c.manualPlus)
            form.miManualPlusClick();
        form.pastePuzzle(Stuck);
        if (c.candidateEntry)
            form.miGmodeClick();
        const Hint hint = form.hint();
        ASSERT_EQ(hint.kind, c.kind) << c.name << ": " << hint.text;
        ASSERT_TRUE(hint.deduction) << c.name;
        ASSERT_TRUE(form.hintCanBeApplied()) << c.name;
        const std::string before = position(form);
        const std::string boardBefore = boardString(form.state());
        const int moves = form.state().MoveCount;
        const std::size_t entriesBefore = form.actionLog().entries().size();

        form.miApplyHintClick();

        // The story has one entry for the whole move, with its changes.
        ASSERT_EQ(form.actionLog().entries().size(), entriesBefore + 1) << c.name;
        EXPECT_EQ(lastEntryText(form),
            "Apply Hint: " + changesText(hint.deduction->changes) + " "
                + std::string(hint.deduction->technique->name))
            << c.name;
        // Under it only what the helper found after the keys, no line per key.
        for (const LogLine& line : form.actionLog().lines(entriesBefore))
            EXPECT_TRUE(line.isDeduction()) << c.name << ": " << lineText(line);
        EXPECT_FALSE(form.actionLog().steps(entriesBefore).empty()) << c.name << ": the keys' steps are kept";

        const PuzzleState& s = form.state();
        bool placed = false;
        for (const Change& change : hint.deduction->changes) {
            if (change.kind == Change::Kind::Placement) {
                placed = true;
                EXPECT_EQ(s.Board(change.cell), digitChar(change.digit)) << c.name;
            } else if (s.isEmpty(change.cell)) {
                EXPECT_FALSE(s.Candidates(change.cell, change.digit))
                    << c.name << ": r" << (change.cell - 1) / 9 + 1 << "c" << (change.cell - 1) % 9 + 1 << "-"
                    << int(change.digit);
            }
        }
        EXPECT_EQ(s.MoveCount, moves + 1) << c.name << ": one move";
        EXPECT_EQ(s.CandidateEntry, c.candidateEntry) << c.name << ": the entry mode is put back";
        EXPECT_EQ(form.menuChecks().candidates, c.candidateEntry) << c.name;
        EXPECT_NE(position(form), before) << c.name;
        if (c.manual || c.manualPlus) {
            // No technique follows the user's own key: only the placement is new.
            std::string expected = boardBefore;
            for (const Change& change : hint.deduction->changes)
                if (change.kind == Change::Kind::Placement)
                    expected[change.cell - 1u] = digitChar(change.digit);
            EXPECT_EQ(boardString(s), expected) << c.name;
        }
        if (!c.manual && !c.manualPlus && !placed) {
            // The loop reacts to the switched-off candidates as to the user's.
            EXPECT_NE(boardString(s), boardBefore) << c.name << ": the loop went on";
        }

        form.miUndoClick();
        EXPECT_EQ(position(form), before) << c.name << ": Undo takes the whole deduction back";
        EXPECT_EQ(s.MoveCount, moves) << c.name;
    }
}

TEST_F(ApplyHint, WithoutADeductionItIsGreyedAndDoesNothing)
{
    const struct
    {
        const char* name;
        std::string givens;
        Hint::Kind kind;
    } cases[] = {
        { "solved", StuckSolved, Hint::Kind::Solved },
        // Nothing to deduce and more than one solution: what Continue would try.
        { "empty board", std::string(81, '.'), Hint::Kind::Stuck },
    };
    for (const auto& c : cases) {
        form.miNewClick();
        form.miManualClick();
        enterGivens(form, c.givens);
        EXPECT_EQ(form.hint().kind, c.kind) << c.name;
        EXPECT_FALSE(form.hintCanBeApplied()) << c.name;
        const std::string before = dumpState(form);
        const std::size_t entries = form.actionLog().entries().size();
        form.miApplyHintClick();
        EXPECT_EQ(dumpState(form), before) << c.name;
        EXPECT_EQ(form.actionLog().entries().size(), entries) << c.name;
    }
}

TEST_F(ApplyHint, RepeatedItWalksAStuckPuzzleToItsSolution)
{
    form.pastePuzzle(Stuck);
    int applied = 0;
    while (boardString(form.state()) != StuckSolved && applied < 81) {
        ASSERT_TRUE(form.hintCanBeApplied()) << form.hint().text;
        form.miApplyHintClick();
        ++applied;
    }
    EXPECT_EQ(boardString(form.state()), StuckSolved);
    EXPECT_GE(applied, 1);
    EXPECT_FALSE(form.hintCanBeApplied());
}

TEST_F(ApplyHint, RevealCellTypesTheSolutionsDigitOnlyForAUniquePuzzle)
{
    form.pastePuzzle(Stuck);
    form.miGmodeClick();
    const int cell = 1; // empty on the stuck board
    ASSERT_TRUE(form.state().isEmpty(cell));
    selectCell(form, cell);
    const int moves = form.state().MoveCount;
    const std::string before = position(form);
    form.miRevealCellClick();
    EXPECT_EQ(form.state().Board(cell), StuckSolved[cell - 1]);
    EXPECT_EQ(form.state().MoveCount, moves + 1);
    EXPECT_TRUE(form.state().CandidateEntry) << "the entry mode is put back";
    const auto& entries = form.actionLog().entries();
    bool revealed = false;
    for (const ActionEntry& entry : entries)
        revealed = revealed || actionText(entry) == std::string("1 revealed in r1c1");
    EXPECT_TRUE(revealed) << lastEntryText(form);
    form.miUndoClick();
    EXPECT_EQ(position(form), before);

    const struct
    {
        const char* name;
        std::string givens; // typed in Manual
        int cell;
        const char* message;
    } refusals[] = {
        { "no solution", "12345678.........9" + std::string(63, '.'), 20,
            "Reveal Cell: this puzzle has no solution" },
        { "more than one", "53..7....6..195....98....6.8" + std::string(53, '.'), 3,
            "Reveal Cell: this puzzle has more than one solution" },
        { "a filled cell", Stuck, 2, "Reveal Cell: r1c2 is not empty" },
    };
    for (const auto& c : refusals) {
        form.miNewClick();
        form.miManualClick();
        enterGivens(form, c.givens, OnRefusal::GoOn);
        selectCell(form, c.cell);
        const std::string dump = dumpState(form);
        const std::size_t entryCount = form.actionLog().entries().size();
        try {
            form.miRevealCellClick();
            ADD_FAILURE() << c.name << ": revealed";
        } catch (const RunTimeError& error) {
            EXPECT_EQ(std::string(error.what()), c.message) << c.name;
        }
        EXPECT_EQ(dumpState(form), dump) << c.name << ": nothing changes";
        EXPECT_EQ(form.actionLog().entries().size(), entryCount) << c.name;
    }
}

} // namespace
} // namespace sudoku
