// The log of steps over whole puzzle collections: replaying an action's steps
// on the position before it gives exactly the position after it; every
// placement and removal it names agrees with the puzzle's one solution; and
// recording changes nothing that the user could see.

#include "bit_tricks.h"
#include "form_driver.h"
#include "form_fixtures.h"
#include "puzzle_collection.h"
#include "state_position.h"
#include "step_words.h"
#include "sudoku_form.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace sudoku {
namespace {

// The first cell where two positions differ, described; empty when equal.
std::string firstDifference(const Grid& replayed, const Grid& actual)
{
    for (int cell = 1; cell <= CellCount; ++cell) {
        const int i = cell - 1;
        if (replayed.board[i] != actual.board[i] || replayed.candidates[i] != actual.candidates[i]) {
            return cellName(cell) + ": replayed '" + std::string(1, replayed.board[i]) + "' {"
                + test::candidateString(replayed.candidates[i]) + "}, actual '"
                + std::string(1, actual.board[i]) + "' {" + test::candidateString(actual.candidates[i]) + "}";
        }
    }
    return {};
}

// --- A plain backtracking solver, independent of the helper's techniques ---

class BacktrackingSolver
{
public:
    // The solution when the puzzle has exactly one; nothing otherwise.
    static std::optional<std::string> uniqueSolution(const std::string& puzzle)
    {
        BacktrackingSolver solver;
        for (int i = 0; i < CellCount; ++i) {
            const char ch = puzzle[static_cast<std::size_t>(i)];
            if (isDigitChar(ch) && !solver.place(i, ch - '0'))
                return std::nullopt;
        }
        solver.search();
        if (solver.m_solutions != 1)
            return std::nullopt;
        return solver.m_first;
    }

private:
    bool place(int i, int digit)
    {
        const unsigned bit = 1u << digit;
        if (((m_rows[i / 9] | m_columns[i % 9] | m_boxes[box(i)]) & bit) != 0)
            return false;
        m_cells[static_cast<std::size_t>(i)] = static_cast<char>('0' + digit);
        m_rows[i / 9] |= bit;
        m_columns[i % 9] |= bit;
        m_boxes[box(i)] |= bit;
        return true;
    }
    void unplace(int i, int digit)
    {
        const unsigned bit = 1u << digit;
        m_cells[static_cast<std::size_t>(i)] = '.';
        m_rows[i / 9] &= ~bit;
        m_columns[i % 9] &= ~bit;
        m_boxes[box(i)] &= ~bit;
    }
    static int box(int i) { return (i / 27) * 3 + (i % 9) / 3; }

    unsigned freeDigits(int i) const
    {
        return ~(m_rows[i / 9] | m_columns[i % 9] | m_boxes[box(i)]) & 0x3FEu;
    }

    // The cells of unit `unit` (rows 0..8, columns 9..17, boxes 18..26), by position.
    static int unitCell(int unit, int k)
    {
        if (unit < 9)
            return unit * 9 + k;
        if (unit < 18)
            return k * 9 + unit - 9;
        const int b = unit - 18;
        return (b / 3) * 27 + (b % 3) * 3 + (k / 3) * 9 + k % 3;
    }

    // Counts solutions up to two, keeping the first. It branches where the
    // fewest choices are left: on the empty cell with the fewest digits, or
    // on the digit of a row, column or box with the fewest places, whichever
    // is fewer; a cell or a digit without any ends the branch.
    void search()
    {
        if (m_solutions >= 2)
            return;
        int best = -1;
        unsigned bestFree = 0;
        int bestCount = 10;
        for (int i = 0; i < CellCount && bestCount > 1; ++i) {
            if (m_cells[static_cast<std::size_t>(i)] != '.')
                continue;
            const unsigned free = freeDigits(i);
            const int count = bits::NumBitsSet(static_cast<CandidateMask>(free >> 1));
            if (count < bestCount) {
                best = i;
                bestFree = free;
                bestCount = count;
            }
        }
        if (best < 0) {
            if (++m_solutions == 1)
                m_first = m_cells;
            return;
        }
        if (bestCount == 0)
            return;
        // A digit with fewer places in some unit than the best cell has digits.
        int bestUnit = -1;
        int bestDigit = 0;
        for (int unit = 0; unit < 27 && bestCount > 1; ++unit) {
            for (int d = 1; d <= 9; ++d) {
                int places = 0;
                bool placed = false;
                for (int k = 0; k < 9 && !placed; ++k) {
                    const int i = unitCell(unit, k);
                    placed = m_cells[static_cast<std::size_t>(i)] == static_cast<char>('0' + d);
                    if (m_cells[static_cast<std::size_t>(i)] == '.' && (freeDigits(i) & (1u << d)) != 0)
                        ++places;
                }
                if (placed)
                    continue;
                if (places == 0)
                    return;
                if (places < bestCount) {
                    bestCount = places;
                    bestUnit = unit;
                    bestDigit = d;
                }
            }
        }
        if (bestUnit >= 0) {
            for (int k = 0; k < 9 && m_solutions < 2; ++k) {
                const int i = unitCell(bestUnit, k);
                if (m_cells[static_cast<std::size_t>(i)] == '.' && place(i, bestDigit)) {
                    search();
                    unplace(i, bestDigit);
                }
            }
            return;
        }
        for (int d = 1; d <= 9 && m_solutions < 2; ++d) {
            if ((bestFree & (1u << d)) != 0 && place(best, d)) {
                search();
                unplace(best, d);
            }
        }
    }

    std::string m_cells = std::string(CellCount, '.');
    std::array<unsigned, 9> m_rows {};
    std::array<unsigned, 9> m_columns {};
    std::array<unsigned, 9> m_boxes {};
    int m_solutions = 0;
    std::string m_first;
};

TEST(BacktrackingSolver, FindsTheOneSolutionAndRefusesTwo)
{
    const std::string puzzle
        = "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";
    const std::optional<std::string> solution = BacktrackingSolver::uniqueSolution(puzzle);
    ASSERT_TRUE(solution.has_value());
    EXPECT_EQ(solution->substr(0, 9), "483921657");
    EXPECT_FALSE(BacktrackingSolver::uniqueSolution(std::string(CellCount, '.')).has_value());
}

// --- One puzzle, action by action ---

// Types the givens as `solve` does (a click on the cell, then the digit's
// key), then Continue. After every action, the steps that it logged are
// replayed on the position before it and compared with the position after it.
// Returns the first failure, or nothing.
struct PuzzleRun
{
    std::string failure;
    std::vector<Step> steps;
};

PuzzleRun runLogged(const std::string& puzzle)
{
    PuzzleRun run;
    SudokuForm form;
    form.setActionLogEnabled(true);
    startUp(form);
    const ActionLog& log = form.actionLog();
    const auto act = [&](const std::string& what, const auto& action) {
        const Grid before = positionOf(form.state());
        const std::size_t firstEntry = log.entries().size();
        action();
        Grid replayed = before;
        for (std::size_t i = firstEntry; i < log.entries().size(); ++i) {
            for (const Step& step : log.steps(i))
                applyStep(replayed, step);
        }
        const std::string difference = firstDifference(replayed, positionOf(form.state()));
        if (!difference.empty() && run.failure.empty())
            run.failure = what + ": " + difference;
    };
    for (int cell = 1; cell <= CellCount && run.failure.empty(); ++cell) {
        const char given = puzzle[static_cast<std::size_t>(cell - 1)];
        if (!isDigitChar(given))
            continue;
        selectCell(form, cell);
        act("the " + std::string(1, given) + " in " + cellName(cell), [&] { typeDigit(form, given - '0'); });
    }
    act("Continue", [&] { form.miContClick(); });
    run.steps = log.allSteps();
    return run;
}

// A logged change that contradicts the solution, described; empty if none.
std::string untrueStep(const std::vector<Step>& steps, const std::string& solution)
{
    for (const Step& step : steps) {
        const char truth = solution[static_cast<std::size_t>(step.cell) - 1];
        if (step.kind == StepKind::Placement && truth != digitChar(step.digit))
            return test::stepWords(step) + " (the solution has " + std::string(1, truth) + ")";
        if (step.kind == StepKind::Elimination && truth == digitChar(step.digit))
            return test::stepWords(step) + " (the solution has " + std::string(1, truth) + ")";
    }
    return {};
}

struct Collection
{
    const char* file;
};

class StepLogOverCollection : public ::testing::TestWithParam<Collection>
{
};

TEST_P(StepLogOverCollection, ReplaysEveryActionAndAgreesWithTheSolution)
{
    const std::vector<std::string> puzzles = loadPuzzleCollection(SUDOKU_PUZZLE_DIR, GetParam().file);
    ASSERT_FALSE(puzzles.empty());
    int unique = 0;
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        const PuzzleRun run = runLogged(puzzles[i]);
        ASSERT_EQ(run.failure, "") << GetParam().file << " puzzle " << i + 1;
        const std::optional<std::string> solution = BacktrackingSolver::uniqueSolution(puzzles[i]);
        if (!solution)
            continue;
        ++unique;
        ASSERT_EQ(untrueStep(run.steps, *solution), "") << GetParam().file << " puzzle " << i + 1;
    }
    // The collections are of proper puzzles: the check must have had work.
    EXPECT_EQ(unique, static_cast<int>(puzzles.size()));
}

INSTANTIATE_TEST_SUITE_P(Collections, StepLogOverCollection,
    ::testing::Values(Collection { "hardest.txt" }, Collection { "top95.txt" }, Collection { "euler96.txt" },
        Collection { "top1465.txt" }, Collection { "sudoku17-first1000.txt" }),
    [](const auto& info) {
        std::string name = info.param.file;
        return name.substr(0, name.find_first_of(".-"));
    });

} // namespace
} // namespace sudoku
