// Empty Rectangle: in a box a digit lies only in one row and one column of
// the box (the rest of the box, a rectangle, is empty of it), and outside
// the box the digit has only two places in a column, one of them in that
// row. If the far end of that pair is not the digit, the near end is; then
// the box's row is not, and the box's column is. So the far end or the box's
// column holds the digit, and a cell that sees both loses it: a grouped
// X-chain of four nodes (the same with rows and columns swapped).

#include "technique_support.h"
#include "technique_table.h"

namespace sudoku::human {

namespace {

// units: the box, its row and its column that hold the digit, the pair's unit.
std::string reason(const Deduction& d, Words words)
{
    return "in " + unitName(d.units.at(0)) + ", " + theDigits(digitMask(d), words) + " lies only in "
        + unitName(d.units.at(1)) + " and " + unitName(d.units.at(2)) + "; " + digitChainText(d, words);
}

std::optional<Deduction> find(const PositionAnalysis& grid)
{
    for (int digit = 1; digit <= DigitCount; ++digit) {
        const CellSet digitCells = grid.withDigit(digit);
        for (int box = 0; box < 9; ++box) {
            const int boxUnitNumber = 18 + box;
            const CellSet places = cellsAt(boxUnitNumber, grid.placesOf(boxUnitNumber, digit));
            if (places.count() < 2)
                continue;
            const int firstRow = (box / 3) * 3;
            const int firstColumn = (box % 3) * 3;
            for (int row = firstRow; row < firstRow + 3; ++row) {
                for (int column = 9 + firstColumn; column < 9 + firstColumn + 3; ++column) {
                    const CellSet rowCells = unitSet(row);
                    const CellSet columnCells = unitSet(column);
                    if (!places.without(rowCells | columnCells).empty()
                        || (places & rowCells).without(columnCells).empty()
                        || (places & columnCells).without(rowCells).empty())
                        continue;
                    // The pair's near end lies in the box's row (a pair in a
                    // column), or in its column (a pair in a row).
                    for (const int line : { row, column }) {
                        const CellSet nearLine = unitSet(line);
                        const CellSet nearGroup = places & nearLine;
                        const CellSet farGroup = places.without(nearLine);
                        for (const StrongLink& pair : grid.strongLinksOf(digit)) {
                            // A pair in a line across the box's line, outside the box.
                            const bool across = line < 9 ? pair.unit >= 9 && pair.unit < 18 : pair.unit < 9;
                            if (!across || boxUnit(pair.from) == boxUnitNumber
                                || boxUnit(pair.to) == boxUnitNumber)
                                continue;
                            int nearEnd = 0;
                            int farEnd = 0;
                            if (nearLine.has(pair.from)) {
                                nearEnd = pair.from;
                                farEnd = pair.to;
                            } else if (nearLine.has(pair.to)) {
                                nearEnd = pair.to;
                                farEnd = pair.from;
                            } else {
                                continue;
                            }
                            CellSet removed = digitCells & peersOf(farEnd);
                            farGroup.forEach([&](int cell) { removed = removed & peersOf(cell); });
                            removed = removed.without(nearGroup).without(singleCell(nearEnd));
                            if (removed.empty())
                                continue;
                            Deduction deduction { &EmptyRectangle, {}, {},
                                { static_cast<std::uint8_t>(digit) },
                                { unitAt(boxUnitNumber), unitAt(row), unitAt(column), unitAt(pair.unit) },
                                {} };
                            eliminate(deduction, removed, digit);
                            // If the far end is not the digit the near end is; then
                            // the box's near line is not, and the rest of the box is.
                            deduction.graph.add(
                                digitNode(singleCell(farEnd), digit, false, LinkKind::Premise, -1, -1));
                            deduction.graph.add(
                                digitNode(singleCell(nearEnd), digit, true, LinkKind::Strong, 0, pair.unit));
                            deduction.graph.add(digitNode(nearGroup, digit, false, LinkKind::Weak, 1, line));
                            deduction.graph.add(
                                digitNode(farGroup, digit, true, LinkKind::Strong, 2, boxUnitNumber));
                            for (const int cell : deduction.graph.cells())
                                deduction.cells.push_back(static_cast<std::uint8_t>(cell));
                            deduction.score = chainScore(EmptyRectangle.score, 4);
                            return deduction;
                        }
                    }
                }
            }
        }
    }
    return std::nullopt;
}

} // namespace

const TechniqueInfo EmptyRectangle {
    .name = "Empty Rectangle",
    .family = Family::SingleDigitPatterns,
    .score = 66,
    .level = Level::Master,
    .assumesUniqueness = false,
    .inSolvingLoop = false,
    .reason = &reason,
    .find = &find,
    .description
    = "In a box a digit lies only in one row and one column of the box, and outside the box it has "
      "only two places in a column, one of them in that row. If the pair's far end is not the digit "
      "its near end is, so the box's row is not and the box's column is: the far end or the box's "
      "column holds the digit. A cell that sees both loses it; the same holds with rows and columns "
      "swapped, and the words write the chain as an X-Chain's.",
};

} // namespace sudoku::human
