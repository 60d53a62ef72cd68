// The human techniques as a rating uses them, timed: every puzzle of a
// collection is worked from its givens with singles, and wherever singles
// are stuck the simplest human technique that applies is taken (uniqueness
// allowed: these collections hold only single-solution puzzles), until the
// puzzle is solved or nothing applies (where a rating says "Trial").
//
//   techniques_bench
// prints per collection: puzzles per second, the share solved without a
// trial, and the median and slowest time of one search for the simplest
// deduction at a stuck point; then, per technique taken, how long the proofs
// a person must follow are: the median and longest number of nodes of its
// graph (a chain's), else of the cells of its pattern.

#include "bench_support.h"
#include "grid.h"
#include "grid_singles.h"
#include "puzzle_collection.h"
#include "state_position.h"
#include "technique_registry.h"
#include "techniques/technique_table.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

} // namespace

int main()
{
    for (const char* collection : { "top95.txt", "top1465.txt", "sudoku17-first1000.txt" }) {
        const std::vector<std::string> puzzles = sudoku::loadPuzzleCollection(SUDOKU_PUZZLE_DIR, collection);
        std::vector<double> searchMillis;
        std::map<int, std::vector<double>> lengths; // by the technique's place in the registry
        int solved = 0;
        const Clock::time_point start = Clock::now();
        for (const std::string& puzzle : puzzles) {
            sudoku::Grid position = sudoku::givensPosition(puzzle);
            while (true) {
                while (sudoku::test::placeSingle(position)) { }
                if (std::all_of(position.board.begin(), position.board.end(), sudoku::isDigitChar)) {
                    ++solved;
                    break;
                }
                const Clock::time_point before = Clock::now();
                const auto deduction = sudoku::human::simplestHumanDeduction(position, true);
                searchMillis.push_back(
                    std::chrono::duration<double, std::milli>(Clock::now() - before).count());
                if (!deduction)
                    break;
                lengths[sudoku::techniqueOrder(*deduction->technique)].push_back(
                    static_cast<double>(deduction->graph.empty() ? sudoku::patternCells(*deduction).size()
                                                                 : deduction->graph.size()));
                sudoku::applyDeduction(position, *deduction);
                for (const sudoku::Change& change : deduction->changes) {
                    if (change.kind == sudoku::Change::Kind::Placement)
                        sudoku::test::placeDigit(position, change.cell, change.digit);
                }
            }
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        std::printf("%-24s %5zu puzzles  %8.0f puzzles/s  %5.1f %% without a trial  search median %.3f ms, "
                    "slowest %.3f ms\n",
            collection, puzzles.size(), static_cast<double>(puzzles.size()) / seconds,
            100.0 * solved / static_cast<double>(puzzles.size()),
            sudoku::bench::percentile(searchMillis, 0.5), sudoku::bench::percentile(searchMillis, 1.0));
        for (const auto& [order, values] : lengths) {
            std::printf("    %-20s %5zu taken  length median %.0f, longest %.0f\n",
                std::string(sudoku::techniqueRegistry()[static_cast<std::size_t>(order)]->name).c_str(),
                values.size(), sudoku::bench::percentile(values, 0.5),
                sudoku::bench::percentile(values, 1.0));
        }
    }
    return 0;
}
