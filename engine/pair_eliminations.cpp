#include "bit_tricks.h"
#include "solving_loop.h"

#include <cstdlib>

namespace sudoku {

namespace {

struct DigitPair
{
    int low = 0;
    int high = 0;
};

// The two digits of a two-candidate cell, lower first.
DigitPair pairDigits(const PuzzleState& state, int cell)
{
    const CandidateMask mask = state.candidateMask(cell);
    return { bits::LowDigit(mask), bits::LowDigit(bits::ClearLowBit(mask)) };
}

// A step whose reason is two cells of a unit; the digits are the pair's, or
// the one digit of a pointing pair.
Step pairStep(StepCause technique, UnitKind unit, int unitIndex, int a, int b, int cell, int digit)
{
    Step step { .kind = StepKind::Elimination,
        .technique = technique,
        .unit = unit,
        .unitIndex = static_cast<std::uint8_t>(unitIndex),
        .cell = static_cast<std::uint8_t>(cell),
        .digit = static_cast<std::uint8_t>(digit) };
    step.cells = { static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b) };
    return step;
}

// A naked pair in cells a and b: its two digits leave the other empty cells of the unit.
void removePairFromOthers(
    PuzzleState& state, const UnitCells& cells, UnitKind unit, int unitIndex, int a, int b, DigitPair pair)
{
    for (const int other : cells) {
        if (other == a || other == b || !state.isEmpty(other))
            continue;
        const auto why = [&](int digit) {
            return [&, digit] {
                Step step = pairStep(StepCause::NakedPair, unit, unitIndex, a, b, other, digit);
                step.digits = { static_cast<std::uint8_t>(pair.low), static_cast<std::uint8_t>(pair.high) };
                return step;
            };
        };
        state.RemoveCandidate(other, pair.low, why(pair.low));
        state.RemoveCandidate(other, pair.high, why(pair.high));
    }
}

// The conditions under which RemoveFromRowExcept and RemoveFromColumnExcept act.
bool rowExceptActs(int a, int b)
{
    return a != b && b < a - ((a - 1) % 9) + 9;
}
bool columnExceptActs(int a, int b)
{
    const int distance = std::abs(a - b);
    return a != b && (distance == 9 || distance == 18);
}

// Box cells 1..9 (row by row) of box `start` that hold candidate d, as bits 0..8.
unsigned boxPlaces(const PuzzleState& state, int start, int digit)
{
    unsigned places = 0;
    for (int k = 1; k <= 9; ++k) {
        if (state.Candidates(BoxCell(start, k), digit))
            places |= 1u << (k - 1);
    }
    return places;
}

// The pointing step for one digit: the first two cells of the box holding
// it, if they share a row or column, clear it from the rest of that line.
void pointingStep(PuzzleState& state, int start, int digit)
{
    for (int k = 1; k <= 8; ++k) {
        const int a = BoxCell(start, k);
        if (!state.Candidates(a, digit))
            continue;
        for (int m = k + 1; m <= 9; ++m) {
            const int b = BoxCell(start, m);
            if (!state.Candidates(b, digit))
                continue;
            // The digit had two places, so no later cell of the box holds
            // it: the same two calls, repeated for each later cell, would
            // remove nothing and only clear Changed, which every removal
            // outside Manual leaves clear already (the nested solving run it
            // starts ends with Changed clear, and its paint clears it too).
            RemoveFromRowExcept(state, a, b, digit);
            RemoveFromColumnExcept(state, a, b, digit);
            return;
        }
        // The digit's other place lost it in a nested run; no later cell
        // can form a pair with anything.
        return;
    }
}

void removeFromHiddenPair(PuzzleState& state, int start, int cell, int digit, int p, int q, int x, int y)
{
    state.RemoveCandidate(cell, digit, [&] {
        Step step = pairStep(StepCause::HiddenPair, UnitKind::Box, boxIndexOf(start), p, q, cell, digit);
        step.digits = { static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y) };
        return step;
    });
}

void hiddenPairStep(PuzzleState& state, int start, const int* list, int length)
{
    for (int i = 0; i < length - 1; ++i) {
        for (int j = i + 1; j < length; ++j) {
            const int x = list[i];
            const int y = list[j];
            // x and y each had two places; only the two cells holding both
            // can match, so the pair search reduces to one mask test.
            const unsigned both = boxPlaces(state, start, x) & boxPlaces(state, start, y);
            if (bits::NumBitsSet(static_cast<CandidateMask>(both)) != 2)
                continue;
            const int p = BoxCell(start, bits::LowDigit(static_cast<CandidateMask>(both)));
            const int q = BoxCell(start, bits::LowDigit(bits::ClearLowBit(static_cast<CandidateMask>(both))));
            for (int z = 1; z <= DigitCount; ++z) {
                if (z == x || z == y)
                    continue;
                removeFromHiddenPair(state, start, p, z, p, q, x, y);
                removeFromHiddenPair(state, start, q, z, p, q, x, y);
            }
        }
    }
}

} // namespace

void NakedPairRows(PuzzleState& state)
{
    state.Changed = false;
    for (int row = 0; row < UnitSize; ++row) {
        for (int column = 0; column < UnitSize; ++column) {
            const int a = cellAt(row, column);
            if (state.CandidateCount(a) != 2)
                continue;
            for (int b = a + 1; b <= row * 9 + 9; ++b) {
                if (state.CandidateCount(b) != 2 || !state.SameCandidates(a, b))
                    continue;
                removePairFromOthers(state, rowCells(row), UnitKind::Row, row, a, b, pairDigits(state, a));
            }
        }
    }
}

void NakedPairColumns(PuzzleState& state)
{
    state.Changed = false;
    for (int column = 0; column < UnitSize; ++column) {
        for (int row = 0; row < UnitSize - 1; ++row) {
            const int a = cellAt(row, column);
            if (state.CandidateCount(a) != 2)
                continue;
            int b = a + 9;
            while (b <= CellCount && state.CandidateCount(b) != 2)
                b += 9;
            if (b > CellCount || !state.SameCandidates(a, b))
                continue;
            removePairFromOthers(
                state, columnCells(column), UnitKind::Column, column, a, b, pairDigits(state, a));
        }
    }
}

void NakedPairBoxes(PuzzleState& state)
{
    state.Changed = false;
    for (const int start : BoxOrder) {
        for (int k = 1; k <= 8; ++k) {
            const int a = BoxCell(start, k);
            if (state.CandidateCount(a) != 2)
                continue;
            for (int m = k + 1; m <= 9; ++m) {
                const int b = BoxCell(start, m);
                if (state.CandidateCount(b) != 2)
                    continue;
                const DigitPair pair = pairDigits(state, b);
                if (!state.SameCandidates(a, b))
                    continue;
                removePairFromOthers(state, boxCells(start), UnitKind::Box, boxIndexOf(start), a, b, pair);
            }
        }
    }
}

void RemoveFromRowExcept(PuzzleState& state, int a, int b, int digit)
{
    if (!rowExceptActs(a, b))
        return;
    const int rowStart = a - ((a - 1) % 9);
    for (int cell = rowStart; cell <= rowStart + 8; ++cell) {
        if (cell != a && cell != b) {
            state.RemoveCandidate(cell, digit,
                [&] { return pairStep(StepCause::Pointing, UnitKind::Row, rowOf(a), a, b, cell, digit); });
        }
    }
}

void RemoveFromColumnExcept(PuzzleState& state, int a, int b, int digit)
{
    if (!columnExceptActs(a, b))
        return;
    const int column = (a - 1) % 9;
    for (int row = 0; row < UnitSize; ++row) {
        const int cell = cellAt(row, column);
        if (cell != a && cell != b) {
            state.RemoveCandidate(cell, digit,
                [&] { return pairStep(StepCause::Pointing, UnitKind::Column, column, a, b, cell, digit); });
        }
    }
}

void BoxPairDigits(PuzzleState& state)
{
    state.Changed = false;
    for (const int start : BoxOrder) {
        // Tallies over all nine cells, filled or not, taken once per box.
        bits::PairTally tally;
        for (int k = 1; k <= 9; ++k)
            tally.add(state.candidateMask(BoxCell(start, k)));
        int pairList[DigitCount] {};
        int length = 0;
        for (CandidateMask pairs = tally.exactlyTwice(); pairs != 0; pairs = bits::ClearLowBit(pairs)) {
            const int digit = bits::LowDigit(pairs);
            pairList[length++] = digit;
            pointingStep(state, start, digit);
            if (length >= 2)
                hiddenPairStep(state, start, pairList, length);
        }
    }
}

} // namespace sudoku
