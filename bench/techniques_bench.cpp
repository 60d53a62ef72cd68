// The human techniques as a rating uses them, timed: every puzzle of a
// collection is worked from its givens with singles, and wherever singles
// are stuck the simplest human technique that applies is taken (uniqueness
// allowed: these collections hold only single-solution puzzles), until the
// puzzle is solved or nothing applies (where a rating says "Trial").
//
//   techniques_bench
// prints per collection: puzzles per second, the share solved without a
// trial, and the median and slowest time of one search for the simplest
// deduction at a stuck point.

#include "bench_support.h"
#include "cell_geometry.h"
#include "grid.h"
#include "puzzle_collection.h"
#include "techniques/technique_table.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using sudoku::CandidateMask;
using sudoku::CellCount;

void place(sudoku::Grid& position, int cell, int digit)
{
    position.board[cell - 1] = sudoku::digitChar(digit);
    position.candidates[cell - 1] = 0;
    for (int other = 1; other <= CellCount; ++other) {
        if (sudoku::rowOf(other) == sudoku::rowOf(cell) || sudoku::columnOf(other) == sudoku::columnOf(cell)
            || sudoku::boxIndexOf(other) == sudoku::boxIndexOf(cell))
            position.candidates[other - 1] &= static_cast<CandidateMask>(~sudoku::digitBit(digit));
    }
}

bool placeSingle(sudoku::Grid& position)
{
    for (int cell = 1; cell <= CellCount; ++cell) {
        const CandidateMask candidates = position.candidatesOf(cell);
        if (position.isEmpty(cell) && std::has_single_bit(static_cast<unsigned>(candidates))) {
            place(position, cell, std::countr_zero(static_cast<unsigned>(candidates)) + 1);
            return true;
        }
    }
    for (int kind = 1; kind <= 3; ++kind) {
        for (int index = 0; index < 9; ++index) {
            const sudoku::UnitCells cells = sudoku::unitCells(
                { static_cast<sudoku::UnitKind>(kind), static_cast<std::uint8_t>(index) });
            for (int digit = 1; digit <= sudoku::DigitCount; ++digit) {
                int only = 0;
                int count = 0;
                for (const int cell : cells) {
                    if (position.hasCandidate(cell, digit)) {
                        only = cell;
                        ++count;
                    }
                }
                if (count == 1) {
                    place(position, only, digit);
                    return true;
                }
            }
        }
    }
    return false;
}

sudoku::Grid fromGivens(const std::string& puzzle)
{
    sudoku::Grid position;
    position.board.fill(sudoku::EmptyCell);
    position.candidates.fill(sudoku::AllCandidates);
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (sudoku::isDigitChar(puzzle[cell - 1]))
            place(position, cell, puzzle[cell - 1] - '0');
    }
    return position;
}

} // namespace

int main()
{
    for (const char* collection : { "top95.txt", "top1465.txt", "sudoku17-first1000.txt" }) {
        const std::vector<std::string> puzzles = sudoku::loadPuzzleCollection(SUDOKU_PUZZLE_DIR, collection);
        std::vector<double> searchMillis;
        int solved = 0;
        const Clock::time_point start = Clock::now();
        for (const std::string& puzzle : puzzles) {
            sudoku::Grid position = fromGivens(puzzle);
            while (true) {
                while (placeSingle(position)) { }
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
                sudoku::applyDeduction(position, *deduction);
                for (const sudoku::Change& change : deduction->changes) {
                    if (change.kind == sudoku::Change::Kind::Placement)
                        place(position, change.cell, change.digit);
                }
            }
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        std::printf("%-24s %5zu puzzles  %8.0f puzzles/s  %5.1f %% without a trial  search median %.3f ms, "
                    "slowest %.3f ms\n",
            collection, puzzles.size(), static_cast<double>(puzzles.size()) / seconds,
            100.0 * solved / static_cast<double>(puzzles.size()),
            sudoku::bench::percentile(searchMillis, 0.5), sudoku::bench::percentile(searchMillis, 1.0));
    }
    return 0;
}
