/*
 * Answers questions about a board by counting solutions: whether its digits agree with the only
 * solution, which single given can be blamed when there is none, and which change of one given
 * makes the solution unique. The searches edit one given at a time in their own copy, skip the
 * count where a plain impossibility already rules the copy out, and then put the given back. Their
 * results are cell numbers from 1, which the sentence builders look up in the puzzle text, so
 * search and sentence must be given the same puzzle.
 */
#include "puzzle_check.h"

#include "errors.h"
#include "solution_counter.h"
#include "sudoku_types.h"

#include <algorithm>

namespace sudoku {

namespace {

void checkLength(std::string_view board)
{
    if (board.size() != static_cast<std::size_t>(CellCount))
        throw RangeError();
}

// "the 3 in r1c5", or "the '0' in r2c2" (a control character as '\x09')
// for a cell that holds no digit.
std::string givenName(std::string_view puzzle, int cell)
{
    const char ch = puzzle[static_cast<std::size_t>(cell - 1)];
    std::string shown(1, ch);
    if (!isDigitChar(ch)) {
        // Where char is signed, bytes from 0x80 up are negative and meet the first test; where it
        // is unsigned, they meet the second. The cast to unsigned char then keeps both hex indexes
        // within 0 to 15: a tab gives 0 and 9.
        if (ch < 0x20 || ch >= 0x7F) {
            constexpr std::string_view Hex = "0123456789ABCDEF";
            const auto code = static_cast<unsigned char>(ch);
            shown = std::string("\\x") + Hex[code >> 4] + Hex[code & 0xF];
        }
        shown = "'" + shown + "'";
    }
    return "the " + shown + " in " + cellName(cell);
}

// "the 1 in r1c4 (or the 5 in r5c9, or the 2 in r3c3)"
std::string givenList(std::string_view puzzle, const std::vector<int>& cells)
{
    // Needs at least one cell; blameSentence deals with empty groups before it calls this.
    std::string list = givenName(puzzle, cells.front());
    for (std::size_t i = 1; i < cells.size(); ++i)
        list += (i == 1 ? " (or " : ", or ") + givenName(puzzle, cells[i]);
    if (cells.size() > 1)
        list += ")";
    return list;
}

} // namespace

std::string checkReport(std::string_view puzzle, std::string_view board)
{
    return checkReport(puzzle, board, {});
}

std::string checkReport(
    std::string_view puzzle, std::string_view board, std::span<const CandidateMask> candidates)
{
    checkLength(board);
    if (!candidates.empty() && candidates.size() != static_cast<std::size_t>(CellCount))
        throw RangeError();
    const SolutionCount count = countSolutions(puzzle);
    // Only Unique leaves the switch without returning, so the comparisons below always have a
    // single solution to read.
    switch (count.kind) {
    case SolutionKind::None: {
        const std::optional<std::string> reason = plainImpossibility(puzzle);
        return (reason ? "no solution: " + *reason : "no solution") + ". "
            + blameSentence(puzzle, removeEachGiven(puzzle));
    }
    case SolutionKind::Multiple:
        return "more than one solution";
    case SolutionKind::Unique:
        break;
    }
    for (int cell = 1; cell <= CellCount; ++cell) {
        const char onBoard = board[static_cast<std::size_t>(cell - 1)];
        const char solved = count.solution[static_cast<std::size_t>(cell - 1)];
        // Cells without a digit are passed over, so a half-filled board can still agree with the
        // solution.
        if (isDigitChar(onBoard) && onBoard != solved)
            return "exactly one solution; " + cellName(cell) + " holds " + onBoard + ", the solution has "
                + solved;
    }
    // Reached only when no digit differs, so a wrong digit is reported ahead of a lost candidate.
    if (!candidates.empty()) {
        for (int cell = 1; cell <= CellCount; ++cell) {
            const char solved = count.solution[static_cast<std::size_t>(cell - 1)];
            if (board[static_cast<std::size_t>(cell - 1)] == EmptyCell
                && (candidates[static_cast<std::size_t>(cell - 1)] & digitBit(solved - '0')) == 0)
                return "exactly one solution; " + cellName(cell) + " has lost its candidate " + solved
                    + ", the solution has " + solved + " there";
        }
    }
    return "exactly one solution; every digit on the board agrees with it";
}

GivenRemovals removeEachGiven(std::string_view puzzle)
{
    checkLength(puzzle);
    GivenRemovals removals;
    std::string fewer(puzzle);
    for (int cell = 1; cell <= CellCount; ++cell) {
        // A reference into the copy, valid throughout because the string never changes length.
        // Restoring it at the end of the pass means each trial lacks exactly one given.
        char& given = fewer[static_cast<std::size_t>(cell - 1)];
        if (given == EmptyCell)
            continue;
        const char kept = given;
        given = EmptyCell;
        if (!plainImpossibility(fewer)) {
            switch (countSolutions(fewer).kind) {
            case SolutionKind::Unique:
                removals.unique.push_back(cell);
                break;
            case SolutionKind::Multiple:
                removals.multiple.push_back(cell);
                break;
            case SolutionKind::None:
                // Recorded in neither list, like a removal that leaves a plain impossibility; two
                // empty lists therefore mean that no single removal helps.
                break;
            }
        }
        given = kept;
    }
    return removals;
}

std::vector<int> suspectGivens(std::string_view puzzle)
{
    const GivenRemovals removals = removeEachGiven(puzzle);
    std::vector<int> suspects = removals.unique;
    suspects.insert(suspects.end(), removals.multiple.begin(), removals.multiple.end());
    // Each list is ascending and no cell is in both, but joined they need not be: {4, 41} and {21}
    // become {4, 21, 41}.
    std::sort(suspects.begin(), suspects.end());
    return suspects;
}

std::string blameSentence(std::string_view puzzle, const GivenRemovals& removals)
{
    checkLength(puzzle);
    if (removals.unique.empty() && removals.multiple.empty())
        return "No single given is to blame: without any one of them it still has none.";
    if (removals.multiple.empty())
        return "Without " + givenList(puzzle, removals.unique) + " it has exactly one.";
    if (removals.unique.empty())
        return "Without " + givenList(puzzle, removals.multiple) + " it has more than one.";
    return "Without " + givenList(puzzle, removals.unique) + " it has exactly one; without "
        + givenList(puzzle, removals.multiple) + " more than one.";
}

std::vector<GivenChange> changesToUnique(std::string_view puzzle)
{
    checkLength(puzzle);
    std::vector<GivenChange> changes;
    std::string other(puzzle);
    for (int cell = 1; cell <= CellCount; ++cell) {
        char& given = other[static_cast<std::size_t>(cell - 1)];
        // Stricter than the test in removeEachGiven: a cell holding some other character is
        // skipped here, while there it counts as a given.
        if (!isDigitChar(given))
            continue;
        const char kept = given;
        for (int digit = 1; digit <= DigitCount; ++digit) {
            given = digitChar(digit);
            // Cheapest test first: the full count runs only for a different digit that leaves no
            // plain impossibility, so at most eight times for each given.
            if (given != kept && !plainImpossibility(other)
                && countSolutions(other).kind == SolutionKind::Unique)
                changes.push_back({ cell, digit });
        }
        given = kept;
    }
    return changes;
}

std::string changeSentence(std::string_view puzzle, const std::vector<GivenChange>& changes)
{
    checkLength(puzzle);
    if (changes.empty())
        return "No change of a single given makes it unique.";
    std::string sentence = "With ";
    for (std::size_t i = 0; i < changes.size(); ++i) {
        if (i > 0)
            sentence += i == 1 ? " (or " : ", or ";
        // The old digit is read from the unchanged puzzle, the new one from the change.
        sentence += givenName(puzzle, changes[i].cell) + " changed to " + digitChar(changes[i].digit);
    }
    if (changes.size() > 1)
        sentence += ")";
    return sentence + " it has exactly one.";
}

} // namespace sudoku
