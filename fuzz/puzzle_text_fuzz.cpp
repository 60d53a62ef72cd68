// Any bytes as puzzle text, through every reader of it: as the clipboard, a
// drop or a file argument (parsePuzzleText), as a file named on the command
// line of the window (puzzleSourceKind), and as the input of `solve` and
// `check` (PuzzleReader, lines or grids). Never a crash, and:
//   - a puzzle read is 81 cells of '.' and '1'..'9' and reads back the same;
//   - a refusal says why;
//   - a file taken for a puzzle file by its content is one that Open reads;
//   - a line the command line takes as a puzzle is the same puzzle pasted;
//   - the puzzle input ends, with records in line order, no more than the
//     lines, and nothing after binary input.

#include "errors.h"
#include "puzzle_file.h"
#include "puzzle_input.h"
#include "puzzle_line.h"
#include "puzzle_source.h"
#include "puzzle_text.h"
#include "text_input.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

namespace {

using namespace sudoku;

bool isPuzzle(std::string_view cells)
{
    return cells.size() == std::size_t(CellCount)
        && std::all_of(cells.begin(), cells.end(), [](char ch) { return ch == '.' || isDigitChar(ch); });
}

std::string pasted(std::string_view text, bool& read)
{
    read = false;
    try {
        std::string puzzle = parsePuzzleText(text);
        read = true;
        return puzzle;
    } catch (const PuzzleTextError& error) {
        if (std::string_view(error.what()).empty())
            std::abort();
        return {};
    }
}

void checkPaste(std::string_view text)
{
    bool read = false;
    const std::string puzzle = pasted(text, read);
    if (!read)
        return;
    bool again = false;
    if (!isPuzzle(puzzle) || pasted(puzzle, again) != puzzle || !again)
        std::abort();
}

void checkSource(std::string_view bytes)
{
    if (puzzleSourceKind("file.txt", bytes) != PuzzleSourceKind::PuzzleFile)
        return;
    try {
        parsePuzzleFile(bytes);
    } catch (const FileError&) {
        std::abort(); // taken for a puzzle file, yet Open refuses it
    }
}

// The strict grammar of the command line is a part of the paste grammar.
void checkLines(std::string_view bytes)
{
    for (const std::string_view line : splitLines(bytes)) {
        const cli::PuzzleLine parsed = cli::parsePuzzleLine(line);
        if (parsed.kind == cli::PuzzleLine::Kind::Bad && parsed.problem.empty())
            std::abort();
        if (parsed.kind != cli::PuzzleLine::Kind::Puzzle)
            continue;
        std::string cells;
        for (const char given : parsed.givens)
            cells += given == EmptyCell ? '.' : given;
        bool read = false;
        if (!isPuzzle(cells) || pasted(line, read) != cells || !read)
            std::abort();
    }
}

void checkInput(std::string_view bytes)
{
    std::istringstream in { std::string(bytes) };
    cli::PuzzleReader reader(in);
    cli::PuzzleRecord record;
    const long long lines = static_cast<long long>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
    long long records = 0;
    long long lastLine = 0;
    while (reader.next(record)) {
        if (reader.stoppedAtBinary() && record.isPuzzle)
            std::abort();
        if (++records > lines || record.lineNumber <= lastLine || record.lineNumber > lines)
            std::abort();
        lastLine = record.lineNumber;
        if (record.isPuzzle) {
            for (const char given : record.givens) {
                if (given != EmptyCell && !isDigitChar(given))
                    std::abort();
            }
        } else if (record.problem.empty()) {
            std::abort();
        }
    }
    if (reader.stoppedAtBinary() && bytes.find('\0') == std::string_view::npos)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    checkPaste(bytes);
    checkSource(bytes);
    checkLines(bytes);
    checkInput(bytes);
    return 0;
}
