// The solution counter behind Check Puzzle, timed board by board: every
// puzzle of the public collections, the empty board, and nearly empty boards
// (1 to 5 givens). Check Puzzle answers in a message box, so the figure that
// matters is the slowest board; the target is under 50 ms.
//
//   counter_bench
// prints one line per group (boards, median and maximum time per board, and
// how many had none, one or several solutions), then the overall maximum.

#include "bench_support.h"
#include "puzzle_collection.h"
#include "solution_counter.h"
#include "sudoku_types.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

using sudoku::SolutionKind;
using Clock = std::chrono::steady_clock;

constexpr double TargetMillis = 50;

struct Group
{
    std::string name;
    std::vector<std::string> boards; // as the window holds them: ' ' for an empty cell
};

std::string onBoard(std::string puzzle)
{
    std::replace_if(
        puzzle.begin(), puzzle.end(), [](char ch) { return !sudoku::isDigitChar(ch); }, ' ');
    return puzzle;
}

// Boards with `givens` digits: half taken from a solution at random cells
// (consistent, many solutions), half random digits at random cells that do
// not clash on their face (some have no solution at all).
std::vector<std::string> nearlyEmptyBoards(
    int givens, const std::vector<std::string>& solutions, std::mt19937& random)
{
    std::vector<std::string> boards;
    std::uniform_int_distribution<int> cellOf(0, sudoku::CellCount - 1);
    std::uniform_int_distribution<int> digitOf(1, 9);
    for (std::size_t n = 0; n < 200; ++n) {
        std::string board(sudoku::CellCount, ' ');
        const std::string& solution = solutions[n % solutions.size()];
        for (int placed = 0; placed < givens;) {
            const auto cell = static_cast<std::size_t>(cellOf(random));
            if (board[cell] != ' ')
                continue;
            board[cell] = n % 2 == 0 ? solution[cell] : sudoku::digitChar(digitOf(random));
            if (n % 2 == 1 && sudoku::plainImpossibility(board)) {
                board[cell] = ' ';
                continue;
            }
            ++placed;
        }
        boards.push_back(board);
    }
    return boards;
}

} // namespace

int main()
{
    std::vector<Group> groups;
    std::vector<std::string> solutions;
    for (const char* collection :
        { "top95.txt", "euler96.txt", "hardest.txt", "sudoku17-first1000.txt", "top1465.txt" }) {
        Group group { collection, {} };
        for (const std::string& puzzle : sudoku::loadPuzzleCollection(SUDOKU_PUZZLE_DIR, collection))
            group.boards.push_back(onBoard(puzzle));
        groups.push_back(group);
    }
    for (const std::string& board : groups.front().boards) {
        const sudoku::SolutionCount count = sudoku::countSolutions(board);
        if (count.kind == SolutionKind::Unique)
            solutions.push_back(count.solution);
    }
    groups.push_back({ "empty board", { std::string(sudoku::CellCount, ' ') } });
    // Five givens that leave no place for a 1 in the top-left box, found only by search.
    std::string boxWithoutOne(sudoku::CellCount, ' ');
    for (const int cell : { 13, 25, 28, 56, 75 })
        boxWithoutOne[static_cast<std::size_t>(cell - 1)] = '1';
    groups.push_back({ "five 1s, no solution", { boxWithoutOne } });
    std::mt19937 random(20261216);
    for (int givens = 1; givens <= 5; ++givens)
        groups.push_back(
            { std::to_string(givens) + " givens", nearlyEmptyBoards(givens, solutions, random) });

    double overallMax = 0;
    std::size_t boards = 0;
    std::printf("%-24s %7s %10s %10s %6s %6s %8s\n", "boards", "count", "median ms", "max ms", "none",
        "unique", "multiple");
    for (const Group& group : groups) {
        std::vector<double> millis;
        std::array<int, 3> kinds {};
        for (const std::string& board : group.boards) {
            const auto start = Clock::now();
            const sudoku::SolutionCount count = sudoku::countSolutions(board);
            millis.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            ++kinds[static_cast<std::size_t>(count.kind)];
        }
        const double max = sudoku::bench::percentile(millis, 1);
        overallMax = std::max(overallMax, max);
        boards += millis.size();
        std::printf("%-24s %7zu %10.3f %10.3f %6d %6d %8d\n", group.name.c_str(), millis.size(),
            sudoku::bench::percentile(millis, 0.5), max, kinds[0], kinds[1], kinds[2]);
    }
    std::printf("slowest of %zu boards: %.3f ms (target under %.0f ms): %s\n", boards, overallMax,
        TargetMillis, overallMax < TargetMillis ? "met" : "MISSED");
    // A missed target is reported, not a failure: the benchmarks after this
    // one still run.
    return 0;
}
