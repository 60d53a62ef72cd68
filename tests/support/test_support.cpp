/*
 * Builds states for tests from text, reads puzzle files and looks up recorded drawing calls. A
 * board string is written into a state first, and the candidates are then derived from its digits.
 * A test can afterwards override the candidates of single cells with a digit string.
 */
#include "test_support.h"

#include "calcs.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace sudoku::test {

void loadBoard(PuzzleState& state, std::string_view board)
{
    // Checked before the state is touched, so a board of the wrong length leaves it as it was.
    if (board.size() != CellCount)
        throw std::invalid_argument("a board needs 81 characters");
    state.ClearPuzzle();
    state.MoveCount = 1;
    for (int cell = 1; cell <= CellCount; ++cell) {
        const char ch = board[cell - 1];
        state.SetBoard(cell, isDigitChar(ch) ? ch : EmptyCell);
    }
    // A second pass, because a cell's candidates depend on digits that may stand after it: in a
    // row .23456789 the first cell keeps only 1.
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (!state.isEmpty(cell)) {
            state.SetCellCandidates(cell, false);
            continue;
        }
        const CandidateMask present = static_cast<CandidateMask>(
            state.rowDigits(cell) | state.columnDigits(cell) | state.boxDigits(cell));
        state.setCandidateMask(cell, static_cast<CandidateMask>(AllCandidates & ~present));
    }
}

CandidateMask mask(std::string_view digits)
{
    CandidateMask result = 0;
    // The characters must be digits from 1 to 9; order and repeats make no difference, so 83 and
    // 338 give the same mask.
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

bool havePuzzleCollections()
{
    return std::filesystem::is_directory(SUDOKU_PUZZLE_DIR);
}

std::vector<std::string> loadPuzzles(const std::string& fileName)
{
    // A missing folder gives an empty list, but a missing file in an existing folder throws.
    if (!havePuzzleCollections())
        return {};
    std::ifstream in(std::string(SUDOKU_PUZZLE_DIR) + "/" + fileName);
    if (!in)
        throw std::runtime_error("cannot read puzzle collection " + fileName);
    std::vector<std::string> puzzles;
    std::string line;
    while (std::getline(in, line)) {
        if (line.size() >= CellCount)
            puzzles.push_back(line.substr(0, CellCount));
    }
    return puzzles;
}

} // namespace sudoku::test

namespace sudoku::test {

bool RecordingCanvas::contains(const std::string& call) const
{
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

std::string RecordingCanvas::colorName(Color c)
{
    if (c == White)
        return "white";
    if (c == Black)
        return "black";
    if (c == Red)
        return "red";
    if (c == Green)
        return "green";
    return std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue);
}

} // namespace sudoku::test
