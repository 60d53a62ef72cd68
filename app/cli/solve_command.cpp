#include "solve_command.h"

#include "form_driver.h"

#include <cstdio>
#include <exception>
#include <istream>
#include <memory>
#include <ostream>

namespace sudoku::cli {

SolveResult solvePuzzle(SudokuForm& form, const Givens& givens, bool useContinue)
{
    form.miNewClick();
    const PuzzleState& state = form.state();
    for (int cell = 1; cell <= CellCount; ++cell) {
        const char given = givens[cell - 1];
        if (given == EmptyCell)
            continue;
        selectCell(form, cell);
        typeDigit(form, given - '0');
        if (state.Board(cell) != given)
            return { SolveStatus::Invalid, cell };
    }
    if (useContinue)
        form.miContClick();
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
        out += std::to_string(result.value);
        break;
    }
}

int solveStream(
    std::istream& in, std::ostream& out, std::ostream& err, const SolveOptions& options, SolveTally& tally)
{
    const auto freshForm = [&] {
        auto made = std::make_unique<SudokuForm>();
        made->setActionLogEnabled(options.explain);
        startUp(*made);
        return made;
    };
    auto form = freshForm();

    // One input line and one output line, reused for every puzzle.
    std::string line;
    std::string output;
    long long lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        const PuzzleLine puzzle = parsePuzzleLine(line);
        if (puzzle.kind == PuzzleLine::Kind::Blank)
            continue;
        if (puzzle.kind == PuzzleLine::Kind::Bad) {
            ++tally.badLines;
            err << "line " << lineNumber << ": " << puzzle.problem << '\n';
            continue;
        }
        SolveResult result;
        try {
            result = solvePuzzle(*form, puzzle.givens, options.useContinue);
        } catch (const std::exception& error) {
            // A failed check inside the engine: reported as the window's error
            // box would. New keeps the flags that an interrupted solving run
            // may have left set (a trial in progress), so the next puzzle
            // starts on a fresh form.
            ++tally.badLines;
            err << "line " << lineNumber << ": error: " << error.what() << '\n';
            form = freshForm();
            continue;
        }
        ++tally.counts[static_cast<std::size_t>(result.status)];
        output.clear();
        appendBoard(output, form->state());
        output.push_back(' ');
        appendStatus(output, result);
        output.push_back('\n');
        if (options.explain)
            appendLogText(output, form->actionLog(), 2);
        out.write(output.data(), static_cast<std::streamsize>(output.size()));
    }
    return tally.badLines == 0 ? 0 : 1;
}

std::string statsLine(const SolveTally& tally, double seconds)
{
    int puzzles = 0;
    for (const int count : tally.counts)
        puzzles += count;
    const auto count
        = [&](SolveStatus status) { return std::to_string(tally.counts[static_cast<std::size_t>(status)]); };
    std::array<char, 64> time {};
    std::snprintf(
        time.data(), time.size(), "%.3f s (%.0f per second)", seconds, seconds > 0 ? puzzles / seconds : 0.0);
    return "solved " + count(SolveStatus::Solved) + ", contradiction " + count(SolveStatus::Contradiction)
        + ", stuck " + count(SolveStatus::Stuck) + ", invalid " + count(SolveStatus::Invalid) + ", bad lines "
        + std::to_string(tally.badLines) + ": " + std::to_string(puzzles) + " puzzles in " + time.data();
}

} // namespace sudoku::cli
