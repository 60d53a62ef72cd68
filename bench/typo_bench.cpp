// Check Puzzle on a puzzle with one wrong given: the count that finds no
// solution, then each given taken out in turn and the rest counted
// (checkReport with removeEachGiven), timed puzzle by puzzle. For every
// puzzle of the collections (every 10th of the two large ones), each given
// is changed to each other digit in turn, and the boards that then have no
// solution are timed. Check Puzzle and a stopped paste answer in a
// message box, so the figure that matters is the slowest board; the target
// is under one second.
//
//   typo_bench
// prints one line per collection (boards, median and maximum time per
// board, the most givens of one board (at most one count each), the
// longest list of suspects), then
// the slowest board of all.

#include "bench_support.h"
#include "puzzle_check.h"
#include "puzzle_collection.h"
#include "solution_counter.h"
#include "sudoku_types.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double TargetMillis = 1000;

std::string onBoard(std::string puzzle)
{
    std::replace_if(
        puzzle.begin(), puzzle.end(), [](char ch) { return !sudoku::isDigitChar(ch); }, ' ');
    return puzzle;
}

} // namespace

int main()
{
    const struct
    {
        const char* name;
        std::size_t step;
    } collections[] = {
        { "top95.txt", 1 },
        { "euler96.txt", 1 },
        { "hardest.txt", 1 },
        { "sudoku17-first1000.txt", 10 },
        { "top1465.txt", 10 },
    };
    double overallMax = 0;
    std::string slowest;
    std::printf(
        "%-24s %7s %10s %10s %7s %9s\n", "puzzles", "boards", "median ms", "max ms", "givens", "suspects");
    for (const auto& collection : collections) {
        const std::vector<std::string> puzzles
            = sudoku::loadPuzzleCollection(SUDOKU_PUZZLE_DIR, collection.name);
        std::vector<double> millis;
        std::size_t mostGivens = 0;
        std::size_t mostSuspects = 0;
        double max = 0;
        for (std::size_t n = 0; n < puzzles.size(); n += collection.step) {
            const std::string puzzle = onBoard(puzzles[n]);
            for (std::size_t at = 0; at < puzzle.size() * 9; ++at) {
                const std::size_t cell = at / 9;
                const char digit = static_cast<char>('1' + at % 9);
                if (puzzle[cell] == ' ' || puzzle[cell] == digit)
                    continue;
                std::string typo = puzzle;
                typo[cell] = digit;
                if (sudoku::countSolutions(typo).kind != sudoku::SolutionKind::None)
                    continue;
                const auto start = Clock::now();
                const std::string report = sudoku::checkReport(typo, typo);
                const double spent = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                millis.push_back(spent);
                if (spent > max) {
                    max = spent;
                    if (spent > overallMax) {
                        overallMax = spent;
                        slowest = typo;
                        std::replace(slowest.begin(), slowest.end(), ' ', '.');
                    }
                }
                mostGivens = std::max(mostGivens,
                    static_cast<std::size_t>(std::count_if(typo.begin(), typo.end(), sudoku::isDigitChar)));
                mostSuspects = std::max(mostSuspects, sudoku::suspectGivens(typo).size());
                if (report.rfind("no solution", 0) != 0)
                    std::printf("unexpected report: %s\n", report.c_str());
            }
        }
        std::printf("%-24s %7zu %10.3f %10.3f %7zu %9zu\n", collection.name, millis.size(),
            sudoku::bench::percentile(millis, 0.5), sudoku::bench::percentile(millis, 1), mostGivens,
            mostSuspects);
    }
    std::printf("slowest board: %s, %.3f ms (target under %.0f ms): %s\n", slowest.c_str(), overallMax,
        TargetMillis, overallMax < TargetMillis ? "met" : "MISSED");
    return overallMax < TargetMillis ? 0 : 1;
}
