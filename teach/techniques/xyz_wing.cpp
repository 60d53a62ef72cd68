// XYZ-Wing: a pivot holding only x, y and z sees one cell holding only x and
// z and another holding only y and z. One of the three is z, so every cell
// that sees all three loses z.

#include "technique_support.h"
#include "technique_table.h"

namespace sudoku::human {

namespace {

// cells: pivot, x-wing cell, y-wing cell; digits: x, y, z.
std::string reason(const Deduction& d, Words)
{
    // Collecting the digits in a mask loses the order of the list, so the order in the text is up
    // to digitList.
    const auto digits = [&](std::initializer_list<int> list) {
        CandidateMask mask = 0;
        for (const int digit : list)
            mask |= digitBit(digit);
        return digitList(mask);
    };
    const int x = d.digits.at(0);
    const int y = d.digits.at(1);
    const int z = d.digits.at(2);
    return cellName(d.cells.at(0)) + " holds only " + digits({ x, y, z }) + ", " + cellName(d.cells.at(1))
        + " only " + digits({ x, z }) + " and " + cellName(d.cells.at(2)) + " only " + digits({ y, z })
        + "; one of the three is " + digitChar(z);
}

// Takes any cell with three candidates as pivot and looks for two bivalue peers that together
// cover it. It returns the first such trio with something to remove, or nothing.
std::optional<Deduction> find(const PositionAnalysis& grid)
{
    const CellSet bivalue = grid.bivalueCells();
    for (int pivot = 1; pivot <= CellCount; ++pivot) {
        const CandidateMask pivotDigits = grid.at(pivot);
        if (candidateCount(pivotDigits) != 3)
            continue;
        const CellSet wings = peersOf(pivot) & bivalue;
        for (int a = 1; a <= CellCount; ++a) {
            const CandidateMask aDigits = grid.at(a);
            if (!wings.has(a) || (aDigits & ~pivotDigits) != 0)
                continue;
            // Starting after a tries each pair once. Swapping the wings would only swap x and y,
            // while z and the removed cells stay the same.
            for (int b = a + 1; b <= CellCount; ++b) {
                const CandidateMask bDigits = grid.at(b);
                // Two pairs drawn from three digits that together cover all three share exactly
                // one, and that one is z. With pivot {1,2,3}, wings {1,3} and {2,3} give z = 3,
                // while {1,3} twice misses 2 and is refused.
                if (!wings.has(b) || (bDigits & ~pivotDigits) != 0 || (aDigits | bDigits) != pivotDigits)
                    continue;
                const int z = bits::LowDigit(static_cast<CandidateMask>(aDigits & bDigits));
                // Unlike in an XY-Wing, the pivot can itself be z, so a cell must see the pivot as
                // well as both wings to lose it.
                const CellSet removed = peersOf(pivot) & peersOf(a) & peersOf(b) & grid.withDigit(z);
                if (removed.empty())
                    continue;
                Deduction deduction { &XYZWing, {}, {}, {}, {}, {} };
                eliminate(deduction, removed, z);
                deduction.cells = { static_cast<std::uint8_t>(pivot), static_cast<std::uint8_t>(a),
                    static_cast<std::uint8_t>(b) };
                // x is the digit a has and b lacks, y the one b has and a lacks. In the example
                // above that is 1 and 2, in the order reason expects.
                deduction.digits = { static_cast<std::uint8_t>(
                                         bits::LowDigit(static_cast<CandidateMask>(aDigits & ~bDigits))),
                    static_cast<std::uint8_t>(bits::LowDigit(static_cast<CandidateMask>(bDigits & ~aDigits))),
                    static_cast<std::uint8_t>(z) };
                return deduction;
            }
        }
    }
    return std::nullopt;
}

} // namespace

// The score is two above that of the XY-Wing, at the same level. As there, the argument rests on
// candidates alone, so uniqueness is not assumed.
const TechniqueInfo XYZWing {
    .name = "XYZ-Wing",
    .family = Family::Wings,
    .score = 44,
    .level = Level::Expert,
    .assumesUniqueness = false,
    .inSolvingLoop = false,
    .reason = &reason,
    .find = &find,
    .description = "An XY-Wing whose pivot holds three candidates X, Y and Z, with pincers XZ and YZ that it "
                   "sees. One of the three cells is Z, so a cell that sees all three loses Z.",
};

} // namespace sudoku::human
