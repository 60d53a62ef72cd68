/*
 * Works puzzles from a stream through SudokuForm objects and writes a result line for each one
 * that runs through. solveStream hands workInOrder a callback that finds the worker's own form and
 * tally by index, runs solvePuzzle and puts the text into the record's output. A form is reused
 * from puzzle to puzzle, since solvePuzzle begins with New, and is replaced only after an
 * exception. The tallies are summed after workInOrder returns, and statsLine turns such a sum into
 * text.
 */
#include "solve_command.h"

#include "cell_geometry.h"
#include "form_driver.h"
#include "ordered_workers.h"
#include "puzzle_input.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <istream>
#include <memory>
#include <ostream>
#include <vector>

namespace sudoku::cli {

SolveResult solvePuzzle(SudokuForm& form, const Givens& givens, bool useContinue)
{
    form.miNewClick();
    const PuzzleState& state = form.state();
    // A result of 0 means no given was refused; any other value is the refused cell, which
    // appendStatus later names.
    if (const int refused = enterGivens(form, std::string_view(givens.data(), givens.size())))
        return { SolveStatus::Invalid, refused };
    if (useContinue)
        form.miContClick();
    // The count doubles as a status: the values Solved and Contradiction are tested first, and
    // only what remains is a number of filled cells.
    const int placed = state.PlacedCount();
    if (placed == Solved)
        return { SolveStatus::Solved, placed };
    if (placed == Contradiction)
        return { SolveStatus::Contradiction, placed };
    return { SolveStatus::Stuck, placed };
}

void appendStatus(std::string& out, const SolveResult& result)
{
    switch (result.status) {
    case SolveStatus::Solved:
        out += "solved";
        break;
    case SolveStatus::Contradiction:
        out += "contradiction";
        break;
    case SolveStatus::Stuck:
        out += "stuck ";
        out += std::to_string(result.value);
        break;
    case SolveStatus::Invalid:
        out += "invalid ";
        out += cellName(result.value);
        break;
    }
}

int solveStream(
    std::istream& in, std::ostream& out, std::ostream& err, const SolveOptions& options, SolveTally& tally)
{
    // Every worker its own form and tally; the engine shares nothing between forms.
    const int jobs = std::max(options.jobs, 1);
    std::vector<std::unique_ptr<SudokuForm>> forms(static_cast<std::size_t>(jobs));
    std::vector<SolveTally> tallies(static_cast<std::size_t>(jobs));
    const auto freshForm = [&options](std::unique_ptr<SudokuForm>& form) {
        form = std::make_unique<SudokuForm>();
        form->setActionLogEnabled(options.explain);
        startUp(*form);
    };

    const RecordWork work = [&](int worker, const PuzzleRecord& record, RecordOutput& output) {
        std::unique_ptr<SudokuForm>& form = forms[static_cast<std::size_t>(worker)];
        SolveTally& workerTally = tallies[static_cast<std::size_t>(worker)];
        const std::string lineName = "line " + std::to_string(record.lineNumber) + ": ";
        if (!record.isPuzzle) {
            ++workerTally.badLines;
            output.err = lineName + record.problem + '\n';
            return;
        }
        // Built on the first real puzzle, so a worker that meets none never pays for a form.
        if (!form)
            freshForm(form);
        SolveResult result;
        try {
            result = solvePuzzle(*form, record.givens, options.useContinue);
        } catch (const std::exception& error) {
            // A failed check inside the engine: reported as the window's error
            // box would. New keeps the flags that an interrupted solving run
            // may have left set (a trial in progress), so the next puzzle
            // starts on a fresh form.
            ++workerTally.badLines;
            output.err = lineName + "error: " + error.what() + '\n';
            freshForm(form);
            return;
        }
        // The status is the index, so the enumerators must stay numbered from 0 to
        // SolveStatusCount - 1.
        ++workerTally.counts[static_cast<std::size_t>(result.status)];
        appendBoard(output.out, form->state());
        output.out.push_back(' ');
        appendStatus(output.out, result);
        output.out.push_back('\n');
        if (options.explain)
            appendLogText(output.out, form->actionLog(), 2, options.explainDetail, options.words);
    };
    PuzzleReader reader(in);
    workInOrder(reader, jobs, work, out, err);

    for (const SolveTally& workerTally : tallies) {
        for (std::size_t status = 0; status < SolveStatusCount; ++status)
            tally.counts[status] += workerTally.counts[status];
        // Added on top of what the caller's tally holds, so one passed in with bad lines already
        // makes the result 1.
        tally.badLines += workerTally.badLines;
    }
    // This outranks bad lines: 2 is returned even where the tally would give 1.
    if (reader.stoppedAtBinary())
        return 2;
    return tally.badLines == 0 ? 0 : 1;
}

std::string statsLine(const SolveTally& tally, double seconds)
{
    // Bad lines are not in this sum: 40 solved, 10 stuck and 2 bad lines make 50 puzzles, or 400
    // per second over 0.125 s.
    int puzzles = 0;
    for (const int count : tally.counts)
        puzzles += count;
    const auto count
        = [&](SolveStatus status) { return std::to_string(tally.counts[static_cast<std::size_t>(status)]); };
    std::array<char, 64> time {};
    // A time of zero prints a rate of 0 instead of dividing by it.
    std::snprintf(
        time.data(), time.size(), "%.3f s (%.0f per second)", seconds, seconds > 0 ? puzzles / seconds : 0.0);
    return "solved " + count(SolveStatus::Solved) + ", contradiction " + count(SolveStatus::Contradiction)
        + ", stuck " + count(SolveStatus::Stuck) + ", invalid " + count(SolveStatus::Invalid) + ", bad lines "
        + std::to_string(tally.badLines) + ": " + std::to_string(puzzles) + " puzzles in " + time.data();
}

} // namespace sudoku::cli
