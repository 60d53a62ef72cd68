/*
 * Moves a plain position forward one single at a time. Each placement writes the digit and strikes
 * it from the cell's row, column and box, so the next search sees current candidates. A caller can
 * repeat the search until it returns false, which leaves the position unchanged.
 */
#include "grid_singles.h"

#include "cell_geometry.h"

#include <bit>
#include <cstdint>

namespace sudoku::test {

void placeDigit(Grid& position, int cell, int digit)
{
    position.board[cell - 1] = digitChar(digit);
    position.candidates[cell - 1] = 0;
    for (int other = 1; other <= CellCount; ++other) {
        if (rowOf(other) == rowOf(cell) || columnOf(other) == columnOf(cell)
            || boxIndexOf(other) == boxIndexOf(cell))
            position.candidates[other - 1] &= static_cast<CandidateMask>(~digitBit(digit));
    }
}

bool placeSingle(Grid& position)
{
    for (int cell = 1; cell <= CellCount; ++cell) {
        const CandidateMask candidates = position.candidatesOf(cell);
        if (position.isEmpty(cell) && std::has_single_bit(static_cast<unsigned>(candidates))) {
            // Digit 1 is the lowest bit, so a mask with only bit 6 set has six trailing zeros and
            // gives digit 7.
            placeDigit(position, cell, std::countr_zero(static_cast<unsigned>(candidates)) + 1);
            return true;
        }
    }
    for (int kind = 1; kind <= 3; ++kind) {
        for (int index = 0; index < 9; ++index) {
            const UnitCells cells
                = unitCells({ static_cast<UnitKind>(kind), static_cast<std::uint8_t>(index) });
            for (int digit = 1; digit <= DigitCount; ++digit) {
                int only = 0;
                int count = 0;
                for (const int cell : cells) {
                    if (position.hasCandidate(cell, digit)) {
                        only = cell;
                        ++count;
                    }
                }
                // With two or more places the digit is still open, and with none it is already
                // placed or has no place left; neither is a single.
                if (count == 1) {
                    placeDigit(position, only, digit);
                    return true;
                }
            }
        }
    }
    return false;
}

} // namespace sudoku::test
