#pragma once

// Small named bit operations on candidate masks.

#include "sudoku_types.h"

#include <array>
#include <bit>
#include <cstdint>

namespace sudoku::bits {

// Bits set in every 9-bit mask. Without a popcount instruction in the
// target, std::popcount is a library call, and this is on the solver's path.
inline constexpr std::array<std::uint8_t, 512> BitsSetTable = [] {
    std::array<std::uint8_t, 512> table {};
    for (unsigned mask = 0; mask < table.size(); ++mask)
        table[mask] = static_cast<std::uint8_t>(std::popcount(mask));
    return table;
}();

inline int NumBitsSet(CandidateMask mask)
{
    return BitsSetTable[mask & AllCandidates];
}
// Digit 1..9 of the lowest set bit; mask must not be 0.
inline int LowDigit(CandidateMask mask)
{
    return std::countr_zero(mask) + 1;
}
inline CandidateMask ClearLowBit(CandidateMask mask)
{
    return static_cast<CandidateMask>(mask & (mask - 1));
}

// Tally of how many masks hold each digit, kept as "at least once" and
// "at least twice" bits: digits with a tally of exactly one are
// once & ~twice. Used where only tallies of 1 or 2 matter.
struct SingleTally
{
    CandidateMask once = 0;
    CandidateMask twice = 0;
    void add(CandidateMask mask)
    {
        twice |= static_cast<CandidateMask>(once & mask);
        once |= mask;
    }
    CandidateMask exactlyOnce() const { return static_cast<CandidateMask>(once & ~twice); }
};

struct PairTally
{
    CandidateMask once = 0;
    CandidateMask twice = 0;
    CandidateMask thrice = 0;
    void add(CandidateMask mask)
    {
        thrice |= static_cast<CandidateMask>(twice & mask);
        twice |= static_cast<CandidateMask>(once & mask);
        once |= mask;
    }
    CandidateMask exactlyTwice() const { return static_cast<CandidateMask>(twice & ~thrice); }
};

} // namespace sudoku::bits
