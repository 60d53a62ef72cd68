#pragma once

// `sudoku-helper-cli solve`: puzzles in bulk, one line each, worked exactly as
// a user would work them in the window.

#include "puzzle_line.h"
#include "sudoku_form.h"

#include <array>
#include <cstddef>
#include <iosfwd>
#include <string>

namespace sudoku::cli {

struct SolveOptions
{
    bool useContinue = false; // Extra > Continue after the givens
    bool stats = false; // counts and time on standard error at the end
    bool explain = false; // each puzzle's log of actions and deductions after its line
    LogDetail explainDetail = LogDetail::Everything; // Techniques: without the candidate scan
    int jobs = 1; // worker threads; the output is the same for any number
    Words words = Words::Compact; // the words of --explain's deductions
};

enum class SolveStatus { Solved, Contradiction, Stuck, Invalid };
inline constexpr std::size_t SolveStatusCount = 4;

struct SolveResult
{
    SolveStatus status = SolveStatus::Stuck;
    int value = 0; // Stuck: the number of filled cells; Invalid: the cell

    friend bool operator==(const SolveResult&, const SolveResult&) = default;
};

// New, then each given in reading order: a click on its cell and its digit
// key in number entry. Entering stops at the first given that does not stand
// in its cell right after its own key. With `useContinue`, Extra > Continue
// follows the givens (not after an invalid given).
SolveResult solvePuzzle(SudokuForm& form, const Givens& givens, bool useContinue);

// "solved", "contradiction", "stuck <n>" or "invalid <cell>", appended to `out`.
void appendStatus(std::string& out, const SolveResult& result);

struct SolveTally
{
    std::array<int, SolveStatusCount> counts {};
    int badLines = 0; // lines skipped: not a puzzle, or a run-time error while working it
};

// Reads puzzles from `in` until its end, in either layout of puzzle_input.h:
// one output line per puzzle on `out`, one `line <n>: <what>` per bad line
// (or grid) on `err`, both in input order whatever `options.jobs`. Returns 0, or 1 if a line was
// bad. The tally is for --stats, which the caller prints.
int solveStream(
    std::istream& in, std::ostream& out, std::ostream& err, const SolveOptions& options, SolveTally& tally);

// The --stats line, e.g.
//   "solved 40, contradiction 0, stuck 10, invalid 0, bad lines 0: 50 puzzles in 0.125 s (400 per second)"
std::string statsLine(const SolveTally& tally, double seconds);

} // namespace sudoku::cli
