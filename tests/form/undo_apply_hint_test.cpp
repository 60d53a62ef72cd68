// Edit > Undo right after Extra > Apply Hint gives back exactly the board and
// candidates the hint found, whatever came before it: candidate keys not yet
// stamped, a candidate switched on again or a digit deleted after an earlier
// move stamped them. The story then marks as undone the hint alone.

#include "action_log.h"
#include "errors.h"
#include "form_fixtures.h"
#include "key_table.h"
#include "solution_counter.h"
#include "sudoku_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace sudoku {
namespace {

// Euler 7: the techniques stop short of the solution.
const std::string Stuck = ".43.8.25.6.............1.949....4.7....6.8....1.2....382.5.............5.34.9.71.";

// The only solution of a puzzle line ('.' an empty cell).
std::string solutionOf(std::string puzzle)
{
    std::replace(puzzle.begin(), puzzle.end(), '.', EmptyCell);
    return countSolutions(puzzle).solution;
}

// The board and candidates as Save writes them.
std::string position(const SudokuForm& form)
{
    return formatPuzzleFile(form.currentGrid());
}

void switchCandidate(SudokuForm& form, int cell, int digit)
{
    if (!form.state().CandidateEntry)
        form.miGmodeClick();
    typeInto(form, cell, digit);
    form.miNumbersClick();
}

// A candidate of an empty cell that is on and not the solution's digit, not
// in `avoid`; {0, 0} when there is none.
std::pair<int, int> spareCandidate(
    const SudokuForm& form, const std::string& solution, const std::vector<int>& avoid)
{
    const PuzzleState& s = form.state();
    for (int cell = CellCount; cell >= 1; --cell) {
        if (!s.isEmpty(cell) || std::find(avoid.begin(), avoid.end(), cell) != avoid.end())
            continue;
        for (int digit = 1; digit <= DigitCount; ++digit) {
            if (s.Candidates(cell, digit) && solution[static_cast<std::size_t>(cell - 1)] - '0' != digit)
                return { cell, digit };
        }
    }
    return { 0, 0 };
}

// Whether the change an entry made is on the board: its digit in its cell,
// its candidate switched as it switched it. False for other entries.
bool onBoard(const PuzzleState& s, const ActionEntry& entry)
{
    if (entry.digit == 0)
        return false;
    switch (entry.action) {
    case UserAction::Digit:
        return s.Board(entry.cell) == digitChar(entry.digit);
    case UserAction::Candidate:
        return s.isEmpty(entry.cell) && s.Candidates(entry.cell, entry.digit) == entry.switchedOn;
    default:
        return false;
    }
}

// Applies the hint, then undoes it: the position before comes back, the
// hint's entry is marked undone, and no entry is marked undone whose change
// the board still shows. Returns "" or what went wrong.
std::string applyAndUndo(SudokuForm& form)
{
    const std::string before = position(form);
    const int moves = form.state().MoveCount;
    std::vector<bool> undoneBefore;
    for (const ActionEntry& entry : form.actionLog().entries())
        undoneBefore.push_back(entry.undone);
    try {
        form.miApplyHintClick();
    } catch (const RunTimeError&) {
        // Said in a message; the Undo still takes back what was entered.
    }
    if (position(form) == before)
        return "the hint changed nothing";
    form.miUndoClick();
    std::string fault;
    if (position(form) != before)
        fault += "the position differs after Undo; ";
    // The user's changes since the last move may have become a move of their own.
    if (form.state().MoveCount < moves || form.state().MoveCount > moves + 1)
        fault += "move " + std::to_string(form.state().MoveCount) + " after, " + std::to_string(moves)
            + " before; ";
    const auto& entries = form.actionLog().entries();
    for (std::size_t i = 0; i < undoneBefore.size() && i < entries.size(); ++i) {
        if (undoneBefore[i] && !entries[i].undone)
            fault
                += "entry " + std::to_string(i) + " (" + actionText(entries[i]) + ") lost its undone mark; ";
        if (!undoneBefore[i] && entries[i].undone && onBoard(form.state(), entries[i]))
            fault += "entry " + std::to_string(i) + " (" + actionText(entries[i])
                + ") marked undone, but the board shows it; ";
    }
    for (std::size_t i = undoneBefore.size(); i + 1 < entries.size(); ++i) {
        if (!entries[i].undone)
            fault += "the hint's entry " + actionText(entries[i]) + " is not marked undone; ";
    }
    return fault;
}

class UndoApplyHint : public ::testing::Test
{
protected:
    UndoApplyHint()
    {
        startUp(form);
        form.setActionLogEnabled(true);
    }
    SudokuForm form;
};

TEST_F(UndoApplyHint, GivesBackThePositionBeforeTheHint)
{
    const std::string solution = solutionOf(Stuck);
    ASSERT_EQ(solution.size(), 81u);
    const struct
    {
        const char* name;
        bool manual;
        bool manualPlus;
        // What comes between the paste and Apply Hint; it must leave the
        // hint's changes for the hint to make.
        std::function<void(SudokuForm&)> before;
    } cases[] = {
        { "right after the paste", false, false, [](SudokuForm&) {} },
        { "candidate keys since the last move, Manual", true, false,
            [&](SudokuForm& f) {
                std::vector<int> cells = f.hint().changedCells;
                const auto [cell, digit] = spareCandidate(f, solution, cells);
                ASSERT_NE(cell, 0);
                switchCandidate(f, cell, digit);
            } },
        { "candidate keys since the last move, Manual + Scan", false, true,
            [&](SudokuForm& f) {
                const auto [cell, digit] = spareCandidate(f, solution, f.hint().changedCells);
                ASSERT_NE(cell, 0);
                switchCandidate(f, cell, digit);
            } },
        { "the hint's candidate switched on again after its move", true, false,
            [&](SudokuForm& f) {
                const Hint hint = f.hint();
                ASSERT_TRUE(hint.deduction);
                const Change change = hint.deduction->changes.front();
                ASSERT_EQ(change.kind, Change::Kind::Elimination);
                switchCandidate(f, change.cell, change.digit);
                // A digit typed elsewhere stamps the switch with its move.
                const auto [cell, digit] = spareCandidate(f, solution, { change.cell });
                typeInto(f, cell, solution[static_cast<std::size_t>(cell - 1)] - '0');
                switchCandidate(f, change.cell, change.digit);
                ASSERT_TRUE(f.state().Candidates(change.cell, change.digit));
                ASSERT_NE(f.state().CandidateStamp(change.cell, change.digit), 0);
                const Hint again = f.hint();
                ASSERT_TRUE(again.deduction);
                ASSERT_EQ(again.deduction->changes.front().cell, change.cell);
            } },
        { "the hint's digit typed, then deleted", false, true,
            [&](SudokuForm& f) {
                const Hint hint = f.hint();
                ASSERT_TRUE(hint.deduction);
                const Change change = hint.deduction->changes.front();
                ASSERT_EQ(change.kind, Change::Kind::Placement);
                typeInto(f, change.cell, change.digit);
                selectCell(f, change.cell);
                f.FormKeyUp(vk::Delete);
                ASSERT_TRUE(f.state().isEmpty(change.cell));
                ASSERT_NE(f.state().CellStamp(change.cell), 0);
                const Hint again = f.hint();
                ASSERT_TRUE(again.deduction);
                ASSERT_EQ(again.deduction->changes.front().cell, change.cell);
            } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form.miNewClick();
        if (c.manual)
            form.miManualClick();
        if (c.manualPlus)
            form.miManualPlusClick();
        form.pastePuzzle(Stuck);
        c.before(form);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(form.hintCanBeApplied()) << form.hint().text;
        EXPECT_EQ(applyAndUndo(form), "");
    }
}

// A small generator of its own, so the scripts are the same everywhere.
class Dice
{
public:
    explicit Dice(std::uint64_t seed)
        : m_state(seed)
    { }
    int below(int n)
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((m_state >> 33) % static_cast<std::uint64_t>(n));
    }

private:
    std::uint64_t m_state;
};

// Random scripts over the puzzles of a collection, in every entry mode:
// correct digits, candidate keys (off and on again), Delete, Apply Hint and
// Undo, then one Apply Hint undone at once.
TEST_F(UndoApplyHint, GivesBackThePositionAfterRandomScripts)
{
    const std::vector<std::string> puzzles = loadPuzzleCollection(SUDOKU_PUZZLE_DIR, "top95.txt");
    ASSERT_GE(puzzles.size(), 95u);
    Dice dice(2026);
    int checked = 0;
    int positions = 0;
    std::vector<std::string> faults;
    for (int script = 0; script < 300; ++script) {
        const std::string& puzzle = puzzles[static_cast<std::size_t>(dice.below(int(puzzles.size())))];
        const std::string solution = solutionOf(puzzle);
        ASSERT_EQ(solution.size(), 81u) << puzzle;
        const int mode = dice.below(3);
        form.miNewClick();
        if (mode == 1)
            form.miManualClick();
        if (mode == 2)
            form.miManualPlusClick();
        form.pastePuzzle(puzzle);
        const PuzzleState& s = form.state();
        const int actions = 5 + dice.below(25);
        for (int a = 0; a < actions; ++a) {
            const int cell = 1 + dice.below(CellCount);
            const int digit = 1 + dice.below(DigitCount);
            const bool right = solution[static_cast<std::size_t>(cell - 1)] - '0' == digit;
            switch (dice.below(6)) {
            case 0:
                if (s.isEmpty(cell))
                    typeInto(form, cell, solution[static_cast<std::size_t>(cell - 1)] - '0');
                break;
            case 1:
            case 2:
                // Off only where the solution does not need it; on again freely.
                if (s.isEmpty(cell) && (!right || !s.Candidates(cell, digit)))
                    switchCandidate(form, cell, digit);
                break;
            case 3:
                if (!s.isEmpty(cell) && puzzle[static_cast<std::size_t>(cell - 1)] == '.') {
                    selectCell(form, cell);
                    form.FormKeyUp(vk::Delete);
                }
                break;
            case 4:
                if (form.hintCanBeApplied()) {
                    try {
                        form.miApplyHintClick();
                    } catch (const RunTimeError&) { }
                }
                break;
            case 5:
                if (dice.below(3) == 0)
                    form.miUndoClick();
                break;
            }
        }
        // A few candidate keys of the user's own, then the hint undone at once.
        for (int k = dice.below(3); k > 0; --k) {
            const auto [cell, digit] = spareCandidate(form, solution, form.hint().changedCells);
            if (cell != 0)
                switchCandidate(form, cell, digit);
        }
        const Hint hint = form.hint();
        if (!hint.deduction || hint.deduction->changes.empty())
            continue;
        ++checked;
        const std::string fault = applyAndUndo(form);
        if (!fault.empty() && fault != "the hint changed nothing") {
            positions += fault.find("position") != std::string::npos ? 1 : 0;
            faults.push_back("script " + std::to_string(script) + " (" + hint.text + "): " + fault);
        }
    }
    EXPECT_GE(checked, 200);
    EXPECT_TRUE(faults.empty()) << faults.size() << " of " << checked << " (" << positions
                                << " with another position), the first: " << faults.front();
}

} // namespace
} // namespace sudoku
