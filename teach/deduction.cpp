/*
 * Puts a deduction into words and carries its changes out on a grid. The text functions build on
 * each other: a line is the joined changes, the technique's name and a reason fetched through the
 * technique's own function pointer. The cell functions return ascending lists without duplicates,
 * and patternCells counts on that order. Cells are numbered from 1, while the grid's arrays start
 * at 0.
 */
#include "deduction.h"

#include <algorithm>

namespace sudoku {

namespace {

// Sorting has to come first, because std::unique drops a repeat only when it stands next to its
// twin: 5, 3, 5 becomes 3, 5, 5 and then 3, 5.
void sortUnique(std::vector<int>& cells)
{
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
}

} // namespace

std::string changeText(const Change& change, Words words)
{
    std::string text = cellName(change.cell);
    const bool placed = change.kind == Change::Kind::Placement;
    if (words == Words::Plain)
        text += placed ? " = " : " \u2260 ";
    else
        text += placed ? '=' : '-';
    text += digitChar(change.digit);
    return text;
}

std::string changesText(const std::vector<Change>& changes, Words words)
{
    std::string text;
    for (const Change& change : changes) {
        if (!text.empty())
            text += ", ";
        text += changeText(change, words);
    }
    return text;
}

std::string reasonText(const Deduction& deduction, Words words)
{
    if (deduction.technique == nullptr || deduction.technique->reason == nullptr)
        return "";
    return deduction.technique->reason(deduction, words);
}

std::string deductionText(const Deduction& deduction, Words words)
{
    std::string text = changesText(deduction.changes, words);
    if (deduction.technique == nullptr)
        return text;
    if (!text.empty())
        text += ' ';
    text += deduction.technique->name;
    if (deduction.technique->reason != nullptr) {
        text += ": ";
        text += reasonText(deduction, words);
    }
    return text;
}

std::string unitName(Unit unit)
{
    const char* word = "";
    switch (unit.kind) {
    case UnitKind::Row:
        word = "row ";
        break;
    case UnitKind::Column:
        word = "column ";
        break;
    case UnitKind::Box:
        word = "box ";
        break;
    case UnitKind::None:
        return "";
    }
    // The index counts from 0, so a row unit with index 4 reads "row 5".
    return word + std::to_string(unit.index + 1);
}

std::string cellGroupName(std::vector<int> cells, Words words)
{
    sortUnique(cells);
    if (cells.empty())
        return "";
    if (cells.size() == 1)
        return cellName(cells.front());
    if (words == Words::Plain) {
        std::string list;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0)
                list += i + 1 == cells.size() ? " and " : ", ";
            list += cellName(cells[i]);
        }
        return list;
    }
    const bool oneRow
        = std::all_of(cells.begin(), cells.end(), [&](int c) { return rowOf(c) == rowOf(cells[0]); });
    const bool oneColumn
        = std::all_of(cells.begin(), cells.end(), [&](int c) { return columnOf(c) == columnOf(cells[0]); });
    std::string name;
    if (oneRow) {
        // Built a character at a time: GCC 12 warns (-Wrestrict, wrongly) on "r" + string at -O3.
        name += 'r';
        // rowOf and columnOf count from 0: a row of 3 becomes '1' + 3, the character '4'.
        name += static_cast<char>('1' + rowOf(cells[0]));
        name += 'c';
        for (const int cell : cells)
            name += static_cast<char>('1' + columnOf(cell));
        return name;
    }
    if (oneColumn) {
        name = "r";
        for (const int cell : cells)
            name += static_cast<char>('1' + rowOf(cell));
        return name + "c" + std::to_string(columnOf(cells[0]) + 1);
    }
    for (const int cell : cells) {
        if (!name.empty())
            name += ", ";
        name += cellName(cell);
    }
    return name;
}

std::vector<int> changedCells(const Deduction& deduction)
{
    std::vector<int> cells;
    for (const Change& change : deduction.changes)
        cells.push_back(change.cell);
    sortUnique(cells);
    return cells;
}

std::vector<int> patternCells(const Deduction& deduction)
{
    std::vector<int> cells(deduction.cells.begin(), deduction.cells.end());
    for (const int cell : deduction.graph.cells())
        cells.push_back(cell);
    sortUnique(cells);
    const std::vector<int> changed = changedCells(deduction);
    // The binary search needs the changed cells in ascending order, which changedCells provides.
    // Pattern cells 1, 5, 9 with a change in 5 leave 1 and 9, still sorted.
    std::erase_if(cells, [&](int cell) { return std::binary_search(changed.begin(), changed.end(), cell); });
    return cells;
}

int scoreOf(const Deduction& deduction)
{
    // A score of 0 stands for not set: with a technique scored 20, a deduction's 0 reads as 20,
    // while its own 35 stays 35.
    if (deduction.score != 0 || deduction.technique == nullptr)
        return deduction.score;
    return deduction.technique->score;
}

void applyDeduction(Grid& position, const Deduction& deduction)
{
    for (const Change& change : deduction.changes) {
        // Cell 1 is element 0. The default cell 0 wraps round to a huge index, which at() refuses
        // with an exception; changes earlier in the list have been made by then.
        const std::size_t at = static_cast<std::size_t>(change.cell - 1);
        if (change.kind == Change::Kind::Placement) {
            position.board.at(at) = digitChar(change.digit);
            position.candidates.at(at) = 0;
        } else {
            // The complement is widened to int, hence the cast back. Clearing a bit that is
            // already off changes nothing.
            position.candidates.at(at) &= static_cast<CandidateMask>(~digitBit(change.digit));
        }
    }
}

} // namespace sudoku
