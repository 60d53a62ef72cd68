#include "check_command.h"

#include "ordered_workers.h"
#include "puzzle_input.h"
#include "solution_counter.h"

#include <atomic>
#include <istream>
#include <ostream>

namespace sudoku::cli {

std::string_view checkOutcome(const Givens& givens)
{
    switch (countSolutions(std::string_view(givens.data(), givens.size())).kind) {
    case SolutionKind::None:
        return "none";
    case SolutionKind::Unique:
        return "unique";
    case SolutionKind::Multiple:
        break;
    }
    return "multiple";
}

int checkStream(std::istream& in, std::ostream& out, std::ostream& err, int jobs)
{
    std::atomic<bool> badLine { false };
    const RecordWork work = [&](int, const PuzzleRecord& record, RecordOutput& output) {
        if (!record.isPuzzle) {
            badLine = true;
            output.err = "line " + std::to_string(record.lineNumber) + ": " + record.problem + '\n';
            return;
        }
        for (const char given : record.givens)
            output.out += given == EmptyCell ? '.' : given;
        output.out += ' ';
        output.out += checkOutcome(record.givens);
        output.out += '\n';
    };
    PuzzleReader reader(in);
    workInOrder(reader, jobs, work, out, err);
    if (reader.stoppedAtBinary())
        return 2;
    return badLine ? 1 : 0;
}

} // namespace sudoku::cli
