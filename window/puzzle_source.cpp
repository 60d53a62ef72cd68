/*
 * Decides whether outside input is a puzzle file or puzzle text and hands it to the form. The file
 * name is tried first, and only then is the content parsed.
 */
#include "puzzle_source.h"

#include "errors.h"
#include "puzzle_file.h"
#include "puzzle_text.h"
#include "sudoku_form.h"

#include <algorithm>
#include <cctype>

namespace sudoku {
namespace {

bool hasPuzzleFileExtension(std::string_view path)
{
    constexpr std::string_view Extension = ".sdk";
    // Keeps path.end() - 4 inside the view for shorter names.
    if (path.size() < Extension.size())
        return false;
    return std::equal(Extension.begin(), Extension.end(), path.end() - Extension.size(),
        [](char wanted, char ch) { return wanted == std::tolower(static_cast<unsigned char>(ch)); });
}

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

PuzzleSourceKind puzzleSourceKind(std::string_view path, std::string_view bytes)
{
    return hasPuzzleFileExtension(path) || readsAsPuzzleFile(bytes) ? PuzzleSourceKind::PuzzleFile
                                                                    : PuzzleSourceKind::PuzzleText;
}

void pastePuzzleText(SudokuForm& form, std::string_view text, std::string_view source)
{
    // Checked here first, so that the message says where the text came from.
    try {
        // The result is dropped; only the exception matters, and it leaves before the form is
        // touched.
        parsePuzzleText(text);
    } catch (const PuzzleTextError& error) {
        throw PuzzleTextError(std::string(source) + " does not hold one puzzle: " + error.what());
    }
    form.pastePuzzle(text);
}

void openPuzzleSource(SudokuForm& form, const std::string& path)
{
    // The form reads such a file itself, so a missing or damaged one gives the same messages as
    // Open.
    if (hasPuzzleFileExtension(path)) {
        form.openPuzzleFile(path);
        return;
    }
    const std::string bytes = readWholeFile(path);
    // The name has already failed the test above, so here the content decides.
    if (puzzleSourceKind(path, bytes) == PuzzleSourceKind::PuzzleFile)
        form.openPuzzleFile(path);
    else
        pastePuzzleText(form, bytes, "The file " + path);
}

} // namespace sudoku
