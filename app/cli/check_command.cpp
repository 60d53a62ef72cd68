#include "check_command.h"

#include "ordered_workers.h"
#include "puzzle_input.h"
#include "solution_counter.h"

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
    return writeVerdicts(
        in, out, err, jobs, [](const Givens& givens) { return std::string(checkOutcome(givens)); });
}

} // namespace sudoku::cli
