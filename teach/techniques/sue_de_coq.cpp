// Sue de Coq: two or three empty cells where a line meets a box, holding at
// least two digits more than they are cells, with an almost locked set (a
// bivalue cell at its simplest) in the rest of the line and another in the
// rest of the box, the two sets sharing no digit. A digit of the line's set
// can lie only once in the intersection and the line's set together (all in
// the line), a digit of the box's set only once in the intersection and the
// box's set, and any other digit only in the intersection: so when the
// pattern's cells are as many as its digits, each digit lies in it exactly
// once. The digits not of the box's set then lie in the line only in the
// pattern, and those not of the line's set in the box only in the pattern.
// The pattern with the fewest cells is given.

#include "technique_support.h"
#include "technique_table.h"

#include <limits>

namespace sudoku::human {

namespace {

// The pattern's three parts as the graph gives them: one node for each
// digit of a part, the parts in the order intersection, line's set, box's
// set.
struct Parts
{
    std::array<std::vector<std::uint8_t>, 3> cells {};
    std::array<CandidateMask, 3> digits {};
};

Parts partsOf(const InferenceGraph& graph)
{
    Parts parts;
    std::size_t part = 0;
    for (std::size_t i = 0; i < graph.size(); ++i) {
        if (i > 0 && graph[i].cells != graph[i - 1].cells)
            ++part;
        if (part >= parts.cells.size())
            break;
        parts.cells[part] = graph[i].cells;
        parts.digits[part] |= digitBit(graph[i].digit);
    }
    return parts;
}

std::vector<std::uint8_t> joined(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b)
{
    std::vector<std::uint8_t> cells = a;
    cells.insert(cells.end(), b.begin(), b.end());
    return cells;
}

// units: the line, then the box.
std::string reason(const Deduction& d, Words words)
{
    const Parts parts = partsOf(d.graph);
    const auto& [middle, line, box] = parts.cells;
    const CandidateMask inLine = (parts.digits[0] | parts.digits[1]) & ~parts.digits[2];
    const CandidateMask inBox = (parts.digits[0] | parts.digits[2]) & ~parts.digits[1];
    const std::string lineName = unitName(d.units.at(0));
    const std::string boxName = unitName(d.units.at(1));
    const std::string count = std::to_string(middle.size() + line.size() + box.size());
    return groupName(middle, words) + " hold only " + digitList(parts.digits[0]) + " where " + lineName
        + " meets " + boxName + "; " + groupName(line, words) + (line.size() == 1 ? " holds" : " hold")
        + " only " + digitList(parts.digits[1]) + " in the rest of the "
        + (d.units[0].kind == UnitKind::Row ? "row" : "column") + ", and " + groupName(box, words) + " only "
        + digitList(parts.digits[2]) + " in the rest of the box, no digit in both: these " + count
        + " cells hold " + count + " digits, each at most once, so each once; in " + lineName + ", "
        + theDigits(inLine, words) + (candidateCount(inLine) == 1 ? " lies" : " lie") + " only in "
        + groupName(joined(middle, line), words) + ", and in " + boxName + ", " + theDigits(inBox, words)
        + " only in " + groupName(joined(middle, box), words);
}

void addPart(InferenceGraph& graph, const CellSet& cells, CandidateMask digits)
{
    for (int digit = 1; digit <= DigitCount; ++digit) {
        if ((digits & digitBit(digit)) == 0)
            continue;
        Inference node { .kind = NodeKind::AlmostLockedSet, .digit = static_cast<std::uint8_t>(digit) };
        cells.forEach([&](int cell) { node.cells.push_back(static_cast<std::uint8_t>(cell)); });
        graph.add(std::move(node));
    }
}

CandidateMask digitsOf(const PositionAnalysis& grid, const CellSet& cells)
{
    CandidateMask digits = 0;
    cells.forEach([&](int cell) { digits |= grid.at(cell); });
    return digits;
}

std::optional<Deduction> find(const PositionAnalysis& grid)
{
    const std::vector<AlmostLockedSet>& sets = grid.almostLockedSets;
    int bestCells = std::numeric_limits<int>::max();
    std::optional<Deduction> best;
    for (int box = 0; box < 9; ++box) {
        const int boxUnitNumber = 18 + box;
        const CellSet& boxCells = unitSet(boxUnitNumber);
        const int firstCell = UnitCellTable[boxUnitNumber][0];
        const std::array<int, 6> lines { rowUnit(firstCell), rowUnit(firstCell) + 1, rowUnit(firstCell) + 2,
            columnUnit(firstCell), columnUnit(firstCell) + 1, columnUnit(firstCell) + 2 };
        for (const int line : lines) {
            const CellSet& lineCells = unitSet(line);
            const CellSet rest = lineCells.without(boxCells);
            const CellSet boxRest = boxCells.without(lineCells);
            std::vector<int> middleCells;
            (lineCells & boxCells & grid.emptyCells).forEach([&](int cell) { middleCells.push_back(cell); });
            std::vector<const AlmostLockedSet*> lineSets;
            std::vector<const AlmostLockedSet*> boxSets;
            for (const AlmostLockedSet& set : sets) {
                if (set.cells.without(rest).empty())
                    lineSets.push_back(&set);
                else if (set.cells.without(boxRest).empty())
                    boxSets.push_back(&set);
            }
            for (int size = 2; size <= static_cast<int>(middleCells.size()); ++size) {
                forEachCombination(
                    static_cast<int>(middleCells.size()), size, [&](const std::array<int, 4>& at) {
                        CellSet middle;
                        for (int i = 0; i < size; ++i)
                            middle.add(middleCells[at[i]]);
                        const CandidateMask digits = digitsOf(grid, middle);
                        if (candidateCount(digits) < size + 2)
                            return false;
                        for (const AlmostLockedSet* inLine : lineSets) {
                            for (const AlmostLockedSet* inBox : boxSets) {
                                const int cells = size + inLine->size() + inBox->size();
                                if (cells >= bestCells || (inLine->digits & digits) == 0
                                    || (inBox->digits & digits) == 0 || (inLine->digits & inBox->digits) != 0
                                    || candidateCount(digits | inLine->digits | inBox->digits) != cells)
                                    continue;
                                const CandidateMask lineDigits = (digits | inLine->digits) & ~inBox->digits;
                                const CandidateMask boxDigits = (digits | inBox->digits) & ~inLine->digits;
                                std::array<CandidateMask, CellCount> removed {};
                                bool any = false;
                                for (int digit = 1; digit <= DigitCount; ++digit) {
                                    const auto take = [&](const CellSet& where) {
                                        where.forEach([&](int cell) {
                                            removed[cell - 1] |= digitBit(digit);
                                            any = true;
                                        });
                                    };
                                    if ((lineDigits & digitBit(digit)) != 0)
                                        take((lineCells & grid.withDigit(digit))
                                                 .without(middle | inLine->cells));
                                    if ((boxDigits & digitBit(digit)) != 0)
                                        take((boxCells & grid.withDigit(digit))
                                                 .without(middle | inBox->cells));
                                }
                                if (!any)
                                    continue;
                                Deduction deduction { &SueDeCoq, {}, {}, {},
                                    { unitAt(line), unitAt(boxUnitNumber) }, {} };
                                for (int cell = 1; cell <= CellCount; ++cell) {
                                    for (int digit = 1; digit <= DigitCount; ++digit) {
                                        if ((removed[cell - 1] & digitBit(digit)) != 0)
                                            eliminate(deduction, cell, digit);
                                    }
                                }
                                addCells(deduction, middle);
                                addCells(deduction, inLine->cells);
                                addCells(deduction, inBox->cells);
                                const CandidateMask all = digits | inLine->digits | inBox->digits;
                                for (int digit = 1; digit <= DigitCount; ++digit) {
                                    if ((all & digitBit(digit)) != 0)
                                        deduction.digits.push_back(static_cast<std::uint8_t>(digit));
                                }
                                addPart(deduction.graph, middle, digits);
                                addPart(deduction.graph, inLine->cells, inLine->digits);
                                addPart(deduction.graph, inBox->cells, inBox->digits);
                                bestCells = cells;
                                best = std::move(deduction);
                            }
                        }
                        return false;
                    });
            }
        }
    }
    return best;
}

} // namespace

const TechniqueInfo SueDeCoq {
    .name = "Sue de Coq",
    .family = Family::AlmostLockedSets,
    .score = 50,
    .level = Level::Expert,
    .assumesUniqueness = false,
    .inSolvingLoop = false,
    .reason = &reason,
    .find = &find,
    .description
    = "Two or three empty cells where a row or column crosses a box, holding at least two more digits than "
      "cells, together with a bivalue cell or almost locked set elsewhere in the line and another elsewhere "
      "in the box, the two sharing no digit. When all these cells together hold exactly as many digits as "
      "they are cells, every digit lies in them once: the digits of the line's part leave the rest of the "
      "line, and those of the box's part leave the rest of the box.",
};

} // namespace sudoku::human
