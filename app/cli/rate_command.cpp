/*
 * Rates each puzzle of a stream by giving writeVerdicts a callback that turns one puzzle's givens
 * into its rating text.
 */
#include "rate_command.h"

#include "ladder.h"
#include "ordered_workers.h"
#include "puzzle_input.h"

#include <istream>
#include <ostream>

namespace sudoku::cli {

int rateStream(std::istream& in, std::ostream& out, std::ostream& err, int jobs)
{
    return writeVerdicts(in, out, err, jobs, [](const Givens& givens) {
        return ratingText(ratePuzzle(std::string_view(givens.data(), givens.size())));
    });
}

} // namespace sudoku::cli
