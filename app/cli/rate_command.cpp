#include "rate_command.h"

#include "ladder.h"
#include "ordered_workers.h"
#include "puzzle_input.h"

#include <atomic>
#include <istream>
#include <ostream>

namespace sudoku::cli {

int rateStream(std::istream& in, std::ostream& out, std::ostream& err, int jobs)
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
        output.out += ratingText(ratePuzzle(std::string_view(record.givens.data(), record.givens.size())));
        output.out += '\n';
    };
    PuzzleReader reader(in);
    workInOrder(reader, jobs, work, out, err);
    return badLine ? 1 : 0;
}

} // namespace sudoku::cli
