#pragma once

// What the helper knows of a technique: one TechniqueInfo constant, defined
// in the technique's own file beside its finder and its words. The registry
// (technique_registry.h) lists every technique in difficulty order; a
// technique's place there is its order, and nothing else repeats it.
//
// One name is one technique: the solving loop's Naked Pair and the hint's
// are the same row, with one level and one score, whichever finder found it.

#include "grid.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sudoku {

struct Deduction;
namespace human {
struct PositionAnalysis;
}

// What a new puzzle promises the player: the hardest kind of technique it
// needs. Levels follow the scores: every technique of a higher level scores
// more than each one of a lower level, so the hardest technique of a puzzle
// (by score) is one of its level. Extreme is Simple Colouring; Master the
// fish with fins, the chains and the almost locked sets; Nightmare the
// forcing chains. (A chain's deduction grows with its length, so only the
// longest Master chains reach the score of the shortest forcing chain.)
enum class Level : std::uint8_t { Easy, Medium, Hard, Expert, Extreme, Master, Nightmare };
inline constexpr int LevelCount = 7;

// Techniques that work the same way, as the explaining programs group them.
enum class Family : std::uint8_t {
    Singles,
    Intersections, // a digit locked in a box-line intersection
    Subsets, // naked and hidden pairs, triples, quads
    Fish, // X-Wing, Swordfish, Jellyfish
    SingleDigitPatterns, // two strong links of one digit
    Wings,
    Uniqueness, // valid only for a puzzle with one solution
    Colouring,
    Chains, // alternating inference chains, X- and XY-Chains, loops
    AlmostLockedSets, // ALS-XZ, ALS-XY-Wing, Death Blossom, Sue de Coq
    ForcingChains, // every branch from one cell, unit or candidate ends alike
    Trial, // a guess refuted (or kept) by what follows from it
};

// How a deduction is said, chosen by whoever shows it, for each call (a
// reason builds its text from the helpers of deduction.h and
// techniques/technique_support.h, each told the words asked for):
//   Compact  the command line's stable lines, which scripts read:
//            "r4c456", "r3c4=6", "r3c4-6", "in column 4, 5 and 7 lie only in r36c4"
//   Plain    the window's, as a person reads them: "r4c4, r4c5 and r4c6",
//            "r3c4 = 6", "r3c4 ≠ 6", "in column 4, the digits 5 and 7 lie
//            only in r3c4 and r6c4"
enum class Words : std::uint8_t { Compact, Plain };

struct TechniqueInfo
{
    std::string_view name; // as players know it: "X-Wing", "Hidden Pair"
    Family family = Family::Singles;
    int score = 0; // on the explainer scale, in tenths: 32 for 3.2
    std::optional<Level> level {}; // none for a trial
    bool assumesUniqueness = false; // valid only for a puzzle with one solution
    bool inSolvingLoop = false; // the solving loop finds it (its steps read as its deductions)
    // Tried only where the counter proves one solution: a search so costly
    // that every empty or half-typed board would pay for it, and on a board
    // without one solution nothing would finish the board anyway.
    bool onlyWithOneSolution = false;
    // The reason after the name, in the words asked for: "in box 5, 6 lies
    // only in r56c6, both in column 6" (Compact), "in box 5, the digit 6 lies
    // only in r5c6 and r6c6, both in column 6" (Plain).
    std::string (*reason)(const Deduction&, Words) = nullptr;
    // The hint's finder: the first deduction of this technique on a
    // position, read from its analysis (techniques/technique_support.h), if
    // any (nullptr for techniques only the solving loop finds).
    std::optional<Deduction> (*find)(const human::PositionAnalysis&) = nullptr;
    // For a technique whose deductions score more as they grow: the
    // deduction `find` gives when it scores below `below`, else none or any
    // other (the ladder, holding a deduction of that score, has no use for
    // it) — so the search may stop short. Optional.
    std::optional<Deduction> (*findBelow)(const human::PositionAnalysis&, int below) = nullptr;
    // For a person who has never met it: what to look for, and why it works.
    std::string_view description {};
};

// What a chain's length adds to its technique's score, in tenths, as the
// public explainer scale has it: a tenth for each of the lengths 4, 6, 8,
// 12, 16, 24, 32, 48, ... (alternately half and a third again) that it
// exceeds. `length` counts the chain's nodes, or all the nodes of a forcing
// chain's branches. Chains of up to four nodes add nothing.
int chainLengthIncrement(int length);

// "easy", "medium", "hard", "expert", "extreme", "master", "nightmare".
std::string_view levelName(Level level);
// The level of a name in any case ("Expert", "expert", "EXPERT").
std::optional<Level> levelFromName(std::string_view name);

// "Singles", "Intersections", ... as the registry's listing names them.
std::string_view familyName(Family family);

} // namespace sudoku
