#include "bit_tricks.h"
#include "solving_loop.h"

#include <array>

namespace sudoku {

namespace {

// Places digit d into an empty cell as the hidden-single routines do;
// the column routine recomputes the candidates before painting.
enum class Propagation { ByPainting, ByRecomputing };

void placeHiddenSingle(
    PuzzleState& state, int cell, int digit, Propagation propagation, UnitKind unit, int unitIndex)
{
    state.recordStep([&] {
        return Step { .kind = StepKind::Placement,
            .technique = StepCause::HiddenSingle,
            .unit = unit,
            .unitIndex = static_cast<std::uint8_t>(unitIndex),
            .cell = static_cast<std::uint8_t>(cell),
            .digit = static_cast<std::uint8_t>(digit) };
    });
    state.Changed = true;
    state.SetBoard(cell, digitChar(digit));
    state.SetCellCandidates(cell, false);
    if (propagation == Propagation::ByRecomputing)
        RecomputeCandidates(state);
    state.DrawCell(cell);
}

bool holdsEmpty(const PuzzleState& state, int cell, int digit)
{
    return state.Candidates(cell, digit) && state.isEmpty(cell);
}

// The digits that are a candidate of exactly one empty cell of the unit.
CandidateMask hiddenSinglesOf(const PuzzleState& state, const UnitCells& cells)
{
    bits::SingleTally tally;
    for (const int cell : cells) {
        if (state.isEmpty(cell))
            tally.add(state.candidateMask(cell));
    }
    return tally.exactlyOnce();
}

// Every single of the unit as it stood before the first placement, each
// written wherever the digit is still a candidate of an empty cell.
void placeHiddenSingles(PuzzleState& state, const UnitCells& cells, UnitKind unit, int unitIndex)
{
    for (CandidateMask singles = hiddenSinglesOf(state, cells); singles != 0;
         singles = bits::ClearLowBit(singles)) {
        const int digit = bits::LowDigit(singles);
        for (const int cell : cells) {
            if (holdsEmpty(state, cell, digit))
                placeHiddenSingle(state, cell, digit, Propagation::ByPainting, unit, unitIndex);
        }
    }
}

} // namespace

int SoleCandidate(const PuzzleState& state, int cell)
{
    if (state.CandidateCount(cell) != 1)
        return 0;
    return bits::LowDigit(state.candidateMask(cell));
}

void NakedSingles(PuzzleState& state)
{
    state.Changed = false;
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (!state.isEmpty(cell))
            continue;
        const int digit = SoleCandidate(state, cell);
        if (digit == 0)
            continue;
        state.recordStep([&] {
            return Step { .kind = StepKind::Placement,
                .technique = StepCause::NakedSingle,
                .cell = static_cast<std::uint8_t>(cell),
                .digit = static_cast<std::uint8_t>(digit) };
        });
        state.SetBoard(cell, digitChar(digit));
        state.SetCellCandidates(cell, false);
        // The first placement of a call finds Changed clear and paints without
        // a nested run; each later one finds it set by the placement before.
        state.DrawCell(cell);
        RecomputeCandidates(state);
        state.Changed = true;
    }
}

void HiddenSingleRows(PuzzleState& state)
{
    state.Changed = false;
    for (int row = 0; row < UnitSize; ++row)
        placeHiddenSingles(state, rowCells(row), UnitKind::Row, row);
}

void HiddenSingleColumns(PuzzleState& state)
{
    state.Changed = false;
    for (int column = 0; column < UnitSize; ++column) {
        const UnitCells cells = columnCells(column);
        for (CandidateMask singles = hiddenSinglesOf(state, cells); singles != 0;
             singles = bits::ClearLowBit(singles)) {
            const int digit = bits::LowDigit(singles);
            for (const int cell : cells) {
                if (holdsEmpty(state, cell, digit)) {
                    placeHiddenSingle(
                        state, cell, digit, Propagation::ByRecomputing, UnitKind::Column, column);
                    return;
                }
            }
        }
    }
}

void HiddenSingleBoxes(PuzzleState& state)
{
    state.Changed = false;
    // Each box is examined once for each of its cells. An examination that
    // changed nothing gives the same result again as long as the state is
    // the same, so the repeats on an unchanged state are skipped.
    std::array<std::uint64_t, UnitSize> quietAt {};
    std::array<bool, UnitSize> quietKnown {};
    for (int column = 0; column < UnitSize; ++column) {
        for (int row = 0; row < UnitSize; ++row) {
            const int start = (3 * (row / 3)) * 9 + 3 * (column / 3) + 1;
            const int box = boxIndexOf(start);
            const std::uint64_t before = state.changeCount();
            if (quietKnown[box] && quietAt[box] == before)
                continue;
            placeHiddenSingles(state, boxCellsByColumn(start), UnitKind::Box, box);
            if (state.changeCount() == before) {
                quietKnown[box] = true;
                quietAt[box] = before;
            }
        }
    }
}

} // namespace sudoku
