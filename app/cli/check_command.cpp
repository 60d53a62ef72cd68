#include "check_command.h"

#include "ordered_workers.h"
#include "pencil_marks.h"
#include "puzzle_input.h"
#include "puzzle_text.h"
#include "solution_counter.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <streambuf>
#include <string>
#include <utility>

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

namespace {

// The input again from its start: the text read already, then the rest of
// the stream.
class ReadAgain : public std::streambuf
{
public:
    ReadAgain(std::string start, std::streambuf* rest)
        : m_start(std::move(start))
        , m_rest(rest)
    {
        setg(m_start.data(), m_start.data(), m_start.data() + m_start.size());
    }

protected:
    int_type underflow() override
    {
        const std::streamsize got = m_rest == nullptr ? 0 : m_rest->sgetn(m_buffer, sizeof m_buffer);
        if (got <= 0)
            return traits_type::eof();
        setg(m_buffer, m_buffer, m_buffer + got);
        return traits_type::to_int_type(m_buffer[0]);
    }

private:
    std::string m_start;
    std::streambuf* m_rest;
    char m_buffer[4096];
};

} // namespace

int checkStream(std::istream& in, std::ostream& out, std::ostream& err, int jobs)
{
    // A pencil-mark grid is a whole input of a few lines, as `hint` reads it:
    // its cells of one digit are the puzzle. A longer input, or binary
    // input, is a list of puzzles.
    std::string start(MaximumPencilMarkInput, '\0');
    in.read(start.data(), static_cast<std::streamsize>(start.size()));
    start.resize(static_cast<std::size_t>(in.gcount()));
    const bool whole = in.eof();
    if (whole && start.find('\0') == std::string::npos && looksLikePencilMarks(start)) {
        Grid grid;
        try {
            grid = parsePencilMarks(start);
        } catch (const PuzzleTextError& error) {
            err << "error: " << error.what() << '\n';
            return 1;
        }
        Givens givens {};
        std::copy(grid.board.begin(), grid.board.end(), givens.begin());
        std::string line(givens.begin(), givens.end());
        std::replace(line.begin(), line.end(), EmptyCell, '.');
        out << line << ' ' << checkOutcome(givens) << '\n';
        return 0;
    }
    in.clear(in.rdstate() & ~std::ios::eofbit & ~std::ios::failbit);
    ReadAgain buffer(std::move(start), whole ? nullptr : in.rdbuf());
    std::istream again(&buffer);
    return writeVerdicts(
        again, out, err, jobs, [](const Givens& givens) { return std::string(checkOutcome(givens)); });
}

} // namespace sudoku::cli
