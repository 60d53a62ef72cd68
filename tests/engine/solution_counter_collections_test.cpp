// The solution counter over the public collections: every puzzle has one
// solution, which keeps its givens.

#include "puzzle_collection.h"
#include "solution_counter.h"
#include "sudoku_types.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace sudoku {
namespace {

// Every row, column and box of a solution holds each digit once, and the
// solution keeps every given.
void expectSolves(const std::string& solution, const std::string& puzzle)
{
    ASSERT_EQ(solution.size(), 81u) << puzzle;
    for (int cell = 1; cell <= 81; ++cell) {
        const char given = puzzle[static_cast<std::size_t>(cell - 1)];
        if (isDigitChar(given)) {
            ASSERT_EQ(solution[static_cast<std::size_t>(cell - 1)], given) << puzzle << " cell " << cell;
        }
    }
    ASSERT_EQ(plainImpossibility(solution), std::nullopt) << puzzle;
    ASSERT_EQ(std::count_if(solution.begin(), solution.end(), [](char ch) { return isDigitChar(ch); }), 81);
}

TEST(SolutionCounterCollections, EveryPuzzleHasOneSolutionThatKeepsItsGivens)
{
    for (const char* collection : { "top95.txt", "euler96.txt", "sudoku17-first1000.txt", "top1465.txt" }) {
        const std::vector<std::string> puzzles = loadPuzzleCollection(SUDOKU_PUZZLE_DIR, collection);
        ASSERT_FALSE(puzzles.empty()) << collection;
        for (const std::string& puzzle : puzzles) {
            std::string onBoard = puzzle;
            std::replace_if(
                onBoard.begin(), onBoard.end(), [](char ch) { return !isDigitChar(ch); }, ' ');
            const SolutionCount count = countSolutions(onBoard);
            ASSERT_EQ(count.kind, SolutionKind::Unique) << collection << ": " << puzzle;
            expectSolves(count.solution, onBoard);
        }
    }
}

} // namespace
} // namespace sudoku
