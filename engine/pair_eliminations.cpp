#include "bit_tricks.h"
#include "calcs.h"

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

void removePair(PuzzleState& state, int cell, DigitPair pair)
{
    state.RemoveCandidate(cell, pair.low);
    state.RemoveCandidate(cell, pair.high);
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
            RemoveFromRowExcept(state, a, b, digit);
            RemoveFromColumnExcept(state, a, b, digit);
            // The digit had two places, so no later cell of the box holds
            // it: the same two calls, repeated for each later cell, remove
            // nothing and only clear Changed.
            if (m < 9 && (rowExceptActs(a, b) || columnExceptActs(a, b)))
                state.Changed = false;
            return;
        }
        // The digit's other place lost it in a nested run; no later cell
        // can form a pair with anything.
        return;
    }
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
                state.RemoveCandidate(p, z);
                state.RemoveCandidate(q, z);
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
                const DigitPair pair = pairDigits(state, a);
                for (int c = 0; c < UnitSize; ++c) {
                    const int other = cellAt(row, c);
                    if (other != a && other != b && state.isEmpty(other))
                        removePair(state, other, pair);
                }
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
            const DigitPair pair = pairDigits(state, a);
            for (int r = 0; r < UnitSize; ++r) {
                const int other = cellAt(r, column);
                if (other != a && other != b && state.isEmpty(other))
                    removePair(state, other, pair);
            }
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
                for (int j = 1; j <= 9; ++j) {
                    const int other = BoxCell(start, j);
                    if (other != a && other != b && state.isEmpty(other))
                        removePair(state, other, pair);
                }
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
        if (cell != a && cell != b)
            state.RemoveCandidate(cell, digit);
    }
}

void RemoveFromColumnExcept(PuzzleState& state, int a, int b, int digit)
{
    if (!columnExceptActs(a, b))
        return;
    const int column = (a - 1) % 9;
    for (int row = 0; row < UnitSize; ++row) {
        const int cell = cellAt(row, column);
        if (cell != a && cell != b)
            state.RemoveCandidate(cell, digit);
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
