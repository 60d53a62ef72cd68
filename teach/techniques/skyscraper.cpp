// Skyscraper: a digit lies in exactly two cells of each of two rows (or two
// columns), and one end of each pair stands in the same column (row). Those
// two ends cannot both hold the digit, so one of the far ends does: every
// cell that sees both far ends loses it.

#include "technique_support.h"
#include "technique_table.h"

namespace sudoku::human {

namespace {

std::optional<Deduction> find(const PositionAnalysis& grid)
{
    for (int digit = 1; digit <= DigitCount; ++digit) {
        for (const int first : { 0, 9 }) {
            for (int a = first; a < first + 9; ++a) {
                const std::uint16_t placesA = grid.placesOf(a, digit);
                if (bits::NumBitsSet(placesA) != 2)
                    continue;
                for (int b = a + 1; b < first + 9; ++b) {
                    const std::uint16_t placesB = grid.placesOf(b, digit);
                    const auto shared = static_cast<unsigned>(placesA & placesB);
                    if (bits::NumBitsSet(placesB) != 2 || bits::NumBitsSet(shared) != 1)
                        continue;
                    const int nearA = UnitCellTable[a][std::countr_zero(shared)];
                    const int nearB = UnitCellTable[b][std::countr_zero(shared)];
                    const int farA = UnitCellTable[a][std::countr_zero(placesA & ~shared)];
                    const int farB = UnitCellTable[b][std::countr_zero(placesB & ~shared)];
                    const CellSet removed = peersOf(farA) & peersOf(farB) & grid.withDigit(digit);
                    if (removed.empty())
                        continue;
                    const Unit line = unitAt(first == 0 ? columnUnit(nearA) : rowUnit(nearA));
                    return twoStrongLinks(
                        Skyscraper, digit, removed, { farA, nearA, nearB, farB }, unitAt(a), unitAt(b), line);
                }
            }
        }
    }
    return std::nullopt;
}

} // namespace

const TechniqueInfo Skyscraper {
    .name = "Skyscraper",
    .family = Family::SingleDigitPatterns,
    .score = 41,
    .level = Level::Hard,
    .assumesUniqueness = false,
    .inSolvingLoop = false,
    .reason = &twoStrongLinksReason,
    .find = &find,
    .description
    = "Two rows in which a digit has only two places each, with one end of each in the same column. "
      "At most one of those two ends holds the digit, so one of the two far ends does: a cell that "
      "sees both far ends loses it. The same with rows and columns swapped.",
};

} // namespace sudoku::human
