#include "puzzle_source.h"

#include "errors.h"
#include "puzzle_file.h"

#include <algorithm>
#include <cctype>

namespace sudoku {
namespace {

bool readsAsPuzzleFile(std::string_view bytes)
{
    try {
        parsePuzzleFile(bytes);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

} // namespace

bool hasPuzzleFileExtension(std::string_view path)
{
    constexpr std::string_view Extension = ".sdk";
    if (path.size() < Extension.size())
        return false;
    return std::equal(Extension.begin(), Extension.end(), path.end() - Extension.size(),
        [](char wanted, char ch) { return wanted == std::tolower(static_cast<unsigned char>(ch)); });
}

PuzzleSourceKind puzzleSourceKind(std::string_view path, std::string_view bytes)
{
    return hasPuzzleFileExtension(path) || readsAsPuzzleFile(bytes) ? PuzzleSourceKind::PuzzleFile
                                                                    : PuzzleSourceKind::PuzzleText;
}

} // namespace sudoku
