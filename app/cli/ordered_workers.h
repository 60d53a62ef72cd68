#pragma once

// Puzzles worked on several threads with the output kept in input order:
// records are read in batches, each batch is shared out among the workers
// (each with its own state, indexed by worker), and the text every record
// produced is written in input order once the batch is done. With one job
// everything runs on the calling thread; the output does not depend on the
// number of jobs.

#include "puzzle_input.h"

#include <functional>
#include <iosfwd>
#include <string>

namespace sudoku::cli {

// What one record writes on standard output and standard error.
struct RecordOutput
{
    std::string out;
    std::string err;
};

// Works one record on worker `worker` (0..jobs-1). Workers never share a
// record, and a worker runs one record at a time.
using RecordWork = std::function<void(int worker, const PuzzleRecord& record, RecordOutput& output)>;

// The number of jobs when none is asked for: the machine's cores (at least 1).
int defaultJobs();

// Reads every record of `reader` and works it; `jobs` >= 1. Stops after a
// record whose output could not be written to `out`.
void workInOrder(
    PuzzleReader& reader, int jobs, const RecordWork& work, std::ostream& out, std::ostream& err);

// What `check` and `rate` write of a puzzle after its 81 cells and a space.
using PuzzleVerdict = std::function<std::string(const Givens& givens)>;

// Reads the puzzles of `in` and writes one line per puzzle: its 81 cells
// ('.' for an empty one), a space and its verdict; one `line <n>: <what>` per
// bad record on `err`; both in input order whatever `jobs`. Returns 0, 1 if
// a record was bad, 2 if the reading stopped at binary input.
int writeVerdicts(
    std::istream& in, std::ostream& out, std::ostream& err, int jobs, const PuzzleVerdict& verdict);

} // namespace sudoku::cli
