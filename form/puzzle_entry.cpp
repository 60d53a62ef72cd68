/*
 * Passes outside text or a file on to the form, which does the actual entering.
 */
#include "puzzle_entry.h"

#include "errors.h"
#include "pencil_marks.h"
#include "puzzle_file.h"
#include "puzzle_text.h"
#include "sudoku_form.h"

namespace sudoku {

void pastePuzzleText(SudokuForm& form, std::string_view text, std::string_view source)
{
    // Checked here first, so that the message says where the text came from.
    try {
        // Only the throw matters here: pastePuzzle parses the text again, and its own errors go
        // out without the source.
        readPastedText(text);
    } catch (const PuzzleTextError& error) {
        throw PuzzleTextError(std::string(source) + " does not hold one puzzle: " + error.what());
    }
    form.pastePuzzle(text);
}

void openPuzzleSource(SudokuForm& form, const std::string& path)
{
    // The extension alone settles this case; other files are read first, so their bytes can
    // decide.
    if (hasPuzzleFileExtension(path)) {
        form.openPuzzleFile(path);
        return;
    }
    const std::string bytes = readSmallFile(path);
    if (puzzleSourceKind(path, bytes) == PuzzleSourceKind::PuzzleFile)
        form.openPuzzleFile(path);
    else
        pastePuzzleText(form, bytes, "The file " + path);
}

} // namespace sudoku
