// Every shipped collection worked as `solve --continue --explain` works it,
// and each line of its story judged by the deduction verifier, which knows
// only the rules: every deduction holds on the candidates just before it,
// every change it makes agrees with the puzzle's solution, every trial's
// proof is a valid chain of singles, and the lines, replayed, give the
// position after each action. Large collections are sampled evenly.

#include "deduction_verifier.h"
#include "form_driver.h"
#include "form_fixtures.h"
#include "puzzle_collection.h"
#include "solution_counter.h"
#include "state_position.h"
#include "sudoku_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace sudoku {
namespace {

// What the runs found: the first fault, and how many of each kind were judged.
struct Judged
{
    std::string fault;
    std::map<std::string, int> deductions; // by technique name
    int proofs = 0; // trials with a chain of singles
    int proofLinks = 0;
};

// A change that disagrees with the solution, named; empty if none.
std::string untrueChange(const Deduction& d, const std::string& solution)
{
    for (const Change& change : d.changes) {
        const bool holds = solution[change.cell - 1U] == digitChar(change.digit);
        if (holds != (change.kind == Change::Kind::Placement))
            return changesText({ change }) + " (the solution has " + solution[change.cell - 1U] + ")";
    }
    return {};
}

// Types the puzzle's givens (a click, then the key) and runs Continue,
// judging the lines each action logged.
void judgePuzzle(const std::string& puzzle, const std::string& solution, Judged& judged)
{
    SudokuForm form;
    form.setActionLogEnabled(true);
    startUp(form);
    const ActionLog& log = form.actionLog();
    const auto act = [&](const std::string& what, const auto& action) {
        Grid position = positionOf(form.state());
        const std::size_t firstEntry = log.entries().size();
        action();
        for (std::size_t entry = firstEntry; entry < log.entries().size(); ++entry) {
            for (const LogLine& line : log.lines(entry)) {
                if (line.isDeduction() && judged.fault.empty()) {
                    const Deduction& d = line.deduction;
                    ++judged.deductions[std::string(d.technique->name)];
                    std::string fault = test::deductionFault(position, d);
                    if (fault.empty())
                        fault = test::proofFault(position, d);
                    if (fault.empty())
                        fault = untrueChange(d, solution);
                    if (!fault.empty())
                        judged.fault = what + ": " + lineText(line) + ": " + fault;
                    if (d.graph.isProof()) {
                        ++judged.proofs;
                        judged.proofLinks += static_cast<int>(d.graph.size());
                    }
                }
                applyLine(position, line);
            }
        }
        if (judged.fault.empty() && !(position == positionOf(form.state())))
            judged.fault = what + ": the lines replayed do not give the position after it";
    };
    for (int cell = 1; cell <= CellCount && judged.fault.empty(); ++cell) {
        const char given = puzzle[static_cast<std::size_t>(cell - 1)];
        if (!isDigitChar(given))
            continue;
        selectCell(form, cell);
        act("the " + std::string(1, given) + " in " + cellName(cell), [&] { typeDigit(form, given - '0'); });
    }
    if (judged.fault.empty())
        act("Continue", [&] { form.miContClick(); });
}

struct Collection
{
    const char* file;
    std::size_t every; // every n-th puzzle, from the first
    bool proofs; // Continue proves some trials there by singles
};

class DeductionsOverCollection : public ::testing::TestWithParam<Collection>
{
};

TEST_P(DeductionsOverCollection, EveryDeductionHoldsAndAgreesWithTheSolution)
{
    const Collection& c = GetParam();
    const std::vector<std::string> puzzles = loadPuzzleCollection(SUDOKU_PUZZLE_DIR, c.file);
    ASSERT_FALSE(puzzles.empty());
    Judged judged;
    for (std::size_t i = 0; i < puzzles.size(); i += c.every) {
        std::string board = puzzles[i];
        std::replace_if(
            board.begin(), board.end(), [](char ch) { return !isDigitChar(ch); }, ' ');
        const SolutionCount count = countSolutions(board);
        ASSERT_EQ(count.kind, SolutionKind::Unique) << c.file << " puzzle " << i + 1;
        judgePuzzle(puzzles[i], count.solution, judged);
        ASSERT_EQ(judged.fault, "") << c.file << " puzzle " << i + 1;
    }
    // The judge must have had work: placements, scans and eliminations.
    EXPECT_GT(judged.deductions["Candidate Scan"], 0);
    EXPECT_GT(judged.deductions["Hidden Single"] + judged.deductions["Naked Single"], 0);
    if (c.proofs) {
        EXPECT_GT(judged.proofs, 0);
        // Proofs with singles between their two ends.
        EXPECT_GT(judged.proofLinks, 2 * judged.proofs);
    }
    for (const auto& [name, count] : judged.deductions)
        RecordProperty(name, count);
    RecordProperty("proofs", judged.proofs);
    RecordProperty("proof links", judged.proofLinks);
}

INSTANTIATE_TEST_SUITE_P(Collections, DeductionsOverCollection,
    ::testing::Values(Collection { "hardest.txt", 1, true }, Collection { "top95.txt", 1, true },
        Collection { "euler96.txt", 1, false }, Collection { "top1465.txt", 3, true },
        Collection { "sudoku17-first1000.txt", 3, false }),
    [](const auto& info) {
        std::string name = info.param.file;
        return name.substr(0, name.find_first_of(".-"));
    });

} // namespace
} // namespace sudoku
