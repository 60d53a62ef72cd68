/*
 * Removes candidates by locating a digit's row inside a neighbouring box of the same band. The row
 * segment flags are set once, before the sweep over the cells, and each placed digit is then
 * tested against full segments in the band's other two boxes.
 */
#include "solving_loop.h"

namespace sudoku {

// The cell `offset` moves to within c's band, in c's column of its box:
//
//     offset  band-rows down  boxes right   (both counted cyclically)
//       11          1              1
//       14          1              2
//       20          2              1
//       23          2              2
int Position(int cell, int offset)
{
    // Since offset + 1 is 3 or 6 modulo 9, the column shifts by whole boxes: cell 1 with offset 11
    // gives 0 + 9 + 3 + 1 = 13.
    return 27 * ((cell - 1) / 27) + 9 * ((((cell - 1) / 9) + (offset / 9)) % 3) + ((cell + offset) % 9) + 1;
}

void MarkFullRowSegments(PuzzleState& state)
{
    for (int start = 1; start <= CellCount; start += 3) {
        // Clearing first drops flags from an earlier pass.
        for (int i = 0; i < 3; ++i)
            state.SetRowSegmentFull(start + i, false);
        if (!state.isEmpty(start) && !state.isEmpty(start + 1) && !state.isEmpty(start + 2)) {
            for (int i = 0; i < 3; ++i)
                state.SetRowSegmentFull(start + i, true);
        }
    }
}

void BandPattern(PuzzleState& state, int cell, int probeOffset, int targetOffset)
{
    const char digit = state.Board(cell);
    const int probe = Position(cell, probeOffset);
    if (!state.RowSegmentFull(probe))
        return;
    const int probeStart = segmentStartOf(probe);
    // The probe's box cannot hold the digit in the cell's row or in this full segment, so it goes
    // in the third row, which rules it out of the target segment. If the segment holds the digit,
    // nothing follows.
    for (int i = 0; i < 3; ++i) {
        if (state.Board(probeStart + i) == digit)
            return;
    }
    const int targetStart = segmentStartOf(Position(cell, targetOffset));
    for (int i = 0; i < 3; ++i) {
        const int target = targetStart + i;
        state.RemoveCandidate(target, digit - '0', [&] {
            Step step { .kind = StepKind::Elimination,
                .technique = StepCause::BandSegment,
                .unit = UnitKind::Box,
                .unitIndex = static_cast<std::uint8_t>(boxIndexOf(target)),
                .cell = static_cast<std::uint8_t>(target),
                .digit = static_cast<std::uint8_t>(digit - '0') };
            step.cells = { static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(probeStart) };
            return step;
        });
    }
}

void BandPatterns(PuzzleState& state)
{
    state.Changed = false;
    MarkFullRowSegments(state);
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (state.isEmpty(cell) || state.RowSegmentFull(cell))
            continue;
        // Each target lies in the row and box that neither cell nor probe occupies.
        BandPattern(state, cell, 11, 23);
        BandPattern(state, cell, 14, 20);
        BandPattern(state, cell, 20, 14);
        BandPattern(state, cell, 23, 11);
    }
}

} // namespace sudoku
