// The generator, timed puzzle by puzzle: for each level, one puzzle for each
// of SEEDS seeds (puzzle 0 of the run with that seed, 180-degree symmetry, one
// thread), the median and slowest time per puzzle, the solution grids tried,
// and how many puzzles had each count of givens. When `qqwing` is on the
// PATH, its time per puzzle at its own levels follows, measured in the same
// run as the wall time of `qqwing --generate N` divided by N.
//
//   generator_bench [SEEDS] [QQWING_PUZZLES]     (defaults 100 and 100)

#include "bench_support.h"
#include "generator.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void benchLevel(sudoku::Level level, int seeds)
{
    std::vector<double> millis;
    std::vector<double> grids;
    std::map<int, int> givenCounts;
    for (int seed = 1; seed <= seeds; ++seed) {
        const Clock::time_point start = Clock::now();
        const std::optional<sudoku::GeneratedPuzzle> puzzle = sudoku::generatePuzzle({ .level = level,
            .symmetry = sudoku::Symmetry::Rotate180,
            .seed = static_cast<std::uint64_t>(seed) });
        millis.push_back(millisSince(start));
        grids.push_back(puzzle->grids);
        ++givenCounts[static_cast<int>(
            std::count_if(puzzle->puzzle.begin(), puzzle->puzzle.end(), [](char ch) { return ch != '.'; }))];
    }
    std::printf("%-9s %4d puzzles  median %8.1f ms  slowest %8.1f ms  grids median %5.0f max %5.0f\n",
        std::string(sudoku::levelName(level)).c_str(), seeds, sudoku::bench::percentile(millis, 0.5),
        sudoku::bench::percentile(millis, 1.0), sudoku::bench::percentile(grids, 0.5),
        sudoku::bench::percentile(grids, 1.0));
    std::printf("          givens:");
    for (const auto& [givens, count] : givenCounts)
        std::printf(" %d:%d", givens, count);
    std::printf("\n");
    std::fflush(stdout);
}

void benchQqwing(int puzzles)
{
    if (std::system("command -v qqwing >/dev/null 2>&1") != 0) {
        std::printf("qqwing is not on the PATH: no comparison\n");
        return;
    }
    for (const char* difficulty : { "simple", "easy", "intermediate", "expert" }) {
        const std::string command = "qqwing --generate " + std::to_string(puzzles) + " --difficulty "
            + difficulty + " --symmetry rotate180 --one-line >/dev/null";
        const Clock::time_point start = Clock::now();
        const int status = std::system(command.c_str());
        const double total = millisSince(start);
        std::printf("qqwing %-12s %4d puzzles  mean %8.1f ms per puzzle%s\n", difficulty, puzzles,
            total / puzzles, status == 0 ? "" : "  (failed)");
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char** argv)
{
    const int seeds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
    const int qqwingPuzzles = argc > 2 ? std::max(1, std::atoi(argv[2])) : 100;
    for (int level = 0; level < sudoku::LevelCount; ++level)
        benchLevel(static_cast<sudoku::Level>(level), seeds);
    benchQqwing(qqwingPuzzles);
    return 0;
}
