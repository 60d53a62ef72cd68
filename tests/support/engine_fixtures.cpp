/*
 * Builds Sudoku positions for tests from text and turns positions and candidate sets back into
 * text. A position is loaded into a PuzzleState or returned as a Grid, either from a plain board
 * whose candidates are worked out from the filled cells or from a pencil-mark grid that spells
 * them out. Cell names such as "r36c4" are parsed in one place, which the candidate edits also
 * use. Cells are numbered from 1 to 81, so arrays and strings are indexed with cell - 1. Malformed
 * text throws std::invalid_argument.
 */
#include "engine_fixtures.h"

#include "cell_geometry.h"
#include "solving_loop.h"

#include <fstream>
#include <stdexcept>

namespace sudoku::test {

void loadBoard(PuzzleState& state, std::string_view board)
{
    // Checked before the state is cleared, so a board of the wrong length leaves it untouched.
    // Spaces and line breaks count as characters here, unlike in positionFrom.
    if (board.size() != CellCount)
        throw std::invalid_argument("a board needs 81 characters");
    state.ClearPuzzle();
    state.MoveCount = 1;
    for (int cell = 1; cell <= CellCount; ++cell) {
        const char ch = board[cell - 1];
        state.SetBoard(cell, isDigitChar(ch) ? ch : EmptyCell);
    }
    // A second pass, because a cell's candidates depend on digits that come after it on the board
    // as well as before it.
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (!state.isEmpty(cell)) {
            state.SetCellCandidates(cell, false);
            continue;
        }
        const CandidateMask present = static_cast<CandidateMask>(
            state.rowDigits(cell) | state.columnDigits(cell) | state.boxDigits(cell));
        // The complement also sets bits outside the nine digits; the AND with AllCandidates drops
        // them.
        state.setCandidateMask(cell, static_cast<CandidateMask>(AllCandidates & ~present));
    }
}

// ORs one bit per character, so order and repeats make no difference and empty text gives an empty
// mask. Characters are not checked here: callers pass digits only.
CandidateMask mask(std::string_view digits)
{
    CandidateMask result = 0;
    for (const char ch : digits)
        result |= digitBit(ch - '0');
    return result;
}

void setCandidateDigits(PuzzleState& state, int cell, std::string_view digits)
{
    state.setCandidateMask(cell, mask(digits));
}

std::string candidateString(CandidateMask candidates)
{
    std::string text;
    for (int d = 1; d <= DigitCount; ++d) {
        if ((candidates & digitBit(d)) != 0)
            text += digitChar(d);
    }
    return text;
}

// A group such as "r36c4" is refused, as it names two cells, and so is empty text.
int cellNamed(std::string_view name)
{
    const std::vector<int> cells = cellsNamed(name);
    if (cells.size() != 1)
        throw std::invalid_argument("one cell expected: " + std::string(name));
    return cells.front();
}

// Each name gives every crossing of its rows and columns, row by row: "r12c45" becomes r1c4, r1c5,
// r2c4, r2c5. Repeated cells are kept, and empty text gives an empty list.
std::vector<int> cellsNamed(std::string_view names)
{
    std::vector<int> cells;
    std::size_t at = 0;
    // Moves the shared position past the digits it takes and stops at anything outside 1 to 9, so
    // "r0c1" fails at the check for 'c'.
    const auto digitsFrom = [&](std::string& digits) {
        while (at < names.size() && names[at] >= '1' && names[at] <= '9')
            digits += names[at++];
    };
    while (at < names.size()) {
        if (names[at] == ' ' || names[at] == ',') {
            ++at;
            continue;
        }
        std::string rows;
        std::string columns;
        if (names[at] != 'r')
            throw std::invalid_argument("cell name expected: " + std::string(names));
        ++at;
        digitsFrom(rows);
        if (at >= names.size() || names[at] != 'c')
            throw std::invalid_argument("column expected: " + std::string(names));
        ++at;
        digitsFrom(columns);
        if (rows.empty() || columns.empty())
            throw std::invalid_argument("bad cell name: " + std::string(names));
        for (const char row : rows) {
            for (const char column : columns)
                cells.push_back(cellAt(row - '1', column - '1'));
        }
    }
    return cells;
}

// Edits run in order, each on the result of those before it: "r1c1:57" replaces the candidates
// with 5 and 7, and a following "r1c1:-5" leaves 7.
Grid positionFrom(std::string_view board, std::initializer_list<std::string_view> edits)
{
    std::string cells;
    for (const char ch : board) {
        if (ch != ' ' && ch != '\n' && ch != '|')
            cells += ch;
    }
    if (cells.size() != CellCount)
        throw std::invalid_argument("a board needs 81 cells");
    Grid position;
    for (int cell = 1; cell <= CellCount; ++cell)
        position.board[cell - 1] = isDigitChar(cells[cell - 1]) ? cells[cell - 1] : EmptyCell;
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (!position.isEmpty(cell))
            continue;
        CandidateMask open = AllCandidates;
        for (int other = 1; other <= CellCount; ++other) {
            // The cell counts as its own peer, which is harmless because it is empty and the next
            // test passes over empty cells.
            const bool peer = rowOf(other) == rowOf(cell) || columnOf(other) == columnOf(cell)
                || boxIndexOf(other) == boxIndexOf(cell);
            if (peer && !position.isEmpty(other))
                open &= static_cast<CandidateMask>(~digitBit(position.digit(other)));
        }
        position.candidates[cell - 1] = open;
    }
    for (const std::string_view edit : edits) {
        const std::size_t colon = edit.find(':');
        if (colon == std::string_view::npos)
            throw std::invalid_argument("cells:digits expected: " + std::string(edit));
        std::string_view digits = edit.substr(colon + 1);
        const bool removing = !digits.empty() && digits.front() == '-';
        if (removing)
            digits.remove_prefix(1);
        const CandidateMask digitMask = mask(digits);
        for (const int cell : cellsNamed(edit.substr(0, colon))) {
            if (!position.isEmpty(cell))
                throw std::invalid_argument("candidates for a filled cell: " + std::string(edit));
            CandidateMask& candidates = position.candidates[cell - 1];
            // A replacement is not checked against the peers, so an edit can give a cell a digit
            // its row already holds.
            candidates = removing ? static_cast<CandidateMask>(candidates & ~digitMask) : digitMask;
        }
    }
    return position;
}

Grid positionFromPencilMarks(std::string_view grid)
{
    Grid position;
    int cell = 0;
    std::size_t at = 0;
    while (at < grid.size()) {
        const char ch = grid[at];
        if (ch == '.' || isDigitChar(ch)) {
            std::size_t end = at;
            while (end < grid.size() && (grid[end] == '.' || isDigitChar(grid[end])))
                ++end;
            const std::string_view token = grid.substr(at, end - at);
            // Tested before the writes below, so an 82nd token throws instead of indexing past the
            // board.
            if (++cell > CellCount)
                throw std::invalid_argument("more than 81 cells");
            // A lone digit is a filled cell, several digits are the candidates of an empty one,
            // and "." is an empty cell with none left.
            if (token.size() == 1 && isDigitChar(token[0])) {
                position.board[cell - 1] = token[0];
            } else {
                position.board[cell - 1] = EmptyCell;
                position.candidates[cell - 1] = token == "." ? 0 : mask(token);
            }
            at = end;
        } else if (ch == ' ' || ch == '\n' || ch == '|' || ch == '+' || ch == '-') {
            ++at;
        } else {
            throw std::invalid_argument(std::string("unexpected character in a pencil-mark grid: ") + ch);
        }
    }
    if (cell != CellCount)
        throw std::invalid_argument("a pencil-mark grid needs 81 cells");
    return position;
}

std::string pencilMarks(const Grid& position)
{
    std::string text;
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (!position.isEmpty(cell))
            text += position.board[cell - 1];
        else if (position.candidatesOf(cell) == 0)
            text += '.';
        else
            text += candidateString(position.candidatesOf(cell));
        text += columnOf(cell) == 8 ? '\n' : ' ';
    }
    return text;
}

// Lines shorter than 81 characters are skipped and longer ones cut to their first 81, so text
// after a puzzle is ignored. The characters themselves are not checked. An unreadable file throws
// rather than giving an empty list.
std::vector<std::string> puzzleCollection(std::string_view fileName)
{
    const std::string path = std::string(SUDOKU_PUZZLE_DIR) + "/" + std::string(fileName);
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    std::vector<std::string> puzzles;
    std::string line;
    while (std::getline(file, line)) {
        if (line.size() >= CellCount)
            puzzles.push_back(line.substr(0, CellCount));
    }
    return puzzles;
}

} // namespace sudoku::test
