// Any bytes as a puzzle file: the reader either gives a board of spaces and
// digits with 9-bit candidate masks, which the writer turns back into the
// same contents, or refuses the file with a message. Never a crash.

#include "errors.h"
#include "puzzle_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace sudoku;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    PuzzleFileContents contents;
    try {
        contents = parsePuzzleFile(bytes);
    } catch (const FileError& error) {
        if (std::string_view(error.what()).empty())
            std::abort();
        return 0;
    }
    for (int cell = 0; cell < CellCount; ++cell) {
        const char c = contents.board[cell];
        if (c != EmptyCell && !isDigitChar(c))
            std::abort();
        if (contents.candidates[cell] > AllCandidates)
            std::abort();
    }
    const std::string written = formatPuzzleFile(contents);
    if (written.size() != 927 || !(parsePuzzleFile(written) == contents))
        std::abort();
    return 0;
}
