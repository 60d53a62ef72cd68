/*
 * Reads the whole input into memory, since its form has to be known before parsing, and writes one
 * hint per board. Text that looks like pencil marks is parsed as a single grid; anything else goes
 * through PuzzleReader record by record, where a bad record is reported and the rest still get
 * their hints.
 */
#include "hint_command.h"

#include "hint.h"
#include "pencil_marks.h"
#include "puzzle_input.h"
#include "puzzle_text.h"
#include "state_position.h"

#include <istream>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

namespace sudoku::cli {

namespace {

// Loads each board into a new state, so nothing carries over from the board before.
std::string hintLine(const Grid& grid)
{
    const auto state = std::make_unique<PuzzleState>();
    loadPosition(*state, grid);
    return findHint(*state).text + '\n';
}

} // namespace

int hintStream(std::istream& in, std::ostream& out, std::ostream& err)
{
    std::string text;
    char buffer[65536];
    // The last read usually comes up short and fails the stream, so gcount() decides whether there
    // are still characters to take.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        const std::string_view read(buffer, static_cast<std::size_t>(in.gcount()));
        text += read;
        // Binary input: what is read so far is reported as the other
        // commands report it, and nothing more is read.
        if (read.find('\0') != std::string_view::npos)
            break;
        if (text.size() > MaximumHintInput) {
            err << "error: the input is larger than 64 MiB\n";
            return 2;
        }
    }
    if (looksLikePencilMarks(text)) {
        Grid grid;
        try {
            grid = parsePencilMarks(text);
        } catch (const PuzzleTextError& error) {
            err << "error: " << error.what() << '\n';
            return 1;
        }
        out << hintLine(grid);
        return 0;
    }
    std::istringstream lines(text);
    PuzzleReader reader(lines);
    PuzzleRecord record;
    bool badLine = false;
    while (reader.next(record)) {
        if (!record.isPuzzle) {
            badLine = true;
            err << "line " << record.lineNumber << ": " << record.problem << '\n';
            continue;
        }
        out << hintLine(givensPosition(std::string_view(record.givens.data(), record.givens.size())));
    }
    // Stopping at binary input outranks bad lines in the exit status.
    if (reader.stoppedAtBinary())
        return 2;
    return badLine ? 1 : 0;
}

} // namespace sudoku::cli
