// XY-Wing: a pivot holding only x and y sees one cell holding only x and z
// and another holding only y and z. Whichever digit the pivot takes, one of
// the two wings is z, so every cell that sees both wings loses z.

#include "technique_support.h"
#include "technique_table.h"

namespace sudoku::human {

namespace {

// cells: pivot, x-wing cell, y-wing cell; digits: x, y, z.
std::string reason(const Deduction& d, Words)
{
    // The lambda merges two digits into one mask, so pair(3, 1) and pair(1, 3) read the same. The
    // text relies on the order in which find fills cells and digits.
    const auto pair
        = [&](int a, int b) { return digitList(static_cast<CandidateMask>(digitBit(a) | digitBit(b))); };
    return cellName(d.cells.at(0)) + " holds only " + pair(d.digits.at(0), d.digits.at(1)) + ", "
        + cellName(d.cells.at(1)) + " only " + pair(d.digits[0], d.digits.at(2)) + " and "
        + cellName(d.cells.at(2)) + " only " + pair(d.digits[1], d.digits[2]) + "; whichever digit "
        + cellName(d.cells[0]) + " takes, " + cellName(d.cells[1]) + " or " + cellName(d.cells[2]) + " is "
        + digitChar(d.digits[2]);
}

// Tries pivot, then a, then b in ascending cell number and returns the first wing that removes
// something. A wing that removes nothing is passed over and the search goes on.
std::optional<Deduction> find(const PositionAnalysis& grid)
{
    const CellSet bivalue = grid.bivalueCells();
    for (int pivot = 1; pivot <= CellCount; ++pivot) {
        if (!bivalue.has(pivot))
            continue;
        const CandidateMask pivotDigits = grid.at(pivot);
        const CellSet wings = peersOf(pivot) & bivalue;
        for (int a = 1; a <= CellCount; ++a) {
            const CandidateMask aDigits = grid.at(a);
            const auto x = static_cast<CandidateMask>(aDigits & pivotDigits);
            // The first wing must share exactly one digit with the pivot. With pivot {1,2} and a
            // {1,3}, x is {1}, z is {3}, and the second wing must then hold exactly {2,3}.
            if (!wings.has(a) || candidateCount(x) != 1 || aDigits == pivotDigits)
                continue;
            const auto z = static_cast<CandidateMask>(aDigits & ~pivotDigits);
            const auto bDigits = static_cast<CandidateMask>((pivotDigits & ~x) | z);
            for (int b = 1; b <= CellCount; ++b) {
                if (!wings.has(b) || grid.at(b) != bDigits)
                    continue;
                const int zDigit = bits::LowDigit(z);
                // The pivot sees both wings but needs no exclusion here, because it holds only x
                // and y and so is not among the cells with z.
                const CellSet removed = peersOf(a) & peersOf(b) & grid.withDigit(zDigit);
                if (removed.empty())
                    continue;
                Deduction deduction { &XYWing, {}, {}, {}, {}, {} };
                eliminate(deduction, removed, zDigit);
                // The order pivot, a, b and x, y, z is what reason reads back by position.
                // Changing it here without changing reason would make the explanation name the
                // wrong cells.
                deduction.cells = { static_cast<std::uint8_t>(pivot), static_cast<std::uint8_t>(a),
                    static_cast<std::uint8_t>(b) };
                deduction.digits = { static_cast<std::uint8_t>(bits::LowDigit(x)),
                    static_cast<std::uint8_t>(bits::LowDigit(static_cast<CandidateMask>(pivotDigits & ~x))),
                    static_cast<std::uint8_t>(zDigit) };
                return deduction;
            }
        }
    }
    return std::nullopt;
}

} // namespace

// Uniqueness is not assumed because the argument uses nothing but the candidates of the three
// cells.
const TechniqueInfo XYWing {
    .name = "XY-Wing",
    .family = Family::Wings,
    .score = 42,
    .level = Level::Expert,
    .assumesUniqueness = false,
    .inSolvingLoop = false,
    .reason = &reason,
    .find = &find,
    .description
    = "A cell with two candidates X and Y (the pivot) sees two cells with XZ and YZ (the pincers). "
      "Whichever digit the pivot takes, one pincer is left with Z, so a cell that sees both pincers "
      "loses Z.",
};

} // namespace sudoku::human
