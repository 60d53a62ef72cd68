/*
 * Splits text into runs of digits and dots, one run per cell in reading order, and turns them into
 * a board with candidate masks. The quick test and the strict parse share one scanner, so they
 * agree on where a cell begins and ends. Pasted text is tried as a plain puzzle first; only when
 * that fails and the quick test passes is it parsed as a grid.
 */
#include "pencil_marks.h"

#include "puzzle_text.h"

#include <string>

namespace sudoku {

namespace {

bool isFrame(char ch)
{
    switch (ch) {
    case ' ':
    case '\t':
    case '\r':
    case '\n':
    case '|':
    case '+':
    case '-':
    case '=':
    case ':':
        return true;
    default:
        return false;
    }
}

bool isCellCharacter(char ch)
{
    return ch == '.' || isDigitChar(ch);
}

// Calls `cell` with each run of cell characters; false at a character that
// is neither a cell's nor the frame's.
template<typename Cell> bool forEachCell(std::string_view text, char& unexpected, Cell cell)
{
    std::size_t at = 0;
    while (at < text.size()) {
        if (isFrame(text[at])) {
            ++at;
            continue;
        }
        if (!isCellCharacter(text[at])) {
            unexpected = text[at];
            return false;
        }
        // The run ends at the first character that is not a cell's: "12|.5" gives "12" and ".5".
        std::size_t end = at;
        while (end < text.size() && isCellCharacter(text[end]))
            ++end;
        cell(text.substr(at, end - at));
        at = end;
    }
    return true;
}

} // namespace

bool looksLikePencilMarks(std::string_view text)
{
    int cells = 0;
    bool several = false;
    char unexpected = 0;
    const bool read = forEachCell(text, unexpected, [&](std::string_view run) {
        ++cells;
        // Only the length counts here, so "1.2" passes; parsePencilMarks refuses it.
        several = several || run.size() > 1;
    });
    return read && several && cells == CellCount;
}

Grid parsePencilMarks(std::string_view text)
{
    Grid grid;
    int cells = 0;
    std::string problem;
    char unexpected = 0;
    const bool read = forEachCell(text, unexpected, [&](std::string_view run) {
        ++cells;
        // Runs past the last cell are still counted for the error message, but must not index
        // beyond the board.
        if (cells > CellCount || !problem.empty())
            return;
        const std::size_t at = static_cast<std::size_t>(cells - 1);
        grid.board[at] = EmptyCell;
        if (run.size() == 1 && isDigitChar(run[0])) {
            grid.board[at] = run[0];
            return;
        }
        // "257" sets the bits of 2, 5 and 7; a lone '.' leaves the mask 0.
        CandidateMask mask = 0;
        for (const char ch : run) {
            if (ch == '.' && run.size() > 1)
                problem = "'.' among the candidates of cell " + std::to_string(cells);
            else if (isDigitChar(ch))
                mask |= digitBit(ch - '0');
        }
        grid.candidates[at] = mask;
    });
    // The order decides which message wins: a foreign character, then a misplaced dot, then the
    // count.
    if (!read)
        throw PuzzleTextError("unexpected character " + describeCharacter(unexpected));
    if (!problem.empty())
        throw PuzzleTextError(problem);
    if (cells != CellCount)
        throw PuzzleTextError(std::to_string(cells) + " cells, expected 81");
    return grid;
}

PastedText readPastedText(std::string_view text)
{
    try {
        return { parsePuzzleText(text), std::nullopt };
    } catch (const PuzzleTextError& notAPuzzle) {
        if (!looksLikePencilMarks(text))
            throw;
        Grid grid;
        try {
            grid = parsePencilMarks(text);
        } catch (const PuzzleTextError&) {
            // Said as for any text that is not one puzzle.
            throw notAPuzzle;
        }
        // Cells with several candidates or none stay '.'; their candidates travel in the grid
        // returned beside the puzzle.
        std::string puzzle(CellCount, '.');
        for (int cell = 1; cell <= CellCount; ++cell) {
            if (!grid.isEmpty(cell))
                puzzle[static_cast<std::size_t>(cell - 1)] = grid.board[static_cast<std::size_t>(cell - 1)];
        }
        return { puzzle, grid };
    }
}

} // namespace sudoku
